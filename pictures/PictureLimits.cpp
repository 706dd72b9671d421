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
