#pragma once

#include <QIcon>

// The toolbar's pictures, drawn in code: the same look on every desktop, and
// no icon-theme lookup at start (scanning the theme folders costs more than
// creating the rest of the main window).
class ToolbarIcons
{
public:
    enum Kind { NewProject, Save, Preview, GetCode, Upload, Copy };

    static QIcon icon(Kind kind);
};
