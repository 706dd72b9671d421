#include "PictureLimits.h"

#include "PictureFamily.h"

#include <QCoreApplication>
#include <QLocale>

bool PictureLimits::fits(const QSize &size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide && size.height() <= kMaxSide
        && qint64(size.width()) * size.height() <= kMaxPixels;
}

void PictureLimits::checkSize(const QSize &size)
{
    if (fits(size))
        return;
    if (size.width() <= 0 || size.height() <= 0)
        throw PictureFamily::Unreadable{QCoreApplication::translate("PictureLimits", "it holds no pixels")};
    throw PictureFamily::Unreadable{
        QCoreApplication::translate("PictureLimits", "the picture is %1 x %2 pixels, too large for a Flash movie (at most %3 pixels wide "
                       "and high and %4 pixels in all)")
            .arg(size.width())
            .arg(size.height())
            .arg(kMaxSide)
            .arg(QLocale::c().toString(kMaxPixels))};
}

void PictureLimits::copyRow(QImage &image, int y, const void *row, qsizetype bytes)
{
    // The compiler cannot see the length of an image's row, so it cannot
    // fortify a plain memcpy into one; glibc's checked copy, told the length,
    // ends the program on an overflow as a fortified call would.
    if (y < 0 || y >= image.height())
        qFatal("PictureLimits::copyRow: row %d outside a picture of %d rows", y, image.height());
    __builtin___memcpy_chk(image.scanLine(y), row, size_t(bytes), size_t(image.bytesPerLine()));
}
