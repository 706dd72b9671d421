#pragma once

#include <QString>

// Where the program keeps its own files: appFolder (ends in a separator) and
// projectsFolder below it.
namespace AppPaths {

// The executable's folder when it is writable (a portable copy or the build
// tree); otherwise, and always for an installed program (see dataFolder), a
// per-user data folder, since an installed program's folder is read-only and
// every export writes its pictures into appFolder.
QString appFolder();
QString projectsFolder();

// Tests and tools point the program at another folder.
void setAppFolder(const QString &folder);

// The program's read-only data (the browser player, help, the starter tips
// file and buttons), ending in a separator: share/gatewright beside the bin
// folder of an installed program, else the executable's own folder.
QString dataFolder();
void setDataFolder(const QString &folder);
// Whether the program runs from an install tree (bin/ beside share/gatewright/).
bool isInstalled();

// Gives a per-user appFolder its starter files once: the tips file and the
// "buttons" folder from dataFolder. Later starts change nothing, so a parked
// tips file or removed pictures stay as the user left them. False when a
// file could not be copied.
bool seedAppFolder();

// Finds a program-relative file whose name matches without regard to letter
// case; returns appFolder + name when none exists.
QString appFile(const QString &name);

// Creates projectsFolder when missing (one level). False when it cannot.
bool ensureProjectsFolder();

} // namespace AppPaths
