#include "MagickPictureFamily.h"

#include "PictureLimits.h"

#include <Magick++.h>

#include <QCoreApplication>
#include <QFile>

#include <cstring>
#include <mutex>

namespace {

// Files ImageMagick reads are held in memory once; nothing a button can use
// comes near this.
constexpr qint64 kMaxFileBytes = qint64(256) * 1024 * 1024;

struct SuffixCoder
{
    const char *suffix;
    const char *coder;
};

constexpr SuffixCoder kSuffixes[] = {
    {"pcx", "PCX"}, {"dcx", "DCX"}, {"wmf", "WMF"}, {"jp2", "JP2"}, {"j2k", "J2K"}, {"jpc", "J2K"},
    {"j2c", "J2K"}, {"fax", "FAX"}, {"g3n", "FAX"}, {"g3f", "FAX"}, {"tga", "TGA"}, {"targa", "TGA"},
    {"vda", "TGA"}, {"icb", "TGA"}, {"vst", "TGA"}, {"pix", "TGA"}, {"pxm", "PNM"},
};

bool startsWith(const QByteArray &head, const char *magic, size_t length)
{
    return size_t(head.size()) >= length && std::memcmp(head.constData(), magic, length) == 0;
}

QByteArray coderOfContent(const QByteArray &head)
{
    if (startsWith(head, "\xB1\x68\xDE\x3A", 4))
        return "DCX";
    // PCX: manufacturer 10, a known version, RLE or no encoding, 1-8 bits.
    if (head.size() >= 4 && head[0] == 0x0A && QByteArrayView("\0\2\3\4\5", 5).contains(head[1])
        && (head[2] == 0 || head[2] == 1) && QByteArrayView("\1\2\4\x08", 4).contains(head[3]))
        return "PCX";
    if (startsWith(head, "\xD7\xCD\xC6\x9A", 4) || startsWith(head, "\x01\0\x09\0\0\x03", 6)
        || startsWith(head, "\x02\0\x09\0\0\x03", 6))
        return "WMF";
    if (startsWith(head, "\0\0\0\x0CjP  \r\n\x87\n", 12))
        return "JP2";
    if (startsWith(head, "\xFF\x4F\xFF\x51", 4))
        return "J2K";
    // The common kinds, for the variants Qt's readers decline.
    if (startsWith(head, "II*\0", 4) || startsWith(head, "MM\0*", 4))
        return "TIFF";
    if (startsWith(head, "BM", 2))
        return "BMP";
    if (startsWith(head, "GIF8", 4))
        return "GIF";
    if (startsWith(head, "\xFF\xD8\xFF", 3))
        return "JPEG";
    if (startsWith(head, "\x89PNG\r\n\x1A\n", 8))
        return "PNG";
    return {};
}

// Resource limits make a decompression bomb fail instead of filling memory
// or disk: the pixel cache stays in memory and within a picture's worth,
// and no picture may be wider or higher than a movie can show.
void initialiseMagick()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        Magick::ResourceLimits::width(PictureLimits::kMaxSide);
        Magick::ResourceLimits::height(PictureLimits::kMaxSide);
        Magick::ResourceLimits::area(MagickCore::MagickSizeType(PictureLimits::kMaxPixels) * 4);
        Magick::ResourceLimits::memory(MagickCore::MagickSizeType(512) * 1024 * 1024);
        Magick::ResourceLimits::map(MagickCore::MagickSizeType(512) * 1024 * 1024);
        Magick::ResourceLimits::disk(0);
        Magick::ResourceLimits::listLength(64);
        Magick::ResourceLimits::thread(1);
        // No time limit: ImageMagick 6 counts it from the start of the
        // process and then ends the process, which would close the editor
        // after its first minutes. The size limits above bound the work.
    });
}

QString describe(const Magick::Exception &e)
{
    QString what = QString::fromLocal8Bit(e.what());
    // "magick: reason `file' @ error/coder.c/Function/123": keep the reason.
    const qsizetype at = what.indexOf(QLatin1String(" @ "));
    if (at > 0)
        what.truncate(at);
    if (what.startsWith(QLatin1String("Magick: ")))
        what.remove(0, 8);
    return what.trimmed();
}

} // namespace

MagickPictureFamily::MagickPictureFamily() = default;

QString MagickPictureFamily::name() const
{
    return QStringLiteral("ImageMagick");
}

bool MagickPictureFamily::recognises(const QByteArray &head) const
{
    return !coderOfContent(head).isEmpty();
}

QStringList MagickPictureFamily::suffixes() const
{
    QStringList list;
    for (const SuffixCoder &entry : kSuffixes)
        list << QLatin1String(entry.suffix);
    return list;
}

QByteArray MagickPictureFamily::coderFor(const QByteArray &head, const QString &suffix)
{
    const QByteArray coder = coderOfContent(head);
    if (!coder.isEmpty())
        return coder;
    for (const SuffixCoder &entry : kSuffixes)
        if (suffix == QLatin1String(entry.suffix))
            return entry.coder;
    return {};
}

QImage MagickPictureFamily::read(const QString &path, const QByteArray &head, const QString &suffix) const
{
    const QByteArray coder = coderFor(head, suffix);
    if (coder.isEmpty())
        throw Unreadable{QCoreApplication::translate("MagickPictureFamily", "it is not a picture of a kind ImageMagick is asked to read")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Unreadable{file.errorString()};
    if (file.size() > kMaxFileBytes)
        throw Unreadable{QCoreApplication::translate("MagickPictureFamily", "the file is too large for a button picture")};
    const QByteArray bytes = file.readAll();

    initialiseMagick();
    try {
        // A missing coder module or delegate library shows here, before any
        // decoding is attempted.
        const Magick::CoderInfo info(coder.toStdString());
        if (!info.isReadable())
            throw Unreadable{QCoreApplication::translate("MagickPictureFamily", "the ImageMagick support for %1 pictures is missing")
                                 .arg(QString::fromLatin1(coder))};
    } catch (const Magick::Exception &) {
        throw Unreadable{QCoreApplication::translate("MagickPictureFamily", "the ImageMagick support for %1 pictures is missing")
                             .arg(QString::fromLatin1(coder))};
    }

    Magick::Image image;
    try {
        // The coder is named, never guessed: content that claims another
        // kind (a script, a drawing language) is not run.
        image.magick(coder.toStdString());
        image.subRange(1); // the first page of a multipage file
        image.density(Magick::Geometry(96, 96));
        // A fax carries no width; Group 3 pages are 1728 pixels wide.
        if (coder == "FAX")
            image.size(Magick::Geometry(1728, 0));
        image.backgroundColor(Magick::Color("white"));
        image.read(Magick::Blob(bytes.constData(), size_t(bytes.size())));
    } catch (const Magick::WarningCorruptImage &e) {
        throw Unreadable{QCoreApplication::translate("MagickPictureFamily", "it is damaged (%1)").arg(describe(e))};
    } catch (const Magick::Warning &) {
        // Other warnings (an unknown tag, a profile skipped) leave a usable picture.
    } catch (const Magick::ErrorMissingDelegate &e) {
        throw Unreadable{QCoreApplication::translate("MagickPictureFamily", "the ImageMagick support for %1 pictures is missing (%2)")
                             .arg(QString::fromLatin1(coder), describe(e))};
    } catch (const Magick::ErrorResourceLimit &e) {
        throw Unreadable{QCoreApplication::translate("MagickPictureFamily", "it is too large: it needs more memory or time than a button picture may (%1)")
                             .arg(describe(e))};
    } catch (const Magick::Exception &e) {
        if (std::strstr(e.what(), "exceeds limit"))
            throw Unreadable{QCoreApplication::translate("MagickPictureFamily", "the picture is too large for a Flash movie (%1)").arg(describe(e))};
        throw Unreadable{QCoreApplication::translate("MagickPictureFamily", "it is damaged or is not a %1 picture (%2)")
                             .arg(QString::fromLatin1(coder), describe(e))};
    }
    if (!image.isValid() || image.columns() == 0 || image.rows() == 0)
        throw Unreadable{QCoreApplication::translate("MagickPictureFamily", "it holds no picture")};
    PictureLimits::checkSize(QSize(int(image.columns()), int(image.rows())));

    QImage result(int(image.columns()), int(image.rows()), QImage::Format_RGB888);
    try {
        // Vector and transparent pictures lie on white.
        if (image.matte()) {
            Magick::Image ground(Magick::Geometry(image.columns(), image.rows()), Magick::Color("white"));
            ground.composite(image, 0, 0, Magick::OverCompositeOp);
            image = ground;
        }
        // One export of all pixels; QImage rows may be padded, so copy per row.
        const qsizetype rowBytes = qsizetype(result.width()) * 3;
        QByteArray packed(rowBytes * result.height(), Qt::Uninitialized);
        image.write(0, 0, image.columns(), image.rows(), "RGB", Magick::CharPixel, packed.data());
        for (int y = 0; y < result.height(); ++y)
            PictureLimits::copyRow(result, y, packed.constData() + y * rowBytes, rowBytes);
    } catch (const Magick::Exception &e) {
        throw Unreadable{QCoreApplication::translate("MagickPictureFamily", "it could not be converted (%1)").arg(describe(e))};
    }
    return result;
}
