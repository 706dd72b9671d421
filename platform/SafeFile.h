#pragma once

#include <QByteArray>
#include <QString>

// Writing a file whole or not at all, and the one message for a file that
// cannot be written.
class SafeFile
{
public:
    // Writes beside the target and renames over it at the end, so a failure
    // leaves any earlier file as it was. Anything but a regular file at the
    // path (a folder, pipe or device) is refused. Throws GatewrightError
    // ("Cannot create file "<path>". <system's reason>").
    static void write(const QString &path, const QByteArray &bytes);

    // The error write throws, for failures found before writing begins.
    [[noreturn]] static void fail(const QString &path, const QString &reason);
};
