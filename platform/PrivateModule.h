#pragma once

#include <QFunctionPointer>
#include <QString>

// A module of the program's own: a MODULE library that holds code too heavy
// to load at every start (decoders, the network stack). It lies beside the
// programs in the build tree and in the library folder's gatewright folder
// once installed (<prefix>/lib/gatewright, /usr/lib/<multiarch>/gatewright).
// A module is opened on the first request and never unloaded, since objects
// made by its code may live until the process ends.
class PrivateModule
{
public:
    // The entry point `symbol` of the module `baseName` (the library's name
    // without "lib" and suffix), loading the module on the first request.
    // Null when the module is missing or lacks the symbol; *error then says
    // why.
    static QFunctionPointer resolve(const char *baseName, const char *symbol, QString *error);

    // Whether the module has been loaded by this process.
    static bool isLoaded(const char *baseName);
};
