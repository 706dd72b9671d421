#pragma once

#include <QSize>

class QWidget;

// Windows and panels keep the classic sizes of their layout, grown where a
// language's longer texts need more room, so no text is cut.
class FittedSize
{
public:
    // The size the widget's layout needs, at least `classic`: wide enough
    // for every control at its minimum, high enough for word-wrapped texts at
    // that width.
    static QSize of(QWidget *widget, const QSize &classic);
    // Fixes the widget at that size.
    static void fix(QWidget *widget, const QSize &classic);
};
