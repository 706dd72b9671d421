#pragma once

#include "passObjects/MovieGeometry.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class Bmovie;

// The movie's design panel in the design area: draws the movie through
// DesignPainter and lets the author resize it by its edges and corners like a
// window frame. It sits at the movie's left/top inside its parent.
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

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void followMovie();
    void dragTo(QPoint globalPos);

    Bmovie *m_movie = nullptr;
    Zone m_dragZone = Zone::None;
    QPoint m_dragStart;
    QRect m_startBounds;
    MovieGeometry m_startGeometry;
};
