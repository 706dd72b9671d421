#pragma once

#include <QImage>
#include <QSize>

// The largest picture a button can take: the Flash Player shows no bitmap
// wider or higher than 8191 pixels or of more than 16,777,215 pixels.
namespace PictureLimits {

constexpr int kMaxSide = 8191;
constexpr qint64 kMaxPixels = 16777215;
// Files beyond this are refused before any decoder sees them.
constexpr qint64 kMaxFileBytes = qint64(512) * 1024 * 1024;

bool fits(const QSize &size);
// Throws PictureFamily::Unreadable when the size does not fit.
void checkSize(const QSize &size);
// Copies one decoded row into row y of the image; a row longer than the
// image's (or a row the image does not have) stops the program instead of
// writing past the image.
void copyRow(QImage &image, int y, const void *row, qsizetype bytes);

} // namespace PictureLimits
