#include "ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kInk(60, 60, 60);

// A sheet of paper with a folded top-right corner, in a 16-unit square.
void drawPage(QPainter &p, const QRectF &r)
{
    const qreal fold = r.width() * 0.35;
    QPainterPath page;
    page.moveTo(r.topLeft());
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

void draw(QPainter &p, ToolbarIcons::Kind kind)
{
    switch (kind) {
    case ToolbarIcons::NewProject:
        drawPage(p, QRectF(2.5, 0.5, 10, 14));
        p.setPen(QPen(QColor(40, 150, 40), 2));
        p.drawLine(QPointF(12, 9), QPointF(12, 15));
        p.drawLine(QPointF(9, 12), QPointF(15, 12));
        break;
    case ToolbarIcons::Save:
        p.setPen(QPen(QColor(30, 60, 120), 1));
        p.setBrush(QColor(70, 110, 190));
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
        p.drawPolyline(QPolygonF({QPointF(6, 6), QPointF(4, 9), QPointF(6, 12)}));
        p.drawPolyline(QPolygonF({QPointF(10, 6), QPointF(12, 9), QPointF(10, 12)}));
        break;
    case ToolbarIcons::Upload: {
        QPainterPath arrow;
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

} // namespace

QIcon ToolbarIcons::icon(Kind kind)
{
    return drawn([kind](QPainter &painter) { draw(painter, kind); });
}

QIcon ToolbarIcons::drawn(const std::function<void(QPainter &)> &draw)
{
    QIcon result;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(size / 16.0, size / 16.0);
        draw(painter);
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}
