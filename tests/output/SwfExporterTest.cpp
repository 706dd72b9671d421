/*
 * Checks SwfExporter by handing it a MovieCallRecorder and comparing each recorded library call,
 * as a text line, against expected sequences built from the movie's captions, fields, fonts,
 * colours and users. Each ExportTest starts with a fresh Bmovie whose SWF goes into one temporary
 * folder, while the program folder set through AppPaths, where the exporter writes tempButton.jpg
 * and back.jpg, is another. Later tests pick single calls out by name to check layout per
 * orientation, the login table, caption scaling and styles, and the button's transparency mask.
 * Others make the picture or program folder unwritable and expect a GatewrightError before
 * writeMovie. The last ones read the written JPEGs with libjpeg and parse a real SWF written by
 * the default exporter.
 */
#include "MovieCallRecorder.h"

#include "output/SwfExporter.h"
#include "passObjects/Bmovie.h"
#include "passObjects/CaptionFont.h"
#include "passObjects/MovieColor.h"
#include "platform/AppPaths.h"
#include "platform/DesignFonts.h"
#include "platform/GatewrightError.h"
#include "tests/support/SwfFile.h"
#include "tests/support/TestBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QtEndian>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>
#include <ostream>
#include <functional>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" {
#include <jpeglib.h>
}

namespace {

// Shared closing part of every expected glyph and button placement line, appended after the x and
// y values.
const QString kTail = QStringLiteral(",1,0,0,0,0,1,255,255,255,255])");

// Measures on the same device the export uses, so the expected x steps match what the exporter
// computed.
int advance(const QFont &font, QChar c)
{
    return QFontMetrics(font, DesignFonts::measureDevice()).horizontalAdvance(c);
}

// Expected lines for one caption: shapes with the given first id, then their
// placements at the given x positions.
QStringList captionLines(const QString &text, const CaptionFont &font, const QString &values, int firstId,
                         const QList<int> &xs, int y, int scale)
{
    QStringList lines;
    // All shapes come first with consecutive ids from firstId, then all placements in the same
    // order; xs needs one entry per character of text.
    for (int i = 0; i < text.size(); ++i)
        lines << QStringLiteral("makeShape(%1,%2,16,%3)=%4")
                     .arg(font.family).arg(text.at(i).unicode()).arg(values).arg(firstId + i);
    for (int i = 0; i < text.size(); ++i) {
        const int id = firstId + i;
        lines << QStringLiteral("transformObject(%1,%1,[1,%2,%2,0,0,0,%3,%4").arg(id).arg(scale).arg(xs.at(i)).arg(y)
                     + kTail;
    }
    return lines;
}

// Each test gets new temporary program and SWF folders, and the movie writes login.swf into the
// SWF folder.
class ExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appDir.isValid());
        ASSERT_TRUE(swfDir.isValid());
        AppPaths::setAppFolder(appDir.path());
        app = appDir.path() + QLatin1Char('/');
        movie.SetSwfLocation(swfDir.path() + QLatin1Char('/'), QStringLiteral("login.swf"));
    }
    // Clears the program folder so that no later test writes into a folder that has been removed.
    void TearDown() override { AppPaths::setAppFolder(QString()); }

    void exportMovie()
    {
        SwfExporter exporter(&recorder);
        exporter.ExportSwf(movie);
    }

    // The export fails on `file` with its full name and the system's reason,
    // after `lastCall` and before any movie is written.
    void expectStoppedAt(const QString &file, const char *lastCall)
    {
        // A recorder of its own holds only the calls of the failing run, so the last call shows
        // how far the export got.
        MovieCallRecorder calls;
        try {
            SwfExporter(&calls).ExportSwf(movie);
            // Reached only when ExportSwf returns without throwing.
            ADD_FAILURE() << "no error";
        } catch (const GatewrightError &error) {
            const QString prefix = "Cannot create file \"" + file + "\". ";
            EXPECT_TRUE(error.message().startsWith(prefix)) << error.message().toStdString();
            // What follows the quoted name is the system's reason, which must be present and fit
            // on one line.
            const QString reason = error.message().mid(prefix.size());
            EXPECT_FALSE(reason.isEmpty());
            EXPECT_FALSE(reason.contains('\n'));
        }
        EXPECT_TRUE(calls.named("writeMovie").isEmpty());
        ASSERT_FALSE(calls.calls.isEmpty());
        EXPECT_EQ(calls.calls.last().name, lastCall);
    }

    QTemporaryDir appDir;
    QTemporaryDir swfDir;
    QString app;
    Bmovie movie;
    MovieCallRecorder recorder;
};

} // namespace

// The whole call sequence of a new document, value by value.
TEST_F(ExportTest, NewDocumentDrivesTheLibraryInOrder)
{
    exportMovie();

    const CaptionFont font; // MS Sans Serif 8: 17 percent
    const QString black = QStringLiteral("3,1,6,0,0,0,255,10,0,0,0]");
    QStringList expected{"createMovie(10)", "setBkColor(236,236,236)", "addTextBox(40,360,2280,340,0)=1",
                         "transformObject(1,1,[0,100,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0])"};
    // Places written down from the stand-in fonts' advances at 96 dpi, not
    // measured again here: a change in the export's measuring shows.
    expected << captionLines("Username", font, "[2,1,116,34," + black, 2, {2, 10, 16, 22, 26, 32, 38, 47}, 6, 17);
    // The password field takes id 10, right after the eight Username glyphs 2 to 9, so the
    // Password glyphs get 11 to 18.
    expected << "addTextBoxPassword(40,1060,2280,340,0)=10"
             << "transformObject(10,10,[0,100,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0])";
    expected << captionLines("Password", font, "[2,36,116,34," + black, 11, {2, 9, 15, 21, 27, 35, 41, 45}, 41, 17);
    // The button picture becomes id 19, its shape 20 and the login button 21; the first frame then
    // stops and is shown.
    expected << "initPasswordStuff()" << "makeJpeg(" + app + "tempButton.jpg,90,20,1800)=19"
             << "makeShape(,0,25,[0,0,90,20,3,1,7,19,0,0,0,0,1,0,90,1,20,0,1,0,-90,1,-20,0])=20"
             << "makePasswordButton(20,20,20,20)=21"
             << "transformObject(21,21,[0,0,0,0,0,0,15,77" + kTail << "addActionStop()" << "showFrame()";
    // The second frame removes both fields, all 16 caption glyphs and button 21, but not picture
    // 19 or shape 20; the back picture then takes 22, its shape 23 and its button 24.
    expected << "removeObject(1)";
    for (int id = 2; id <= 9; ++id)
        expected << QStringLiteral("removeObject(%1)").arg(id);
    expected << "removeObject(10)";
    for (int id = 11; id <= 18; ++id)
        expected << QStringLiteral("removeObject(%1)").arg(id);
    expected << "removeObject(21)" << "makeJpeg(" + app + "back.jpg,90,20,0)=22"
             << "makeShape(,0,25,[0,0,90,20,3,1,7,22,0,0,0,0,1,0,90,1,20,0,1,0,-90,1,-20,0])=23"
             << "makeButton(23,23,23,23,1,0,\"\",\"\")=24"
             << "transformObject(24,24,[0,0,0,0,0,0,13,35" + kTail;

    // The failure message: Arial shapes, placed at Tahoma 11 px advances + 1,
    // on two lines.
    const QString message = QStringLiteral("Incorrect Username or Password!");
    // Message glyph ids start at 25, right after the back button, so the 31 characters take 25 to
    // 55.
    for (int i = 0; i < message.size(); ++i)
        expected << QStringLiteral("makeShape(Arial,%1,16,[8,26,120,100,%2)=%3")
                        .arg(message.at(i).unicode()).arg(black).arg(25 + i);
    // The first 19 x values place "Incorrect Username " on the row at y 4; the other 12 place "or
    // Password!" at y 17, with x starting again at 22.
    const QList<int> xs{2, 6, 13, 20, 27, 32, 37, 44, 51, 55, 59, 68, 75, 82, 87, 94, 101, 111, 118,
                        22, 29, 34, 38, 46, 53, 60, 67, 76, 83, 88, 95};
    for (int i = 0; i < message.size(); ++i)
        expected << QStringLiteral("transformObject(%1,%1,[1,19,19,0,0,0,%2,%3").arg(25 + i).arg(xs.at(i)).arg(i < 19 ? 4 : 17)
                        + kTail;
    expected << "addActionStop()" << "showFrame()"
             << "writeMovie(" + swfDir.path() + "/login.swf,120,100,10,0)";

    // Comparing the joined texts makes a failure print both whole sequences.
    EXPECT_EQ(recorder.lines().join('\n').toStdString(), expected.join('\n').toStdString());

    // Exporting leaves the document as it was.
    EXPECT_FALSE(movie.modified);
    // The mask the library receives is exactly the submit button's stored alphaMask.
    EXPECT_EQ(recorder.named("makeJpeg").at(0).texts.at(1), movie.submitButton.alphaMask);

    // Exports repeat: a second run drives the same sequence.
    MovieCallRecorder again;
    SwfExporter(&again).ExportSwf(movie);
    // A new exporter over the same movie numbers its objects from 1 again, so the two recordings
    // match line for line.
    EXPECT_EQ(again.lines(), recorder.lines());
}

// Orientation moves the fields, the back button and the message's lines.
TEST_F(ExportTest, OrientationPlacesFieldsBackButtonAndMessage)
{
    struct Case {
        bool vertical;
        QString userField, passwordField, backPlace;
        int messageRows;
        int stageWidth, stageHeight;
    };
    const Case cases[] = {
        {true, "40,360,2280,340,0", "40,1060,2280,340,0", "13,35", 2, 120, 105},
        {false, "40,380,2540,360,0", "2640,380,2540,360,0", "50,19", 1, 360, 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vertical ? "vertical" : "horizontal");
        Bmovie doc;
        // A new document with the fixture's SWF location, so each case starts from defaults.
        doc.SetSwfLocation(movie.swfFolder, movie.swfName);
        // Switching to the other orientation first makes SetVertical itself lay out the requested
        // one, whatever a new document starts with.
        doc.SetVertical(!c.vertical);
        doc.SetVertical(c.vertical);
        MovieCallRecorder calls;
        SwfExporter(&calls).ExportSwf(doc);

        EXPECT_EQ(calls.named("addTextBox").at(0).line, "addTextBox(" + c.userField + ")=1");
        ASSERT_EQ(calls.named("addTextBoxPassword").size(), 1);
        // Keeps the text between the first pair of parentheses, the field's numbers without the
        // returned id.
        EXPECT_EQ(calls.named("addTextBoxPassword").at(0).line.section('(', 1).section(')', 0, 0), c.passwordField);

        // Message glyphs are created after the back button, so any placement with a larger id
        // belongs to the message.
        const int back = calls.named("makeButton").at(0).result;
        // Entry 1 is the placement that follows makeButton, the back button's own position.
        const QStringList frame2 = calls.linesBetween("makeButton", "addActionStop");
        ASSERT_GT(frame2.size(), 1);
        EXPECT_EQ(frame2.at(1), QStringLiteral("transformObject(%1,%1,[0,0,0,0,0,0,").arg(back) + c.backPlace + kTail);

        // The message's placements: rows by their y, x restarting per row.
        QList<int> rows;
        int count = 0;
        for (const auto &call : calls.named("transformObject")) {
            // In a placement's numbers, entry 0 is the id, entries 2 to 4 the scale, 8 the x and 9
            // the y.
            if (call.numbers[0] <= back)
                continue;
            ++count;
            EXPECT_EQ(call.numbers.mid(2, 3), (QList<int>{1, 19, 19}));
            // A row is counted each time y changes: two for vertical (4, then 17), one for
            // horizontal.
            if (rows.isEmpty() || rows.last() != call.numbers[9])
                rows << call.numbers[9];
        }
        EXPECT_EQ(count, 31);
        EXPECT_EQ(rows.size(), c.messageRows);
        EXPECT_EQ(rows.first(), 4);

        const auto write = calls.named("writeMovie");
        ASSERT_EQ(write.size(), 1);
        // The first two numbers are the stage width and height: 120 by 105 vertical, 360 by 40
        // horizontal.
        EXPECT_EQ(write.at(0).numbers, (QList<int>{c.stageWidth, c.stageHeight, 10, 0}));
    }
}

// One login entry per user in list order, whatever the keys look like.
TEST_F(ExportTest, LoginTableHasOneEntryPerUserInOrder)
{
    struct User { const char *name, *password, *link, *frame; bool useDefault; };
    struct Case {
        const char *what;
        QList<User> users;
        QStringList entries;
    };
    // A key is the name followed by the password, so abc with def and ab with cdef both give
    // abcdef, and both entries stay in list order; ann uses the default, so her own link and frame
    // give way to the document's default link and frame.
    const Case cases[] = {
        {"no users", {}, {}},
        {"default link overrides own link",
         {{"ann", "pw1", "own.html", "_blank", true}, {"bob", "pw2", "bob.html", "_self", false}},
         {"addUsePassURL(annpw1,http://example.test/home.html,main)", "addUsePassURL(bobpw2,bob.html,_self)"}},
        {"colliding keys both kept",
         {{"abc", "def", "first.html", "_self", false}, {"ab", "cdef", "second.html", "_blank", false}},
         {"addUsePassURL(abcdef,first.html,_self)", "addUsePassURL(abcdef,second.html,_blank)"}},
        {"Windows-1252 texts",
         {{"J\u00fcrgen", "\u20ac5", "caf\u00e9.html", "", false}},
         {"addUsePassURL(J\u00fcrgen\u20ac5,caf\u00e9.html,)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Bmovie doc;
        doc.defaultUrl = QStringLiteral("http://example.test/home.html");
        doc.defaultFrame = QStringLiteral("main");
        for (const User &u : c.users)
            doc.AddUser(QString::fromUtf8(u.name), QString::fromUtf8(u.password), QString::fromUtf8(u.link),
                        QString::fromUtf8(u.frame), u.useDefault);
        MovieCallRecorder calls;
        SwfExporter(&calls).ExportSwf(doc);

        // The table runs from initPasswordStuff up to the first makeJpeg; removing the first line
        // drops initPasswordStuff itself.
        QStringList table = calls.linesBetween("initPasswordStuff", "makeJpeg");
        ASSERT_FALSE(table.isEmpty());
        table.removeFirst();
        EXPECT_EQ(table, c.entries);

        // Both frames are always there.
        EXPECT_EQ(calls.named("showFrame").size(), 2);
        // The export makes one login button even when there are no users.
        EXPECT_EQ(calls.named("makePasswordButton").size(), 1);
    }
    // The key bytes are Windows-1252: u-umlaut 0xFC, euro 0x80.
    Bmovie doc;
    doc.AddUser(QStringLiteral("J\u00fc"), QStringLiteral("\u20ac"), QString(), QString(), false);
    MovieCallRecorder calls;
    SwfExporter(&calls).ExportSwf(doc);
    EXPECT_EQ(calls.named("addUsePassURL").at(0).texts.at(0), QByteArray("J\xfc\x80"));
}

// Caption font size and styles reach every caption glyph; the failure
// message keeps its own plain 9-point look.
TEST_F(ExportTest, CaptionFontGivesScaleAndStyles)
{
    // Expected placement scale for each point size: 8 gives 17, 9 gives 19, 6 gives 12, 18 gives
    // 38, and size 0 gives 0.
    struct Case { int size; bool bold, italic, underline; int percent; };
    const Case cases[] = {
        {8, false, false, false, 17}, {9, true, false, false, 19}, {6, false, true, false, 12},
        {18, true, true, true, 38}, {0, false, false, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        Bmovie doc;
        CaptionFont font;
        font.family = QStringLiteral("Verdana");
        font.size = c.size;
        font.bold = c.bold;
        font.italic = c.italic;
        font.underline = c.underline;
        doc.userBox.SetCaptionFont(font);
        doc.passwordBox.SetCaptionFont(font);
        MovieCallRecorder calls;
        SwfExporter(&calls).ExportSwf(doc);

        const QList<int> styles{c.bold, c.italic, c.underline};
        QList<int> captionIds, messageIds;
        // A shape's numbers are its character and the 16, then the value array, whose entries 12
        // to 14 are the bold, italic and underline flags; Verdana marks caption glyphs and Arial
        // the message.
        for (const auto &shape : calls.named("makeShape")) {
            if (shape.texts[0] == "Verdana") {
                EXPECT_EQ(shape.numbers.mid(2 + 12, 3), styles);
                captionIds << shape.result;
            } else if (shape.texts[0] == "Arial") {
                EXPECT_EQ(shape.numbers.mid(2 + 12, 3), (QList<int>{0, 0, 0}));
                messageIds << shape.result;
            }
        }
        // 16 caption glyphs, eight each for Username and Password, whatever the size; 31 message
        // characters.
        EXPECT_EQ(captionIds.size(), 16);
        EXPECT_EQ(messageIds.size(), 31);
        for (const auto &place : calls.named("transformObject")) {
            const int id = place.numbers[0];
            if (captionIds.contains(id)) {
                // The message stays at scale 19 whatever the caption size is.
                EXPECT_EQ(place.numbers.mid(2, 3), (QList<int>{1, c.percent, c.percent}));
            } else if (messageIds.contains(id)) {
                EXPECT_EQ(place.numbers.mid(2, 3), (QList<int>{1, 19, 19}));
            }
        }
        // The x of each glyph grows by its measured advance in this font
        // ("Us" of "Username").
        QList<int> userXs;
        for (const auto &place : calls.named("transformObject")) {
            // The first three caption ids are the glyphs U, s and e; entry 8 of a placement is its
            // x.
            if (captionIds.mid(0, 3).contains(place.numbers[0]))
                userXs << place.numbers[8];
        }
        ASSERT_EQ(userXs.size(), 3);
        EXPECT_EQ(userXs[1] - userXs[0], advance(font.toQFont(), QLatin1Char('U')));
        EXPECT_EQ(userXs[2] - userXs[1], advance(font.toQFont(), QLatin1Char('s')));
    }
}

// Caption characters travel as their Windows-1252 bytes in the caption's
// colour; an empty caption leaves just its input field.
TEST_F(ExportTest, CaptionCharactersAndColours)
{
    // An empty user caption makes no glyphs; the password caption has a euro sign, e acute and a
    // question mark.
    movie.userBox.SetCaption(QString());
    movie.passwordBox.SetCaption(QStringLiteral("\u20ac\u00e9?"));
    movie.userBox.SetCaptionColor(MovieColor::fromRgb(200, 10, 30));
    movie.passwordBox.SetCaptionColor(MovieColor::fromRgb(200, 10, 30));
    movie.SetBackColor(MovieColor::kSystemFlag | 15u); // button face: 240, 240, 240
    exportMovie();

    // With no user glyphs the password field takes id 2 and the euro glyph id 3, sent as byte 128
    // in the caption's red.
    const QStringList start = recorder.lines().mid(0, 7);
    const QString red = QStringLiteral("[2,36,116,34,3,1,6,200,10,30,255,10,0,0,0]");
    EXPECT_EQ(start, (QStringList{"createMovie(10)", "setBkColor(240,240,240)", "addTextBox(40,360,2280,340,0)=1",
                                  "transformObject(1,1,[0,100,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0])",
                                  "addTextBoxPassword(40,1060,2280,340,0)=2",
                                  "transformObject(2,2,[0,100,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0])",
                                  "makeShape(MS Sans Serif,128,16," + red + ")=3"}));
    const auto shapes = recorder.named("makeShape");
    // E acute travels as 0xE9, and '?' as itself.
    EXPECT_EQ(shapes.at(1).numbers.at(0), 0xE9);
    EXPECT_EQ(shapes.at(2).numbers.at(0), '?');
    // The message takes the user box's caption colour.
    EXPECT_EQ(recorder.named("makeShape").last().numbers.mid(2 + 7, 3), (QList<int>{200, 10, 30}));

    // Frame 2 removes the empty box's field alone, then the other box's.
    const QStringList removed = recorder.linesBetween("removeObject", "makeJpeg");
    // Ids 1 and 2 are the two fields, 3 to 5 the three password glyphs, and the last is the login
    // button.
    EXPECT_EQ(removed, (QStringList{"removeObject(1)", "removeObject(2)", "removeObject(3)", "removeObject(4)",
                                    "removeObject(5)",
                                    QStringLiteral("removeObject(%1)").arg(recorder.named("makePasswordButton").at(0).result)}));
}

// The mask travels with the picture only when a transparent colour is set.
TEST_F(ExportTest, ButtonMaskFollowsTransparentPoint)
{
    // A 30 by 10 red picture with a single blue pixel at 5,5.
    QImage picture(30, 10, QImage::Format_RGB888);
    picture.fill(QColor(255, 0, 0));
    picture.setPixelColor(5, 5, QColor(0, 0, 255));
    movie.submitButton.SetImage(picture, QStringLiteral("pic.png"));

    struct Case { int x, y, length; int zeros; };
    // At the blue pixel the 300-byte mask (30 by 10) has one zero, at a red pixel it has 299; a
    // negative coordinate sends no mask (length 0) and skips the zero count.
    const Case cases[] = {{5, 5, 300, 1}, {0, 0, 300, 299}, {-1, 3, 0, -1}, {3, -1, 0, -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.x).arg(c.y).toStdString());
        movie.submitButton.SetTransparentPoint(c.x, c.y);
        MovieCallRecorder calls;
        SwfExporter(&calls).ExportSwf(movie);
        const auto jpeg = calls.named("makeJpeg").at(0);
        EXPECT_EQ(jpeg.numbers, (QList<int>{30, 10, c.length}));
        if (c.zeros >= 0) {
            EXPECT_EQ(jpeg.texts.at(1).count('\0'), c.zeros);
        }
        // The picture shape fills the picture's own rectangle.
        const auto shape = calls.named("makeShape").at(16);
        EXPECT_EQ(shape.numbers.mid(2, 4), (QList<int>{0, 0, 30, 10}));
        // From entry 9 on, the outline runs 30 across, 10 down, then 30 and 10 back, matching the
        // picture's size.
        EXPECT_EQ(shape.numbers.mid(2 + 9), (QList<int>{0, 0, 0, 1, 0, 30, 1, 10, 0, 1, 0, -30, 1, -10, 0}));
    }
}

// A picture that cannot be written ends the export before the movie is
// written, with the file's full name and the system's reason.
TEST_F(ExportTest, PictureThatCannotBeWrittenStopsTheExport)
{
    struct Case {
        const char *what;
        std::function<QString(const QString &app)> prepare; // returns the failing file
        const char *lastCall;
    };
    const Case cases[] = {
        {"missing app folder",
         [](const QString &app) {
             // The program folder does not exist, so the first picture write fails right after
             // initPasswordStuff.
             AppPaths::setAppFolder(app + "gone");
             return app + "gone/tempButton.jpg";
         },
         "initPasswordStuff"},
        {"back picture blocked by a folder",
         [](const QString &app) {
             // A folder named back.jpg blocks only the second picture, so the export gets through
             // frame 1 and its removals first.
             QDir(app).mkdir("back.jpg");
             return app + "back.jpg";
         },
         "removeObject"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        expectStoppedAt(c.prepare(app), c.lastCall);
        // Each case starts again from the fixture's program folder.
        AppPaths::setAppFolder(appDir.path());
    }
    // Neither failure leaves a movie file behind.
    EXPECT_FALSE(QFile::exists(movie.swfFolder + movie.swfName));
}

namespace {

// Root passes folder permissions by its capabilities; for a while this
// thread (capabilities are per thread) goes without them, so a locked folder
// stops root as it stops anyone. They stay permitted and come back at the end.
class FolderPermissionsApply
{
public:
    FolderPermissionsApply()
    {
        if (::geteuid() != 0)
            return;
        // If the current set cannot be read, m_lowered stays false and ok() reports the failure.
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        // Only the first data word is changed, as all three capability numbers are below 32;
        // permitted and inheritable sets stay, so the destructor can restore the saved set.
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~FolderPermissionsApply()
    {
        if (m_lowered)
            syscall(SYS_capset, &m_header, m_saved);
    }
    // False only for root whose capabilities could not be read or lowered.
    bool ok() const { return ::geteuid() != 0 || m_lowered; }

private:
    // Version 3 uses two data words; pid 0 means the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};

} // namespace

TEST_F(ExportTest, ReadOnlyProgramFolderStopsTheExport)
{
    // Must outlive the export; its destructor gives the capabilities back when the test ends.
    FolderPermissionsApply permissions;
    ASSERT_TRUE(permissions.ok()) << "could not set aside root's capabilities";
    QDir(app).mkdir("locked");
    // Owner read and search without write, so no file can be created inside.
    QFile::setPermissions(app + "locked", QFile::ReadOwner | QFile::ExeOwner);
    AppPaths::setAppFolder(app + "locked");
    expectStoppedAt(app + "locked/tempButton.jpg", "initPasswordStuff");
    AppPaths::setAppFolder(appDir.path());
    EXPECT_FALSE(QFile::exists(movie.swfFolder + movie.swfName));
}

namespace {

// ok stays false when the header cannot be read, leaving the other fields at their defaults.
struct JpegFacts
{
    bool ok = false;
    bool progressive = true;
    int width = 0, height = 0, components = 0;
    QList<int> sampling; // h*16+v per component
};

JpegFacts readJpegHeader(const QByteArray &bytes)
{
    JpegFacts facts;
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // Reads from the bytes in memory; only the header is parsed, no pixels are decoded.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
        facts.ok = true;
        // Either several scans or progressive mode counts as not baseline.
        facts.progressive = jpeg_has_multiple_scans(&info) || info.progressive_mode;
        facts.width = int(info.image_width);
        facts.height = int(info.image_height);
        facts.components = info.num_components;
        for (int i = 0; i < info.num_components; ++i)
            facts.sampling << info.comp_info[i].h_samp_factor * 16 + info.comp_info[i].v_samp_factor;
    }
    jpeg_destroy_decompress(&info);
    return facts;
}

} // namespace

// Both pictures are baseline colour JPEGs without chroma subsampling that
// decode to what was drawn.
TEST_F(ExportTest, PicturesAreBaselineFullColourJpegs)
{
    // The left half is red and the right half blue, a sharp colour edge at x 20.
    QImage picture(40, 16, QImage::Format_RGB888);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixelColor(x, y, x < 20 ? QColor(200, 30, 40) : QColor(20, 160, 220));
    movie.submitButton.SetImage(picture, QStringLiteral("two.png"));
    exportMovie();

    struct Case { const char *file; int width, height; };
    // tempButton.jpg has the button picture's size; back.jpg is always 90 by 20.
    for (const Case &c : {Case{"tempButton.jpg", 40, 16}, Case{"back.jpg", 90, 20}}) {
        SCOPED_TRACE(c.file);
        QFile file(app + c.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const JpegFacts facts = readJpegHeader(bytes);
        ASSERT_TRUE(facts.ok);
        EXPECT_FALSE(facts.progressive);
        EXPECT_TRUE(bytes.contains(QByteArray("\xFF\xC0", 2))); // baseline frame marker
        EXPECT_EQ(facts.width, c.width);
        EXPECT_EQ(facts.height, c.height);
        EXPECT_EQ(facts.components, 3);
        EXPECT_EQ(facts.sampling, (QList<int>{0x11, 0x11, 0x11}));
    }

    const QImage decoded = QImage(app + "tempButton.jpg").convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(decoded.size(), picture.size());
    int worst = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 40; ++x) {
            // worst keeps the largest difference in any channel over all pixels.
            const QColor a = decoded.pixelColor(x, y), b = picture.pixelColor(x, y);
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    EXPECT_LE(worst, 4); // quality 100, full chroma: even the colour edge stays sharp
}

// The default exporter writes a real SWF of the movie's stage size; a movie
// that cannot be written, or whose pictures cannot be, is an error and any
// earlier file stays as it was.
TEST_F(ExportTest, RealEncoderWritesTheMovieOrReportsWhyNot)
{
    const QString swf = movie.swfFolder + movie.swfName;
    // Without a recorder the exporter drives the real encoder and writes a file.
    SwfExporter exporter;
    exporter.ExportSwf(movie);
    const QByteArray bytes = fileBytes(swf);
    ASSERT_GT(bytes.size(), 20);
    const ParsedMovie parsed = parseMovie(bytes);
    EXPECT_EQ(parsed.error, QString());
    // The header's length field must match the file size; stage bounds are in twips, 20 per pixel.
    EXPECT_EQ(parsed.fileLength, quint32(bytes.size()));
    EXPECT_EQ(parsed.xMax, 120 * 20);
    EXPECT_EQ(parsed.yMax, 100 * 20);

    // A picture that cannot be written: the earlier movie is left alone.
    QFile::remove(app + "tempButton.jpg");
    // A folder in place of tempButton.jpg makes the picture write fail; the movie of the first run
    // must be unchanged byte for byte.
    ASSERT_TRUE(QDir(app).mkdir("tempButton.jpg"));
    EXPECT_THROW(exporter.ExportSwf(movie), GatewrightError);
    EXPECT_EQ(fileBytes(swf), bytes);
    // Removing the folder lets the next step fail on the missing SWF folder alone.
    QDir(app).rmdir("tempButton.jpg");

    // A folder that does not exist: the library's error reaches the caller.
    movie.SetSwfLocation(swfDir.path() + "/missing/", "login.swf");
    try {
        exporter.ExportSwf(movie);
        ADD_FAILURE() << "no error";
    } catch (const GatewrightError &error) {
        EXPECT_TRUE(error.message().startsWith("Cannot create file \"" + swfDir.path() + "/missing/login.swf\". "))
            << error.message().toStdString();
    }
}
