#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Writing a file whole or not at all, reading only what is a file, and the
// messages for a file that cannot be written or read.
class SafeFile
{
public:
    // Opens file (named, not open) for reading when it is a regular file.
    // Anything else is refused before a byte is read: a pipe would block
    // for ever and a device such as /dev/zero would never end. Throws
    // GatewrightError ("Cannot open file "<path>". <reason>"). The file is
    // opened from a descriptor: its fileName() is empty from then on.
    static void openForReading(QFile &file);

    // Writes beside the target and renames over it at the end, so a failure
    // leaves any earlier file as it was. Anything but a regular file at the
    // path (a folder, pipe or device) is refused. Throws GatewrightError
    // ("Cannot create file "<path>". <system's reason>").
    static void write(const QString &path, const QByteArray &bytes);

    // The error write throws, for failures found before writing begins.
    [[noreturn]] static void fail(const QString &path, const QString &reason);
};
