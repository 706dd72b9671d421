/*
 * Builds the default two-frame login movie by calling MovieLibrary in the order the export does.
 * Frame 1 holds a background, two text fields each with a caption drawn as glyph shapes, the
 * password table with the given users, and a picture button with an edge mask, then a stop. Frame
 * 2 removes every frame-1 glyph, field and button, places a back button and a two-line failure
 * message, and stops again. The movie is written only when a path is given, and the pictures must
 * be writable into folder.
 */
#include "DefaultMovie.h"

#include "output/swf/MovieLibrary.h"
#include "platform/Cp1252.h"
#include "platform/DesignFonts.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

void writeJpeg(const QImage &image, const QString &path)
{
    // Quality 100 keeps the picture's edge colour close to what was painted; a failed save throws
    // rather than letting the library read a missing file.
    if (!image.save(path, "JPG", 100))
        throw std::runtime_error("cannot write the test picture");
}

// A button-sized picture: a face inside a one-pixel frame of another colour,
// the frame being what the default transparent point (1, 1) picks.
QImage framedPicture(int width, int height, const QColor &face)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The grey fill stays only on the one-pixel border once the face is painted over the inside.
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&image);
    painter.fillRect(1, 1, width - 2, height - 2, face);
    return image;
}

QByteArray frameMask(int width, int height)
{
    // One byte per pixel, row by row, zero on the border and 0xFF inside: a 90 x 20 button has
    // 1800 bytes, 216 of them zero.
    QByteArray mask(width * height, char(0xFF));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                mask[y * width + x] = 0;
    return mask;
}

MovieLibrary::Values characterValues(int left, int top, int width, int height, const QColor &colour,
                                     bool bold, bool italic, bool underline)
{
    // Box geometry, colour components and the three style flags as 0 or 1 go in the positions
    // makeShape reads; the remaining numbers are fixed for every glyph.
    return {left, top, width, height, 3, 1, 6, colour.red(), colour.green(), colour.blue(), 255, 10,
            bold ? 1 : 0, italic ? 1 : 0, underline ? 1 : 0};
}

MovieLibrary::Values pictureValues(int w, int h, int picture)
{
    return {0, 0, w, h, 3, 1, 7, picture, 0, 0, 0, 0, 1, 0, w, 1, h, 0, 1, 0, -w, 1, -h, 0};
}

MovieLibrary::Placement placeAt(int scale, int x, int y)
{
    // A zero scale clears the first entry, which the button placements use; glyphs pass a non-zero
    // scale for both axes.
    return {scale ? 1 : 0, scale, scale, 0, 0, 0, x, y, 1, 0, 0, 0, 0, 1, 255, 255, 255, 255};
}

// The default document's layout, written down: a 120 x 100 vertical movie on
// #ECECEC, both fields 116 x 34, captions in MS Sans Serif 8, a 90 x 20 button.
struct Field { int left, top, width, height; QString caption; bool isPassword; };
const Field kFields[] = {{2, 1, 116, 34, QStringLiteral("Username"), false},
                         {2, 36, 116, 34, QStringLiteral("Password"), true}};
constexpr int kMovieWidth = 120, kMovieHeight = 100;
constexpr int kButtonLeft = 15, kButtonTop = 78, kButtonWidth = 90, kButtonHeight = 20;
constexpr int kFontPoints = 8;

} // namespace

void driveDefaultMovie(MovieLibrary &lib, const QString &folder, const QList<FixtureUser> &users,
                       const QString &swfPath)
{
    const QColor black(0, 0, 0);
    lib.createMovie(10);
    lib.setBkColor(0xEC, 0xEC, 0xEC);

    QFont captionFont(QStringLiteral("MS Sans Serif"));
    captionFont.setPointSize(kFontPoints);
    const QFontMetrics captionMetrics(captionFont, DesignFonts::measureDevice());
    QList<QList<int>> glyphs;
    for (const Field &box : kFields) {
        const int half = box.height / 2;
        // Positions are in twips, 20 per pixel, and each field fills the lower half of its box
        // less 2 pixels of width: the username box gives x 40, y 360, width 2280, height 340.
        const int x = box.left * 20, y = (box.top + half) * 20, w = box.width * 20 - 40, h = half * 20;
        const int field = box.isPassword ? lib.addTextBoxPassword(x, y, w, h, 0) : lib.addTextBox(x, y, w, h, 0);
        lib.transformObject(field, field, {0, 100, 100});
        const auto values = characterValues(box.left, box.top, box.width, box.height, black, false, false, false);
        QList<int> ids{field};
        for (QChar c : box.caption)
            ids.append(lib.makeShape("MS Sans Serif", Cp1252::byteOf(c), 16, values));
        // The caption is scaled from 48 points: 8 / 48 * 100 rounds to 17.
        const int scale = int(std::nearbyint(kFontPoints / 48.0 * 100));
        int gx = box.left;
        for (qsizetype i = 0; i < box.caption.size(); ++i) {
            lib.transformObject(ids[i + 1], ids[i + 1], placeAt(scale, gx, box.top + 5));
            // Advances come from the measuring device's metrics, so glyph spacing matches what the
            // design measures.
            gx += captionMetrics.horizontalAdvance(box.caption[i]);
        }
        glyphs.append(ids);
    }
    // Users are added only after the password table is started, each passed through unchanged.
    lib.initPasswordStuff();
    for (const FixtureUser &u : users)
        lib.addUsePassURL(u.key, u.url, u.target);

    const QString buttonFile = QDir(folder).filePath(QStringLiteral("tempButton.jpg"));
    writeJpeg(framedPicture(kButtonWidth, kButtonHeight, QColor(0x40, 0x70, 0xB0)), buttonFile);
    const QByteArray mask = frameMask(kButtonWidth, kButtonHeight);
    const int picture = lib.makeJpeg(buttonFile, kButtonWidth, kButtonHeight, int(mask.size()), mask);
    const int shape = lib.makeShape({}, 0, 25, pictureValues(kButtonWidth, kButtonHeight, picture));
    // One shape serves all four button states.
    const int buttonId = lib.makePasswordButton(shape, shape, shape, shape);
    // The button is placed one pixel above its nominal top, at (15, 77).
    lib.transformObject(buttonId, buttonId, placeAt(0, kButtonLeft, kButtonTop - 1));
    lib.addActionStop();
    lib.showFrame();

    // Removing each ids list also removes its text field, since the field is the list's first
    // entry.
    for (const QList<int> &ids : glyphs)
        for (int id : ids)
            lib.removeObject(id);
    lib.removeObject(buttonId);

    const QString backFile = QDir(folder).filePath(QStringLiteral("back.jpg"));
    writeJpeg(framedPicture(90, 20, QColor(0xE0, 0xE0, 0xE0)), backFile);
    // The back picture is passed a zero mask size with a one-byte zero array.
    const int backPicture = lib.makeJpeg(backFile, 90, 20, 0, QByteArray(1, '\0'));
    const int backShape = lib.makeShape({}, 0, 25, pictureValues(90, 20, backPicture));
    const int backButton = lib.makeButton(backShape, backShape, backShape, backShape, 1, 0, {}, {});
    lib.transformObject(backButton, backButton, placeAt(0, 13, 35));

    const QByteArray message = "Incorrect Username or Password!";
    const auto values = characterValues(8, 26, kMovieWidth, kMovieHeight, black, false, false, false);
    QList<int> ids;
    for (char c : message)
        ids.append(lib.makeShape("Arial", static_cast<unsigned char>(c), 16, values));
    QFont panelFont(QStringLiteral("Tahoma"));
    panelFont.setPixelSize(11);
    const QFontMetrics metrics(panelFont, DesignFonts::measureDevice());
    // The message wraps after 19 characters, after "Incorrect Username ", continuing at x 22 one
    // glyph height plus 5 pixels down.
    int x = 2, y = 4;
    for (int i = 0; i < message.size(); ++i) {
        if (i == 19) {
            x = 22;
            y = metrics.boundingRect(QChar(message[0])).height() + 5;
        }
        lib.transformObject(ids[i], ids[i], placeAt(19, x, y));
        // Each glyph advances by its font advance plus one pixel.
        x += metrics.horizontalAdvance(QChar(message[i])) + 1;
    }
    lib.addActionStop();
    lib.showFrame();
    // Without a path the calls still run, leaving the caller to read the library's state.
    if (!swfPath.isEmpty())
        lib.writeMovie(swfPath, kMovieWidth, kMovieHeight, 10, 0);
}
