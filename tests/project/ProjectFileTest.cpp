#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "platform/Cp1252.h"
#include "platform/GatewrightError.h"
#include "project/ProjectFile.h"
#include "project/RecentProjects.h"
#include "tests/support/TestBytes.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <sys/resource.h>

namespace {

QByteArray crlf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += Cp1252::encode(line) + "\r\n";
    return bytes;
}

const QStringList kDefaultLines = {
    "VELLUMARK GATEWRIGHT FILE", "WWW.VELLUMARK.COM", "PLEASE DO NOT EDIT!!!!", "",
    "MOVIE WIDTH:120", "MOVIE HEIGHT:100", "MOVIE FRAME RATE:0", "MOVIE BK COLOR:$00ECECEC",
    "MOVIE DEFAULT URL:", "MOVIE DEFAULT FRAME:", "MOVIE SWF NAME:", "MOVIE SWF PATH:",
    "MOVIE FONT NAME:MS Sans Serif", "MOVIE FONT SIZE:8", "MOVIE FONT COLOR:clBlack",
    "MOVIE TRANSPARENT TRUE", "MOVIE VERTICAL TRUE", "MOVIE LOCK PAGES TRUE", "",
    "USER BOX LEFT:2", "USER BOX TOP:1", "USER BOX WIDTH:116", "USER BOX HEIGHT:34", "USER BOX CAPTION:Username", "",
    "PASS BOX LEFT:2", "PASS BOX TOP:36", "PASS BOX WIDTH:116", "PASS BOX HEIGHT:34", "PASS BOX CAPTION:Password", "",
    "BUTTON LEFT:15", "BUTTON TOP:78", "BUTTON WIDTH:90", "BUTTON HEIGHT:20", "BUTTON PATH:", "BUTTON TX:1",
    "BUTTON TY:1", "", "END",
};

class ProjectFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TestHome::freshSettings();
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QString write(const QString &name, const QByteArray &bytes)
    {
        EXPECT_TRUE(writeBytes(path(name), bytes)) << name.toStdString();
        return path(name);
    }

    QTemporaryDir dir;
};

void expectSameDocument(const Bmovie &a, const Bmovie &b)
{
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.backColor, b.backColor);
    EXPECT_EQ(a.vertical, b.vertical);
    EXPECT_EQ(a.transparent, b.transparent);
    EXPECT_EQ(a.swfName, b.swfName);
    EXPECT_EQ(a.swfFolder, b.swfFolder);
    EXPECT_EQ(a.htmlName, b.htmlName);
    EXPECT_EQ(a.defaultUrl, b.defaultUrl);
    EXPECT_EQ(a.defaultFrame, b.defaultFrame);
    EXPECT_EQ(a.lockPages, b.lockPages);
    for (const PtextBox *box : {&b.userBox, &b.passwordBox}) {
        EXPECT_EQ(box->captionFont, a.userBox.captionFont);
        EXPECT_EQ(box->captionColor, a.userBox.captionColor);
    }
    EXPECT_EQ(a.userBox.caption, b.userBox.caption);
    EXPECT_EQ(a.passwordBox.caption, b.passwordBox.caption);
    const PtextBox *boxesA[] = {&a.userBox, &a.passwordBox};
    const PtextBox *boxesB[] = {&b.userBox, &b.passwordBox};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(boxesA[i]->left, boxesB[i]->left);
        EXPECT_EQ(boxesA[i]->top, boxesB[i]->top);
        EXPECT_EQ(boxesA[i]->width, boxesB[i]->width);
        EXPECT_EQ(boxesA[i]->height, boxesB[i]->height);
    }
    EXPECT_EQ(a.submitButton.imagePath, b.submitButton.imagePath);
    EXPECT_EQ(a.submitButton.image, b.submitButton.image);
    EXPECT_EQ(a.submitButton.left, b.submitButton.left);
    EXPECT_EQ(a.submitButton.top, b.submitButton.top);
    EXPECT_EQ(a.submitButton.transparentX, b.submitButton.transparentX);
    EXPECT_EQ(a.submitButton.transparentY, b.submitButton.transparentY);
    EXPECT_EQ(a.submitButton.alphaLength, b.submitButton.alphaLength);
    EXPECT_EQ(a.submitButton.alphaMask, b.submitButton.alphaMask);
    EXPECT_EQ(a.users, b.users);
}

} // namespace

TEST_F(ProjectFileTest, NewDocumentIsWrittenLineForLine)
{
    Bmovie movie;
    movie.modified = true;
    const QString file = path("new.gtw");
    ProjectFile::SaveProject(movie, file);
    // No users: the empty line after the button block, then END.
    EXPECT_EQ(fileBytes(file), crlf(kDefaultLines));
    EXPECT_EQ(movie.projectPath, file);
    EXPECT_FALSE(movie.modified);
}

TEST_F(ProjectFileTest, PageLockingIsAFlagLineThatOlderProjectsLack)
{
    // Written either way, read back the same.
    for (const bool lock : {true, false}) {
        Bmovie movie;
        movie.lockPages = lock;
        ProjectFile::SaveProject(movie, path("lock.gtw"));
        const QByteArray bytes = fileBytes(path("lock.gtw"));
        EXPECT_TRUE(bytes.contains(lock ? "\r\nMOVIE LOCK PAGES TRUE\r\n" : "\r\nMOVIE LOCK PAGES FALSE\r\n"));
        Bmovie loaded;
        ProjectFile::LoadProject(loaded, path("lock.gtw"));
        EXPECT_EQ(loaded.lockPages, lock);
    }
    // A project from before the setting publishes its pages as it always did,
    // though a new document locks them.
    QStringList lines = kDefaultLines;
    lines.removeAll(QStringLiteral("MOVIE LOCK PAGES TRUE"));
    Bmovie old;
    EXPECT_TRUE(old.lockPages);
    ProjectFile::LoadProject(old, write("old.gtw", crlf(lines)));
    EXPECT_FALSE(old.lockPages);
}

TEST_F(ProjectFileTest, SavedDocumentLoadsBackTheSame)
{
    // A 200 x 50 picture whose pixel (3, 4) is red: the mask must survive.
    QImage picture(200, 50, QImage::Format_RGB888);
    picture.fill(Qt::white);
    picture.setPixelColor(3, 4, Qt::red);
    picture.setPixelColor(150, 40, Qt::red);
    const QString picturePath = path("button.png");
    ASSERT_TRUE(picture.save(picturePath));

    Bmovie movie;
    movie.submitButton.SetImage(picture, picturePath);
    movie.submitButton.SetTransparentPoint(3, 4);
    movie.SetVertical(false);
    movie.SetBackColor(0x00123456u);
    CaptionFont font;
    font.family = QStringLiteral("Tahoma");
    font.size = 12;
    font.bold = true;
    font.italic = true;
    for (PtextBox *box : {&movie.userBox, &movie.passwordBox}) {
        box->SetCaptionFont(font);
        box->SetCaptionColor(0xFF00000Fu);
    }
    movie.userBox.SetCaption(QStringLiteral("User:")); // only the first colon splits
    movie.passwordBox.SetCaption(QStringLiteral("Mot de passe \u00e9\u20ac"));
    movie.transparent = false;
    movie.defaultUrl = QStringLiteral("http://example.com/members/");
    movie.defaultFrame = QStringLiteral("_top");
    movie.SetSwfLocation(dir.path() + QLatin1Char('/'), QStringLiteral("login.v2.swf"));
    movie.AddUser(QStringLiteral("ann"), QStringLiteral("pw1"), QString(), QString(), true);
    movie.AddUser(QStringLiteral("bob"), QStringLiteral("pw2"), QStringLiteral("http://example.com/bob"),
                  QStringLiteral("_blank"), false);
    movie.AddUser(QStringLiteral("c\u00e9"), QString(), QString(), QStringLiteral("_self"), false);
    movie.AddUser(QString(), QStringLiteral("x"), QStringLiteral("l"), QString(), false);

    const QString file = path("round.gtw");
    ProjectFile::SaveProject(movie, file);
    const QByteArray bytes = fileBytes(file);
    EXPECT_TRUE(bytes.contains("\r\nADD USER:1ann pw1  \r\n"));
    EXPECT_TRUE(bytes.contains("\r\nMOVIE FONT BOLD:TRUE\r\nMOVIE FONT ITALIC:TRUE\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nMOVIE FONT COLOR:clBtnFace\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nADD USER:0c\xe9   _self\r\n")) << "Windows-1252 bytes";
    EXPECT_TRUE(bytes.endsWith("\r\nEND\r\n"));

    Bmovie loaded;
    const ProjectFile::LoadResult result = ProjectFile::LoadProject(loaded, file);
    EXPECT_TRUE(result.loaded);
    EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join(' ').toStdString();
    expectSameDocument(movie, loaded);
    EXPECT_EQ(loaded.width, 470);
    EXPECT_EQ(loaded.height, 70);
    EXPECT_EQ(loaded.htmlName, QStringLiteral("login.v2.html"));
    EXPECT_EQ(loaded.projectPath, file);
    EXPECT_FALSE(loaded.modified);
}

TEST_F(ProjectFileTest, LayoutComesFromOrientationNotFromStoredPositions)
{
    QStringList lines = kDefaultLines;
    lines.replaceInStrings(QStringLiteral("MOVIE VERTICAL TRUE"), QStringLiteral("MOVIE VERTICAL FALSE"));
    lines.replaceInStrings(QStringLiteral("MOVIE WIDTH:120"), QStringLiteral("MOVIE WIDTH:360"));
    lines.replaceInStrings(QStringLiteral("MOVIE HEIGHT:100"), QStringLiteral("MOVIE HEIGHT:40"));
    lines.replaceInStrings(QStringLiteral("BUTTON LEFT:15"), QStringLiteral("BUTTON LEFT:77"));
    lines.replaceInStrings(QStringLiteral("PASS BOX LEFT:2"), QStringLiteral("PASS BOX LEFT:9"));
    lines.replaceInStrings(QStringLiteral("BUTTON WIDTH:90"), QStringLiteral("BUTTON WIDTH:500"));
    Bmovie movie;
    ProjectFile::LoadProject(movie, write("h.gtw", crlf(lines)));
    EXPECT_FALSE(movie.vertical);
    EXPECT_EQ(movie.width, 360);
    EXPECT_EQ(movie.height, 40);
    EXPECT_EQ(std::make_pair(movie.userBox.left, movie.userBox.top), std::make_pair(2, 1));
    EXPECT_EQ(std::make_pair(movie.passwordBox.left, movie.passwordBox.top), std::make_pair(132, 1));
    EXPECT_EQ(std::make_pair(movie.submitButton.left, movie.submitButton.top), std::make_pair(265, 19));
    EXPECT_EQ(movie.submitButton.width, 90); // the picture's size, not the stored one
}

TEST_F(ProjectFileTest, LinesAreReadByTheirKeys)
{
    // Bare LF line ends, no header, a hand-written bold line with FALSE, and
    // keys in another case (ignored). The frame rate is never read.
    const QByteArray text =
        "MOVIE FRAME RATE:12\n"
        "MOVIE FONT BOLD:FALSE\n"
        "MOVIE FONT NAME:Verdana\n"
        "movie width:500\n"
        "MOVIE BK COLOR:clyellow\n"
        "MOVIE FONT COLOR:255\n"
        "MOVIE SWF NAME:noext\n"
        "USER BOX CAPTION:a:b:c\n"
        "MOVIE TRANSPARENT FALSE\n"
        "MOVIE TRANSPARENT TRUE:\n"
        "ADD USER:0\n"
        "ADD USER:1\n"
        "ADD USER:xsolo\n"
        "ADD USER:0n p l f dropped words\n"
        "ADD USER:1last-user-without-END\n";
    Bmovie movie;
    ProjectFile::LoadProject(movie, write("keys.gtw", text));
    EXPECT_EQ(movie.frameRate, 0);
    EXPECT_TRUE(movie.userBox.captionFont.bold);
    EXPECT_TRUE(movie.passwordBox.captionFont.bold);
    EXPECT_FALSE(movie.userBox.captionFont.italic);
    EXPECT_EQ(movie.passwordBox.captionFont.family, QStringLiteral("Verdana"));
    EXPECT_EQ(movie.width, 120);
    EXPECT_EQ(movie.backColor, MovieColor::fromRgb(255, 255, 0));
    EXPECT_EQ(movie.passwordBox.backColor, movie.backColor);
    EXPECT_EQ(movie.passwordBox.captionColor, 255u);
    EXPECT_EQ(movie.htmlName, QStringLiteral("noext.html"));
    EXPECT_EQ(movie.userBox.caption, QStringLiteral("a:b:c"));
    EXPECT_FALSE(movie.transparent) << "\"MOVIE TRANSPARENT TRUE:\" is another key";

    // Name, password, link and frame split at single spaces; a missing
    // first space leaves the name empty; the last line is never read.
    const QList<userData> expected = {
        {false, {}, {}, {}, {}},
        {true, {}, {}, {}, {}},
        {false, {}, QStringLiteral("solo"), {}, {}},
        {false, QStringLiteral("n"), QStringLiteral("p"), QStringLiteral("l"), QStringLiteral("f")},
    };
    EXPECT_EQ(movie.users, expected);
    EXPECT_FALSE(movie.modified);
}

TEST_F(ProjectFileTest, DefaultFontWhenTheFileNamesNone)
{
    Bmovie movie;
    movie.userBox.captionColor = 0x123;
    ProjectFile::LoadProject(movie, write("bare.gtw", "MOVIE WIDTH:130\r\nEND\r\n"));
    EXPECT_EQ(movie.width, 130);
    EXPECT_EQ(movie.userBox.captionFont, CaptionFont());
    EXPECT_EQ(movie.userBox.captionColor, MovieColor::clWindowText);
    EXPECT_TRUE(movie.htmlName.isEmpty());
}

TEST_F(ProjectFileTest, BadNumberStopsTheLoadAtThatLine)
{
    const struct { const char *line; const char *message; } cases[] = {
        {"MOVIE WIDTH:12px", "'12px' is not a valid integer value"},
        {"MOVIE BK COLOR:clPink", "'clPink' is not a valid integer value"},
        {"BUTTON TX:", "'' is not a valid integer value"},
        {"MOVIE FONT SIZE:99999999999", "'99999999999' is not a valid integer value"},
    };
    for (const auto &c : cases) {
        const QByteArray text = QByteArray("MOVIE HEIGHT:150\r\nADD USER:1before pw  \r\n") + c.line
                              + "\r\nADD USER:1after pw  \r\nEND\r\n";
        Bmovie movie;
        try {
            ProjectFile::LoadProject(movie, write("bad.gtw", text));
            ADD_FAILURE() << "no error for " << c.line;
        } catch (const GatewrightError &e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
        }
        EXPECT_EQ(movie.height, 150) << c.line;
        ASSERT_EQ(movie.users.size(), 1) << c.line;
        EXPECT_TRUE(movie.modified) << c.line;
    }
}

// Values a shared project could use against its user: a file name that
// leaves the SWF's folder or carries server commands, a folder with control
// characters, a size the SWF header cannot hold, a link that runs script or
// reaches into the computer.
// Each stops the load at its line; the values next to them still load.
TEST_F(ProjectFileTest, HostileValuesAreRefusedAtTheirLine)
{
    const struct { QString line; const char *message; } cases[] = {
        {"MOVIE SWF NAME:../victim/owned.swf", "may not hold a folder"},
        {"MOVIE SWF NAME:sub\\owned.swf", "may not hold a folder"},
        {"MOVIE SWF NAME:..", "may not hold a folder"},
        {"MOVIE SWF NAME:a.swf\rDELE index.html\r", "\"a.swf\\rDELE index.html\\r\" may not hold"},
        {"MOVIE SWF NAME:a\tb.swf", "may not hold a folder"},
        {"MOVIE SWF PATH:/tmp/x\x1b[2J/", "\"/tmp/x\\x1b[2J/\" may not hold control characters"},
        {"MOVIE WIDTH:1000000000", "'1000000000' is not a movie size from 0 to 53687091"},
        {"MOVIE WIDTH:2147483647", "is not a movie size"},
        {"MOVIE HEIGHT:53687092", "is not a movie size"},
        {"MOVIE HEIGHT:-1", "is not a movie size"},
        {"MOVIE FONT SIZE:786385", "'786385' is not a font size from 0 to 786384"},
        {"MOVIE FONT SIZE:-8", "is not a font size"},
        {"MOVIE DEFAULT URL:javascript:alert(1)", "such as javascript: or file:"},
        {"MOVIE DEFAULT URL: JavaScript:x", "such as javascript: or file:"},
        {"ADD USER:0a b data:text/html,x _self", "such as javascript: or file:"},
        {"ADD USER:0a b vb\tscript:x _self", "such as javascript: or file:"},
        {"ADD USER:0a b file:///etc/passwd _self", "such as javascript: or file:"},
        {"ADD USER:0a b \\\\host\\share _blank", "such as javascript: or file:"},
        {"MOVIE DEFAULT URL:ms-msdt:/id", "such as javascript: or file:"},
    };
    for (const auto &c : cases) {
        QStringList lines = kDefaultLines;
        lines.insert(lines.size() - 2, c.line);
        lines.insert(lines.size() - 2, QStringLiteral("ADD USER:1after pw  "));
        lines.insert(8, QStringLiteral("ADD USER:1before pw  "));
        Bmovie movie;
        try {
            ProjectFile::LoadProject(movie, write("hostile.gtw", crlf(lines)));
            ADD_FAILURE() << "no error for " << qPrintable(c.line);
        } catch (const GatewrightError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.message))) << qPrintable(e.message());
            EXPECT_EQ(e.line(), lines.size() - 3) << qPrintable(c.line);
        }
        EXPECT_EQ(movie.users.size(), 1) << qPrintable(c.line);
        EXPECT_TRUE(movie.swfName.isEmpty()) << qPrintable(c.line);
    }

    // What stays fine: the largest size, a plain name that starts with a
    // dot, a link that merely mentions a scheme.
    QStringList lines = kDefaultLines;
    lines.replaceInStrings(QStringLiteral("MOVIE WIDTH:120"), QStringLiteral("MOVIE WIDTH:53687091"));
    lines.replaceInStrings(QStringLiteral("MOVIE SWF NAME:"), QStringLiteral("MOVIE SWF NAME:.hidden.swf"));
    lines.replaceInStrings(QStringLiteral("MOVIE DEFAULT URL:"),
                           QStringLiteral("MOVIE DEFAULT URL:http://x/?go=javascript:y"));
    Bmovie movie;
    ProjectFile::LoadProject(movie, write("fine.gtw", crlf(lines)));
    EXPECT_EQ(movie.width, Bmovie::kMaxStageSize);
    EXPECT_EQ(movie.swfName, QStringLiteral(".hidden.swf"));
    EXPECT_EQ(movie.defaultUrl, QStringLiteral("http://x/?go=javascript:y"));
}

TEST_F(ProjectFileTest, OnlyFilesThatStartLikeAProjectLoad)
{
    QByteArray noise(4096, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 131 + 17) % 251);
    QByteArray cut = crlf(kDefaultLines);
    cut.chop(60);
    const struct { const char *name; QByteArray bytes; const char *message; } cases[] = {
        {"empty.gtw", QByteArray(), "is not a Gatewright project file"},
        {"noise.gtw", noise, "is not a Gatewright project file"},
        {"letter.gtw", "Dear Sir,\r\nMOVIE WIDTH:300\r\nEND\r\n", "is not a Gatewright project file"},
        {"cut.gtw", cut, "is cut short"},
    };
    for (const auto &c : cases) {
        Bmovie movie;
        try {
            ProjectFile::LoadProject(movie, write(QString::fromLatin1(c.name), c.bytes));
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const GatewrightError &e) {
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(path(QString::fromLatin1(c.name)))))
                << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.message))) << qPrintable(e.message());
        }
        EXPECT_TRUE(movie.projectPath.isEmpty()) << c.name;
    }
}

// A file that starts like a project must go on like one: the first line
// that is neither a setting, nor of a setting's shape, nor the header stops
// the load, and the message names file and line. Settings of a later
// version (a key of letters, with or without a value) are passed over.
TEST_F(ProjectFileTest, LinesThatAreNotTheFormatsAreRefusedByNumber)
{
    QByteArray noise(300, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 131 + 17) % 251);
    const struct { const char *name; QByteArray after; int line; } cases[] = {
        {"noise.gtw", noise, 6},
        {"nul.gtw", QByteArray("\0\0\0\0", 4), 6},
        {"assigned.gtw", "MOVIE WIDTH=300", 6},
        {"html.gtw", "<script>alert(1)</script>", 6},
        {"bom.gtw", "\xef\xbb\xbfMOVIE WIDTH:300", 6},
        {"spaced.gtw", "  MOVIE WIDTH:300", 6},
        {"keyless.gtw", ":300", 6},
    };
    for (const auto &c : cases) {
        QByteArray text = crlf(kDefaultLines);
        text.insert(text.indexOf("MOVIE HEIGHT:"), c.after + "\r\n");
        Bmovie movie;
        try {
            ProjectFile::LoadProject(movie, write(QString::fromLatin1(c.name), text));
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const GatewrightError &e) {
            EXPECT_EQ(e.line(), c.line) << c.name;
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Line %1 of \"%2\" is not a line of a Gatewright project")
                                                   .arg(c.line).arg(QDir::toNativeSeparators(path(QString::fromLatin1(c.name))))))
                << qPrintable(e.message());
            EXPECT_FALSE(e.message().contains(QChar(0))) << c.name;
        }
    }

    // Old and future lines of the format's shape, and a maker's line that
    // names someone else, load as before.
    QStringList lines = kDefaultLines;
    lines[1] = QStringLiteral("www.example.org/gatewright?v=5");
    lines.insert(6, QStringLiteral("MOVIE LOCK PAGES:1"));
    lines.insert(6, QStringLiteral("MOVIE LOCK PAGES TRUE"));
    lines.insert(6, QStringLiteral("END"));
    lines.insert(6, QStringLiteral("\t "));
    lines.insert(lines.size() - 1, QStringLiteral("ADD USER:1ann pw  "));
    Bmovie movie;
    ProjectFile::LoadProject(movie, write("later.gtw", crlf(lines)));
    EXPECT_EQ(movie.height, 100);
    EXPECT_EQ(movie.users.size(), 1);

    // The older format holds text lines only.
    Bmovie old;
    const QByteArray oldText = "Applet Gatewright File\r\nSaved in Version 1.0\r\nx\r\n100\r\n120\r\nclWhite\r\n"
                               "clBlack\r\n\r\n\r\n\r\n1\r\n\r\n\r\n\r\nann\x01\x02\r\npw\r\n\r\n\r\n";
    try {
        ProjectFile::LoadProject(old, write("old-binary.gtw", oldText));
        ADD_FAILURE() << "no error for a control character in the older format";
    } catch (const GatewrightError &e) {
        EXPECT_EQ(e.line(), 15);
        EXPECT_TRUE(e.message().contains(QStringLiteral("ann\\x01\\x02"))) << qPrintable(e.message());
    }
}

// A shared file of a gigabyte of zeros must not freeze the editor: files and
// lines beyond what any project holds are refused before they are read.
TEST_F(ProjectFileTest, HugeFilesAndLinesAreRefusedBeforeTheyAreRead)
{
    const QString huge = path("huge.gtw");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(crlf(kDefaultLines.mid(0, 5)));
        ASSERT_TRUE(file.resize(qint64(1) << 30)); // sparse: costs no disk
    }
    QByteArray longLine = crlf(kDefaultLines.mid(0, 4));
    longLine += "MOVIE DEFAULT URL:http://x/" + QByteArray(1024 * 1024, 'a') + "\r\n";
    longLine += crlf(kDefaultLines.mid(4));
    const struct { QString path; int line; const char *message; } cases[] = {
        {huge, 0, "is larger than 64 MB"},
        {write("long.gtw", longLine), 5, "Line 5 of"},
    };
    for (const auto &c : cases) {
        Bmovie movie;
        try {
            ProjectFile::LoadProject(movie, c.path);
            ADD_FAILURE() << "no error for " << qPrintable(c.path);
        } catch (const GatewrightError &e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(c.path))) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.message))) << qPrintable(e.message());
        }
    }
    // A link just within the bound still loads.
    QByteArray longest = crlf(kDefaultLines);
    longest.replace("MOVIE DEFAULT URL:", "MOVIE DEFAULT URL:http://x/" + QByteArray(1024 * 1024 - 27, 'a'));
    Bmovie movie;
    ProjectFile::LoadProject(movie, write("longest.gtw", longest));
    EXPECT_EQ(movie.defaultUrl.size(), 1024 * 1024 - 18);
}

// Reading a pipe would wait for a writer for ever, a device would never end.
TEST_F(ProjectFileTest, OnlyRegularFilesAreRead)
{
    const QString fifo = path("pipe.gtw");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &what : {fifo, QStringLiteral("/dev/zero")}) {
        Bmovie movie;
        try {
            ProjectFile::LoadProject(movie, what);
            ADD_FAILURE() << "no error for " << qPrintable(what);
        } catch (const GatewrightError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("It is not a regular file."))) << qPrintable(e.message());
        }
    }
}

TEST_F(ProjectFileTest, MissingFileDoesNothing)
{
    Bmovie movie;
    const ProjectFile::LoadResult result = ProjectFile::LoadProject(movie, path("absent.gtw"));
    EXPECT_FALSE(result.loaded);
    EXPECT_TRUE(movie.projectPath.isEmpty());
    EXPECT_TRUE(RecentProjects::list().isEmpty());

    // A folder is there but cannot be read as a project.
    EXPECT_THROW(ProjectFile::LoadProject(movie, dir.path()), GatewrightError);
}

TEST_F(ProjectFileTest, UnreadableButtonPictureKeepsTheBuiltInOne)
{
    Bmovie fresh;
    ASSERT_TRUE(writeBytes(path("broken.png"), "not a picture"));
    const QString cases[] = {path("missing.png"), path("broken.png"), dir.path(), QStringLiteral("/dev/zero")};
    for (const QString &picture : cases) {
        QStringList lines = kDefaultLines;
        lines.replaceInStrings(QStringLiteral("BUTTON PATH:"), QStringLiteral("BUTTON PATH:") + picture);
        Bmovie movie;
        const ProjectFile::LoadResult result = ProjectFile::LoadProject(movie, write("pic.gtw", crlf(lines)));
        ASSERT_EQ(result.warnings.size(), 1) << picture.toStdString();
        EXPECT_TRUE(result.warnings.first().contains(QDir::toNativeSeparators(picture)));
        EXPECT_EQ(movie.submitButton.image, fresh.submitButton.image);
        EXPECT_EQ(movie.submitButton.width, 90);
        EXPECT_EQ(movie.submitButton.alphaMask, fresh.submitButton.alphaMask);
        // The reference stays, so saving does not lose it.
        EXPECT_EQ(movie.submitButton.imagePath, picture);
        EXPECT_FALSE(movie.modified);
    }
}

TEST_F(ProjectFileTest, ChosenNamesTakeTheProjectExtension)
{
    const struct { const char *chosen, *saved; } cases[] = {
        {"/p/demo", "/p/demo.gtw"},
        {"/p/demo.txt", "/p/demo.gtw"},
        {"/p/a.b.swf", "/p/a.b.gtw"},
        {"/p/dotted.dir/plain", "/p/dotted.dir/plain.gtw"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProjectFile::withProjectExtension(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.saved));
}

TEST_F(ProjectFileTest, FailedSaveReportsTheFileAndKeepsTheOldOne)
{
    Bmovie movie;
    movie.modified = true;
    const QString missingFolder = path("no/such/folder/p.gtw");
    try {
        ProjectFile::SaveProject(movie, missingFolder);
        ADD_FAILURE() << "no error";
    } catch (const GatewrightError &e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(missingFolder))) << e.what();
    }
    EXPECT_TRUE(movie.modified);
    EXPECT_TRUE(movie.projectPath.isEmpty());

    // A write that fails half way (the file-size limit stands in for a full
    // disk) leaves the previous project as it was.
    const QString good = path("good.gtw");
    ProjectFile::SaveProject(movie, good);
    const QByteArray before = fileBytes(good);
    for (int i = 0; i < 2000; ++i)
        movie.AddUser(QStringLiteral("user%1").arg(i), QStringLiteral("password"), QString(), QString(), true);
    movie.modified = true;

    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        ProjectFile::SaveProject(movie, good);
    } catch (const GatewrightError &e) {
        threw = true;
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(good))) << e.what();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(threw);
    EXPECT_EQ(fileBytes(good), before);
    EXPECT_TRUE(movie.modified);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("good.gtw")})
        << "no temporary file left behind";
}

TEST_F(ProjectFileTest, ReadingAndWritingLeaveTheRecentListAlone)
{
    Bmovie movie;
    const QString saved = path("one.gtw");
    ProjectFile::SaveProject(movie, saved);
    EXPECT_EQ(movie.projectPath, saved);
    Bmovie loaded;
    ProjectFile::LoadProject(loaded, saved);
    EXPECT_EQ(loaded.projectPath, saved);
    EXPECT_TRUE(RecentProjects::list().isEmpty());
}
