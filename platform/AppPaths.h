#pragma once

#include <QString>

// Where the program keeps its own files: appFolder (ends in a separator) and
// projectsFolder below it.
namespace AppPaths {

// The executable's folder when it is writable (a portable copy or the build
// tree); otherwise a per-user data folder, since an installed program's folder
// is read-only and every export writes its pictures into appFolder.
QString appFolder();
QString projectsFolder();

// Tests and tools point the program at another folder.
void setAppFolder(const QString &folder);

// Finds a program-relative file whose name matches without regard to letter
// case; returns appFolder + name when none exists.
QString appFile(const QString &name);

// Creates projectsFolder when missing (one level). False when it cannot.
bool ensureProjectsFolder();

} // namespace AppPaths
