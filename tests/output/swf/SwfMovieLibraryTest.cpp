/*
 * Tests the SWF movie library end to end: each test drives the library's calls to create a movie,
 * add text boxes, pictures, shapes and buttons, place and remove them and collect login entries,
 * then parses the movie bytes back into tags. The tags are compared byte for byte or checked for
 * order, ids and depths. A login table that writes plain text markers lets the tests see where the
 * library puts the table's code and which entries reach it. Every test begins with createMovie,
 * and the character ids the calls return feed later placement and button calls. Failures come back
 * as GatewrightError, whose message errorOf extracts.
 */
#include "DefaultMovie.h"
#include "output/login/LoginTable.h"
#include "output/swf/SwfMovieLibrary.h"
#include "platform/GatewrightError.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <zlib.h>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A login table that writes its entries as plain markers, so a test sees
// where the library puts the table's code and which entries reach it.
class MarkerTable : public LoginTable
{
public:
    // The serial tells tables apart, so a test can see which table's code ended up in the movie
    // after initPasswordStuff starts a new one.
    explicit MarkerTable(int serial) : m_serial(serial) {}

    void addEntry(const QByteArray &key, const QByteArray &url, const QByteArray &target) override
    {
        // Entries are appended in call order as key, url and target joined by bars and ended by a
        // semicolon.
        m_entries += key + '|' + url + '|' + target + ';';
    }
    QByteArray frameActions() const override
    {
        // With no entries the frame code is empty; otherwise it carries the serial followed by
        // every entry.
        return m_entries.isEmpty() ? QByteArray() : "frame" + QByteArray::number(m_serial) + ':' + m_entries;
    }
    QByteArray releaseActions(const QByteArray &userVariable, const QByteArray &passwordVariable) const override
    {
        // The release code names the serial and both variable names, so a test sees which
        // variables the library passed.
        return "release" + QByteArray::number(m_serial) + ':' + userVariable + '+' + passwordVariable;
    }

private:
    int m_serial;
    QByteArray m_entries;
};

// Marker tables numbered in the order a library asks for them.
SwfMovieLibrary::LoginTableFactory markerTables()
{
    // The mutable counter is the lambda's own, so each library starts from zero; in the
    // password-button test the table that initPasswordStuff starts is the second asked for, and
    // the markers read 2.
    return [serial = 0]() mutable { return std::make_unique<MarkerTable>(++serial); };
}

using Placement = MovieLibrary::Placement;

const Placement kFieldPlacement{0, 100, 100};
const Placement kGlyphAt2x6{1, 17, 17, 0, 0, 0, 2, 6, 1, 0, 0, 0, 0, 1, 255, 255, 255, 255};

MovieLibrary::Values pictureValues(int w, int h, int picture)
{
    // The picture's width, height and character id go into fixed slots of the values list, with
    // the width and height also repeated negated.
    return {0, 0, w, h, 3, 1, 7, picture, 0, 0, 0, 0, 1, 0, w, 1, h, 0, 1, 0, -w, 1, -h, 0};
}

MovieLibrary::Values charValues(int r, int g, int b, bool bold = false, bool underline = false)
{
    // The colour channels, bold and underline fill fixed slots; every other entry stays the same,
    // so shapes differ only in those.
    return {2, 1, 116, 34, 3, 1, 6, r, g, b, 255, 10, bold ? 1 : 0, 0, underline ? 1 : 0};
}

// The tags of the movie so far, without the closing End.
QList<ParsedTag> tagsOf(const SwfMovieLibrary &lib)
{
    // The stage is 120 by 100 at 10 frames per second, the same arguments used throughout.
    ParsedMovie m = parseMovie(lib.movieBytes(120, 100, 10));
    EXPECT_TRUE(m.error.isEmpty()) << m.error.toStdString();
    // Tag code 0 is End; dropping it leaves only the tags the test's own calls produced.
    if (!m.tags.isEmpty() && m.tags.last().code == 0)
        m.tags.removeLast();
    return m.tags;
}

QString writePicture(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name);
    // Saved at quality 100 so the decoded colours stay close to the fill.
    EXPECT_TRUE(image.save(path, "JPG", 100));
    return path;
}

QImage filled(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

template<typename F>
QString errorOf(F &&call)
{
    try {
        call();
    } catch (const GatewrightError &e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(SwfMovieLibrary, InputFieldsAreBoundEditTexts)
{
    SwfMovieLibrary lib(markerTables());
    lib.createMovie(10);
    const int user = lib.addTextBox(40, 360, 2280, 340, 0);
    const int pass = lib.addTextBoxPassword(40, 1060, 2280, 340, 0);
    // Each text box gets its own character id.
    EXPECT_NE(user, pass);
    const QList<ParsedTag> tags = tagsOf(lib);
    // Three tags: the device font, written once, then one edit text per field.
    ASSERT_EQ(tags.size(), 3);
    // A glyphless "_sans" font: typed text uses the player's own sans font.
    EXPECT_EQ(spaced(tags[0].raw), spaced(hex("0e 0c 01 00 00 00 05 5f 73 61 6e 73 00 00 02 00")));
    // Bounds exactly the given twips; has text colour + font, 11-pixel
    // text, border; editable single line; black; variable name.
    EXPECT_EQ(spaced(tags[1].raw), spaced(hex("5c 09 02 00  68 0a 12 20 16 81 5e 00  05 08  01 00 dc 00"
                                              "  00 00 00 ff  67 77 5f 75 73 65 72 00")));
    // The same with the password flag (0x10), bound to gw_pass.
    EXPECT_EQ(spaced(tags[2].raw), spaced(hex("5c 09 03 00  68 0a 12 20 42 42 bc 00  15 08  01 00 dc 00"
                                              "  00 00 00 ff  67 77 5f 70 61 73 73 00")));
    // The variable names in the expected bytes must be the login table's constants, or its release
    // code would read the wrong fields.
    EXPECT_EQ(LoginTable::kUserVariable, "gw_user");
    EXPECT_EQ(LoginTable::kPasswordVariable, "gw_pass");
}

TEST(SwfMovieLibrary, PictureShapeIsAClippedBitmapFill)
{
    QTemporaryDir dir;
    const QString file = writePicture(dir, "p.jpg", filled(2, 1, Qt::red));
    SwfMovieLibrary lib(markerTables());
    lib.createMovie(10);
    // A mask length of 0 selects the unmasked form even though a one-byte mask array is passed.
    const int picture = lib.makeJpeg(file, 2, 1, 0, QByteArray(1, '\0'));
    const int shape = lib.makeShape({}, 0, 25, pictureValues(2, 1, picture));
    EXPECT_NE(picture, shape);
    const QList<ParsedTag> tags = tagsOf(lib);
    ASSERT_EQ(tags.size(), 2);

    // No mask: DefineBitsJPEG2 with the file's bytes, long header.
    const QByteArray jpeg = fileBytes(file);
    QByteArray expected = hex("7f 05");
    // The long header's 32-bit length counts the two-byte character id as well as the JPEG bytes.
    const auto length = std::uint32_t(jpeg.size() + 2);
    expected += QByteArray::fromRawData(reinterpret_cast<const char *>(&length), 4);
    expected += hex("01 00") + jpeg;
    EXPECT_EQ(tags[0].raw, expected);

    // Bounds 0..40 x 0..20 twips; fill 0x41 of bitmap 1 scaled 20 times;
    // a move to 0,0 with the fill on the right, then right, down, left, up.
    EXPECT_EQ(spaced(tags[1].raw), spaced(hex("1e 08 02 00 38 05 00 0a 00"
                                              " 01 41 01 00 d9 40 00 05 00 00 00"
                                              " 00 10  1c 0e a2 8d 15 35 2c 68 d8 00")));
}

TEST(SwfMovieLibrary, MaskedPictureIsPremultipliedJpeg3)
{
    QTemporaryDir dir;
    const int w = 16, h = 8;
    const QString file = writePicture(dir, "m.jpg", filled(w, h, QColor(200, 40, 40)));
    // Starts fully opaque at 0xFF per pixel, one byte per pixel in row order.
    QByteArray mask(w * h, char(0xFF));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            mask[y * w + x] = 0; // the left half is transparent
    SwfMovieLibrary lib(markerTables());
    lib.createMovie(10);
    lib.makeJpeg(file, w, h, w * h, mask);
    const QList<ParsedTag> tags = tagsOf(lib);
    ASSERT_EQ(tags.size(), 1);
    EXPECT_EQ(tags[0].code, 35);
    EXPECT_TRUE(tags[0].longHeader);
    const QByteArray &body = tags[0].body;
    // The body starts with the two-byte id and a 32-bit offset to the alpha block; the offset
    // equals the JPEG size, and only its low three bytes are read here.
    const auto jpegSize = qsizetype(std::uint8_t(body[2]) | std::uint8_t(body[3]) << 8 | std::uint8_t(body[4]) << 16);
    const QByteArray jpeg = body.mid(6, jpegSize);
    const QByteArray alpha = body.mid(6 + jpegSize);

    // The buffer holds exactly one byte per pixel, so uncompress fails if the alpha block inflates
    // to more than the mask.
    QByteArray unpacked(w * h, '\0');
    uLongf unpackedSize = uLongf(unpacked.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef *>(unpacked.data()), &unpackedSize,
                         reinterpret_cast<const Bytef *>(alpha.constData()), uLong(alpha.size())), Z_OK);
    EXPECT_EQ(qsizetype(unpackedSize), mask.size());
    EXPECT_EQ(unpacked, mask);

    // Baseline (SOF0, no progressive SOF2), every component unsubsampled.
    const qsizetype sof = jpeg.indexOf(hex("ff c0"));
    ASSERT_GE(sof, 0);
    EXPECT_LT(jpeg.indexOf(hex("ff c2")), 0);
    const int components = std::uint8_t(jpeg[sof + 9]);
    ASSERT_EQ(components, 3);
    for (int i = 0; i < components; ++i)
        EXPECT_EQ(std::uint8_t(jpeg[sof + 11 + 3 * i]), 0x11) << "component " << i;

    const QImage decoded = QImage::fromData(jpeg, "JPG");
    ASSERT_EQ(decoded.size(), QSize(w, h));
    // Both checked points lie in the transparent left half, whose colour premultiplied by zero
    // alpha is black.
    for (const QPoint p : {QPoint(0, 0), QPoint(w / 2 - 1, h - 1)})
        EXPECT_LE(qGray(decoded.pixel(p)), 4) << "transparent pixels are black";
    const QColor opaque = decoded.pixelColor(w - 1, 0);
    // A tolerance of 4 allows for JPEG loss in the opaque half, which keeps its colour.
    EXPECT_NEAR(opaque.red(), 200, 4);
    EXPECT_NEAR(opaque.green(), 40, 4);
}

TEST(SwfMovieLibrary, PlacesAtNewDepthsAndRemovesByThem)
{
    QTemporaryDir dir;
    SwfMovieLibrary lib(markerTables());
    lib.createMovie(10);
    const int field = lib.addTextBox(40, 360, 2280, 340, 0);
    // Placing an object takes the next free depth: the field gets depth 1 and the shape depth 2.
    lib.transformObject(field, field, kFieldPlacement);
    const int picture = lib.makeJpeg(writePicture(dir, "p.jpg", filled(2, 1, Qt::red)), 2, 1, 0, {});
    const int shape = lib.makeShape({}, 0, 25, pictureValues(2, 1, picture));
    lib.transformObject(shape, shape, kGlyphAt2x6);
    lib.removeObject(field);
    lib.removeObject(shape);
    lib.removeObject(shape); // already gone: nothing more to write
    lib.removeObject(999);

    const QList<ParsedTag> tags = tagsOf(lib);
    // Eight tags: font, field, its placement, picture, shape, its placement and the two removals;
    // the repeated and unknown removals add nothing.
    ASSERT_EQ(tags.size(), 8);
    EXPECT_EQ(spaced(tags[2].raw), spaced(hex("86 06  06 01 00 02 00  00"))); // depth 1, no offset
    // Depth 2, character 4, scale 17 percent, moved to (40, 120) twips.
    EXPECT_EQ(spaced(tags[5].raw), spaced(hex("8d 06  06 02 00 04 00  bd 5c 2a b8 52 0a 1e 00")));
    EXPECT_EQ(spaced(tags[6].raw), spaced(hex("02 07 01 00")));
    EXPECT_EQ(spaced(tags[7].raw), spaced(hex("02 07 02 00")));

    // Placing an id the library never returned throws instead of writing a tag.
    EXPECT_THROW(lib.transformObject(777, 777, kFieldPlacement), GatewrightError);
}

TEST(SwfMovieLibrary, BackButtonGoesToFrameOne)
{
    QTemporaryDir dir;
    SwfMovieLibrary lib(markerTables());
    lib.createMovie(10);
    const int picture = lib.makeJpeg(writePicture(dir, "b.jpg", filled(2, 1, Qt::gray)), 2, 1, 0, {});
    const int shape = lib.makeShape({}, 0, 25, pictureValues(2, 1, picture));
    lib.makeButton(shape, shape, shape, shape, 1, 0, {}, {});
    const QList<ParsedTag> tags = tagsOf(lib);
    // Three tags: picture, shape and the button.
    ASSERT_EQ(tags.size(), 3);
    // Shape 2 in all four states (hit area included), on release:
    // GotoFrame 0, Stop, End.
    EXPECT_EQ(spaced(tags[2].raw), spaced(hex("98 08  03 00 00 0a 00  0f 02 00 01 00 00 00  00"
                                              "  00 00 08 00  81 02 00 00 00  07  00")));
}

TEST(SwfMovieLibrary, PasswordButtonCarriesTheLoginTable)
{
    // The table's set-up runs in frame 1 before the button exists; the
    // button's one action, on release, is the table's check of both fields.
    // initPasswordStuff starts a fresh table: entries added before it are gone.
    QTemporaryDir dir;
    SwfMovieLibrary lib(markerTables());
    lib.createMovie(10);
    // This entry goes into the first table, which initPasswordStuff replaces.
    lib.addUsePassURL("stale", "https://example.org/old", "_self");
    lib.initPasswordStuff();
    lib.addUsePassURL("alicesecret", "https://example.org/a", "_self");
    lib.addUsePassURL("bobpw", "https://example.org/b", "main");
    const int picture = lib.makeJpeg(writePicture(dir, "b.jpg", filled(2, 1, Qt::gray)), 2, 1, 0, {});
    const int shape = lib.makeShape({}, 0, 25, pictureValues(2, 1, picture));
    lib.makePasswordButton(shape, shape, shape, shape);

    const QList<ParsedTag> tags = tagsOf(lib);
    // Picture, shape, the table's frame code as DoAction (code 12), then DefineButton2 (code 34).
    ASSERT_EQ(tags.size(), 4);
    EXPECT_EQ(tags[2].code, 12);
    EXPECT_EQ(tags[2].body, QByteArray("frame2:alicesecret|https://example.org/a|_self;"
                                       "bobpw|https://example.org/b|main;") + '\0');
    EXPECT_EQ(tags[3].code, 34);
    const QByteArray &button = tags[3].body;
    EXPECT_EQ(spaced(button.left(13)), spaced(hex("03 00 00 0a 00  0f 02 00 01 00 00 00 00")));
    EXPECT_EQ(spaced(button.mid(13, 4)), "00 00 08 00"); // the only action: on release
    // The release code is followed by a zero byte.
    EXPECT_EQ(button.mid(17), QByteArray("release2:gw_user+gw_pass") + '\0');
}

TEST(SwfMovieLibrary, EqualCharactersShareOneShapeUnderTheirOwnIds)
{
    SwfMovieLibrary lib(markerTables());
    lib.createMovie(10);
    const int o1 = lib.makeShape("Arial", 'o', 16, charValues(0, 0, 0));
    // o2 asks for exactly the same character as o1; the next four each differ in one way: bold,
    // colour, character or underline.
    const int o2 = lib.makeShape("Arial", 'o', 16, charValues(0, 0, 0));
    const int bold = lib.makeShape("Arial", 'o', 16, charValues(0, 0, 0, true));
    const int red = lib.makeShape("Arial", 'o', 16, charValues(255, 0, 0));
    const int space = lib.makeShape("Arial", ' ', 16, charValues(0, 0, 0));
    const int underlined = lib.makeShape("Arial", 'g', 16, charValues(0, 0, 0, false, true));
    // Every call returns its own id, equal characters included.
    EXPECT_EQ(QSet<int>({o1, o2, bold, red, space, underlined}).size(), 6);
    lib.transformObject(o1, o1, kGlyphAt2x6);
    lib.transformObject(o2, o2, kGlyphAt2x6);
    lib.removeObject(o1);

    const QList<ParsedTag> tags = tagsOf(lib);
    QList<ParsedTag> shapes;
    for (const ParsedTag &t : tags)
        if (t.code == 32)
            shapes.append(t);
    // o1 and o2 are equal, so only five DefineShape tags (code 32) are written for six ids.
    ASSERT_EQ(shapes.size(), 5); // o, bold o, red o, space, underlined g
    // mid(2) skips the character id, so the shapes are compared by content.
    EXPECT_NE(shapes[0].body.mid(2), shapes[1].body.mid(2));
    EXPECT_NE(shapes[0].body.mid(2), shapes[2].body.mid(2));
    EXPECT_EQ(spaced(shapes[3].body.mid(2)), spaced(hex("00  01 00 00 00 00 ff  00 10  00"))); // empty space
    // Five shapes, the two placements and one removal.
    ASSERT_EQ(tags.size(), 8);
    // Bytes 3 and 4 of a PlaceObject2 body are the character id, after the flags byte and the
    // two-byte depth.
    EXPECT_EQ(tags[5].body.mid(3, 2), tags[6].body.mid(3, 2)); // one character, two depths
    EXPECT_EQ(spaced(tags[7].raw), spaced(hex("02 07 01 00")));   // o1's own depth
}

TEST(SwfMovieLibrary, UnreadablePicturesAreReportedWithTheirName)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.jpg");
    const QString text = dir.filePath("text.jpg");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    const QString good = writePicture(dir, "good.jpg", filled(4, 2, Qt::blue));

    SwfMovieLibrary lib(markerTables());
    lib.createMovie(10);
    struct Case { const char *name; std::function<void()> call; QString prefix; };
    // The last three cases hand over a readable JPEG whose size or mask disagrees with the
    // arguments: width 5 instead of 4, a mask length of 8 with only 7 bytes, and a mask length of
    // 6 where 4 × 2 = 8 pixels are needed.
    const Case cases[] = {
        {"missing file", [&] { lib.makeJpeg(missing, 4, 2, 0, {}); }, "Cannot read file \"" + missing + "\". "},
        {"not a JPEG", [&] { lib.makeJpeg(text, 4, 2, 0, {}); }, "Cannot read file \"" + text + "\". "},
        {"other size", [&] { lib.makeJpeg(good, 5, 2, 0, {}); }, "Cannot read file \"" + good + "\". "},
        {"short mask", [&] { lib.makeJpeg(good, 4, 2, 8, QByteArray(7, 'x')); }, "Cannot read file \"" + good + "\". "},
        {"mask of other size", [&] { lib.makeJpeg(good, 4, 2, 6, QByteArray(6, 'x')); }, "Cannot read file \"" + good + "\". "},
    };
    for (const Case &c : cases) {
        const QString message = errorOf(c.call);
        EXPECT_TRUE(message.startsWith(c.prefix)) << c.name << ": " << message.toStdString();
        // The message must go on past the file name with a reason.
        EXPECT_GT(message.size(), c.prefix.size()) << c.name << ": a reason follows";
    }
    EXPECT_TRUE(tagsOf(lib).isEmpty()); // nothing half-made went into the movie
}

TEST(SwfMovieLibrary, WriteMovieReportsFailureAndWritesAtomically)
{
    QTemporaryDir dir;
    SwfMovieLibrary lib(markerTables());
    // Builds the default movie, which saves two pictures into the folder.
    driveDefaultMovie(lib, dir.path(), {});

    const QString bad = dir.filePath("no-such-folder/m.swf");
    // The folder does not exist, so the file cannot be created and nothing may be left at that
    // path.
    const QString message = errorOf([&] { lib.writeMovie(bad, 120, 100, 10, 0); });
    EXPECT_TRUE(message.startsWith("Cannot create file \"" + bad + "\". ")) << message.toStdString();
    EXPECT_FALSE(QFile::exists(bad));

    const QString path = dir.filePath("m.swf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is longer than the new movie, so comparing the whole file afterwards shows no
    // stale tail remains.
    old.write("an older, longer movie file that must be replaced completely");
    old.close();
    lib.writeMovie(path, 120, 100, 10, 0);
    EXPECT_EQ(fileBytes(path), lib.movieBytes(120, 100, 10));
    // Only the movie and the two pictures: no temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3); // m.swf and the two pictures, no leftovers
}

TEST(SwfMovieLibrary, DefaultMovieParsesBackFrameByFrame)
{
    QTemporaryDir dir;
    SwfMovieLibrary lib(markerTables());
    driveDefaultMovie(lib, dir.path(), {{"alicesecret", "https://example.org/a", "_self"}});
    const QByteArray file = lib.movieBytes(120, 100, 10);
    const ParsedMovie m = parseMovie(file);
    ASSERT_TRUE(m.error.isEmpty()) << m.error.toStdString();
    EXPECT_EQ(m.version, 5);
    // The header's length field must equal the whole file's size.
    EXPECT_EQ(m.fileLength, std::uint32_t(file.size()));
    EXPECT_EQ(m.xMax, 2400);
    EXPECT_EQ(m.yMax, 2000);
    // 0x0A00 is 10.0 in 8.8 fixed point.
    EXPECT_EQ(m.frameRate, 0x0A00);
    EXPECT_EQ(m.frameCount, 2);

    ASSERT_FALSE(m.tags.isEmpty());
    EXPECT_EQ(spaced(m.tags.first().raw), spaced(hex("43 02 ec ec ec")));
    EXPECT_EQ(m.tags.last().code, 0);

    // defined holds every character id seen so far, onStage the depths in use, and placedInFrame1
    // the depths placed before the first ShowFrame.
    QSet<int> defined;
    QSet<int> onStage;
    QSet<int> placedInFrame1;
    int frames = 0;
    for (qsizetype i = 0; i < m.tags.size(); ++i) {
        const ParsedTag &t = m.tags[i];
        const auto u16 = [&](int at) { return int(std::uint8_t(t.body[at]) | std::uint8_t(t.body[at + 1]) << 8); };
        switch (t.code) {
        // Codes 21 and 35 are the JPEG bitmap tags, which must use the long header; they then
        // share the id check of the other defining tags, shape 32, button 34, edit text 37 and
        // font 48, each beginning with its character id.
        case 21: case 35: EXPECT_TRUE(t.longHeader) << "bitmap " << i; [[fallthrough]];
        case 32: case 34: case 37: case 48:
            EXPECT_FALSE(defined.contains(u16(0))) << "character defined twice, tag " << i;
            defined.insert(u16(0));
            break;
        case 26:
            // In PlaceObject2 (code 26) the depth follows the flags byte at offset 1 and the
            // character id follows at offset 3.
            EXPECT_TRUE(defined.contains(u16(3))) << "placed before it is defined, tag " << i;
            EXPECT_FALSE(onStage.contains(u16(1))) << "depth in use, tag " << i;
            onStage.insert(u16(1));
            if (frames == 0)
                placedInFrame1.insert(u16(1));
            break;
        case 28:
            // RemoveObject2 (code 28) starts with the depth, which must be on stage.
            EXPECT_TRUE(onStage.remove(u16(0))) << "removes an empty depth, tag " << i;
            break;
        // Code 1 is ShowFrame; the tag before each one must be a DoAction holding Stop.
        case 1:
            ++frames;
            ASSERT_GT(i, 0);
            EXPECT_EQ(spaced(m.tags[i - 1].raw), "02 03 07 00") << "frame " << frames << " ends in Stop";
            if (frames == 2) {
                EXPECT_TRUE((onStage & placedInFrame1).isEmpty()) << "the login form is gone in frame 2";
                EXPECT_EQ(onStage.size(), 1 + 31); // back button and the message
            }
            break;
        default:
            break;
        }
    }
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(placedInFrame1.size(), 2 + 8 + 8 + 1); // fields, two captions, button
}

TEST(SwfMovieLibrary, CreateMovieStartsAfresh)
{
    QTemporaryDir dir;
    SwfMovieLibrary fresh(markerTables());
    fresh.createMovie(10);
    SwfMovieLibrary reused(markerTables());
    driveDefaultMovie(reused, dir.path(), {{"k", "u", "t"}});
    // createMovie on a used library must clear everything: the bytes equal a fresh movie's, the
    // next id matches, and one showFrame gives one frame.
    reused.createMovie(10);
    EXPECT_EQ(spaced(reused.movieBytes(120, 100, 10)), spaced(fresh.movieBytes(120, 100, 10)));
    EXPECT_EQ(reused.addTextBox(0, 0, 100, 100, 0), fresh.addTextBox(0, 0, 100, 100, 0));
    reused.showFrame();
    EXPECT_EQ(parseMovie(reused.movieBytes(120, 100, 10)).frameCount, 1);
}
