#include "DesignPainter.h"

#include "Bmovie.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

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
    if (field.width() > 0 && field.height() > 0) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(field.adjusted(0, 0, -1, -1));
    }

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
