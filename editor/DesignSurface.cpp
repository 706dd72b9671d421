#include "DesignSurface.h"

#include "passObjects/Bmovie.h"
#include "passObjects/DesignPainter.h"
#include "passObjects/MovieEdits.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kGrip = 5;
constexpr int kShiftStep = 10;

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Shift alone (pressed on the way to Shift+arrow) and the other modifiers
// are part of the next key, not another key.
bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr;
}

QRect boxRect(const PtextBox &box)
{
    return QRect(box.left, box.top, box.width, box.height);
}

} // namespace

DesignSurface::DesignSurface(QWidget *parent)
    : QWidget(parent)
{
    // Every pixel is painted each time: no erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Reached by Tab and by a click: the arrow keys then resize the movie.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(tr("Arrow keys change the width and height by one pixel, with Shift by ten."));
    hide();
}

void DesignSurface::setMovie(Bmovie *movie)
{
    if (m_movie)
        disconnect(m_movie, nullptr, this, nullptr);
    m_movie = movie;
    m_dragZone = Zone::None;
    endKeyRun();
    if (!m_movie) {
        hide();
        return;
    }
    connect(m_movie, &Bmovie::appearanceChanged, this, [this] { update(); });
    connect(m_movie, &Bmovie::valuesChanged, this, &DesignSurface::followMovie);
    connect(m_movie, &Bmovie::positionChanged, this, &DesignSurface::followMovie);
    connect(m_movie, &QObject::destroyed, this, [this] { setMovie(nullptr); });
    followMovie();
    lower();
    show();
}

void DesignSurface::followMovie()
{
    if (!m_movie)
        return;
    setGeometry(m_movie->left, m_movie->top, qMax(0, m_movie->width), qMax(0, m_movie->height));
    // A screen reader names the movie with its size; it follows every resize.
    const QString name = tr("Movie, %1 by %2 pixels").arg(m_movie->width).arg(m_movie->height);
    if (accessibleName() != name)
        setAccessibleName(name);
    update();
}

DesignSurface::Zone DesignSurface::zoneAt(QPoint pos) const
{
    if (!m_movie)
        return Zone::None;
    const int x = pos.x();
    const int y = pos.y();
    const Pbutton &button = m_movie->submitButton;
    if (boxRect(m_movie->userBox).contains(pos) || boxRect(m_movie->passwordBox).contains(pos)
        || QRect(button.left, button.top, button.image.width(), button.image.height()).contains(pos))
        return Zone::None;
    const int w = m_movie->width;
    const int h = m_movie->height;
    if (x < kGrip && y < kGrip) return Zone::TopLeft;
    if (x > w - kGrip && y < kGrip) return Zone::TopRight;
    if (x > w - kGrip && y > h - kGrip) return Zone::BottomRight;
    if (x < kGrip && y > h - kGrip) return Zone::BottomLeft;
    if (x < kGrip) return Zone::Left;
    if (x > w - kGrip) return Zone::Right;
    if (y < kGrip) return Zone::Top;
    if (y > h - kGrip) return Zone::Bottom;
    return Zone::None;
}

Qt::CursorShape DesignSurface::cursorFor(Zone zone)
{
    switch (zone) {
    case Zone::TopLeft:
    case Zone::BottomRight: return Qt::SizeFDiagCursor;
    case Zone::TopRight:
    case Zone::BottomLeft: return Qt::SizeBDiagCursor;
    case Zone::Left:
    case Zone::Right: return Qt::SizeHorCursor;
    case Zone::Top:
    case Zone::Bottom: return Qt::SizeVerCursor;
    case Zone::None: break;
    }
    return Qt::ArrowCursor;
}

void DesignSurface::paintEvent(QPaintEvent *)
{
    if (!m_movie)
        return;
    QPainter painter(this);
    DesignPainter::paintMovie(painter, *m_movie);
    if (hasFocus())
        DesignPainter::paintFocusMark(painter, rect());
}

bool DesignSurface::event(QEvent *event)
{
    // Any other key, a shortcut such as Ctrl+Z included, ends a run of
    // arrow presses: the next one starts a new step.
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (!isArrow(key) && !isModifier(key))
            endKeyRun();
    }
    return QWidget::event(event);
}

void DesignSurface::keyPressEvent(QKeyEvent *event)
{
    if (!resizeByKey(event->key(), event->modifiers())) {
        if (!isModifier(event->key()))
            endKeyRun();
        QWidget::keyPressEvent(event);
    }
}

void DesignSurface::focusInEvent(QFocusEvent *event)
{
    endKeyRun();
    update();
    QWidget::focusInEvent(event);
}

void DesignSurface::focusOutEvent(QFocusEvent *event)
{
    endKeyRun();
    update();
    QWidget::focusOutEvent(event);
}

bool DesignSurface::resizeByKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!m_movie || !isArrow(key) || (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    if (m_dragZone != Zone::None)
        return true;
    const int step = (modifiers & Qt::ShiftModifier) ? kShiftStep : 1;
    int width = m_movie->width;
    int height = m_movie->height;
    switch (key) {
    case Qt::Key_Left: width -= step; break;
    case Qt::Key_Right: width += step; break;
    case Qt::Key_Up: height -= step; break;
    default: height += step; break;
    }
    // As a drag of the bottom-right corner: at least one pixel each way.
    width = qMax(1, width);
    height = qMax(1, height);
    const MovieGeometry before = MovieGeometry::of(*m_movie);
    m_movie->SetBounds(m_movie->left, m_movie->top, width, height);
    MovieEdits::RecordGeometry(*m_movie, tr("Resize Movie"), before, MovieEdits::KeyResize, m_keyRun);
    return true;
}

void DesignSurface::mousePressEvent(QMouseEvent *event)
{
    endKeyRun();
    if (!m_movie || event->button() != Qt::LeftButton)
        return;
    m_dragZone = zoneAt(event->position().toPoint());
    m_dragStart = event->globalPosition().toPoint();
    m_startBounds = QRect(m_movie->left, m_movie->top, m_movie->width, m_movie->height);
    m_startGeometry = MovieGeometry::of(*m_movie);
}

void DesignSurface::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_movie)
        return;
    if (m_dragZone != Zone::None && (event->buttons() & Qt::LeftButton)) {
        dragTo(event->globalPosition().toPoint());
        return;
    }
    setCursor(cursorFor(zoneAt(event->position().toPoint())));
}

void DesignSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_movie && m_dragZone != Zone::None) {
        dragTo(event->globalPosition().toPoint());
        // The whole drag is one step to undo, not each mouse move.
        m_dragZone = Zone::None;
        MovieEdits::RecordGeometry(*m_movie, tr("Resize Movie"), m_startGeometry);
    }
    m_dragZone = Zone::None;
}

void DesignSurface::dragTo(QPoint globalPos)
{
    const QPoint delta = globalPos - m_dragStart;
    // Edges move as on a window frame: the opposite edges stay put. The
    // movie keeps at least one pixel each way, so a drag past the opposite
    // edge never gives a negative size.
    int left = m_startBounds.left();
    int top = m_startBounds.top();
    const int right = m_startBounds.left() + m_startBounds.width();
    const int bottom = m_startBounds.top() + m_startBounds.height();
    int newRight = right;
    int newBottom = bottom;
    const bool moveLeft = m_dragZone == Zone::Left || m_dragZone == Zone::TopLeft || m_dragZone == Zone::BottomLeft;
    const bool moveRight = m_dragZone == Zone::Right || m_dragZone == Zone::TopRight || m_dragZone == Zone::BottomRight;
    const bool moveTop = m_dragZone == Zone::Top || m_dragZone == Zone::TopLeft || m_dragZone == Zone::TopRight;
    const bool moveBottom = m_dragZone == Zone::Bottom || m_dragZone == Zone::BottomLeft || m_dragZone == Zone::BottomRight;
    if (moveLeft)
        left = qMin(m_startBounds.left() + delta.x(), right - 1);
    if (moveRight)
        newRight = qMax(right + delta.x(), left + 1);
    if (moveTop)
        top = qMin(m_startBounds.top() + delta.y(), bottom - 1);
    if (moveBottom)
        newBottom = qMax(bottom + delta.y(), top + 1);
    // SetBounds rearranges the objects only when the size changed.
    m_movie->SetBounds(left, top, newRight - left, newBottom - top);
}
