#pragma once

#include <QIcon>

#include <functional>

class QPainter;

// The toolbar's pictures, drawn in code: the same look on every desktop, and
// no icon-theme lookup at start (scanning the theme folders costs more than
// creating the rest of the main window).
class ToolbarIcons
{
public:
    enum Kind { NewProject, Save, Preview, GetCode, Upload, Copy, Folder };

    static QIcon icon(Kind kind);

    // Any picture drawn in code the same way: `draw` paints on a 16-unit
    // square, rendered at whatever size is shown so it stays sharp when scaled.
    static QIcon drawn(const std::function<void(QPainter &)> &draw);
};
