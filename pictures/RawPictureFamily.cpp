/*
 * Develops camera raw files with LibRaw into an 8-bit RGB or grey QImage. recognises() matches
 * TIFF headers and several other raw signatures, while read() ignores head and suffix and opens
 * the file by path. Sizes are checked right after opening, before the costly unpack, and again on
 * the developed image; the steps run open, unpack, dcraw_process, make the in-memory image, then
 * copy rows.
 */
#include "RawPictureFamily.h"

#include "PictureLimits.h"

#include <libraw/libraw.h>

#include <QCoreApplication>
#include <QFile>

#include <cstring>
#include <memory>

namespace {

// The bound is checked before comparing: "HEAPCCDR" at offset 6 needs a head of at least 14 bytes.
bool at(const QByteArray &head, qsizetype offset, const char *magic, size_t length)
{
    return size_t(head.size()) >= offset + length && std::memcmp(head.constData() + offset, magic, length) == 0;
}

// LibRaw's own text for an error code.
QString libRawReason(int code)
{
    return QString::fromLatin1(libraw_strerror(code));
}

} // namespace

QString RawPictureFamily::name() const
{
    return QStringLiteral("LibRaw");
}

bool RawPictureFamily::recognises(const QByteArray &head) const
{
    // Most raw kinds are TIFF inside; the others carry their own marks.
    return at(head, 0, "II*\0", 4) || at(head, 0, "MM\0*", 4) || at(head, 0, "IIRO", 4) || at(head, 0, "IIRS", 4)
        || at(head, 0, "MMOR", 4) || at(head, 6, "HEAPCCDR", 8) || at(head, 0, "FUJIFILM", 8)
        || at(head, 0, "\0MRM", 4) || at(head, 0, "FOVb", 4);
}

QStringList RawPictureFamily::suffixes() const
{
    return {QStringLiteral("crw"), QStringLiteral("cr2"), QStringLiteral("nef"), QStringLiteral("raw"),
            QStringLiteral("pef"), QStringLiteral("raf"), QStringLiteral("x3f"), QStringLiteral("bay"),
            QStringLiteral("orf"), QStringLiteral("mrw"), QStringLiteral("srf")};
}

QImage RawPictureFamily::read(const QString &path, const QByteArray &, const QString &) const
{
    // Held by unique_ptr so every throw below still frees the LibRaw object.
    auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
    libraw_output_params_t &params = raw->imgdata.params;
    // Eight bits per sample, the camera's white balance, full resolution rather than half, and no
    // RawSpeed decoder.
    params.output_bps = 8;
    params.use_camera_wb = 1;
    params.half_size = 0;
    params.use_rawspeed = 0;

    // encodeName gives the local 8-bit path form that LibRaw's char-based API takes.
    int code = raw->open_file(QFile::encodeName(path).constData());
    if (code == LIBRAW_FILE_UNSUPPORTED)
        throw Unreadable{QCoreApplication::translate("RawPictureFamily", "it is not a camera raw file LibRaw knows")};
    if (code != LIBRAW_SUCCESS)
        throw Unreadable{QCoreApplication::translate("RawPictureFamily", "LibRaw cannot open it (%1)").arg(libRawReason(code))};
    // iwidth and iheight fall back to width and height when LibRaw leaves them zero.
    const libraw_image_sizes_t &sizes = raw->imgdata.sizes;
    // Checked before any pixel is unpacked; a turned picture keeps its area.
    PictureLimits::checkSize(QSize(sizes.iwidth ? sizes.iwidth : sizes.width, sizes.iheight ? sizes.iheight : sizes.height));
    if ((code = raw->unpack()) != LIBRAW_SUCCESS)
        throw Unreadable{QCoreApplication::translate("RawPictureFamily", "it is damaged (%1)").arg(libRawReason(code))};
    if ((code = raw->dcraw_process()) != LIBRAW_SUCCESS)
        throw Unreadable{QCoreApplication::translate("RawPictureFamily", "it cannot be developed (%1)").arg(libRawReason(code))};
    // On failure code receives LibRaw's error.
    libraw_processed_image_t *developed = raw->dcraw_make_mem_image(&code);
    if (!developed)
        throw Unreadable{QCoreApplication::translate("RawPictureFamily", "it cannot be developed (%1)").arg(libRawReason(code))};
    // Frees the developed image with LibRaw's own call on every exit, the throws below included.
    const std::unique_ptr<libraw_processed_image_t, void (*)(libraw_processed_image_t *)> owner(
        developed, [](libraw_processed_image_t *p) { LibRaw::dcraw_clear_mem(p); });
    // Only 8-bit bitmaps with 3 or 1 colours are accepted, the two layouts the QImage formats
    // below match.
    if (developed->type != LIBRAW_IMAGE_BITMAP || developed->bits != 8
        || (developed->colors != 3 && developed->colors != 1))
        throw Unreadable{QCoreApplication::translate("RawPictureFamily", "LibRaw developed it into an unexpected layout")};
    const QSize size(developed->width, developed->height);
    // The developed size can differ from the size checked at opening, so it is checked again.
    PictureLimits::checkSize(size);
    // LibRaw's rows are packed while QImage pads its rows to 4 bytes: 4001 RGB pixels give 12003
    // source bytes against 12004 per image row, hence one copy per row.
    const int bytesPerLine = developed->width * developed->colors;
    QImage image(size, developed->colors == 3 ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    // copyRow stops the program rather than write past a row of the image.
    for (int y = 0; y < size.height(); ++y)
        PictureLimits::copyRow(image, y, developed->data + qsizetype(y) * bytesPerLine, bytesPerLine);
    return image;
}
