/*
 * Draws the two built-in 90 x 20 button pictures with QPainter, each once, and keeps them in
 * function statics. The pill's two corner pixels are rewritten white after drawing, because
 * antialiasing may have tinted them.
 */
#include "BuiltinPictures.h"

#include "CaptionFont.h"
#include "platform/DesignFonts.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QFont labelFont()
{
    // The substitutes are installed before the family is looked up.
    DesignFonts::installSubstitutes();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QImage draw(bool pill, const QString &label)
{
    QImage image(90, 20, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (pill) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath path;
        // The half-pixel offsets put the 1-pixel outline on whole pixels. A radius of 8.5 is half
        // the height of 17, which makes fully round ends.
        path.addRoundedRect(QRectF(2.5, 1.5, 85, 17), 8.5, 8.5);
        painter.fillPath(path, QColor(222, 222, 222));
        painter.setPen(QPen(QColor(128, 128, 128), 1));
        painter.drawPath(path);
    } else {
        painter.fillRect(QRect(0, 0, 90, 20), QColor(212, 212, 212));
        painter.setPen(QColor(96, 96, 96));
        // The outer, darker line lies on the edge pixels, and the lighter one lies just inside it.
        painter.drawRect(QRect(0, 0, 89, 19));
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(QRect(1, 1, 87, 17));
    }
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(labelFont());
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, 90, 20), Qt::AlignCenter, label);
    painter.end();
    if (pill) {
        // The corners must stay exactly white (the transparent key at (1, 1)
        // and the surface's left-out colour at the bottom-left).
        image.setPixelColor(1, 1, Qt::white);
        image.setPixelColor(0, 19, Qt::white);
    }
    return image;
}

} // namespace

namespace BuiltinPictures {

QImage submitPicture()
{
    // Drawn on the first call and reused afterwards; the returned QImage shares its data with the
    // stored one.
    static const QImage picture = draw(true, QStringLiteral("Submit"));
    return picture;
}

QImage backPicture()
{
    static const QImage picture = draw(false, QStringLiteral("Back"));
    return picture;
}

} // namespace BuiltinPictures
