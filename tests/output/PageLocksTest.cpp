/*
 * Tests locking pages behind the login. PageCipher seals bytes under a key with a fresh IV.
 * PageLocks::plan reads a movie's user links, groups the linked pages into folder areas with one
 * key each, and reports warnings and problems; destinationFor adds an area's key to a link's
 * fragment, and loaders builds the locked replacement pages. Publication sends those loaders only
 * for outputs whose login can pass the key on. The fixture writes a small site to a temporary
 * folder and points the movie's SWF and login page at it.
 */
#include "output/LoaderPage.h"
#include "output/PageCipher.h"
#include "output/PageLocks.h"
#include "output/Publication.h"
#include "passObjects/Bmovie.h"
#include "platform/GatewrightError.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

namespace {

// A failed ASSERT in this void helper leaves only the helper; the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, just like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A site folder: the login, a top-level page, an area with a sub-folder, a
// folder, a picture and a text file.
class PageLocksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        site = dir.path() + QStringLiteral("/site/");
        // Each file holds a tiny HTML document titled with its own path, the picture and text file
        // included.
        for (const char *page : {"login.html", "top.html", "other.htm", "members/a.html", "members/b.htm",
                                 "members/sub/c.html", "members/sub/deeper/d.html", "lone/e.html", "lone/x.png",
                                 "notes.txt", "folder/index.html"})
            writeFile(site + QLatin1String(page), QByteArray("<!DOCTYPE html><title>") + page + "</title>");
        movie.SetSwfLocation(site, QStringLiteral("login.swf"));
        // Links to this login page are reported as warnings and left without a key, as the later
        // tests show.
        movie.htmlName = QStringLiteral("login.html");
    }

    // Users are named u0, u1 and so on from the current count so names stay unique; all share
    // password "p" and frame _self.
    void addUsers(const QStringList &links)
    {
        for (const QString &link : links)
            movie.AddUser(QStringLiteral("u") + QString::number(movie.users.size()), QStringLiteral("p"), link,
                          QStringLiteral("_self"), false);
    }

    QTemporaryDir dir;
    QString site;
    Bmovie movie;
};

} // namespace

// The sealed form is IV, then ciphertext, then tag, so it is exactly kIvSize + kTagSize longer
// than the plain bytes; two seals of the same bytes differ in their IV, and open returns nullopt
// for a changed byte, a wrong key or a 20-byte cut.
TEST(PageCipher, SealsWithAFreshIvAndOpensOnlyWithTheKeyAndUnchangedBytes)
{
    const QByteArray key = PageCipher::newKey();
    const QByteArray plain = QByteArrayLiteral("<p>Gr\xC3\xBC\xC3\x9F" "e</p>") + QByteArray(5000, 'x');
    const QByteArray once = PageCipher::seal(key, plain);
    const QByteArray twice = PageCipher::seal(key, plain);
    EXPECT_EQ(once.size(), PageCipher::kIvSize + plain.size() + PageCipher::kTagSize);
    EXPECT_NE(once.left(PageCipher::kIvSize), twice.left(PageCipher::kIvSize));
    EXPECT_EQ(PageCipher::open(key, once), plain);
    EXPECT_EQ(PageCipher::open(key, twice), plain);
    EXPECT_NE(PageCipher::newKey(), key);

    QByteArray changed = once;
    // Flips the lowest bit of a byte just past the IV, inside the ciphertext.
    changed[PageCipher::kIvSize + 10] = char(changed[PageCipher::kIvSize + 10] ^ 1);
    EXPECT_EQ(PageCipher::open(key, changed), std::nullopt);
    EXPECT_EQ(PageCipher::open(PageCipher::newKey(), once), std::nullopt);
    EXPECT_EQ(PageCipher::open(key, once.left(20)), std::nullopt);
    // Even empty plain bytes round-trip, giving an empty array rather than nullopt.
    EXPECT_EQ(PageCipher::open(key, PageCipher::seal(key, QByteArray())), QByteArray());
}

TEST_F(PageLocksTest, AreasPagesWarningsAndProblemsFollowTheLinks)
{
    addUsers({"members/sub/c.html", "members/a.html#top", "top.html?x=1", "https://example.org/a.html", "folder/",
              "notes.txt", "login.html", "missing.html", "../outside.html", "lone/e.html", "mailto:a@b.c", ""});
    const PageLocks locks = PageLocks::plan(movie);

    // members/sub lies inside members: one area with every page below it.
    ASSERT_EQ(locks.areas().size(), 3);
    EXPECT_EQ(locks.areas()[0].folder, QStringLiteral("lone/"));
    EXPECT_EQ(locks.areas()[0].pages, QStringList{"lone/e.html"});
    EXPECT_EQ(locks.areas()[1].folder, QStringLiteral("members/"));
    EXPECT_EQ(locks.areas()[1].pages,
              (QStringList{"members/a.html", "members/b.htm", "members/sub/c.html", "members/sub/deeper/d.html"}));
    EXPECT_EQ(locks.areas()[2].folder, QString());
    EXPECT_EQ(locks.areas()[2].pages, QStringList{"top.html"});
    EXPECT_NE(locks.areas()[0].key, locks.areas()[1].key);
    // The run keeps one key per area.
    EXPECT_EQ(PageLocks::plan(movie).areas()[1].key, locks.areas()[1].key);

    const QString warnings = locks.warnings().join(QLatin1Char('\n'));
    for (const char *link : {"https://example.org/a.html", "folder/", "notes.txt", "login.html"})
        EXPECT_TRUE(warnings.contains(QLatin1String(link))) << link;
    // Warnings go to the external address, the folder link, the non-page file and the login page;
    // the mailto link and the empty link add neither a warning nor a problem, as both counts show.
    EXPECT_EQ(locks.warnings().size(), 4);
    ASSERT_EQ(locks.problems().size(), 2);
    EXPECT_TRUE(locks.problems()[0].contains(QStringLiteral("missing.html")));
    // Problems are a missing page and a link that climbs out of the site, in link order.
    EXPECT_TRUE(locks.problems()[1].contains(QStringLiteral("../outside.html")));
}

TEST_F(PageLocksTest, TheKeyGoesIntoTheFragmentAndTheAuthorsFragmentFollowsIt)
{
    addUsers({"members/a.html", "top.html"});
    const PageLocks locks = PageLocks::plan(movie);
    const QString key = QString::fromLatin1(
        locks.areas()[0].key.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    // Base64url without padding turns 32 key bytes into 43 characters: 32 × 4 / 3 ≈ 42.7, rounded
    // up.
    ASSERT_EQ(key.size(), 43);
    // The key goes in first as gwk=KEY, and an existing fragment follows after '&'; an empty
    // fragment is dropped, a query stays before '#', dot segments and escapes stay as written, and
    // non-pages, external addresses and the login page come back unchanged.
    const struct { const char *link; QString expected; } cases[] = {
        {"members/a.html", "members/a.html#gwk=" + key},
        {"./members/sub/../sub/c.html", "./members/sub/../sub/c.html#gwk=" + key},
        {"members/b.htm?lang=de#part", "members/b.htm?lang=de#gwk=" + key + "&part"},
        {"members/a.html#", "members/a.html#gwk=" + key},
        {"members/%61.html", "members/%61.html#gwk=" + key},
        {"notes.txt", "notes.txt"},
        {"https://example.org/members/a.html", "https://example.org/members/a.html"},
        {"login.html", "login.html"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(locks.destinationFor(QLatin1String(c.link)), c.expected) << c.link;
    // top.html lies in the root area, so its key differs from the members key.
    EXPECT_TRUE(locks.destinationFor(QStringLiteral("top.html")).startsWith(QStringLiteral("top.html#gwk=")));
    EXPECT_FALSE(locks.destinationFor(QStringLiteral("top.html")).contains(key));
}

TEST_F(PageLocksTest, LoadersOpenWithTheAreaKeyToTheOriginalBytes)
{
    // The page is Windows-1252, with é as byte 0xE9, so charset handling can be checked.
    const QByteArray original = "<!DOCTYPE html><html><head><meta charset=\"windows-1252\"><title>Secret plans</title>"
                                "</head><body><a href=\"next.html\">Caf\xE9</a></body></html>";
    writeFile(site + QStringLiteral("members/sub/c.html"), original);
    addUsers({"members/a.html"});
    const PageLocks locks = PageLocks::plan(movie);
    const QList<PageLocks::Loader> loaders = locks.loaders();
    // The one link lies in members, so its four pages become loaders in the area's page order,
    // which puts sub/c.html at index 2.
    ASSERT_EQ(loaders.size(), 4);
    const PageLocks::Loader &loader = loaders[2];
    EXPECT_EQ(loader.remoteName, QStringLiteral("members/sub/c.html"));
    EXPECT_TRUE(LoaderPage::isLoader(loader.html));
    EXPECT_EQ(PageCipher::open(locks.areas()[0].key, LoaderPage::sealedPart(loader.html)), original);
    for (const char *secret : {"Secret", "plans", "next.html", "Caf"})
        EXPECT_FALSE(loader.html.contains(secret)) << secret;
    // The charset from the page's meta is carried into the loader in plain text.
    EXPECT_TRUE(loader.html.contains("data-charset=\"windows-1252\""));
    // The way back to the login page, from two folders down.
    EXPECT_TRUE(loader.html.contains("<a href=\"../../login.html\">log in</a>"));
    // The author's page stays as it was.
    EXPECT_EQ(readFile(site + QStringLiteral("members/sub/c.html")), original);
}

TEST_F(PageLocksTest, APageThatCannotBeLockedStopsTheLoadersNamingIt)
{
    QTemporaryDir outside;
    writeFile(outside.path() + QStringLiteral("/elsewhere.html"), "<p>elsewhere</p>");
    // One byte over kMaxPageBytes.
    QByteArray large(PageLocks::kMaxPageBytes + 1, 'a');
    const struct { const char *page; QByteArray content; const char *says; } cases[] = {
        {"members/big.html", large, "larger than 20 MB"},
        {"members/binary.html", QByteArray("<p>\0\1\2</p>", 10), "not a text file"},
        {"members/again.html", QByteArray(), "already a locked copy"},
        {"members/link.html", QByteArray(), "leads out of the site folder"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        const QString path = site + QLatin1String(c.page);
        if (QLatin1String(c.page) == QLatin1String("members/again.html"))
            writeFile(path, LoaderPage::make("<p>x</p>", PageCipher::newKey(), "login.html", "area"));
        else if (QLatin1String(c.page) == QLatin1String("members/link.html"))
            ASSERT_TRUE(QFile::link(outside.path() + QStringLiteral("/elsewhere.html"), path));
        else
            writeFile(path, c.content);
        // Each case starts from a fresh movie that links only into members, so the faulty page is
        // among the area's pages.
        Bmovie copy;
        copy.SetSwfLocation(site, QStringLiteral("login.swf"));
        copy.AddUser("u", "p", "members/a.html", "_self", false);
        try {
            PageLocks::plan(copy).loaders();
            ADD_FAILURE() << "no error";
        } catch (const GatewrightError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.says))) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QLatin1String(c.page))) << qPrintable(e.message());
        }
        // The page is removed so that the next case meets only its own fault.
        QFile::remove(path);
    }
}

TEST_F(PageLocksTest, APublicationSendsLoadersOnlyWhenItsLoginCanHandTheKeyOver)
{
    addUsers({"members/a.html", "top.html"});
    // Five loaders means the four members pages plus top.html.
    const struct { PublishedOutput::Kind kind; bool player; bool lock; qsizetype loaders; } cases[] = {
        {PublishedOutput::Kind::Html5Page, false, true, 5},
        {PublishedOutput::Kind::Movie, true, true, 5},
        {PublishedOutput::Kind::Movie, false, true, 0}, // the classic movie has no script
        {PublishedOutput::Kind::Html5Page, false, false, 0},
    };
    for (const auto &c : cases) {
        movie.lockPages = c.lock;
        std::optional<Publication> publication;
        try {
            publication = Publication::of(movie, {c.kind, c.player});
        } catch (const GatewrightError &e) {
            // Without the program's player the movie with the player is not published.
            if (c.player)
                continue;
            FAIL() << qPrintable(e.message());
        }
        EXPECT_EQ(publication->lockedPages().size(), c.loaders);
        for (const Publication::File &file : publication->files()) {
            if (!file.locked)
                continue;
            // Loaders are written outside the site folder, so the author's pages stay unchanged.
            EXPECT_FALSE(file.localPath.startsWith(site)) << qPrintable(file.localPath);
            EXPECT_TRUE(LoaderPage::isLoader(readFile(file.localPath))) << qPrintable(file.remoteName);
        }
    }
    // A missing page stops the publication.
    movie.lockPages = true;
    // Both gone.html and the removed top.html are now missing pages, and either one makes the
    // publication throw.
    addUsers({"members/gone.html"});
    QFile::remove(site + QStringLiteral("top.html"));
    EXPECT_THROW(Publication::of(movie, {PublishedOutput::Kind::Html5Page, false}), GatewrightError);
}
