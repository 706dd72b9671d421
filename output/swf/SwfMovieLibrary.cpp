/*
 * Turns a sequence of movie-building calls into the tags of an uncompressed SWF file held in
 * memory, and adds the header only on output. Each make or add call takes the next number from one
 * shared counter and records which SWF character that number stands for. It then appends its
 * definition tag at once, so tags stay in call order. transformObject and removeObject place and
 * drop characters at rising depths, and showFrame closes a frame. The login calls feed a lazily
 * made login table, whose code goes into DoAction and button tags. movieBytes works out the final
 * length and version only when asked.
 */
#include "SwfMovieLibrary.h"

#include "GlyphOutliner.h"
#include "JpegImageData.h"
#include "SwfShapeBuilder.h"
#include "SwfTagWriter.h"
#include "output/login/ActionAssembler.h"
#include "output/login/LoginTable.h"
#include "platform/Cp1252.h"
#include "platform/GatewrightError.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>

namespace {

constexpr std::uint8_t kSwfVersion = 5;
// From this version on a file starts with a FileAttributes tag.
constexpr int kFileAttributesVersion = 8;
// SWF coordinates are in twips, twenty to a pixel.
constexpr int kTwips = 20;
// Quadratics stay this close (in pixels at the design size) to the font's
// curves; the rounding to whole twips adds at most half a twip.
constexpr qreal kGlyphTolerance = 0.01;

std::int32_t twips(qreal pixels)
{
    // Rounds to the nearest twip: 2.53 pixels is 50.6 twips, stored as 51.
    return std::int32_t(std::lround(pixels * kTwips));
}

std::int32_t valueAt(const MovieLibrary::Values &values, std::size_t i)
{
    // A missing trailing value reads as 0, so a short value list never indexes past its end.
    return i < values.size() ? values[i] : 0;
}

std::uint8_t byteValue(std::int32_t v)
{
    // Out-of-range colour parts are clamped, not wrapped: 300 gives 255 and -5 gives 0.
    return std::uint8_t(std::clamp(v, 0, 255));
}

} // namespace

// All state of the movie being built; createMovie replaces it whole, keeping only the login table
// factory.
struct SwfMovieLibrary::Private
{
    QByteArray tags; // every tag after the header, in file order
    // Counted by showFrame and written into the header's frame count.
    int frameCount = 0;
    // Starts at 1 and is shared by every kind of object, so an id is also its character number
    // unless a glyph is shared; 0 is left to mean none.
    int nextId = 1;
    // Each placement takes the next depth, so later objects are drawn over earlier ones; depths
    // are never handed out twice.
    int nextDepth = 1;
    // Ids handed out map to SWF characters; equal glyphs share one.
    QHash<int, std::uint16_t> characterOf;
    // The depth at which each id was last placed, for removeObject.
    QHash<int, int> depthOf;
    // Maps a glyph's family, code, style and colour to the character already defined for it.
    QHash<QString, std::uint16_t> glyphCharacters;
    // Design fonts by family and style, so each one is loaded once per movie.
    QHash<QString, QFont> fonts;
    // The _sans device font shared by all input fields, made with the first field; 0 until then.
    std::uint16_t deviceFont = 0;
    SwfEditText userField;   // the first input field, for the message line above it
    int messageDepth = 0;    // the message line's depth in frame 1, 0 without one
    // Kept across createMovie; called by table() on first use and by initPasswordStuff each time.
    SwfMovieLibrary::LoginTableFactory newLoginTable;
    std::unique_ptr<LoginTable> logins;

    std::uint16_t newCharacter(int id)
    {
        // Character numbers are 16 bits wide, so an id past 65535 is refused before it is stored;
        // below that, the character number is the id itself.
        if (id > 0xFFFF)
            throw GatewrightError(QCoreApplication::translate("SwfMovieLibrary", "The movie has too many objects for the movie format."));
        characterOf.insert(id, std::uint16_t(id));
        return std::uint16_t(id);
    }

    std::uint16_t character(int id) const
    {
        const auto it = characterOf.constFind(id);
        if (it == characterOf.constEnd())
            throw GatewrightError(QStringLiteral("Internal error: the movie has no object %1.").arg(id));
        return *it;
    }

    LoginTable &table()
    {
        // Made on demand, so addUsePassURL and makePasswordButton also work without an earlier
        // initPasswordStuff.
        if (!logins)
            logins = newLoginTable();
        return *logins;
    }

    int addField(int x, int y, int width, int height, bool password);
    void addMessageLine();
    int makePicture(const Values &values);
    int makeGlyph(const QByteArray &family, int charCode, const Values &values);
    const QFont &font(const QString &family, bool bold, bool italic);
};

SwfMovieLibrary::SwfMovieLibrary(LoginTableFactory newLoginTable)
    : d(std::make_unique<Private>())
{
    d->newLoginTable = std::move(newLoginTable);
}

SwfMovieLibrary::~SwfMovieLibrary() = default;

void SwfMovieLibrary::createMovie(int)
{
    // The version argument is the caller's constant; the file is SWF 5 unless
    // the login table's code needs a later one.
    auto fresh = std::make_unique<Private>();
    // Must be moved before d is replaced, because the assignment destroys the old state along with
    // its factory.
    fresh->newLoginTable = std::move(d->newLoginTable);
    d = std::move(fresh);
}

void SwfMovieLibrary::setBkColor(int red, int green, int blue)
{
    d->tags += SwfTagWriter::setBackgroundColor(byteValue(red), byteValue(green), byteValue(blue));
}

int SwfMovieLibrary::Private::addField(int x, int y, int width, int height, bool password)
{
    // The device font is defined before the first field's tag, so every field can refer to a font
    // that already exists.
    if (deviceFont == 0) {
        const int fontId = nextId++;
        deviceFont = newCharacter(fontId);
        tags += SwfTagWriter::defineDeviceFont(deviceFont, QByteArrayLiteral("_sans"));
    }
    const int id = nextId++;
    SwfEditText field;
    field.id = newCharacter(id);
    // The field's own bounds carry its place; it is placed without offset.
    field.xMin = x;
    field.xMax = x + width;
    field.yMin = y;
    field.yMax = y + height;
    field.fontId = deviceFont;
    // One line of text with the 2-pixel gutters above and below, in whole
    // pixels: 11 pixels in the usual 17-pixel field.
    const int lineTwips = (height - 4 * kTwips) * 100 / 112;
    field.fontHeight = std::uint16_t(std::clamp(lineTwips / kTwips * kTwips, 6 * kTwips, 72 * kTwips));
    field.password = password;
    // The same names are passed to releaseActions, so the button's code reads what was typed here.
    field.variableName = password ? LoginTable::kPasswordVariable : LoginTable::kUserVariable;
    tags += SwfTagWriter::defineEditText(field);
    // Only the first plain field is kept as the message line's template; password fields and later
    // fields are not.
    if (!password && userField.id == 0)
        userField = field;
    return id;
}

// Over the user-name caption, as wide and tall as the field below it: where
// the author's layout always leaves room. Hidden until the code shows it.
void SwfMovieLibrary::Private::addMessageLine()
{
    // Starts as a copy of the user field, so it keeps the field's x range, colour and font size.
    SwfEditText line = userField;
    line.id = newCharacter(nextId++);
    const std::int32_t height = userField.yMax - userField.yMin;
    // A field from y 2000 to 2340 gives a line from 1660 to 2000. Near the top the line is clamped
    // to 0 and then overlaps the field.
    line.yMin = std::max(0, userField.yMin - height);
    line.yMax = line.yMin + height;
    line.password = false;
    line.readOnly = true;
    line.fontId = deviceFont;
    line.variableName = LoginTable::kMessageVariable;
    tags += SwfTagWriter::defineEditText(line);
    // Placed under an instance name at its own depth; showFrame uses that depth to remove the line
    // after frame 1.
    messageDepth = nextDepth++;
    tags += SwfTagWriter::placeObject2(std::uint16_t(messageDepth), line.id, SwfMatrix{},
                                       LoginTable::kMessageInstance);
}

int SwfMovieLibrary::addTextBox(int x, int y, int width, int height, int)
{
    // The trailing flags argument is ignored.
    return d->addField(x, y, width, height, false);
}

int SwfMovieLibrary::addTextBoxPassword(int x, int y, int width, int height, int)
{
    return d->addField(x, y, width, height, true);
}

int SwfMovieLibrary::makeShape(const QByteArray &family, int charCode, int, const Values &values)
{
    // An empty family with character code 0 means a picture outline over a bitmap; anything else
    // is a glyph. The count argument is ignored in favour of the values' own size.
    if (family.isEmpty() && charCode == 0)
        return d->makePicture(values);
    return d->makeGlyph(family, charCode, values);
}

int SwfMovieLibrary::Private::makePicture(const Values &values)
{
    // Value 7 is the bitmap's id, which must already be known, or character() throws before any id
    // is taken.
    const std::uint16_t bitmap = character(valueAt(values, 7));
    SwfShapeBuilder shape;
    SwfMatrix matrix;
    // One picture pixel per stage pixel.
    matrix.scaleX = matrix.scaleY = kTwips << 16;
    matrix.translateX = valueAt(values, 0) * kTwips;
    matrix.translateY = valueAt(values, 1) * kTwips;
    const int fill = shape.addClippedBitmapFill(bitmap, matrix);

    // Outline records from value 9 on: (kind, dy, dx), kind 0 moves, 1 draws.
    struct Point { std::int32_t x, y; };
    QList<QList<Point>> contours;
    Point at{valueAt(values, 0) * kTwips, valueAt(values, 1) * kTwips};
    // Only whole triples are read: with 15 values the records start at 9 and 12, and a partial
    // trailing triple is skipped. Deltas add up from the origin, so the stored points are
    // absolute.
    for (std::size_t i = 9; i + 2 < values.size(); i += 3) {
        at.x += values[i + 2] * kTwips;
        at.y += values[i + 1] * kTwips;
        // A draw record that comes before any move still opens a first contour.
        if (values[i] == 0 || contours.isEmpty())
            contours.append(QList<Point>{});
        contours.last().append(at);
    }
    for (const QList<Point> &points : contours) {
        // Fewer than three points enclose no area, so the contour is left out.
        if (points.size() < 3)
            continue;
        // Clockwise on the stage (positive area) has the inside on the right.
        qint64 area = 0;
        for (qsizetype i = 0; i < points.size(); ++i) {
            const Point &a = points[i];
            const Point &b = points[(i + 1) % points.size()];
            // Shoelace sum, twice the signed area; 64-bit products keep large twip coordinates
            // from overflowing.
            area += qint64(a.x) * b.y - qint64(b.x) * a.y;
        }
        // Zero area counts as clockwise.
        const bool right = area >= 0;
        shape.moveTo(points[0].x, points[0].y, right ? 0 : fill, right ? fill : 0);
        for (qsizetype i = 1; i < points.size(); ++i)
            shape.lineTo(points[i].x, points[i].y);
        // Closes the contour; if the last point already equals the first, the builder drops the
        // zero-length edge.
        shape.lineTo(points[0].x, points[0].y);
    }
    const int id = nextId++;
    const std::uint16_t c = newCharacter(id);
    tags += SwfTagWriter::defineShape3(c, shape.xMin(), shape.xMax(), shape.yMin(), shape.yMax(),
                                       shape.shapeWithStyle());
    return id;
}

const QFont &SwfMovieLibrary::Private::font(const QString &family, bool bold, bool italic)
{
    // Gives keys such as "Arial/b-" for bold upright.
    const QString key = family + QLatin1Char('/') + QLatin1Char(bold ? 'b' : '-') + QLatin1Char(italic ? 'i' : '-');
    auto it = fonts.find(key);
    if (it == fonts.end())
        it = fonts.insert(key, GlyphOutliner::designFont(family, bold, italic));
    return *it;
}

int SwfMovieLibrary::Private::makeGlyph(const QByteArray &family, int charCode, const Values &values)
{
    // Only the low byte of the code counts, read as a Windows-1252 character, so 0x80 and 0x180
    // give the same glyph.
    const QChar c = Cp1252::charOf(static_cast<unsigned char>(charCode & 0xFF));
    // Colour comes from values 7 to 9 and style flags from 12 to 14; missing values mean black,
    // plain and not underlined.
    const std::uint8_t red = byteValue(valueAt(values, 7));
    const std::uint8_t green = byteValue(valueAt(values, 8));
    const std::uint8_t blue = byteValue(valueAt(values, 9));
    const bool bold = valueAt(values, 12) != 0;
    const bool italic = valueAt(values, 13) != 0;
    const bool underline = valueAt(values, 14) != 0;
    const QString familyName = Cp1252::decode(family);

    // Everything that changes the outline or the colour is in the key; a pure red packs to
    // 16711680.
    const QString key = QStringLiteral("%1/%2/%3%4%5/%6")
                            .arg(familyName, QString::number(c.unicode()), QString::number(bold), QString::number(italic),
                                 QString::number(underline), QString::number((red << 16) | (green << 8) | blue));
    // The id is taken and checked even when the glyph is cached, so each call returns its own id,
    // which can be placed and removed separately.
    const int id = nextId++;
    if (id > 0xFFFF)
        throw GatewrightError(QCoreApplication::translate("SwfMovieLibrary", "The movie has too many objects for the movie format."));
    if (const auto it = glyphCharacters.constFind(key); it != glyphCharacters.constEnd()) {
        characterOf.insert(id, *it); // the same character placed under its own id
        return id;
    }

    const QFont &f = font(familyName, bold, italic);
    SwfShapeBuilder shape;
    const int fill = shape.addSolidFill(red, green, blue);
    const QPainterPath path = GlyphOutliner::characterPath(f, c);
    // Each contour carries its own winding, so outer and inner rings put the fill on the inside.
    for (const QuadContour &contour : GlyphOutliner::quadraticContours(path, kGlyphTolerance)) {
        const int fill0 = contour.insideOnRight ? 0 : fill;
        const int fill1 = contour.insideOnRight ? fill : 0;
        shape.moveTo(twips(contour.start.x()), twips(contour.start.y()), fill0, fill1);
        for (const QuadSegment &s : contour.segments) {
            if (s.curve)
                shape.curveTo(twips(s.control.x()), twips(s.control.y()), twips(s.end.x()), twips(s.end.y()));
            else
                shape.lineTo(twips(s.end.x()), twips(s.end.y()));
        }
    }
    if (underline) {
        // Its own layer: where the bar crosses a descender both stay filled.
        const QRectF bar = GlyphOutliner::underlineBar(f, c);
        // Fill indices restart at 1 in the new layer, so the bar needs a fill of its own.
        shape.newLayer();
        const int barFill = shape.addSolidFill(red, green, blue);
        const std::int32_t x0 = twips(bar.left()), x1 = twips(bar.right());
        const std::int32_t y0 = twips(bar.top()), y1 = twips(bar.bottom());
        // Traced top-left, top-right, bottom-right, bottom-left: clockwise on the y-down stage, so
        // the fill goes on the right, as fill1.
        shape.moveTo(x0, y0, 0, barFill);
        shape.lineTo(x1, y0);
        shape.lineTo(x1, y1);
        shape.lineTo(x0, y1);
        shape.lineTo(x0, y0);
    }
    // The character exists only once the outline is built; the cache entry lets later identical
    // glyphs reuse it.
    const std::uint16_t character = newCharacter(id);
    glyphCharacters.insert(key, character);
    tags += SwfTagWriter::defineShape3(character, shape.xMin(), shape.xMax(), shape.yMin(), shape.yMax(),
                                       shape.shapeWithStyle());
    return id;
}

int SwfMovieLibrary::makeJpeg(const QString &fileName, int width, int height, int maskLength, const QByteArray &mask)
{
    const QByteArray jpeg = JpegImageData::readFile(fileName, width, height);
    const int id = d->nextId++;
    const std::uint16_t c = d->newCharacter(id);
    // Without a mask the picture is opaque and is stored as DefineBitsJPEG2.
    if (maskLength == 0) {
        d->tags += SwfTagWriter::defineBitsJpeg2(c, jpeg);
    } else {
        // One mask byte per pixel: a 10 x 4 picture needs maskLength 40 and at least 40 bytes.
        // Extra bytes are cut off below.
        if (maskLength != width * height || mask.size() < maskLength)
            throw GatewrightError(QCoreApplication::translate("SwfMovieLibrary", "Cannot read file \"%1\". The transparency mask has %2 bytes for %3 x %4 pixels.")
                                      .arg(fileName, QString::number(std::min<qsizetype>(maskLength, mask.size())),
                                           QString::number(width), QString::number(height)));
        const QByteArray alpha = mask.left(maskLength);
        d->tags += SwfTagWriter::defineBitsJpeg3(c, JpegImageData::premultiplied(jpeg, alpha, fileName),
                                                 JpegImageData::compressedMask(alpha));
    }
    return id;
}

void SwfMovieLibrary::transformObject(int id, int, const Placement &values)
{
    // The sameId argument is ignored; every call places a new copy at a new depth, even for an id
    // placed before.
    const std::uint16_t character = d->character(id);
    // Checked before a depth is taken, since depths are 16 bits wide.
    if (d->nextDepth > 0xFFFF)
        throw GatewrightError(QCoreApplication::translate("SwfMovieLibrary", "The movie has too many objects for the movie format."));
    SwfMatrix matrix;
    // When value 0 is 1, values 1 and 2 are percent scales, written as 16.16 fixed point: 50
    // becomes 32768, half size. Otherwise the default matrix is kept.
    if (values[0] == 1) {
        matrix.scaleX = std::int32_t(std::lround(values[1] * 65536.0 / 100.0));
        matrix.scaleY = std::int32_t(std::lround(values[2] * 65536.0 / 100.0));
    }
    // Values 6 and 7 give the position in pixels.
    matrix.translateX = values[6] * kTwips;
    matrix.translateY = values[7] * kTwips;
    const int depth = d->nextDepth++;
    // Overwrites any earlier depth for the id, so only the newest placement can be removed by id.
    d->depthOf.insert(id, depth);
    d->tags += SwfTagWriter::placeObject2(std::uint16_t(depth), character, matrix);
}

void SwfMovieLibrary::removeObject(int id)
{
    const auto it = d->depthOf.find(id);
    if (it == d->depthOf.end())
        return; // never placed: nothing to remove
    d->tags += SwfTagWriter::removeObject2(std::uint16_t(*it));
    // Erased after removal, so a second call for the same id does nothing.
    d->depthOf.erase(it);
}

void SwfMovieLibrary::initPasswordStuff()
{
    // Replaces any existing table, dropping the entries added to it so far.
    d->logins = d->newLoginTable();
}

void SwfMovieLibrary::addUsePassURL(const QByteArray &loginKey, const QByteArray &url, const QByteArray &frame)
{
    d->table().addEntry(loginKey, url, frame);
}

int SwfMovieLibrary::makePasswordButton(int up, int over, int down, int hit)
{
    LoginTable &table = d->table();
    // Added at most once: only when the table's code writes to the message line and a user field
    // exists to place it over.
    if (table.usesMessageLine() && d->messageDepth == 0 && d->userField.id != 0)
        d->addMessageLine();
    // The table's data is set up by frame 1 itself, before anyone can click.
    const QByteArray setup = table.frameActions();
    // Empty setup code writes no DoAction tag.
    if (!setup.isEmpty())
        d->tags += SwfTagWriter::doAction(setup);
    const int id = d->nextId++;
    const std::uint16_t c = d->newCharacter(id);
    const QByteArray release = table.releaseActions(LoginTable::kUserVariable, LoginTable::kPasswordVariable);
    // Fires on release inside the button. The four state ids must already be known, or character()
    // throws.
    d->tags += SwfTagWriter::defineButton2(
        c, {d->character(up), d->character(over), d->character(down), d->character(hit)},
        {SwfButtonAction{SwfTagWriter::kOverDownToOverUp, release}});
    return id;
}

// The kind, flags and texts are ignored; every such button returns to the login form.
int SwfMovieLibrary::makeButton(int up, int over, int down, int hit, int, int, const QByteArray &, const QByteArray &)
{
    ActionAssembler code;
    code.gotoFrame(0); // back to the login form
    code.op(ActionAssembler::Stop);
    const int id = d->nextId++;
    const std::uint16_t c = d->newCharacter(id);
    d->tags += SwfTagWriter::defineButton2(
        c, {d->character(up), d->character(over), d->character(down), d->character(hit)},
        {SwfButtonAction{SwfTagWriter::kOverDownToOverUp, code.finish()}});
    return id;
}

void SwfMovieLibrary::addActionStop()
{
    ActionAssembler code;
    code.op(ActionAssembler::Stop);
    // Stops the timeline in the frame now being built.
    d->tags += SwfTagWriter::doAction(code.finish());
}

void SwfMovieLibrary::showFrame()
{
    d->tags += SwfTagWriter::showFrame();
    // Counted after the tag, so the check below runs once, right after frame 1 closes, and the
    // removal takes effect from frame 2.
    ++d->frameCount;
    // The failure screen has no message line.
    if (d->frameCount == 1 && d->messageDepth != 0)
        d->tags += SwfTagWriter::removeObject2(std::uint16_t(d->messageDepth));
}

QByteArray SwfMovieLibrary::movieBytes(int stageWidth, int stageHeight, int frameRate) const
{
    const QByteArray end = SwfTagWriter::end();
    // The header holds the frame rate as 8.8 fixed point: 12 becomes 12 << 8 = 3072, after
    // clamping to 1..255.
    const auto rate = std::uint16_t(std::clamp(frameRate, 1, 255) << 8);
    const auto frames = std::uint16_t(d->frameCount);
    // Negative sizes become 0 before the conversion to twips.
    const std::int32_t w = std::max(stageWidth, 0) * kTwips;
    const std::int32_t h = std::max(stageHeight, 0) * kTwips;
    // The login table may raise the version; it never goes below 5 or above 255.
    const int version = std::clamp(d->logins ? d->logins->swfVersion() : kSwfVersion, int(kSwfVersion), 255);
    // From version 8 on, FileAttributes comes right after the header.
    const QByteArray first = version >= kFileAttributesVersion ? SwfTagWriter::fileAttributes() : QByteArray();
    const auto v = std::uint8_t(version);
    // A trial header with length 0 gives the header size, which does not change with the length
    // because that field is a fixed 32 bits.
    const qsizetype headerSize = SwfTagWriter::fileHeader(v, 0, w, h, rate, frames).size();
    // The stored length counts the whole file, header included.
    const auto length = std::uint32_t(headerSize + first.size() + d->tags.size() + end.size());
    return SwfTagWriter::fileHeader(v, length, w, h, rate, frames) + first + d->tags + end;
}

void SwfMovieLibrary::writeMovie(const QString &fileName, int stageWidth, int stageHeight, int frameRate, int)
{
    // The flags argument is ignored.
    SafeFile::write(fileName, movieBytes(stageWidth, stageHeight, frameRate));
}
