#pragma once

#include "passObjects/MovieGeometry.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class Bmovie;

// The movie's design panel in the design area: draws the movie through
// DesignPainter and lets the author resize it by its edges and corners like a
// window frame, or by the arrow keys while it has the focus. It sits at the
// movie's left/top inside its parent.
class DesignSurface : public QWidget
{
    Q_OBJECT

public:
    enum class Zone { None, TopLeft, TopRight, BottomRight, BottomLeft, Left, Right, Top, Bottom };

    explicit DesignSurface(QWidget *parent = nullptr);

    void setMovie(Bmovie *movie);
    Bmovie *movie() const { return m_movie; }
    bool isDragging() const { return m_dragZone != Zone::None; }

    // The resize zone under a point of the panel; None over the objects,
    // which take the mouse and do nothing with it.
    Zone zoneAt(QPoint pos) const;
    static Qt::CursorShape cursorFor(Zone zone);

    // Moves the right and bottom edges by an arrow key (1 pixel, 10 with
    // Shift); presses in a row are one step to undo, as one drag is.
    bool resizeByKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void followMovie();
    void dragTo(QPoint globalPos);
    void endKeyRun() { ++m_keyRun; }

    Bmovie *m_movie = nullptr;
    Zone m_dragZone = Zone::None;
    QPoint m_dragStart;
    QRect m_startBounds;
    MovieGeometry m_startGeometry;
    quint64 m_keyRun = 0; // arrow presses of one run share this number
};
