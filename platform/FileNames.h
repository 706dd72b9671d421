#pragma once

#include <QString>

// Names of files as the program shows and derives them.
class FileNames
{
public:
    // The name without its last extension ("login.swf" -> "login"); a name
    // without a dot stays whole, and a dot in a folder name is no extension.
    static QString withoutExtension(const QString &name);
};
