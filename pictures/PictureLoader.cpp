#include "PictureLoader.h"

#include "PictureFamily.h"
#include "PictureLimits.h"
#include "PictureModule.h"
#include "QtPictureFamily.h"
#include "platform/GatewrightError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// The open dialog's entries, in the order the dialog shows them. Only the
// suffixes some family reads are offered.
struct DialogEntry
{
    const char *name;
    const char *suffixes;
};

constexpr DialogEntry kDialogEntries[] = {
    {QT_TRANSLATE_NOOP("PictureLoader", "TIFF Bitmap"), "tif tiff fax g3n g3f"},
    {QT_TRANSLATE_NOOP("PictureLoader", "CompuServe Bitmap"), "gif"},
    {QT_TRANSLATE_NOOP("PictureLoader", "JPEG Bitmap"), "jpg jpeg jpe"},
    {QT_TRANSLATE_NOOP("PictureLoader", "PaintBrush"), "pcx"},
    {QT_TRANSLATE_NOOP("PictureLoader", "Windows Bitmap"), "bmp dib rle"},
    {QT_TRANSLATE_NOOP("PictureLoader", "Windows Icon"), "ico"},
    {QT_TRANSLATE_NOOP("PictureLoader", "Windows Cursor"), "cur"},
    {QT_TRANSLATE_NOOP("PictureLoader", "Portable Network Graphics"), "png"},
    {QT_TRANSLATE_NOOP("PictureLoader", "Windows Metafile"), "wmf"},
    {QT_TRANSLATE_NOOP("PictureLoader", "Enhanced Windows Metafile"), "emf"},
    {QT_TRANSLATE_NOOP("PictureLoader", "Targa Bitmap"), "tga targa vda icb vst pix"},
    {QT_TRANSLATE_NOOP("PictureLoader", "Portable Pixmap, GreyMap, BitMap"), "pxm ppm pgm pbm"},
    {QT_TRANSLATE_NOOP("PictureLoader", "Wireless Bitmap"), "wbmp"},
    {QT_TRANSLATE_NOOP("PictureLoader", "JPEG 2000"), "jp2 j2k jpc j2c"},
    {QT_TRANSLATE_NOOP("PictureLoader", "Multipage PCX Bitmap"), "dcx"},
    {QT_TRANSLATE_NOOP("PictureLoader", "Camera RAW"), "crw cr2 nef raw pef raf x3f bay orf mrw srf"},
    {QT_TRANSLATE_NOOP("PictureLoader", "Video for Windows"), "avi"},
};

constexpr qint64 kHeadBytes = 256;

const QtPictureFamily &qtFamily()
{
    static const QtPictureFamily family;
    return family;
}

QList<const PictureFamily *> allFamilies()
{
    QList<const PictureFamily *> list{&qtFamily()};
    list += PictureModule::families();
    return list;
}

// Families that recognise the content and claim the suffix decide alone: a
// camera raw file is TIFF inside, yet its suffix says it is to be developed,
// and a raw kind LibRaw does not know is no TIFF to show the preview of.
// Otherwise the content decides, and the suffix where the content says
// nothing (TGA, WBMP, fax).
QList<const PictureFamily *> candidates(const QList<const PictureFamily *> &families, const QByteArray &head,
                                        const QString &suffix)
{
    QList<const PictureFamily *> both, content, bySuffix;
    for (const PictureFamily *family : families) {
        const bool knowsContent = family->recognises(head);
        const bool knowsSuffix = family->suffixes().contains(suffix);
        if (knowsContent && knowsSuffix)
            both << family;
        else if (knowsContent)
            content << family;
        else if (knowsSuffix)
            bySuffix << family;
    }
    if (!both.isEmpty())
        return both;
    return content + bySuffix;
}

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw GatewrightError(QCoreApplication::translate("PictureLoader", "Cannot read the picture \"%1\": %2.")
                              .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

QImage PictureLoader::load(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        fail(path, QCoreApplication::translate("PictureLoader", "the file does not exist"));
    // Only regular files: a device or pipe could block the program.
    if (!info.isFile())
        fail(path, QCoreApplication::translate("PictureLoader", "it is not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    const QByteArray head = file.read(kHeadBytes);
    file.close();
    if (head.isEmpty())
        fail(path, QCoreApplication::translate("PictureLoader", "the file is empty"));
    const QString suffix = info.suffix().toLower();

    // The common kinds never need the codecs module.
    const PictureFamily &qt = qtFamily();
    QList<const PictureFamily *> tried;
    QString firstReason;
    const auto attempt = [&](const PictureFamily *family, QImage *image) {
        tried << family;
        try {
            *image = family->read(path, head, suffix);
            if (image->isNull())
                throw PictureFamily::Unreadable{QCoreApplication::translate("PictureLoader", "it holds no picture")};
            PictureLimits::checkSize(image->size());
            return true;
        } catch (const PictureFamily::Unreadable &e) {
            if (firstReason.isEmpty())
                firstReason = e.reason;
            return false;
        }
    };
    QImage image;
    if (qt.recognises(head) && qt.suffixes().contains(suffix) && attempt(&qt, &image))
        return image;

    const QList<const PictureFamily *> families = allFamilies();
    // Without the codecs module a kind only it reads is refused before Qt
    // could show, say, the TIFF preview inside a camera raw file.
    const bool moduleMissing = !PictureModule::loadError().isEmpty();
    if (moduleMissing && PictureModule::suffixes().contains(suffix) && !qt.suffixes().contains(suffix))
        fail(path, QCoreApplication::translate("PictureLoader", "pictures of this kind are read by the package %1, "
                                  "which is not installed")
                       .arg(PictureModule::packageName()));
    const QList<const PictureFamily *> order = candidates(families, head, suffix);
    for (const PictureFamily *family : order) {
        if (!tried.contains(family) && attempt(family, &image))
            return image;
    }
    if (!firstReason.isEmpty())
        fail(path, firstReason);
    if (moduleMissing && !qt.suffixes().contains(suffix))
        fail(path, QCoreApplication::translate("PictureLoader", "it is not a picture of a kind this program reads without "
                                  "the package %1")
                       .arg(PictureModule::packageName()));
    fail(path, QCoreApplication::translate("PictureLoader", "it is not a picture of a kind this program reads"));
}

QStringList PictureLoader::suffixes()
{
    // The module's kinds are offered even when it is missing: choosing one
    // then says which package reads it.
    QStringList all = qtFamily().suffixes();
    for (const QString &suffix : PictureModule::suffixes())
        if (!all.contains(suffix))
            all << suffix;
    return all;
}

QString PictureLoader::dialogFilter()
{
    const QStringList readable = suffixes();
    QStringList allPatterns;
    QStringList entries;
    for (const DialogEntry &entry : kDialogEntries) {
        QStringList patterns;
        for (const QString &suffix : QString::fromLatin1(entry.suffixes).split(QLatin1Char(' ')))
            if (readable.contains(suffix))
                patterns << QStringLiteral("*.") + suffix;
        if (patterns.isEmpty())
            continue;
        allPatterns += patterns;
        entries << QCoreApplication::translate("PictureLoader", entry.name) << patterns.join(QLatin1Char(';'));
    }
    return (QStringList{QCoreApplication::translate("PictureLoader", "All graphics"), allPatterns.join(QLatin1Char(';'))} + entries)
        .join(QLatin1Char('|'));
}
