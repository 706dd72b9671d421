/*
 * Decodes the common kinds with QImageReader, choosing Qt's format name from the file's first
 * bytes and falling back to the suffix table. suffixes() lists that same table, so every suffix
 * this family claims maps to a format. read() checks that Qt's plugin for the format is present,
 * refuses a header-announced size that does not fit before decoding, and then decodes with the
 * format fixed, so Qt does not guess again.
 */
#include "QtPictureFamily.h"

#include "PictureLimits.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

namespace {

struct SuffixFormat
{
    const char *suffix;
    const char *format;
};

// TGA and WBMP carry no signature; they are known by suffix only.
constexpr SuffixFormat kSuffixes[] = {
    {"bmp", "bmp"},   {"dib", "bmp"},  {"rle", "bmp"},   {"gif", "gif"},  {"jpg", "jpeg"},
    {"jpeg", "jpeg"}, {"jpe", "jpeg"}, {"png", "png"},   {"ico", "ico"},  {"cur", "cur"},
    {"pbm", "pbm"},   {"pgm", "pgm"},  {"ppm", "ppm"},   {"tif", "tiff"}, {"tiff", "tiff"},
    {"tga", "tga"},   {"targa", "tga"}, {"wbmp", "wbmp"},
};

// Exact, case-sensitive match, so the suffix must already be lower case; an unknown suffix gives
// an empty name.
QByteArray formatOfSuffix(const QString &suffix)
{
    for (const SuffixFormat &entry : kSuffixes)
        if (suffix == QLatin1String(entry.suffix))
            return entry.format;
    return {};
}

} // namespace

QString QtPictureFamily::name() const
{
    return QStringLiteral("Qt");
}

QByteArray QtPictureFamily::formatOfContent(const QByteArray &head)
{
    // The length test comes before memcmp so a short head is never read past its end; the explicit
    // length lets signatures with NUL bytes such as "II*\0" be compared whole.
    const auto starts = [&](const char *magic, qsizetype length) {
        return head.size() >= length && memcmp(head.constData(), magic, size_t(length)) == 0;
    };
    if (starts("BM", 2))
        return "bmp";
    if (starts("GIF87a", 6) || starts("GIF89a", 6))
        return "gif";
    if (starts("\xFF\xD8\xFF", 3))
        return "jpeg";
    if (starts("\x89PNG\r\n\x1A\n", 8))
        return "png";
    // TIFF in little-endian and big-endian byte order.
    if (starts("II*\0", 4) || starts("MM\0*", 4))
        return "tiff";
    // ICO and CUR: reserved 0, type 1 or 2, at least one entry.
    if (head.size() >= 6 && head[0] == 0 && head[1] == 0 && head[3] == 0 && (head[2] == 1 || head[2] == 2)
        && (head[4] != 0 || head[5] != 0))
        return head[2] == 1 ? "ico" : "cur";
    // Netpbm: 'P', a digit 1 to 6, then whitespace or a comment mark. The modulo maps text and
    // binary variants together: P5 gives ('5' - '1') % 3 = 1, so "pgm".
    if (head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6'
        && QByteArrayView(" \t\r\n#").contains(head[2])) {
        static const char *const kinds[] = {"pbm", "pgm", "ppm"};
        return kinds[(head[1] - '1') % 3];
    }
    return {};
}

bool QtPictureFamily::recognises(const QByteArray &head) const
{
    return !formatOfContent(head).isEmpty();
}

QStringList QtPictureFamily::suffixes() const
{
    QStringList list;
    for (const SuffixFormat &entry : kSuffixes)
        list << QLatin1String(entry.suffix);
    return list;
}

QImage QtPictureFamily::read(const QString &path, const QByteArray &head, const QString &suffix) const
{
    QByteArray format = formatOfContent(head);
    if (format.isEmpty())
        format = formatOfSuffix(suffix);
    if (format.isEmpty())
        throw Unreadable{QCoreApplication::translate("QtPictureFamily", "it is not a picture of a kind Qt reads")};
    // A cursor's availability is checked under the "ico" name, while the reader below is still
    // given "cur".
    if (!QImageReader::supportedImageFormats().contains(format == "cur" ? QByteArray("ico") : format))
        throw Unreadable{QCoreApplication::translate("QtPictureFamily", "the Qt image plugin for %1 pictures is missing")
                             .arg(QString::fromLatin1(format).toUpper())};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Unreadable{file.errorString()};
    QImageReader reader(&file, format);
    // Orientation tags are not applied, so the picture keeps its stored layout.
    reader.setAutoTransform(false);
    // The chosen format is used as is, so a TGA known only by its suffix is not re-guessed from
    // its content.
    reader.setDecideFormatFromContent(false);
    // Invalid when the plugin cannot tell the size without decoding; then only the check after
    // read() applies.
    const QSize announced = reader.size();
    if (announced.isValid())
        PictureLimits::checkSize(announced);
    QImage image = reader.read();
    if (image.isNull()) {
        // Data errors are worded as a damaged file; other errors, such as a failing device, pass
        // on the reader's own text.
        if (reader.error() == QImageReader::InvalidDataError || reader.error() == QImageReader::UnknownError)
            throw Unreadable{QCoreApplication::translate("QtPictureFamily", "it is damaged or is not a %1 picture (%2)")
                                 .arg(QString::fromLatin1(format).toUpper(), reader.errorString())};
        throw Unreadable{reader.errorString()};
    }
    return image;
}
