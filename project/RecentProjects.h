#pragma once

#include <QString>
#include <QStringList>

// The recently used project files: at most 6 full paths, newest first, kept
// in the per-user settings store and handed to the desktop's recent list.
class RecentProjects
{
public:
    static constexpr int kMaximum = 6;

    static QStringList list();
    static void add(const QString &path);
};
