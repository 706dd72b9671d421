/*
 * Exercises the import of users from a comma-separated text file into a Bmovie. splitLine cuts one
 * line into name, password, link and frame. importUsers reads the file line by line, skips lines
 * it will not take, counts blank ones and adds only users whose names are not yet present.
 * describeSkipped turns the skipped lines into a message with a cap on how many are listed. Files
 * that cannot or should not be read fail with a GatewrightError that carries the path and, where
 * one applies, the line number.
 */
#include "passObjects/Bmovie.h"
#include "platform/GatewrightError.h"
#include "project/UserImport.h"
#include "tests/support/TestBytes.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

TEST(UserImport, SplitsIntoAtMostFourFields)
{
    // Lines split only on commas, with no quoting and no trimming: blanks stay, and a quote is a
    // plain character, so "\"q,uoted\"" gives the name "\"q" and the password "uoted\"". Fields
    // past the fourth are dropped, so "a,b,c,d,e,f" keeps a to d.
    const struct { const char *line; const char *name, *password, *link, *frame; } cases[] = {
        {"", "", "", "", ""},
        {"ann", "ann", "", "", ""},
        {"ann,pw", "ann", "pw", "", ""},
        {"ann,pw,http://x/?a=1,_top", "ann", "pw", "http://x/?a=1", "_top"},
        {"ann,pw,,_blank", "ann", "pw", "", "_blank"},
        {"a,b,c,d,e,f", "a", "b", "c", "d"},
        {" a , b ", " a ", " b ", "", ""},
        {"\"q,uoted\"", "\"q", "uoted\"", "", ""},
        {",,,", "", "", "", ""},
    };
    for (const auto &c : cases) {
        const UserImport::Fields f = UserImport::splitLine(QString::fromLatin1(c.line));
        EXPECT_EQ(f.userName, QString::fromLatin1(c.name)) << c.line;
        EXPECT_EQ(f.password, QString::fromLatin1(c.password)) << c.line;
        EXPECT_EQ(f.link, QString::fromLatin1(c.link)) << c.line;
        EXPECT_EQ(f.frame, QString::fromLatin1(c.frame)) << c.line;
    }
}

TEST(UserImport, AddsNewUsersOnceWithTheirDefaultLinkRule)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("users.txt"));
    // Lines 8 to 12 hold a space in one field each (the one after the fourth
    // comma does not count); a space would not survive the project file.
    ASSERT_TRUE(writeBytes(file, "ann\r\nbob,pw,,_blank\nann,other\n\ncarl,pw,http://x/c\nd\xe9,1,l,f,extra\n\n"
                                 " ann\nev,p w\nfay,pw,http://x/a b\ngus,pw,,_ top\nhal ,pw\r\nivy,pw,l,f,x y\n"));
    Bmovie movie;
    movie.AddUser(QStringLiteral("bob"), QStringLiteral("old"), QString(), QString(), true);
    // Clearing the flag lets the check after the import show that importing does not set it.
    movie.modified = false;

    const UserImport::Result result = UserImport::importUsers(movie, file);
    EXPECT_EQ(result.added, 4);
    EXPECT_EQ(result.blankLines, 2); // lines 4 and 7: no user with an empty login
    // The first member is true exactly for the users without a link (bob, ann) and false for those
    // with one. The lone file byte 0xE9 comes back as é.
    const QList<userData> expected = {
        {true, QStringLiteral("bob"), QStringLiteral("old"), {}, {}},
        {true, QStringLiteral("ann"), {}, {}, {}},
        {false, QStringLiteral("carl"), QStringLiteral("pw"), QStringLiteral("http://x/c"), {}},
        {false, QStringLiteral("d\u00e9"), QStringLiteral("1"), QStringLiteral("l"), QStringLiteral("f")},
        {false, QStringLiteral("ivy"), QStringLiteral("pw"), QStringLiteral("l"), QStringLiteral("f")},
    };
    EXPECT_EQ(movie.users, expected);
    EXPECT_FALSE(movie.modified);
    QList<int> skipped;
    for (const UserImport::SkippedLine &line : result.skipped)
        skipped << line.number;
    EXPECT_EQ(skipped, (QList<int>{8, 9, 10, 11, 12}));
    EXPECT_EQ(UserImport::describeSkipped(result.skipped, 2),
              QStringLiteral("line 8:  ann\nline 9: ev,p w\n... and 3 more."));

    // The same file again adds nothing; the spaced lines are still left out.
    const UserImport::Result again = UserImport::importUsers(movie, file);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.skipped.size(), 5);
    // The user count is unchanged, so a second import neither duplicates entries nor drops any.
    EXPECT_EQ(movie.users.size(), expected.size());
}

// Links that would run script or open local files stay out; skipped lines are shown with their
// control characters escaped and cut to a readable length.
TEST(UserImport, ScriptLinksStayOutAndSkippedLinesAreShownSafely)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("users.txt"));
    // This line is far longer than the message shows, and its space gets it skipped, so it checks
    // that a skipped line is shortened.
    const QByteArray longLine = "x y," + QByteArray(500, 'z');
    ASSERT_TRUE(writeBytes(file, "a,1,javascript:alert(1)\nb,2,JAVA\tSCRIPT:x\nc,3,data:text/html;x\n"
                                 "d,4,http://x/ok\ne \x1b[2J,5\n" + longLine + "\nf,6,file:///etc/passwd\n"));
    Bmovie movie;
    const UserImport::Result result = UserImport::importUsers(movie, file);
    EXPECT_EQ(result.added, 1);
    ASSERT_EQ(movie.users.size(), 1);
    EXPECT_EQ(movie.users.first().userName, QStringLiteral("d"));
    ASSERT_EQ(result.skipped.size(), 6);
    const QStringList shown = UserImport::describeSkipped(result.skipped, 10).split(QLatin1Char('\n'));
    EXPECT_EQ(shown.at(0), QStringLiteral("line 1: a,1,javascript:alert(1) (a link of a kind that is not allowed)"));
    EXPECT_EQ(shown.at(1), QStringLiteral("line 2: b,2,JAVA\\tSCRIPT:x (a link of a kind that is not allowed)"));
    EXPECT_EQ(shown.at(5), QStringLiteral("line 7: f,6,file:///etc/passwd (a link of a kind that is not allowed)"));
    EXPECT_EQ(shown.at(3), QStringLiteral("line 5: e \\x1b[2J,5"));
    // The shown text is cut after 77 characters, "x y," plus 73 z's, and "..." is appended.
    EXPECT_EQ(shown.at(4), QStringLiteral("line 6: x y,") + QString(73, QLatin1Char('z')) + QStringLiteral("..."));
}

// A line with neither name nor password would let empty boxes log in: it is
// listed, and blank lines (also of blanks only) are counted, not added.
TEST(UserImport, LinesWithoutALoginAreNotUsers)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("users.txt"));
    ASSERT_TRUE(writeBytes(file, "\r\nann,pw\r\n \t \r\n,,http://x/n\r\n,\r\n,pw2\r\nbob\r\n\r\n"));
    Bmovie movie;
    const UserImport::Result result = UserImport::importUsers(movie, file);
    EXPECT_EQ(result.added, 3);
    EXPECT_EQ(result.blankLines, 3);
    ASSERT_EQ(result.skipped.size(), 2);
    EXPECT_EQ(UserImport::describeSkipped(result.skipped, 5),
              QStringLiteral("line 4: ,,http://x/n (no user name or password)\nline 5: , (no user name or password)"));
    // An empty name alone is accepted when a password is present; only both empty together are
    // refused.
    for (const userData &user : std::as_const(movie.users))
        EXPECT_FALSE(user.userName.isEmpty() && user.password.isEmpty());
}

// A pipe would block the import for ever and /dev/zero would never end (it
// said "0 users added"); a line beyond any real one is refused, by number.
TEST(UserImport, OnlyRegularFilesOfSaneLinesAreRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
    // Opening a named pipe for reading waits for a writer, so it has to be refused before any
    // read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString zeros = dir.filePath(QStringLiteral("zeros.txt"));
    // 2 MiB of zero bytes form one line between two good ones. The import is expected to stop at
    // that line, number 2, with an error.
    ASSERT_TRUE(writeBytes(zeros, "ann,pw\n" + QByteArray(2 * 1024 * 1024, '\0') + "\nbob,pw\n"));
    // A line of 0 marks an error that names no line, as for paths refused before any line is read.
    const struct { QString path; const char *message; int line; } cases[] = {
        {fifo, "It is not a regular file.", 0},
        {QStringLiteral("/dev/zero"), "It is not a regular file.", 0},
        {folder, "It is not a regular file.", 0},
        {zeros, "Line 2 of", 2},
    };
    for (const auto &c : cases) {
        Bmovie movie;
        try {
            UserImport::importUsers(movie, c.path);
            ADD_FAILURE() << "no error for " << qPrintable(c.path);
        } catch (const GatewrightError &e) {
            EXPECT_TRUE(e.message().contains(c.path)) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.message))) << qPrintable(e.message());
            EXPECT_EQ(e.line(), c.line);
        }
        EXPECT_LE(movie.users.size(), 1) << qPrintable(c.path);
    }
}

TEST(UserImport, UnreadableFileIsAnError)
{
    QTemporaryDir dir;
    Bmovie movie;
    const QString missing = dir.filePath(QStringLiteral("none.txt"));
    try {
        UserImport::importUsers(movie, missing);
        ADD_FAILURE() << "no error";
    } catch (const GatewrightError &e) {
        EXPECT_TRUE(e.message().contains(missing)) << e.what();
    }
    // A missing file raises an error naming its path, and the movie is left without any users.
    EXPECT_TRUE(movie.users.isEmpty());
}
