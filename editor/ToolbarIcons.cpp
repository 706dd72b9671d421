/*
 * Draws the toolbar pictures with QPainter on a 16-unit square and wraps each one in a QIcon whose
 * engine renders it only when a size is asked for. icon() turns a Kind into a drawing callback and
 * passes it to drawn(), which gives it to a PaintedIconEngine. The engine scales the 16-unit
 * drawing to the requested pixel size and keeps each result keyed by size and mode. Non-Normal
 * modes are derived from the plain picture by the application style.
 */
#include "ToolbarIcons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {

// Shared outline colour for page edges, the upload base line and the plain pages of Copy.
const QColor kInk(60, 60, 60);

// A sheet of paper with a folded top-right corner, in a 16-unit square.
void drawPage(QPainter &p, const QRectF &r)
{
    // The folded corner is 35% of the page width: for NewProject's 10-wide page that is 3.5 units,
    // for GetCode's 13-wide page 4.55.
    const qreal fold = r.width() * 0.35;
    QPainterPath page;
    page.moveTo(r.topLeft());
    // The outline cuts the top-right corner diagonally from (right - fold, top) to (right, top +
    // fold); the two lines below then draw the crease as an L inside that cut.
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// Every case paints in the 16-unit coordinates set up by PaintedIconEngine::pixmap's scale. Within
// a case, shapes drawn later cover earlier ones, so the order of calls decides what lies on top.
void draw(QPainter &p, ToolbarIcons::Kind kind)
{
    switch (kind) {
    case ToolbarIcons::NewProject:
        // The page is drawn first so that the green plus, centred at (12, 12), lies over the
        // page's lower-right corner.
        drawPage(p, QRectF(2.5, 0.5, 10, 14));
        p.setPen(QPen(QColor(40, 150, 40), 2));
        p.drawLine(QPointF(12, 9), QPointF(12, 15));
        p.drawLine(QPointF(9, 12), QPointF(15, 12));
        break;
    case ToolbarIcons::Save:
        p.setPen(QPen(QColor(30, 60, 120), 1));
        p.setBrush(QColor(70, 110, 190));
        // A rounded blue body with a white strip along the top and a grey strip along the bottom,
        // each 7 units wide.
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        break;
    case ToolbarIcons::Preview: {
        QPainterPath play;
        play.moveTo(4, 2);
        play.lineTo(14, 8);
        play.lineTo(4, 14);
        play.closeSubpath();
        p.setPen(QPen(QColor(20, 110, 20), 1));
        p.setBrush(QColor(60, 170, 60));
        p.drawPath(play);
        break;
    }
    case ToolbarIcons::GetCode:
        drawPage(p, QRectF(1.5, 0.5, 13, 15));
        p.setPen(QPen(QColor(40, 90, 170), 1.5));
        // Two open chevrons facing apart, drawn over the page after it is filled.
        p.drawPolyline(QPolygonF({QPointF(6, 6), QPointF(4, 9), QPointF(6, 12)}));
        p.drawPolyline(QPolygonF({QPointF(10, 6), QPointF(12, 9), QPointF(10, 12)}));
        break;
    case ToolbarIcons::Upload: {
        QPainterPath arrow;
        // The arrow head spans x 2 to 14 at y 7, and the shaft spans x 5.5 to 10.5 down to y 12;
        // the base line sits below at y 14.5.
        arrow.moveTo(8, 1);
        arrow.lineTo(14, 7);
        arrow.lineTo(10.5, 7);
        arrow.lineTo(10.5, 12);
        arrow.lineTo(5.5, 12);
        arrow.lineTo(5.5, 7);
        arrow.lineTo(2, 7);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(30, 60, 120), 1));
        p.setBrush(QColor(70, 110, 190));
        p.drawPath(arrow);
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(QPointF(2, 14.5), QPointF(14, 14.5));
        break;
    }
    case ToolbarIcons::Copy:
        // The second page is drawn after the first, so it covers the first page's lower-right
        // part.
        drawPage(p, QRectF(0.5, 0.5, 9, 11));
        drawPage(p, QRectF(5.5, 4.5, 9, 11));
        break;
    case ToolbarIcons::Folder: {
        // An open folder: the back with its tab, the front flap tilted.
        QPainterPath back;
        back.moveTo(1.5, 13.5);
        back.lineTo(1.5, 2.5);
        back.lineTo(6, 2.5);
        back.lineTo(7.5, 4.5);
        back.lineTo(13.5, 4.5);
        back.lineTo(13.5, 7);
        p.setPen(QPen(QColor(150, 110, 30), 1));
        p.setBrush(QColor(225, 185, 80));
        // The back path is left open: the fill closes it implicitly, but no stroke runs from
        // (13.5, 7) back to (1.5, 13.5), and the front flap covers that area.
        p.drawPath(back);
        QPainterPath front;
        front.moveTo(1.5, 13.5);
        front.lineTo(4, 7);
        front.lineTo(15, 7);
        front.lineTo(12.5, 13.5);
        front.closeSubpath();
        p.setBrush(QColor(245, 210, 110));
        p.drawPath(front);
        break;
    }
    }
}

// Draws the picture when a size is first asked for, not when the icon is
// made: the main window's icons are then drawn once, at the size shown.
class PaintedIconEngine : public QIconEngine
{
public:
    // The callback is the only picture source; m_drawn starts empty and fills one entry per size
    // and mode asked for.
    explicit PaintedIconEngine(std::function<void(QPainter &)> draw) : m_draw(std::move(draw)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Renders at device pixels: on a device with ratio 2, a 16x16 rect asks for a 32x32
        // pixmap. Without a device, ratio 1 is used.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        // Marking the pixmap with the same ratio lets drawPixmap fit those 32 device pixels back
        // into the 16-unit logical rect without blurring.
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // Packs width from bit 40 up, height from bit 8 up and mode in the low bits: 24x24 Normal
        // gives (24 << 40) | (24 << 8) | 0. State is not part of the key, so On and Off share one
        // pixmap.
        const quint64 key = quint64(size.width()) << 40 | quint64(size.height()) << 8 | quint64(mode);
        if (const auto found = m_drawn.constFind(key); found != m_drawn.cend())
            return *found;
        QPixmap result(size);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // Maps the 16-unit square onto the pixmap: a 32-pixel size scales by 2. A non-square size
        // stretches the picture unevenly.
        painter.scale(size.width() / 16.0, size.height() / 16.0);
        m_draw(painter);
        // Painting must end before the style reads the pixmap to derive another mode.
        painter.end();
        if (mode != QIcon::Normal) {
            QStyleOption option;
            // Disabled, Active and Selected looks are the style's transformation of the freshly
            // drawn Normal picture.
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        // The cache only grows, gaining one entry per distinct size and mode requested.
        m_drawn.insert(key, result);
        return result;
    }

    // The picture scales to any size, so every requested size is reported as available.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    // The clone copies the callback but starts with an empty cache.
    QIconEngine *clone() const override { return new PaintedIconEngine(m_draw); }

private:
    std::function<void(QPainter &)> m_draw;
    QHash<quint64, QPixmap> m_drawn;
};

} // namespace

QIcon ToolbarIcons::icon(Kind kind)
{
    // The kind is captured by value, so the icon keeps drawing the same picture.
    return drawn([kind](QPainter &painter) { draw(painter, kind); });
}

QIcon ToolbarIcons::drawn(const std::function<void(QPainter &)> &draw)
{
    // QIcon takes ownership of the engine.
    return QIcon(new PaintedIconEngine(draw));
}
