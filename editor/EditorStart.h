#pragma once

#include <QStringList>

class TmainWindow;
class UserDialogs;

// The program's start: folders, fonts, and the windows created once each.
class EditorStart
{
public:
    static const char *const kTitle;

    // Makes sure the Projects folder exists and creates the windows in their
    // order (the main window runs New). Returns the main window, not yet
    // shown, or nullptr after telling the user why the program cannot start.
    static TmainWindow *createWindows(UserDialogs &dialogs);

    // Opens the project named on the command line (the first argument after
    // the program's name; the desktop passes the file a user opened), as
    // the Open command does. Returns whether one was given.
    static bool openGivenProject(TmainWindow &window, const QStringList &arguments);
};
