#include "output/SwfExporter.h"
#include "output/login/HashedLoginTable.h"
#include "output/login/LoginCrypto.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <QFile>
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

TEST(HashedLoginTable, ExportedMovieHoldsNoCredentialOrDestinationInAnyForm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    AppPaths::setAppFolder(dir.path());
    Bmovie movie;
    movie.defaultUrl = kDefaultUrl;
    movie.defaultFrame = kDefaultFrame;
    for (const Secret &s : kSecrets)
        movie.AddUser(s.user, s.password, s.link, s.frame, s.useDefault);
    movie.SetSwfLocation(dir.path() + '/', "secret.swf");
    SwfExporter().ExportSwf(movie);
    QFile file(dir.filePath("secret.swf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray swf = file.readAll();
    ASSERT_GT(swf.size(), 1000);
    EXPECT_EQ(findSecret(swf), QString());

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

} // namespace
