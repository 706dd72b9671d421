#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paint events a widget receives from the window system, so a
// test sees that a change made the widget repaint on its own (grab() paints
// whatever it is asked and so would prove nothing).
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget)
        : m_widget(widget)
    {
        QCoreApplication::processEvents(); // paints already due are not counted
        widget->installEventFilter(this);
    }

    // Paints received up to now, after the pending repaints are done.
    int paints()
    {
        QCoreApplication::processEvents();
        return m_paints;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }

private:
    QWidget *m_widget;
    int m_paints = 0;
};
