#pragma once

#include <QString>

// Names of files as the program shows and derives them.
class FileNames
{
public:
    // The name without its last extension ("login.swf" -> "login"); a name
    // without a dot stays whole, and a dot in a folder name is no extension.
    static QString withoutExtension(const QString &name);

    // Why name cannot be a file name the program writes beside others (a
    // folder part, "." or "..", a control character), or empty when it can.
    // Names of written files come from project files that travel, and end up
    // in paths and in commands sent to servers.
    static QString refusalOfPlainName(const QString &name);
    // Why a folder's path cannot be used (control characters), or empty.
    static QString refusalOfFolder(const QString &folder);
};
