/*
 * Reads an enhanced metafile into a white-backed RGB image at 96 dpi. read opens the file, refuses
 * files over 64 MiB, checks the header signature and derives the size from the header. It then
 * checks that size against the picture limits and walks the records before handing the bytes to
 * emf2svg; the SVG that comes back is rendered with Qt SVG. Every refusal throws Unreadable with a
 * reason.
 */
#include "EmfPictureFamily.h"

#include "PictureLimits.h"

#include <emf2svg.h>

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr qint64 kMaxFileBytes = qint64(64) * 1024 * 1024;
constexpr int kHeaderBytes = 88;

qint32 int32At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

quint32 uint32At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Walks the records once: each must lie inside the file, be a multiple of
// four bytes long and at least a type and a size; the last is the end
// record. What does not hold is refused before the converter sees it.
bool recordsWellFormed(const QByteArray &file)
{
    qsizetype offset = 0;
    // If the loop runs out of whole records before the end record, the file counts as truncated.
    while (offset + 8 <= file.size()) {
        const quint32 type = uint32At(file, offset);
        const quint32 size = uint32At(file, offset + 4);
        // The size is compared, unsigned and 64-bit, with the bytes left in the file, so offset
        // never passes the end. Rejecting sizes under 8 keeps a zero size from looping forever.
        if (size < 8 || size % 4 != 0 || size > quint64(file.size() - offset))
            return false;
        if (type == 14) // EMR_EOF
            return true;
        offset += size;
    }
    return false;
}

} // namespace

QString EmfPictureFamily::name() const
{
    return QStringLiteral("libemf2svg");
}

bool EmfPictureFamily::recognises(const QByteArray &head) const
{
    // The first record must be type 1 (the header), with the signature at offset 40. Shorter input
    // is refused before anything is read from it.
    return head.size() >= 44 && uint32At(head, 0) == 1 && head.mid(40, 4) == " EMF";
}

QStringList EmfPictureFamily::suffixes() const
{
    return {QStringLiteral("emf")};
}

QSize EmfPictureFamily::sizeOf(const QByteArray &file)
{
    if (file.size() < kHeaderBytes)
        return {};
    // Example: a frame 2540 hundredths of a millimetre wide, one inch, gives 96 pixels.
    const auto pixels = [](qint64 hundredthsOfMm) { return int(std::lround(double(hundredthsOfMm) * 96.0 / 2540.0)); };
    // The frame edges are widened to 64 bits before subtracting, so opposite extremes cannot
    // overflow.
    const qint64 frameWidth = qint64(int32At(file, 32)) - int32At(file, 24);
    const qint64 frameHeight = qint64(int32At(file, 36)) - int32At(file, 28);
    if (frameWidth > 0 && frameHeight > 0 && frameWidth < (qint64(1) << 30) && frameHeight < (qint64(1) << 30))
        return {pixels(frameWidth), pixels(frameHeight)};
    // Bounds are inclusive device pixels, hence the +1: left 0 and right 99 give 100.
    const qint64 boundsWidth = qint64(int32At(file, 16)) - int32At(file, 8) + 1;
    const qint64 boundsHeight = qint64(int32At(file, 20)) - int32At(file, 12) + 1;
    if (boundsWidth > 0 && boundsHeight > 0 && boundsWidth < (qint64(1) << 30) && boundsHeight < (qint64(1) << 30))
        return {int(boundsWidth), int(boundsHeight)};
    return {};
}

QImage EmfPictureFamily::read(const QString &path, const QByteArray &, const QString &) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Unreadable{file.errorString()};
    if (file.size() > kMaxFileBytes)
        throw Unreadable{QCoreApplication::translate("EmfPictureFamily", "the file is too large for a button picture")};
    QByteArray bytes = file.readAll();
    if (!recognises(bytes))
        throw Unreadable{QCoreApplication::translate("EmfPictureFamily", "it is not an enhanced metafile")};
    const QSize size = sizeOf(bytes);
    // An invalid or zero size is refused here; PictureLimits::checkSize then applies the limits
    // the ImageMagick reader also uses.
    if (!size.isValid() || size.isEmpty())
        throw Unreadable{QCoreApplication::translate("EmfPictureFamily", "its header gives no picture size")};
    PictureLimits::checkSize(size);
    if (!recordsWellFormed(bytes))
        throw Unreadable{QCoreApplication::translate("EmfPictureFamily", "it is damaged or truncated")};

    generatorOptions options{};
    options.nameSpace = nullptr;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    options.imgWidth = size.width();
    options.imgHeight = size.height();
    char *svg = nullptr;
    size_t svgLength = 0;
    const int ok = emf2svg(bytes.data(), size_t(bytes.size()), &svg, &svgLength, &options);
    // The SVG buffer is freed with free on every path out, including the throws below.
    const std::unique_ptr<char, void (*)(void *)> owner(svg, std::free);
    if (!ok || !svg || svgLength == 0)
        throw Unreadable{QCoreApplication::translate("EmfPictureFamily", "it is damaged (its records cannot be drawn)")};

    QSvgRenderer renderer(QByteArray(svg, qsizetype(svgLength)));
    if (!renderer.isValid())
        throw Unreadable{QCoreApplication::translate("EmfPictureFamily", "it is damaged (its drawing cannot be rendered)")};
    QImage image(size, QImage::Format_RGB888);
    // The white fill shows wherever the drawing leaves pixels transparent.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}
