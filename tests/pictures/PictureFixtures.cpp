/*
 * Writes sample picture files in many formats for the picture import tests, and lists the result
 * each one should give. Simple raster files come from Qt's image writers or from ImageMagick via
 * magickBytes. WMF, EMF and a DNG-style raw are assembled byte by byte, and the AVI comes from
 * FFmpeg's raw-video encoder. writeAll saves every file into a folder and returns a Fixture per
 * file: the name, the expected size, a probe point, the expected colour there and a tolerance.
 * Most fixtures use the two-colour picture, so a probe in the lower half expects kBottom.
 */
#include "PictureFixtures.h"

#include <Magick++.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
}

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <functional>
#include <stdexcept>

namespace PictureFixtures {
namespace {

// Rows below height / 2 get the top colour and the rest the bottom one. For 20 rows that is rows 0
// to 9 top and 10 to 19 bottom; an odd height gives the bottom colour the extra row.
QImage twoColours(QSize size, QColor top, QColor bottom)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(bottom);
    // The fill already painted the bottom colour everywhere, so only the top half is overwritten.
    for (int y = 0; y < size.height() / 2; ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, top);
    return image;
}

QImage colourPicture()
{
    return twoColours(kSize, kTop, kBottom);
}

QImage bilevelPicture()
{
    return twoColours(kSize, Qt::white, Qt::black);
}

// Throws when the file cannot be opened or when fewer bytes than given are written, so a fixture
// is never left half-written without notice.
void save(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

// Encodes the image in memory with Qt's writer for the named format and throws when Qt cannot
// write it.
QByteArray qtBytes(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw std::runtime_error(std::string("Qt cannot write ") + format);
    return bytes;
}

// tune runs on the ImageMagick image before encoding, to set options such as palette type or
// compression.
QByteArray magickBytes(const QImage &picture, const std::string &coder,
                       const std::function<void(Magick::Image &)> &tune = {})
{
    // Converting to RGB888 gives three bytes per pixel in the order ImageMagick's "RGB" map reads
    // them.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray packed;
    // QImage pads each scanline to a multiple of four bytes, so rows are copied without the
    // padding. A 5-pixel row keeps 15 of its 16 bytes.
    for (int y = 0; y < rgb.height(); ++y)
        packed.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);
    // The packed buffer must hold exactly width * height * 3 bytes for this constructor.
    Magick::Image image(size_t(rgb.width()), size_t(rgb.height()), "RGB", Magick::CharPixel, packed.constData());
    if (tune)
        tune(image);
    Magick::Blob blob;
    // The coder name chooses the output format and is written into the blob.
    image.write(&blob, coder);
    return QByteArray(static_cast<const char *>(blob.data()), qsizetype(blob.length()));
}

// put16 and put32 append little-endian values, the byte order that the WMF, EMF and TIFF layouts
// below use.
void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Packs red in the low byte, then green, then blue, with a zero top byte: (255, 0, 0) becomes
// 0x000000FF.
quint32 colorRef(QColor c)
{
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

} // namespace

// Builds a placeable WMF that fills a size-sized rectangle with one solid colour and draws no
// outline.
QByteArray wmf(QSize size, QColor fill)
{
    QByteArray records;
    // A record's size counts 16-bit words: four bytes of size and two of function make 3, plus one
    // word per parameter.
    const auto record = [&](quint16 function, std::initializer_list<quint16> params) {
        put32(records, quint32(3 + params.size()));
        put16(records, function);
        for (quint16 p : params)
            put16(records, p);
    };
    // The 32-bit colour reference is split over two 16-bit parameters below, low word first.
    const quint32 ref = colorRef(fill);
    record(0x020B, {0, 0});                                           // SetWindowOrg
    record(0x020C, {quint16(size.height()), quint16(size.width())}); // SetWindowExt
    record(0x02FC, {0, quint16(ref & 0xFFFF), quint16(ref >> 16), 0}); // CreateBrushIndirect, solid
    record(0x012D, {0});                                              // SelectObject brush
    record(0x02FA, {5, 0, 0, 0, 0});                                  // CreatePenIndirect, null pen
    record(0x012D, {1});                                              // SelectObject pen
    record(0x041B, {quint16(size.height()), quint16(size.width()), 0, 0}); // Rectangle
    record(0x0000, {});                                               // EOF

    // The header is nine words, 18 bytes, which is why the file size below adds 18.
    QByteArray header;
    put16(header, 1);      // in memory
    put16(header, 9);      // header words
    put16(header, 0x0300); // version
    // The total size in words covers the header and the records.
    put32(header, quint32((18 + records.size()) / 2));
    put16(header, 2);      // objects
    // The largest record is the pen with five parameters: 3 + 5 = 8 words.
    put32(header, 8);      // largest record, words
    put16(header, 0);

    // Placeable header: one logical unit per pixel at 96 per inch.
    QByteArray placeable;
    // The placeable header sets the bounds to the picture's size at 96 units per inch, so one unit
    // is one pixel.
    put32(placeable, 0x9AC6CDD7);
    put16(placeable, 0);
    put16(placeable, 0);
    put16(placeable, 0);
    put16(placeable, quint16(size.width()));
    put16(placeable, quint16(size.height()));
    put16(placeable, 96);
    put32(placeable, 0);
    // The checksum XORs the ten 16-bit words written so far, bytes 0 to 19, and is appended as the
    // eleventh.
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
    put16(placeable, checksum);
    // The placeable header comes first, then the standard header, then the records.
    return placeable + header + records;
}

// Builds an EMF that fills a size-sized rectangle with one solid colour and no pen. It has a
// header of fixed size and five records.
QByteArray emf(QSize size, QColor fill)
{
    QByteArray records;
    // CreateBrushIndirect (handle 1, solid), select it and the null pen.
    put32(records, 39); put32(records, 24); put32(records, 1); put32(records, 0);
    put32(records, colorRef(fill)); put32(records, 0);
    put32(records, 37); put32(records, 12); put32(records, 1);
    put32(records, 37); put32(records, 12); put32(records, 0x80000008);
    // Rectangle over the whole picture.
    put32(records, 43); put32(records, 24);
    put32(records, 0); put32(records, 0); put32(records, quint32(size.width())); put32(records, quint32(size.height()));
    // EOF
    put32(records, 14); put32(records, 20); put32(records, 0); put32(records, 16); put32(records, 20);

    // The header's size is fixed at 88 bytes, and the total file size below adds the records to
    // it.
    const int headerBytes = 88;
    QByteArray header;
    put32(header, 1);
    put32(header, headerBytes);
    // The bounds are inclusive, so the far corner is one less than the size.
    put32(header, 0); put32(header, 0); put32(header, quint32(size.width() - 1)); put32(header, quint32(size.height() - 1));
    // Frame in hundredths of a millimetre, at 96 pixels per inch.
    put32(header, 0); put32(header, 0);
    // Integer division truncates: a width of 40 gives 40 * 2540 / 96 = 1058.
    put32(header, quint32(size.width() * 2540 / 96)); put32(header, quint32(size.height() * 2540 / 96));
    put32(header, 0x464D4520);
    put32(header, 0x10000);
    // The total file size in bytes.
    put32(header, quint32(headerBytes + records.size()));
    // Six records: the header, brush creation, two selects, the rectangle and EOF.
    put32(header, 6); // records, header included
    put16(header, 2); // handles
    put16(header, 0);
    put32(header, 0); put32(header, 0); put32(header, 0); // description, palette
    // A reference device of 96 pixels per inch.
    put32(header, 480); put32(header, 480);
    put32(header, 127); put32(header, 127);
    return header + records;
}

// A minimal TIFF-based raw (DNG layout, linear RGB, 16 bits per sample):
// the top half green, the bottom half red.
QByteArray linearRaw(QSize size)
{
    // One IFD entry. The value is written in place when it fits in four bytes and placed after the
    // IFD otherwise.
    struct Entry
    {
        quint16 tag, type;
        quint32 count;
        QByteArray value; // inline when it fits in four bytes
    };
    // Helpers that turn value lists into little-endian bytes for entry values.
    const auto shorts = [](std::initializer_list<quint16> v) { QByteArray b; for (quint16 x : v) put16(b, x); return b; };
    const auto longs = [](std::initializer_list<quint32> v) { QByteArray b; for (quint32 x : v) put32(b, x); return b; };
    // Each rational is two 32-bit values. With diagonal set, only every fourth numerator is kept,
    // so nine values form a 3 x 3 identity with ones at 0, 4 and 8.
    const auto rationals = [](int n, qint32 num, qint32 den, bool diagonal) {
        QByteArray b;
        for (int i = 0; i < n; ++i) {
            put32(b, quint32(diagonal ? (i % 4 == 0 ? num : 0) : num));
            put32(b, quint32(den));
        }
        return b;
    };
    // w and h are unsigned, so h / 2 below splits the rows exactly as in twoColours.
    const quint32 w = quint32(size.width()), h = quint32(size.height());
    QByteArray pixels;
    // Writes three 16-bit samples per pixel, with no row padding, in the same order as the file's
    // sample layout.
    for (quint32 y = 0; y < h; ++y)
        for (quint32 x = 0; x < w; ++x) {
            // Rows in the top half get the large value in the second sample and the bottom half in
            // the first, and the third sample stays low in both.
            const bool top = y < h / 2;
            put16(pixels, top ? 8000 : 40000);
            put16(pixels, top ? 40000 : 8000);
            put16(pixels, 8000);
        }
    // The order matters: the entry at index 8 must be the strip offset, since stripOffsetAt is
    // computed from that position.
    QList<Entry> entries = {
        {254, 4, 1, longs({0})},
        {256, 4, 1, longs({w})},
        {257, 4, 1, longs({h})},
        {258, 3, 3, shorts({16, 16, 16})},
        {259, 3, 1, shorts({1, 0})},
        {262, 3, 1, shorts({34892, 0})},
        {271, 2, 10, QByteArray("Vellumark\0", 10)},
        {272, 2, 5, QByteArray("Test\0", 5)},
        {273, 4, 1, QByteArray()}, // strip offset, filled in below
        {274, 3, 1, shorts({1, 0})},
        {277, 3, 1, shorts({3, 0})},
        {278, 4, 1, longs({h})},
        {279, 4, 1, longs({quint32(pixels.size())})},
        {284, 3, 1, shorts({1, 0})},
        {50706, 1, 4, QByteArray("\1\4\0\0", 4)},
        {50708, 2, 5, QByteArray("Test\0", 5)},
        {50717, 4, 1, longs({65535})},
        {50721, 10, 9, rationals(9, 1, 1, true)},
        {50728, 5, 3, rationals(3, 1, 1, false)},
        {50778, 3, 1, shorts({21, 0})},
    };
    // The IFD follows the 8-byte TIFF header straight away.
    const quint32 ifdOffset = 8;
    // Two bytes of entry count, 12 bytes per entry and four bytes of next-IFD offset: 2 + 12 * 20
    // + 4 = 246 for these 20 entries.
    const quint32 ifdBytes = 2 + 12 * quint32(entries.size()) + 4;
    // Values that do not fit in place start right after the IFD, at 8 + 246 = 254.
    quint32 dataOffset = ifdOffset + ifdBytes;
    QByteArray data;
    QByteArray ifd;
    put16(ifd, quint16(entries.size()));
    // The strip offset's value field, at the IFD start plus the 2-byte count, plus eight 12-byte
    // entries, plus 8 bytes of tag, type and count: 8 + 2 + 96 + 8 = 114.
    const quint32 stripOffsetAt = ifdOffset + 2 + 12 * 8 + 8;
    for (Entry &e : entries) {
        put16(ifd, e.tag);
        put16(ifd, e.type);
        put32(ifd, e.count);
        // The strip offset is not known until the IFD and the data are laid out, so a zero
        // placeholder is written here.
        if (e.tag == 273) {
            put32(ifd, 0);
        } else if (e.value.size() <= 4) {
            QByteArray v = e.value;
            v.resize(4, '\0');
            ifd += v;
        } else {
            // The entry stores where its value will sit, counted from the file start.
            put32(ifd, dataOffset + quint32(data.size()));
            data += e.value;
            // Each value is padded to an even length, so the next value starts on an even offset.
            if (data.size() % 2)
                data += '\0';
        }
    }
    // A next-IFD offset of zero marks this as the only IFD.
    put32(ifd, 0);
    // "II" marks little-endian byte order, and the header ends with the IFD offset, 8.
    QByteArray file("II*\0", 4);
    put32(file, ifdOffset);
    file += ifd + data;
    // The pixels are appended right after the header, IFD and data, so their offset is the current
    // file size.
    const quint32 stripOffset = quint32(file.size());
    // Writes the real strip offset over the placeholder in place.
    qToLittleEndian(stripOffset, file.data() + stripOffsetAt);
    return file + pixels;
}

// Encodes the two-colour picture as a two-frame raw BGR AVI through FFmpeg and returns the file's
// bytes.
QByteArray avi(QSize size)
{
    const QImage picture = twoColours(size, kTop, kBottom);
    // The muxer writes to a real file. A name holding the process id keeps concurrent test
    // processes apart.
    const QString path = QDir::temp().filePath(QStringLiteral("gw-fixture-%1.avi").arg(QCoreApplication::applicationPid()));
    const QByteArray name = QFile::encodeName(path);
    // The output context is created for the AVI muxer, with the file name only as a hint.
    AVFormatContext *format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "avi", name.constData()) < 0)
        throw std::runtime_error("no AVI muxer");
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_RAWVIDEO);
    AVStream *stream = avformat_new_stream(format, nullptr);
    AVCodecContext *encoder = avcodec_alloc_context3(codec);
    encoder->width = size.width();
    encoder->height = size.height();
    // BGR24 stores each pixel as blue, green, red, which is why the loop below writes the channels
    // in that order.
    encoder->pix_fmt = AV_PIX_FMT_BGR24;
    encoder->time_base = AVRational{1, 10};
    if (avcodec_open2(encoder, codec, nullptr) < 0)
        throw std::runtime_error("no raw video encoder");
    // The stream takes its codec parameters from the opened encoder, and both use the 1/10 time
    // base before the header is written.
    avcodec_parameters_from_context(stream->codecpar, encoder);
    stream->time_base = encoder->time_base;
    // The file must be opened and the header written before any packet is written.
    if (avio_open(&format->pb, name.constData(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(format, nullptr) < 0)
        throw std::runtime_error("cannot start the AVI fixture");
    AVFrame *frame = av_frame_alloc();
    frame->width = size.width();
    frame->height = size.height();
    frame->format = AV_PIX_FMT_BGR24;
    // The frame's buffer may pad its rows, so the loop below steps by linesize and not by width *
    // 3.
    av_frame_get_buffer(frame, 0);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Points to pixel (x, y) in the frame's only plane, at row offset y * linesize and
            // three bytes per pixel.
            uint8_t *p = frame->data[0] + y * frame->linesize[0] + x * 3;
            p[0] = uint8_t(c.blue());
            p[1] = uint8_t(c.green());
            p[2] = uint8_t(c.red());
        }
    AVPacket *packet = av_packet_alloc();
    // The same picture is sent twice, at pts 0 and 1. After each send, every ready packet is
    // drained, rescaled to the stream's time base and written.
    for (int i = 0; i < 2; ++i) {
        frame->pts = i;
        avcodec_send_frame(encoder, frame);
        while (avcodec_receive_packet(encoder, packet) == 0) {
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(format, packet);
        }
    }
    // The trailer is written before the file is closed. Then the packet, frame, encoder and
    // context are freed.
    av_write_trailer(format);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&encoder);
    avio_closep(&format->pb);
    avformat_free_context(format);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    // Once its bytes are in memory, the temporary file is deleted.
    file.remove();
    return bytes;
}

// Writes every fixture into folder and returns the list in the order written. Several suffixes
// share the same bytes.
QList<Fixture> writeAll(const QString &folder)
{
    // A function-local static runs InitializeMagick once per process, before any Magick++ use
    // below.
    static const bool initialised = [] { Magick::InitializeMagick(nullptr); return true; }();
    Q_UNUSED(initialised);
    const QDir dir(folder);
    const QImage colour = colourPicture();
    const QImage bilevel = bilevelPicture();
    // (width / 2, 3 * height / 4) is inside the bottom half of kSize, so it expects the bottom
    // colour.
    const QPoint probe(kSize.width() / 2, kSize.height() * 3 / 4);
    QList<Fixture> list;
    // The defaults describe the common case: kBottom at the probe with the picture size kSize. A
    // negative x for the probe point means the default probe.
    const auto add = [&](const QString &name, const QByteArray &bytes, int tolerance, QColor expected = kBottom,
                         QSize size = kSize, QPoint at = QPoint(-1, -1)) {
        save(dir.filePath(name), bytes);
        // Each fixture is saved before its record is listed, so a write failure throws before the
        // list is returned.
        list << Fixture{name, size, at.x() < 0 ? probe : at, expected, tolerance};
    };

    // Qt's readers.
    const QByteArray bmp = qtBytes(colour, "BMP");
    // The .bmp and .dib files hold the same Qt BMP bytes.
    add(QStringLiteral("pic.bmp"), bmp, 0);
    add(QStringLiteral("pic.dib"), bmp, 0);
    // A palette BMP3 with RLE compression, written by ImageMagick.
    add(QStringLiteral("pic.rle"), magickBytes(colour, "BMP3", [](Magick::Image &i) {
            i.type(Magick::PaletteType);
            i.compressType(Magick::RLECompression);
        }), 0);
    add(QStringLiteral("pic.gif"), magickBytes(colour, "GIF"), 0);
    const QByteArray jpeg = qtBytes(colour, "JPEG");
    for (const char *suffix : {"jpg", "jpeg", "jpe"})
        add(QStringLiteral("pic.") + QLatin1String(suffix), jpeg, 16);
    add(QStringLiteral("pic.png"), qtBytes(colour, "PNG"), 0);
    const QByteArray ico = qtBytes(colour, "ICO");
    add(QStringLiteral("pic.ico"), ico, 0);
    QByteArray cur = ico;
    // Only byte 2 of the ICO bytes changes; the rest of the file is left as it was.
    cur[2] = 2; // the same directory as a cursor
    add(QStringLiteral("pic.cur"), cur, 0);
    add(QStringLiteral("pic.pbm"), qtBytes(bilevel, "PBM"), 0, Qt::black);
    // The greyscale picture's bottom becomes the grey level of kBottom, allowing one level of
    // difference.
    add(QStringLiteral("pic.pgm"), qtBytes(colour.convertToFormat(QImage::Format_Grayscale8), "PGM"), 1,
        QColor::fromRgb(qGray(kBottom.rgb()), qGray(kBottom.rgb()), qGray(kBottom.rgb())));
    add(QStringLiteral("pic.ppm"), qtBytes(colour, "PPM"), 0);
    const QByteArray tiff = qtBytes(colour, "TIFF");
    add(QStringLiteral("pic.tif"), tiff, 0);
    add(QStringLiteral("pic.tiff"), tiff, 0);
    const QByteArray tga = magickBytes(colour, "TGA");
    // The same TGA bytes are saved under each of these suffixes.
    for (const char *suffix : {"tga", "targa", "vda", "icb", "vst", "pix"})
        add(QStringLiteral("pic.") + QLatin1String(suffix), tga, 0);
    add(QStringLiteral("pic.wbmp"), qtBytes(bilevel, "WBMP"), 0, Qt::black);

    // ImageMagick.
    add(QStringLiteral("pic.pcx"), magickBytes(colour, "PCX"), 0);
    {
        // Two pages: only the first counts.
        std::vector<Magick::Image> pages;
        // The second page is 12 x 12 and all blue, so any blue at the probe would show that a
        // later page was read.
        const QImage second = twoColours(QSize(12, 12), Qt::blue, Qt::blue).convertToFormat(QImage::Format_RGB888);
        for (const QImage &page : {colour, second}) {
            QByteArray packed;
            for (int y = 0; y < page.height(); ++y)
                packed.append(reinterpret_cast<const char *>(page.constScanLine(y)), page.width() * 3);
            pages.emplace_back(size_t(page.width()), size_t(page.height()), "RGB", Magick::CharPixel, packed.constData());
        }
        // Each page is set to DCX, and writeImages with adjoin joins them into one multi-page
        // blob.
        for (Magick::Image &page : pages)
            page.magick("DCX");
        Magick::Blob blob;
        Magick::writeImages(pages.begin(), pages.end(), &blob, true);
        add(QStringLiteral("pic.dcx"), QByteArray(static_cast<const char *>(blob.data()), qsizetype(blob.length())), 0);
    }
    // The whole picture has one fill colour, so the probe is placed at its centre, (24, 12).
    add(QStringLiteral("pic.wmf"), wmf(QSize(48, 24), kBottom), 12, kBottom, QSize(48, 24), QPoint(24, 12));
    const QByteArray jp2 = magickBytes(colour, "JP2");
    add(QStringLiteral("pic.jp2"), jp2, 16);
    const QByteArray j2k = magickBytes(colour, "J2K");
    for (const char *suffix : {"j2k", "jpc", "j2c"})
        add(QStringLiteral("pic.") + QLatin1String(suffix), j2k, 16);
    // Group 3 fax has no header: its pages are always 1728 pixels wide.
    const QSize faxSize(1728, 20);
    // The top half is white and the bottom black, and 1728 x 20 is the size a reader must report.
    const QByteArray fax = magickBytes(twoColours(faxSize, Qt::white, Qt::black), "FAX");
    for (const char *suffix : {"fax", "g3n", "g3f"})
        add(QStringLiteral("pic.") + QLatin1String(suffix), fax, 0, Qt::black, faxSize, QPoint(800, 15));
    add(QStringLiteral("pic.pxm"), qtBytes(colour, "PPM"), 0);

    // LibRaw, which knows a raw file by its content: one TIFF-based raw under
    // every raw suffix, so each is developed rather than shown as a TIFF.
    // Developing brightens and saturates: the bottom comes out a strong red.
    // (LibRaw takes no raw file under 22 pixels high.)
    const QSize rawSize(32, 24);
    // 32 x 24 is above LibRaw's 22-pixel minimum height. The probe (16, 18) is in the bottom half,
    // rows 12 to 23.
    const QByteArray raw = linearRaw(rawSize);
    // The same raw bytes are saved under every suffix. The wide tolerance of 60 covers the colour
    // processing of development.
    for (const char *suffix : {"crw", "cr2", "nef", "raw", "pef", "raf", "x3f", "bay", "orf", "mrw", "srf"})
        add(QStringLiteral("pic.") + QLatin1String(suffix), raw, 60, QColor(255, 0, 90), rawSize, QPoint(16, 18));

    // FFmpeg.
    add(QStringLiteral("pic.avi"), avi(kSize), 0);

    // libemf2svg.
    add(QStringLiteral("pic.emf"), emf(QSize(40, 24), kBottom), 12, kBottom, QSize(40, 24), QPoint(20, 12));
    // Each fixture's file has been written into folder by the time the list is returned.
    return list;
}

} // namespace PictureFixtures
