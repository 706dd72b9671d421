#pragma once

#include <QImage>
#include <QString>

// Reads a button picture of any kind the program offers. The common kinds
// are decoded by Qt; ImageMagick, LibRaw, FFmpeg and libemf2svg sit in a
// module beside the program that is loaded on first need, so the editor
// starts without them.
class PictureLoader
{
public:
    // The picture in the file, or a GatewrightError whose text names the
    // file and the reason.
    static QImage load(const QString &path);

    // The open dialog's filter in "Name|patterns|Name|patterns" form:
    // "All graphics" first, then one entry per kind the loader reads.
    static QString dialogFilter();

    // Every suffix (lower case, no dot) some family reads, the codecs
    // module's too whether or not it is installed.
    static QStringList suffixes();
};
