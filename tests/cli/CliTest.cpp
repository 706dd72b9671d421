/*
 * Runs the gatewright-cli tool in a fresh temporary folder and checks what it leaves behind. The
 * checks cover exit codes (0 done, 1 a read or write failed, 2 a usage error), standard output,
 * one-line error messages, and the files the tool writes or refuses to touch. Projects are built
 * with Bmovie and ProjectFile, and expected output comes from the same generators the tool uses,
 * so outputs are compared byte for byte. Some tests also check that the config and data folders
 * stay empty, that existing files the tool does not recognise survive, and that project text
 * reaches the terminal with control characters escaped.
 */
#include "output/HtmlGenerator.h"
#include "passObjects/Bmovie.h"
#include "platform/Cp1252.h"
#include "project/ProjectFile.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TestBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

class CliTest : public ::testing::Test
{
protected:
    // Every helper below works inside dir, so a test cannot run without it.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // What the tool left in its settings and desktop data folders: reading
    // and writing projects must not touch the user's recent list.
    QStringList settingsTouched() const
    {
        // Both folders are searched recursively, and any file found there, even an empty one,
        // counts as touched.
        QStringList files;
        for (const char *folder : {"config", "data"}) {
            QDirIterator it(path(QLatin1String(folder)), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        }
        return files;
    }

    // The tests pass relative names such as "p.gtw" and "rel.swf" and then read the results from
    // dir, so they rely on runCli running the tool with dir as its current folder.
    CliRun run(const QStringList &args) { return runCli(args, dir.path()); }

    QString path(const QString &name) const { return dir.filePath(name); }

    QByteArray read(const QString &name) const { return fileBytes(path(name)); }

    void write(const QString &name, const QByteArray &bytes) const
    {
        // A failed write fails the test and names the file.
        ASSERT_TRUE(writeBytes(path(name), bytes)) << name.toStdString();
    }

    // A saved project with two users and a SWF location beside it.
    QString makeProject(const QString &name = QStringLiteral("p.gtw"))
    {
        // The space in "own name.swf" reaches the embed code's ID and the default page and picture
        // names below. ann uses the default link while bob has his own, so both kinds of user line
        // are saved.
        Bmovie movie;
        movie.SetSwfLocation(dir.path() + QLatin1Char('/'), QStringLiteral("own name.swf"));
        movie.AddUser(QStringLiteral("ann"), QStringLiteral("pw"), QString(), QString(), true);
        movie.AddUser(QStringLiteral("bob"), QStringLiteral("pw"), QStringLiteral("http://x/b"), QStringLiteral("_top"), false);
        movie.transparent = false;
        ProjectFile::SaveProject(movie, path(name));
        return path(name);
    }

    QTemporaryDir dir;
};

void expectOneLine(const CliRun &r, const char *mentions)
{
    // Exactly one newline on standard error means the message fits on one line and nothing else
    // was printed there.
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    EXPECT_TRUE(r.err.contains(mentions)) << r.err.constData() << " should mention " << mentions;
}

} // namespace

TEST_F(CliTest, HelpAndVersion)
{
    const CliRun help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: gatewright-cli"));
    const CliRun version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // The version line is compared whole, newline included.
    EXPECT_EQ(version.out, QByteArray("gatewright-cli 5.0\n"));
}

TEST_F(CliTest, BadUsageExitsWithTwo)
{
    const QString project = makeProject();
    // Each case is wrong in one way: no command, an unknown command, a missing or extra project,
    // -o without a value or given twice, or an option the command does not take.
    const QStringList cases[] = {
        {},
        {"frobnicate"},
        {"code"},
        {"code", project, project},
        {"code", project, "-o", "x"},
        {"page", project, "-o"},
        {"page", project, "-o", "a", "-o", "b"},
        {"export"},
        {"export", "a.gtw", "b.gtw"},
        {"convert", project},
        {"import", project, "--verbose", "u.txt"},
        {"convert", project, "x.gtw", "--ruffle"},
        {"html5"},
        {"html5", project, project},
        {"html5", project, "--ruffle"},
    };
    // A usage error prints one line pointing at --help and writes nothing to standard output.
    for (const QStringList &args : cases) {
        const CliRun r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        expectOneLine(r, "--help");
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST_F(CliTest, FailedReadsAndWritesExitWithOne)
{
    const QString project = makeProject();
    write(QStringLiteral("bad.gtw"), "MOVIE WIDTH:wide\r\nEND\r\n");
    write(QStringLiteral("bad-later.gtw"), "VELLUMARK GATEWRIGHT FILE\r\nMOVIE WIDTH:150\r\nMOVIE HEIGHT:12x\r\nEND\r\n");
    write(QStringLiteral("junk.gtw"), "VELLUMARK GATEWRIGHT FILE\r\nMOVIE WIDTH:150\r\n\x7f\x45LF\x02\x01\r\nEND\r\n");
    // Importing from a named pipe must be refused as not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.txt")).constData(), 0600), 0);
    const struct { QStringList args; const char *mentions; } cases[] = {
        {{"code", path("missing.gtw")}, "missing.gtw"},
        {{"page", path("bad.gtw")}, "bad.gtw:1: 'wide' is not a valid integer value"},
        {{"page", path("bad-later.gtw")}, "bad-later.gtw:3: '12x' is not a valid integer value"},
        {{"code", GW_PROJECT_FIXTURES "/old-version-2.gtw"}, "old-version-2.gtw:2: Cannot open this file version... sorry!"},
        {{"import", project, path("nobody.txt")}, "nobody.txt"},
        {{"import", project, path("pipe.txt")}, "pipe.txt\". It is not a regular file."},
        {{"import", project, "/dev/zero"}, "\"/dev/zero\". It is not a regular file."},
        {{"code", path("junk.gtw")}, "Line 3 of \""},
        {{"convert", project, path("no/folder/out.gtw")}, "no/folder/out.gtw"},
        {{"page", project, "-o", path("no/folder/out.html")}, "no/folder/out.html"},
        {{"html5", project, "-o", path("no/folder/out.html")}, "no/folder/out.html\""},
    };
    // None of the failing commands may change the project they were given, the import cases
    // included.
    const QByteArray before = read(QStringLiteral("p.gtw"));
    for (const auto &c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        expectOneLine(r, c.mentions);
    }
    EXPECT_EQ(read(QStringLiteral("p.gtw")), before);
}

TEST_F(CliTest, CodeAndPageGiveTheGeneratorsBytes)
{
    const QString project = makeProject();
    Bmovie movie;
    ProjectFile::LoadProject(movie, project);

    const CliRun code = run({QStringLiteral("code"), project});
    EXPECT_EQ(code.exitCode, 0) << code.err.constData();
    // The embed code is the generator's text encoded as Windows-1252 with nothing appended, and
    // its ID is the SWF name without ".swf".
    EXPECT_EQ(code.out, Cp1252::encode(HtmlGenerator::MakeEmbedCode(&movie)));
    EXPECT_TRUE(code.out.contains("ID=\"own name\" WIDTH=120 HEIGHT=100>\r\n"));

    // The page, unlike the embed code, gets a trailing CRLF, both on standard output and in the -o
    // file.
    const QByteArray page = Cp1252::encode(HtmlGenerator::MakeHtmlPage(&movie)) + "\r\n";
    const CliRun toStdout = run({QStringLiteral("page"), project});
    EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err.constData();
    EXPECT_EQ(toStdout.out, page);
    const CliRun toFile = run({QStringLiteral("page"), QStringLiteral("p.gtw"), QStringLiteral("-o"), QStringLiteral("out.html")});
    EXPECT_EQ(toFile.exitCode, 0) << toFile.err.constData();
    EXPECT_EQ(read(QStringLiteral("out.html")), page);

    // The player for browsers without Flash only when asked for.
    const CliRun ruffleCode = run({QStringLiteral("code"), QStringLiteral("--ruffle"), project});
    EXPECT_EQ(ruffleCode.out, Cp1252::encode(HtmlGenerator::MakeEmbedCode(&movie, true)));
    const CliRun rufflePage = run({QStringLiteral("page"), project, QStringLiteral("--ruffle")});
    EXPECT_EQ(rufflePage.out, Cp1252::encode(HtmlGenerator::MakeHtmlPage(&movie, true)) + "\r\n");
    EXPECT_NE(rufflePage.out, page);
}

TEST_F(CliTest, ConvertWritesTheCurrentFormat)
{
    // The fixture is an old-format project, and convert rewrites it in the current format under
    // the relative name new.gtw.
    const CliRun r = run({QStringLiteral("convert"), QStringLiteral(GW_PROJECT_FIXTURES "/old-three-users.gtw"), QStringLiteral("new.gtw")});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    const QByteArray bytes = read(QStringLiteral("new.gtw"));
    EXPECT_TRUE(bytes.startsWith("VELLUMARK GATEWRIGHT FILE\r\n"));
    // The digit after "ADD USER:" mirrors the last AddUser argument, as bob's saved line "ADD
    // USER:0bob ..." in VeryLongLinksExport shows.
    EXPECT_TRUE(bytes.contains("\r\nADD USER:1alice apw http://example.com/home _top\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nADD USER:0bob bpw http://example.com/bob _blank\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nMOVIE TRANSPARENT FALSE\r\n"));
    EXPECT_EQ(settingsTouched(), QStringList());
}

TEST_F(CliTest, ImportAddsUsersAndSavesTheProject)
{
    const QString project = makeProject();
    // Four lines: a new user, a name already in the project, a user with a link and a frame, and a
    // user whose password holds a space.
    write(QStringLiteral("users.txt"), "carl,pw3\r\nann,dup\r\ndora,pw4,http://x/d,_blank\r\ned,p w\r\n");
    const CliRun first = run({QStringLiteral("import"), project, QStringLiteral("users.txt")});
    EXPECT_EQ(first.exitCode, 0) << first.err.constData();
    // The user with a space is left out with one warning line.
    EXPECT_TRUE(first.err.contains("warning: line 4 not imported, a field holds a space: ed,p w\n")) << first.err.constData();
    Bmovie movie;
    ProjectFile::LoadProject(movie, project);
    QStringList names;
    for (const userData &u : movie.users)
        names << u.userName;
    // ann is not added twice and the line with the space is left out, so two users are added, in
    // file order.
    EXPECT_EQ(names, (QStringList{"ann", "bob", "carl", "dora"}));
    // carl gave no link, so he uses the default link; dora's frame comes from her fourth field.
    EXPECT_TRUE(movie.users[2].useDefaultLink);
    EXPECT_EQ(movie.users[3].frame, QStringLiteral("_blank"));

    // Importing the same file again adds nobody, and the project stays byte for byte as it was.
    const QByteArray saved = read(QStringLiteral("p.gtw"));
    EXPECT_EQ(run({QStringLiteral("import"), project, QStringLiteral("users.txt")}).exitCode, 0);
    EXPECT_EQ(read(QStringLiteral("p.gtw")), saved);
    EXPECT_EQ(settingsTouched(), QStringList());
}

// Blank lines become no users, and a user with neither name nor password
// is warned of wherever the logins are written.
TEST_F(CliTest, BlankLinesAreCountedAndEmptyLoginsWarnedOf)
{
    const QString project = makeProject();
    write(QStringLiteral("users.txt"), "\r\ncarl,pw\r\n,\r\n\r\n");
    const CliRun imported = run({QStringLiteral("import"), project, QStringLiteral("users.txt")});
    EXPECT_EQ(imported.exitCode, 0) << imported.err.constData();
    EXPECT_TRUE(imported.err.endsWith("gatewright-cli: 1 user added, 2 blank lines skipped\n")) << imported.err.constData();
    EXPECT_TRUE(imported.err.contains("line 3 not imported, it has no user name or password: ,\n")) << imported.err.constData();

    Bmovie movie;
    ProjectFile::LoadProject(movie, project);
    // An empty user cannot come in through import, so it is added directly, as the fourth row
    // after ann, bob and carl.
    movie.AddUser(QString(), QString(), QString(), QString(), true);
    ProjectFile::SaveProject(movie, project);
    // Both writers warn of it with the same single line and still succeed.
    for (const QStringList &args : {QStringList{"export", project, "-o", path("e.swf")},
                                    QStringList{"html5", project, "-o", path("e.html")}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.exitCode, 0) << r.err.constData();
        EXPECT_EQ(r.err, "gatewright-cli: warning: the user in row 4 has neither a user name nor a password: "
                         "empty boxes log in\n");
    }
}

TEST_F(CliTest, ExportWritesTheMovieWhereAsked)
{
    const QString project = makeProject();
    const QByteArray projectBytes = read(QStringLiteral("p.gtw"));
    // A SWF starts with FWS when uncompressed or CWS when zlib-compressed; requiring more than 8
    // bytes rules out a bare header.
    auto isSwf = [](const QByteArray &b) { return b.size() > 8 && (b.startsWith("FWS") || b.startsWith("CWS")); };

    // Relative -o: the current folder; the project keeps its own location.
    const CliRun relative = run({QStringLiteral("export"), QStringLiteral("p.gtw"), QStringLiteral("-o"), QStringLiteral("rel.swf")});
    EXPECT_EQ(relative.exitCode, 0) << relative.err.constData();
    EXPECT_TRUE(isSwf(read(QStringLiteral("rel.swf"))));
    // Writing elsewhere with -o does not rewrite the SWF location stored in the project.
    EXPECT_EQ(read(QStringLiteral("p.gtw")), projectBytes);

    // Without -o the movie goes to the SWF location stored in the project.
    const CliRun own = run({QStringLiteral("export"), project});
    EXPECT_EQ(own.exitCode, 0) << own.err.constData();
    EXPECT_TRUE(isSwf(read(QStringLiteral("own name.swf"))));

    // With no project given, a default movie is written to the -o path.
    const CliRun fresh = run({QStringLiteral("export"), QStringLiteral("-o"), path("default.swf")});
    EXPECT_EQ(fresh.exitCode, 0) << fresh.err.constData();
    EXPECT_TRUE(isSwf(read(QStringLiteral("default.swf"))));

    // A project without a SWF name needs -o.
    Bmovie unnamed;
    ProjectFile::SaveProject(unnamed, path("unnamed.gtw"));
    // Without a SWF name there is nowhere to write, which counts as a usage error (2) and not a
    // failed write (1).
    const CliRun none = run({QStringLiteral("export"), path("unnamed.gtw")});
    EXPECT_EQ(none.exitCode, 2);
    expectOneLine(none, "unnamed.gtw");

    const CliRun unwritable = run({QStringLiteral("export"), project, QStringLiteral("-o"), path("no/folder/x.swf")});
    EXPECT_EQ(unwritable.exitCode, 1);
    expectOneLine(unwritable, "x.swf");
}

// The HTML5 page goes where the project's own page goes, or where -o says,
// with its button picture beside it; nothing on standard output.
TEST_F(CliTest, Html5WritesThePageAndItsPictureWhereAsked)
{
    const QString project = makeProject();
    // The picture's name is the page's base name plus "-button.png". The page refers to it by that
    // bare name, so the two sit in the same folder.
    const struct { QStringList args; const char *page, *picture; } cases[] = {
        {{"html5", project}, "own name.html", "own name-button.png"},
        {{"html5", project, "-o", path("out.html")}, "out.html", "out-button.png"},
    };
    for (const auto &c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.constData();
        EXPECT_TRUE(r.out.isEmpty());
        const QByteArray page = read(QLatin1String(c.page));
        EXPECT_TRUE(page.startsWith("<!DOCTYPE html>")) << c.page;
        EXPECT_TRUE(page.contains(QByteArray("src=\"") + c.picture + '"')) << c.page;
        EXPECT_TRUE(read(QLatin1String(c.picture)).startsWith("\x89PNG")) << c.picture;
    }
    // A project that never had a name needs -o.
    Bmovie unnamed;
    ProjectFile::SaveProject(unnamed, path(QStringLiteral("unnamed.gtw")));
    const CliRun r = run({QStringLiteral("html5"), path(QStringLiteral("unnamed.gtw"))});
    EXPECT_EQ(r.exitCode, 2);
    expectOneLine(r, "give the page's name with -o");
}

// A page that loads the player brings the player folder it loads: the
// player and the login script by the name the page gives it.
TEST_F(CliTest, PageWithThePlayerWritesThePlayerFolderBesideIt)
{
    const QString project = makeProject();
    // The page goes into a subfolder so that the player files can be checked beside it and not
    // beside the project.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("site"))));
    const CliRun r = run({QStringLiteral("page"), project, QStringLiteral("-o"), path(QStringLiteral("site/index.html")),
                          QStringLiteral("--ruffle")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // The script name holds 20 hex digits, so the test takes the exact name from the page and then
    // checks that this very file was written.
    const QRegularExpressionMatch script = QRegularExpression(QStringLiteral("<script src=\"(ruffle/gatewright-login\\.[0-9a-f]{20}\\.js)\">"))
                                               .match(QString::fromLatin1(read(QStringLiteral("site/index.html"))));
    ASSERT_TRUE(script.hasMatch());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("site/") + script.captured(1))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("site/ruffle/ruffle.js"))));
}

// A project names where its movie goes. A file there that is no movie (a
// page, for page -o) is someone's work: it stays unless --force; a pipe or
// device is never replaced by a plain file.
TEST_F(CliTest, OutputsNeverReplaceForeignOrSpecialFiles)
{
    // The project's SWF name is pointed at a file that holds no movie, so a plain export would
    // land on it.
    QByteArray project = read(QFileInfo(makeProject()).fileName());
    project.replace("MOVIE SWF NAME:own name.swf", "MOVIE SWF NAME:.bashrc");
    write(QStringLiteral("p.gtw"), project);
    write(QStringLiteral(".bashrc"), "export PATH=$HOME/bin:$PATH\n");
    write(QStringLiteral("notes.html"), "plain notes, no page\n");
    // old.html has a byte order mark and spaces before its doctype and is still taken for a page,
    // so page -o may replace it.
    write(QStringLiteral("old.html"), "\xef\xbb\xbf  <!doctype html><p>old page\n");
    write(QStringLiteral("pic-button.png"), "a picture's name, but text\n");
    // A pipe named like a movie: even --force must not turn it into a plain file.
    ASSERT_EQ(mkfifo(QFile::encodeName(path(QStringLiteral("pipe.swf"))).constData(), 0600), 0);

    // A foreign file at the project's own SWF location or at -o is refused (1), a recognised page
    // is replaced (0), and a name holding a carriage return is refused. code with --force is a
    // usage error. html5 checks its picture's name too, so pic.html fails because pic-button.png
    // holds text.
    const struct { QStringList args; int exitCode; const char *mentions; } cases[] = {
        {{"export", "p.gtw"}, 1, ".bashrc\" is not a Flash movie"},
        {{"export", "p.gtw", "-o", "notes.html"}, 1, "notes.html\" is not a Flash movie"},
        {{"page", "p.gtw", "-o", "notes.html"}, 1, "notes.html\" is not a web page"},
        {{"export", "p.gtw", "-o", "pipe.swf", "--force"}, 1, "It is not a regular file."},
        {{"page", "p.gtw", "-o", "old.html"}, 0, ""},
        {{"export", "p.gtw", "-o", "a\rDELE x.swf"}, 1, "may not hold a folder"},
        {{"code", "p.gtw", "--force"}, 2, "takes no --force"},
        {{"html5", "p.gtw", "-o", "notes.html"}, 1, "notes.html\" is not a web page"},
        {{"html5", "p.gtw", "-o", "pic.html"}, 1, "pic-button.png\" is not a PNG picture"},
    };
    // Only the failing cases must print their one line; the standard error of the run that
    // replaces old.html is not checked.
    for (const auto &c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString() << r.err.constData();
        if (c.exitCode != 0)
            expectOneLine(r, c.mentions);
    }
    // The refused files keep their bytes, and html5 wrote no page when its picture was refused.
    EXPECT_EQ(read(QStringLiteral(".bashrc")), QByteArray("export PATH=$HOME/bin:$PATH\n"));
    EXPECT_EQ(read(QStringLiteral("notes.html")), QByteArray("plain notes, no page\n"));
    EXPECT_EQ(read(QStringLiteral("pic-button.png")), QByteArray("a picture's name, but text\n"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("pic.html"))));
    struct stat pipe {};
    ASSERT_EQ(stat(QFile::encodeName(path(QStringLiteral("pipe.swf"))).constData(), &pipe), 0);
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode)) << "the pipe is still a pipe";
    // The page run replaced old.html, which now starts with the generator's "<HTML>".
    EXPECT_TRUE(read(QStringLiteral("old.html")).startsWith("<HTML>"));

    // Asked for, the file is replaced; a movie in the way is replaced as always.
    EXPECT_EQ(run({"export", "p.gtw", "--force"}).exitCode, 0);
    EXPECT_TRUE(read(QStringLiteral(".bashrc")).startsWith("FWS") || read(QStringLiteral(".bashrc")).startsWith("CWS"));
    EXPECT_EQ(run({"export", "p.gtw"}).exitCode, 0);
}

// A link far longer than one action of the movie can hold is carried whole
// (the run once ended in an abort).
TEST_F(CliTest, VeryLongLinksExport)
{
    QByteArray project = read(QFileInfo(makeProject()).fileName());
    // The link is 70,009 bytes long.
    const QByteArray link = "http://x/" + QByteArray(70000, 'a');
    project.replace("ADD USER:0bob pw http://x/b _top", "ADD USER:0bob pw " + link + " _top");
    // The 20,009-byte default URL goes right after the key, ahead of anything the line held.
    project.replace("MOVIE DEFAULT URL:", "MOVIE DEFAULT URL:http://x/" + QByteArray(20000, 'd'));
    write(QStringLiteral("long.gtw"), project);
    const CliRun r = run({QStringLiteral("export"), QStringLiteral("long.gtw"), QStringLiteral("-o"), QStringLiteral("long.swf")});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    const QByteArray movie = read(QStringLiteral("long.swf"));
    // A movie over 90,000 bytes is only reached if both long strings, 70,009 plus 20,009 bytes,
    // were written whole.
    EXPECT_GT(movie.size(), 90000);
}

TEST_F(CliTest, ImportShowsSkippedLinesEscaped)
{
    const QString project = makeProject();
    write(QStringLiteral("users.txt"), "ev il\x1b]0;pwned\x07,pw\r\nmal,pw,javascript:x\r\n");
    const CliRun r = run({QStringLiteral("import"), project, QStringLiteral("users.txt")});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    // The raw escape byte must not reach standard error; it shows as the four characters \x1b
    // instead.
    EXPECT_FALSE(r.err.contains('\x1b'));
    EXPECT_TRUE(r.err.contains("line 1 not imported, a field holds a space: ev il\\x1b]0;pwned\\x07,pw\n"))
        << r.err.constData();
    EXPECT_TRUE(r.err.contains("line 2 not imported, its link is not a web, mail or relative link: mal,pw,javascript:x\n"))
        << r.err.constData();
}

// Text from a project reaches the terminal with its control characters
// escaped: it can neither retitle the window, ring nor overwrite the line.
TEST_F(CliTest, ProjectTextInMessagesIsEscaped)
{
    QByteArray project = read(QFileInfo(makeProject()).fileName());
    // The picture path holds an escape sequence, a bell and a carriage return. The exit code is
    // not checked, only the messages.
    project.replace("BUTTON PATH:", "BUTTON PATH:/nowhere/\x1b]0;pwned\x07\rok.png");
    write(QStringLiteral("evil.gtw"), project);
    const CliRun r = run({QStringLiteral("export"), QStringLiteral("evil.gtw"), QStringLiteral("-o"), QStringLiteral("evil.swf")});
    for (const char control : {'\x1b', '\x07', '\r'})
        EXPECT_FALSE(r.err.contains(control)) << r.err.constData();
    EXPECT_TRUE(r.err.contains("/nowhere/\\x1b]0;pwned\\x07\\rok.png")) << r.err.constData();
}

// Locking on the command line: wrong combinations are usage errors, and a
// page that cannot be locked stops the command before anything is written.
TEST_F(CliTest, LockedPagesNeedAFolderOfTheirOwnAndReadablePages)
{
    Bmovie movie;
    // The login movie sits in site/, and ann's link is a page relative to it, site/members/a.html,
    // which locking has to seal.
    movie.SetSwfLocation(dir.path() + QStringLiteral("/site/"), QStringLiteral("login.swf"));
    movie.AddUser(QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("members/a.html"), QStringLiteral("_self"),
                  false);
    QDir(dir.path()).mkpath(QStringLiteral("site/members"));
    QDir(dir.path()).mkpath(QStringLiteral("out"));
    write(QStringLiteral("site/members/a.html"), "<p>members only</p>");
    ProjectFile::SaveProject(movie, path(QStringLiteral("site/p.gtw")));
    const QString project = path(QStringLiteral("site/p.gtw"));
    const QString out = path(QStringLiteral("out"));
    const QString site = path(QStringLiteral("site"));
    // Option clashes are usage errors (2), while a --pages-out folder that is missing or is the
    // site folder itself is a failure (1).
    const struct { QStringList args; int status; const char *says; } cases[] = {
        {{"html5", project, "--lock-pages"}, 2, "--lock-pages needs --pages-out"},
        {{"export", project, "--pages-out", out}, 2, "classic movie cannot lock"},
        {{"html5", project, "--lock-pages", "--no-lock-pages", "--pages-out", out}, 2, "exclude each other"},
        {{"code", project, "--pages-out", out}, 2, "takes no --pages-out"},
        {{"html5", project, "--pages-out", path(QStringLiteral("none"))}, 1, "does not exist"},
        {{"html5", project, "--pages-out", site}, 1, "may not be the site folder"},
    };
    for (const auto &c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.status) << qPrintable(c.args.join(' '));
        expectOneLine(r, c.says);
    }
    // None of these runs touched the page or wrote the login page site/login.html, which is named
    // after login.swf.
    EXPECT_EQ(read(QStringLiteral("site/members/a.html")), QByteArray("<p>members only</p>"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("site/login.html"))));

    // Without --pages-out the pages stay unlocked, and the tool says so.
    const CliRun unlocked = run({"html5", project});
    // Without --pages-out the command succeeds but prints one line saying the pages are not
    // locked.
    EXPECT_EQ(unlocked.exitCode, 0);
    expectOneLine(unlocked, "not locked");
    // With it, the loaders go there and the page is sealed.
    const CliRun locked = run({"html5", project, "--pages-out", out});
    EXPECT_EQ(locked.exitCode, 0) << locked.err.constData();
    // The copy in out/ must not carry the page's text, only the protected stub.
    EXPECT_FALSE(read(QStringLiteral("out/members/a.html")).contains("members only"));
    EXPECT_TRUE(read(QStringLiteral("out/members/a.html")).contains("This page is protected."));

    // A missing page stops it, naming the page, before the login page is written.
    QFile::remove(path(QStringLiteral("site/login.html")));
    QFile::remove(path(QStringLiteral("site/members/a.html")));
    const CliRun missing = run({"html5", project, "--pages-out", out});
    EXPECT_EQ(missing.exitCode, 1);
    expectOneLine(missing, "a.html");
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("site/login.html"))));
}
