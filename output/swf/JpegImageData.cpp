/*
 * Prepares the movie's JPEG pictures with libjpeg and zlib. readFile and premultiplied both go
 * through decode, which reads only the header when no pixel buffer is given and decodes every row
 * to packed RGB when one is. A libjpeg failure comes back into decode through setjmp, so decode
 * reports it as false plus a message, and the public functions turn that into a translated
 * GatewrightError. premultiplied passes its scaled pixels to JpegWriter::encode, and
 * compressedMask deflates the mask bytes on their own.
 */
#include "JpegImageData.h"

#include "JpegWriter.h"
#include "platform/GatewrightError.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

namespace {

// libjpeg reports failures through a callback that must not return; it
// jumps back to the call below, which turns the message into an exception
// once no libjpeg frame is left on the stack.
struct ErrorManager
{
    // Must stay the first member: onError casts libjpeg's error pointer, which points at base,
    // back to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces error_exit, which libjpeg expects never to return: the formatted text is kept in the
// struct and control goes back to the setjmp in decode.
void onError(j_common_ptr info)
{
    auto *manager = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Replaces output_message so that libjpeg's warnings and trace messages print nothing.
void onMessage(j_common_ptr) {} // warnings are not shown

GatewrightError readError(const QString &fileName, const QString &reason)
{
    return GatewrightError(QCoreApplication::translate("JpegImageData", "Cannot read file \"%1\". %2").arg(fileName, reason));
}

// Reads the picture's size and, when rgb is given, its pixels as 24-bit RGB.
// Returns false with message set on failure. The caller owns rgb, so a jump
// out of libjpeg leaves nothing behind.
bool decode(const QByteArray &jpeg, std::vector<unsigned char> *rgb, int &width, int &height, char *message)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    // Second return, after onError's longjmp: copy the message out and release what libjpeg had
    // allocated before reporting failure.
    if (setjmp(errors.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    // Fills image_width and image_height without decoding any pixels, which is all readFile needs.
    jpeg_read_header(&info, TRUE);
    width = int(info.image_width);
    height = int(info.image_height);
    if (rgb) {
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        // Taken again from the output size, which is what the scanlines carry, before the buffer
        // is sized.
        width = int(info.output_width);
        height = int(info.output_height);
        // Three bytes per pixel with no row padding; a 10 x 4 picture needs 120 bytes, and row r
        // starts at r * 30.
        rgb->resize(std::size_t(width) * std::size_t(height) * 3);
        while (info.output_scanline < info.output_height) {
            unsigned char *row = rgb->data() + std::size_t(info.output_scanline) * std::size_t(width) * 3;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QByteArray JpegImageData::readFile(const QString &fileName, int width, int height)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw readError(fileName, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw readError(fileName, file.errorString());
    char message[JMSG_LENGTH_MAX] = {};
    int fileWidth = 0;
    int fileHeight = 0;
    // Header only: the pixels are never decoded here, and the file's own bytes are returned
    // unchanged.
    if (!decode(bytes, nullptr, fileWidth, fileHeight, message))
        throw readError(fileName, QCoreApplication::translate("JpegImageData", "It is not a JPEG picture (%1).").arg(QString::fromLocal8Bit(message)));
    // The size must match exactly; a 100 x 50 picture asked for as 50 x 100 fails.
    if (fileWidth != width || fileHeight != height)
        throw readError(fileName, QCoreApplication::translate("JpegImageData", "The picture is %1 x %2 pixels, not %3 x %4.")
                                      .arg(fileWidth).arg(fileHeight).arg(width).arg(height));
    return bytes;
}

QByteArray JpegImageData::premultiplied(const QByteArray &jpeg, const QByteArray &mask, const QString &fileName)
{
    std::vector<unsigned char> rgb;
    int width = 0;
    int height = 0;
    char message[JMSG_LENGTH_MAX] = {};
    if (!decode(jpeg, &rgb, width, height, message))
        throw readError(fileName, QCoreApplication::translate("JpegImageData", "It is not a JPEG picture (%1).").arg(QString::fromLocal8Bit(message)));
    // One mask byte per pixel; this check also keeps the index i * 3 + k below the size of rgb.
    if (qsizetype(width) * height != mask.size())
        throw readError(fileName, QCoreApplication::translate("JpegImageData", "The transparency mask has %1 bytes for %2 x %3 pixels.")
                                      .arg(mask.size()).arg(width).arg(height));
    const auto *alpha = reinterpret_cast<const unsigned char *>(mask.constData());
    for (std::size_t i = 0; i < std::size_t(mask.size()); ++i) {
        // Rounded division by 255: colour 200 with alpha 128 gives (25600 + 127) / 255 = 100,
        // alpha 255 keeps the colour and alpha 0 makes it black.
        const unsigned a = alpha[i];
        for (int k = 0; k < 3; ++k)
            rgb[i * 3 + k] = static_cast<unsigned char>((rgb[i * 3 + k] * a + 127) / 255);
    }
    // Wraps rgb without copying, with rows of exactly width * 3 bytes; rgb lives until encode
    // returns.
    const QImage picture(rgb.data(), width, height, qsizetype(width) * 3, QImage::Format_RGB888);
    try {
        return JpegWriter::encode(picture);
    } catch (const GatewrightError &error) {
        throw GatewrightError(QCoreApplication::translate("JpegImageData", "Cannot encode the picture \"%1\". %2").arg(fileName, error.message()));
    }
}

QByteArray JpegImageData::compressedMask(const QByteArray &mask)
{
    // compressBound gives the largest possible output; compress2 then lowers size to the bytes it
    // wrote, and the resize trims to that.
    uLongf size = compressBound(uLong(mask.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(mask.constData()),
                  uLong(mask.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw GatewrightError(QCoreApplication::translate("JpegImageData", "Cannot compress the transparency mask."));
    out.resize(qsizetype(size));
    return out;
}
