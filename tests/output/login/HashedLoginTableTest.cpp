#include "output/SwfExporter.h"
#include "output/login/DerivedKeyCache.h"
#include "output/login/HashedLoginTable.h"
#include "output/login/LoginCrypto.h"
#include "output/swf/SwfTagWriter.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "platform/Cp1252.h"
#include "platform/OperationCancelled.h"
#include "tests/support/SwfFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

struct Secret { QString user, password, link, frame; bool useDefault; };

// Distinctive texts, long enough that no hash or cipher byte run can hit them
// by chance; one user with letters outside ASCII.
const Secret kSecrets[] = {
    {"ZebraUserQuill", "OrchidPassVex", "http://hidden.example/ZanzibarLink.html", "FrameMarmot", false},
    {"J\u00fcrgenKrokus", "P\u00e4ssw\u00f6rt\u20acQuark", "http://hidden.example/\u00e9t\u00e9Lagune", "FrameNarwhal", false},
    {"WombatUserNine", "TapirPassNine", "http://hidden.example/NotUsedFjord.html", "FrameUnused", true},
};
const QString kDefaultUrl = "http://hidden.example/DefaultQuokka.html";
const QString kDefaultFrame = "FrameDefaultIbis";

// Every way a text could sit in a movie's bytes: code page, UTF-8, UTF-16
// both ways round, upper and lower case of each, hex and base64 of each.
QList<QByteArray> formsOf(const QString &text)
{
    QList<QByteArray> forms;
    for (const QString &t : {text, text.toUpper(), text.toLower()}) {
        QByteArray le, be;
        for (QChar c : t) {
            le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
            be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        }
        for (const QByteArray &raw : {Cp1252::encode(t), t.toUtf8(), le, be}) {
            forms << raw << raw.toHex() << raw.toHex().toUpper() << raw.toBase64()
                  << raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        }
    }
    return forms;
}

QStringList secretTexts()
{
    QStringList texts{kDefaultUrl, kDefaultFrame};
    for (const Secret &s : kSecrets)
        texts << s.user << s.password << s.link << s.frame << s.user + s.password;
    // Pieces a careless encoding might keep whole (a path, a host-less name).
    texts << "ZanzibarLink" << "DefaultQuokka" << "Lagune";
    return texts;
}

// The first form of any secret found in `bytes`, or an empty text.
QString findSecret(const QByteArray &bytes)
{
    for (const QString &text : secretTexts()) {
        for (const QByteArray &form : formsOf(text)) {
            if (form.size() >= 4 && bytes.contains(form))
                return text + " as " + QString::fromLatin1(form.toHex());
        }
    }
    return {};
}

QByteArray exportSecrets(const QString &folder, SwfExporter::Logins logins)
{
    AppPaths::setAppFolder(folder);
    Bmovie movie;
    movie.defaultUrl = kDefaultUrl;
    movie.defaultFrame = kDefaultFrame;
    for (const Secret &s : kSecrets)
        movie.AddUser(s.user, s.password, s.link, s.frame, s.useDefault);
    movie.SetSwfLocation(folder + '/', "secret.swf");
    SwfExporter(logins).ExportSwf(movie);
    QFile file(folder + "/secret.swf");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(HashedLoginTable, ExportedMovieHoldsNoCredentialOrDestinationInAnyForm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (auto logins : {SwfExporter::Logins::Classic, SwfExporter::Logins::PageDerived}) {
        const QByteArray swf = exportSecrets(dir.path(), logins);
        ASSERT_GT(swf.size(), 1000);
        EXPECT_EQ(findSecret(swf), QString());
    }

    // The search itself works: a secret in any of the forms is found.
    const QByteArray leaks[] = {
        QByteArrayLiteral("\x96\x10\x00\x00ZebraUserQuill\x00"),       // a pushed string
        QByteArrayLiteral("..4f00720063006800690064005000610073007300560065007800.."), // UTF-16LE as hex
        QByteArrayLiteral("aHR0cDovL2hpZGRlbi5leGFtcGxlL2RlZmF1bHRxdW9ra2EuaHRtbA"), // base64 of the lower case
        QByteArrayLiteral("J\xfcrgenKrokus"),                             // Windows-1252
    };
    for (const QByteArray &leak : leaks)
        EXPECT_NE(findSecret(leak), QString()) << leak.constData();
}

TEST(HashedLoginTable, EntriesShareCheckValuesPerKeyButNeverCipherTexts)
{
    const QByteArray salt(LoginCrypto::kSaltSize, '\x5a');
    HashedLoginTable table(salt, 3);
    table.addEntry("abcdef", "same.html", "_self");
    table.addEntry("abcdef", "same.html", "_self");
    table.addEntry("other", "same.html", "_self");
    const QByteArray actions = table.frameActions();

    const QByteArray dk = LoginCrypto::deriveKey("abcdef", salt, 3);
    const QByteArray check = LoginCrypto::checkValue(dk).toHex();
    EXPECT_EQ(actions.count(check), 2);
    EXPECT_EQ(actions.count(LoginCrypto::checkValue(LoginCrypto::deriveKey("other", salt, 3)).toHex()), 1);
    // Entry 0 and 1 encrypt the same destination under their own index.
    const QByteArray first = LoginCrypto::encryptDestination(dk, 0, "same.html", "_self").toHex();
    const QByteArray second = LoginCrypto::encryptDestination(dk, 1, "same.html", "_self").toHex();
    EXPECT_NE(first, second);
    EXPECT_EQ(actions.count(first), 1);
    EXPECT_EQ(actions.count(second), 1);
}

TEST(HashedLoginTable, EveryExportDrawsItsOwnSalt)
{
    const HashedLoginTable a, b;
    EXPECT_EQ(a.salt().size(), LoginCrypto::kSaltSize);
    EXPECT_NE(a.salt(), b.salt());
    EXPECT_EQ(a.iterations(), HashedLoginTable::kIterations);
}

TEST(HashedLoginTable, WithoutUsersCarriesNoCodeAndEveryLoginFails)
{
    const HashedLoginTable table;
    EXPECT_TRUE(table.frameActions().isEmpty());
    // GotoFrame 1 (the failure screen, counted from 0), Stop.
    EXPECT_EQ(table.releaseActions(LoginTable::kUserVariable, LoginTable::kPasswordVariable),
              QByteArray("\x81\x02\x00\x01\x00\x07", 6));
}

TEST(HashedLoginTable, ManyUsersStayWithinTheActionLimits)
{
    // Push actions and branches have 16-bit sizes; the table must split.
    HashedLoginTable table(QByteArray(16, 's'), 1);
    for (int i = 0; i < 3000; ++i)
        table.addEntry("user" + QByteArray::number(i), "http://example.com/" + QByteArray(200, 'p'), "_blank");
    EXPECT_GT(table.frameActions().size(), 3000 * 200);
    EXPECT_FALSE(table.releaseActions(LoginTable::kUserVariable, LoginTable::kPasswordVariable).isEmpty());
}

// The page-derived movie is SWF 8 (ExternalInterface needs it), starts with
// the FileAttributes such files need, and has a hidden message line in frame
// 1 only; the classic movie keeps the SWF 5 layout.
TEST(HashedLoginTable, PageDerivedMovieIsSwf8WithAMessageLineInFrameOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct { SwfExporter::Logins logins; int version; bool messageLine; } cases[] = {
        {SwfExporter::Logins::Classic, 5, false},
        {SwfExporter::Logins::PageDerived, 8, true},
    };
    for (const auto &c : cases) {
        const ParsedMovie movie = parseMovie(exportSecrets(dir.path(), c.logins));
        ASSERT_TRUE(movie.error.isEmpty()) << movie.error.toStdString();
        EXPECT_EQ(movie.version, c.version);
        EXPECT_EQ(movie.tags.first().code == SwfTagWriter::FileAttributes, c.messageLine);
        int placedAt = -1, removedAt = -1, firstFrameEnd = -1;
        for (int i = 0; i < movie.tags.size(); ++i) {
            const ParsedTag &tag = movie.tags[i];
            if (tag.code == SwfTagWriter::ShowFrame && firstFrameEnd < 0)
                firstFrameEnd = i;
            if (tag.code == SwfTagWriter::PlaceObject2 && tag.body.endsWith(QByteArray("gw$msg") + '\0'))
                placedAt = i;
            if (tag.code == SwfTagWriter::RemoveObject2 && placedAt >= 0 && removedAt < 0
                && tag.body == movie.tags[placedAt].body.mid(1, 2))
                removedAt = i;
        }
        EXPECT_EQ(placedAt >= 0, c.messageLine);
        if (c.messageLine) {
            EXPECT_LT(placedAt, firstFrameEnd);
            EXPECT_EQ(removedAt, firstFrameEnd + 1) << "the failure screen starts without the message line";
            EXPECT_TRUE(movie.tags[placedAt - 1].body.endsWith(QByteArray("gw_msg") + '\0'));
        }
    }
}

// The lower-case hex strings a movie pushes, by length: 32 digits are the
// salt and the check values, longer ones the encrypted destinations.
QSet<QByteArray> pushedHex(const QByteArray &swf, bool cipherTexts)
{
    static const QRegularExpression hex(QStringLiteral("\\x00([0-9a-f]{32,})\\x00"));
    QSet<QByteArray> found;
    const QString text = QString::fromLatin1(swf);
    for (auto it = hex.globalMatch(text); it.hasNext();) {
        const QString match = it.next().captured(1);
        if ((match.size() > 32) == cipherTexts)
            found.insert(match.toLatin1());
    }
    return found;
}

// A link changed and published again must not be readable by XOR with the
// old one: two exports of one movie never share a keystream, also where the
// page-derived movie keeps its salt (and so its check values) for the cache.
TEST(HashedLoginTable, TwoExportsOfOneMovieNeverShareAKeystream)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (auto logins : {SwfExporter::Logins::Classic, SwfExporter::Logins::PageDerived}) {
        const QByteArray first = exportSecrets(dir.path(), logins);
        const QByteArray second = exportSecrets(dir.path(), logins);
        const QSet<QByteArray> firstCiphers = pushedHex(first, true);
        EXPECT_EQ(firstCiphers.size(), 3);
        EXPECT_FALSE(firstCiphers.intersects(pushedHex(second, true)));
        const bool saltKept = pushedHex(first, false) == pushedHex(second, false);
        EXPECT_EQ(saltKept, logins == SwfExporter::Logins::PageDerived);
    }

    // What the page-derived table publishes (salt, count, nonce) is all it
    // takes to decrypt an entry, given the login.
    const QByteArray salt(LoginCrypto::kSaltSize, '\x33');
    HashedLoginTable a(salt, 3, HashedLoginTable::Derivation::ByPage);
    HashedLoginTable b(salt, 3, HashedLoginTable::Derivation::ByPage);
    ASSERT_EQ(a.nonce().size(), LoginCrypto::kNonceSize);
    EXPECT_NE(a.nonce(), b.nonce());
    for (HashedLoginTable *table : {&a, &b})
        table->addEntry("alicepw", "members.html", "_self");
    const QByteArray dk = LoginCrypto::deriveKey("alicepw", salt, 3);
    EXPECT_EQ(a.cells().at(0), LoginCrypto::checkValue(dk).toHex());
    EXPECT_EQ(a.cells().at(1),
              LoginCrypto::encryptDestination(LoginCrypto::streamKey(dk, a.nonce()), 0, "members.html", "_self").toHex());
    EXPECT_NE(a.cells().at(1), b.cells().at(1));
}

// Re-exporting the same movie keeps its salt and takes its keys from the
// cache: with the same nonce the bytes come out the same and nothing is
// derived again.
TEST(HashedLoginTable, PageDerivedKeysComeFromTheCacheAndCancelKeepsWhatWasDone)
{
    DerivedKeyCache cache;
    const QByteArray salt = cache.saltFor("movie.swf", LoginCrypto::kSaltSize);
    EXPECT_EQ(cache.saltFor("movie.swf", LoginCrypto::kSaltSize), salt);
    EXPECT_NE(cache.saltFor("other.swf", LoginCrypto::kSaltSize), salt);

    constexpr int kUsers = 24;
    constexpr int kRounds = 200000; // long enough that the first report comes first
    const auto fill = [](HashedLoginTable &table) {
        for (int i = 0; i < kUsers; ++i)
            table.addEntry("user" + QByteArray::number(i) + "pass", "page.html", "_self");
    };
    HashedLoginTable plain(salt, kRounds, HashedLoginTable::Derivation::ByPage);
    fill(plain);
    const QByteArray nonce = plain.nonce();
    const QByteArray expected = plain.frameActions();

    // Cancelled at the first report: some keys are kept, none is wrong.
    HashedLoginTable cancelled(salt, kRounds, HashedLoginTable::Derivation::ByPage);
    fill(cancelled);
    cancelled.setKeyCache(&cache);
    cancelled.setProgress([](qsizetype, qsizetype) { return false; });
    EXPECT_THROW(cancelled.frameActions(), OperationCancelled);
    const qsizetype kept = cache.size();
    EXPECT_LT(kept, kUsers);

    qsizetype lastTotal = -1;
    const auto count = [&](qsizetype, qsizetype total) { lastTotal = total; return true; };
    HashedLoginTable resumed(salt, kRounds, HashedLoginTable::Derivation::ByPage);
    resumed.setNonce(nonce);
    fill(resumed);
    resumed.setKeyCache(&cache);
    resumed.setProgress(count);
    EXPECT_EQ(resumed.frameActions(), expected);
    EXPECT_EQ(lastTotal, kUsers - kept);
    EXPECT_EQ(cache.size(), kUsers);

    HashedLoginTable again(salt, kRounds, HashedLoginTable::Derivation::ByPage);
    again.setNonce(nonce);
    fill(again);
    again.setKeyCache(&cache);
    again.setProgress(count);
    EXPECT_EQ(again.frameActions(), expected);
    EXPECT_EQ(lastTotal, 0);
}

} // namespace
