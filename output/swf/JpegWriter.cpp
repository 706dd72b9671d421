/*
 * Encodes QImages as JPEG in memory with libjpeg and writes them to files through SafeFile. encode
 * converts to packed 24-bit RGB and calls encodeRgb, which runs the whole libjpeg session and
 * catches its errors with setjmp; write wraps encode and routes its failures through
 * SafeFile::fail so the message names the file.
 */
#include "JpegWriter.h"

#include "platform/GatewrightError.h"
#include "platform/SafeFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

extern "C" {
#include <jpeglib.h>
}

namespace {

// libjpeg's default error handler exits the process; jump back instead.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void onJpegError(j_common_ptr info)
{
    // Valid because base is the struct's first member; records the message and jumps to the setjmp
    // in encodeRgb.
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Kept free of C++ objects with destructors: longjmp must not skip any.
bool encodeRgb(const uchar *pixels, int width, int height, qsizetype stride,
               unsigned char **out, unsigned long *outSize, char *message)
{
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onJpegError;
    // Starts empty so a failure always reports a defined string.
    errors.message[0] = '\0';
    if (setjmp(errors.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // With *out null, libjpeg allocates the output buffer itself and grows it as needed; the
    // caller releases it with free.
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE limits the quantization tables to baseline values.
    jpeg_set_quality(&info, 100, TRUE);
    // Sampling factor 1 for every component keeps full-resolution chroma, so no subsampling.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows lie stride bytes apart, which can exceed width * 3 when Qt pads its lines.
        JSAMPROW row = const_cast<JSAMPROW>(pixels + qsizetype(info.next_scanline) * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

QByteArray JpegWriter::encode(const QImage &picture)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        throw GatewrightError(QCoreApplication::translate("JpegWriter", "The picture is empty."));
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    const bool ok = encodeRgb(rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(),
                              &buffer, &size, message);
    QByteArray bytes;
    if (ok)
        bytes = QByteArray(reinterpret_cast<const char *>(buffer), qsizetype(size));
    // Freed on both paths; free does nothing when libjpeg never allocated the buffer.
    std::free(buffer);
    if (!ok)
        throw GatewrightError(QString::fromLocal8Bit(message));
    return bytes;
}

void JpegWriter::write(const QImage &picture, const QString &fileName)
{
    QByteArray bytes;
    try {
        bytes = encode(picture);
    } catch (const GatewrightError &error) {
        SafeFile::fail(fileName, error.message());
    }
    SafeFile::write(fileName, bytes);
}
