#include "DesignPainter.h"

#include "Bmovie.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace {

// Device pixels per movie pixel of what the painter draws on (1.5 on a
// screen scaled by 150 %).
qreal deviceRatio(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}

// A frame whose four sides are the same whole number of device pixels
// wide, along the inside of rect: lines of 1 movie pixel at a fractional
// scale would otherwise come out 1 or 2 pixels wide by position.
void paintFrame(QPainter &painter, const QRect &rect, const QColor &colour)
{
    const qreal ratio = deviceRatio(painter);
    // Snap in device pixels, then paint the snapped sides back in the
    // painter's own units: whatever the painter's transform holds (the
    // box's place, the scale, the widget's place in its window), each side
    // covers whole device pixels.
    const QTransform to = painter.deviceTransform();
    const QTransform back = to.inverted();
    const QRectF device = to.mapRect(QRectF(rect));
    const qreal left = std::round(device.left());
    const qreal top = std::round(device.top());
    const qreal w = std::round(device.right()) - left;
    const qreal h = std::round(device.bottom()) - top;
    const qreal across = qMin(qMax<qreal>(1.0, std::floor(ratio)), w);
    const qreal down = qMin(qMax<qreal>(1.0, std::floor(ratio)), h);
    auto fill = [&](qreal x, qreal y, qreal fw, qreal fh) {
        painter.fillRect(back.mapRect(QRectF(x, y, fw, fh)), colour);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    fill(left, top, w, down);
    fill(left, top + h - down, w, down);
    fill(left, top, across, h);
    fill(left + w - across, top, across, h);
    painter.restore();
}

} // namespace

QFont DesignPainter::pixelFont(const CaptionFont &captionFont)
{
    QFont font = captionFont.toQFont();
    const int points = captionFont.size > 0 ? captionFont.size : 1;
    font.setPixelSize(qMax(1, int(std::lround(points * 96.0 / 72.0))));
    return font;
}

void DesignPainter::paintMovie(QPainter &painter, const Bmovie &movie)
{
    painter.save();
    const QRect panel(0, 0, movie.width, movie.height);
    painter.setClipRect(panel);
    painter.fillRect(panel, MovieColor::toQColor(movie.backColor));
    for (const PtextBox *box : {&movie.userBox, &movie.passwordBox}) {
        painter.save();
        painter.translate(box->left, box->top);
        painter.setClipRect(QRect(0, 0, box->width, box->height), Qt::IntersectClip);
        paintTextBox(painter, *box);
        painter.restore();
    }
    const Pbutton &button = movie.submitButton;
    painter.save();
    painter.translate(button.left, button.top);
    painter.setClipRect(QRect(0, 0, button.image.width(), button.image.height()), Qt::IntersectClip);
    paintButton(painter, button, movie);
    painter.restore();
    painter.restore();
}

void DesignPainter::paintTextBox(QPainter &painter, const PtextBox &box)
{
    const QColor back = MovieColor::toQColor(box.backColor);
    const int w = box.width;
    const int h = box.height;
    const int half = h / 2;
    painter.fillRect(QRect(0, 0, w, h), back);

    // The white input field with a 1-pixel black frame on its own edge.
    const QRect field(0, half, w, h - half);
    painter.fillRect(field, Qt::white);
    if (field.width() > 0 && field.height() > 0)
        paintFrame(painter, field, Qt::black);

    // The caption on a ground of backColor, also where it runs over the field.
    const QFont font = pixelFont(box.captionFont);
    const QFontMetrics metrics(font);
    const QRect textRect(0, 3, metrics.horizontalAdvance(box.caption), metrics.height());
    if (!box.caption.isEmpty()) {
        painter.fillRect(textRect, back);
        painter.setFont(font);
        painter.setPen(MovieColor::toQColor(box.captionColor));
        painter.drawText(QPoint(0, 3 + metrics.ascent()), box.caption);
    }
}

void DesignPainter::paintButton(QPainter &painter, const Pbutton &button, const Bmovie &movie)
{
    const QImage &image = button.image;
    painter.fillRect(QRect(0, 0, image.width(), image.height()), MovieColor::toQColor(movie.backColor));
    if (image.isNull())
        return;
    // Scaled smoothly where the screen has more pixels than the movie.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!button.isBuiltinImage()) {
        // A picture the author chose is shown as it is; its transparent
        // colour only takes effect in the movie.
        painter.drawImage(0, 0, image);
        return;
    }
    // The built-in picture leaves out the colour of its bottom-left pixel
    // (its white ground), so the movie's colour shows through there.
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == key)
                line[x] = 0;
        }
    }
    painter.drawImage(0, 0, keyed);
}

void DesignPainter::paintFocusMark(QPainter &painter, const QRect &rect)
{
    if (rect.width() < 3 || rect.height() < 3)
        return;
    painter.save();
    const qreal ratio = deviceRatio(painter);
    // One device pixel wide whatever the scale, half a pixel in so it is whole.
    const qreal inset = 0.5 / ratio;
    const QRectF edge = QRectF(rect).adjusted(inset, inset, -inset, -inset);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 0));
    painter.drawRect(edge);
    QPen dashes(Qt::black, 0, Qt::CustomDashLine);
    dashes.setDashPattern({3, 3});
    painter.setPen(dashes);
    painter.drawRect(edge);
    painter.restore();
}
