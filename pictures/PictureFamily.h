#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// One kind of picture decoder (Qt's readers, ImageMagick, LibRaw, ...). The
// loader picks a family by the file's first bytes first and its suffix second.
class PictureFamily
{
public:
    // Thrown by read(): why the picture could not be read, in words for the
    // author ("the file is damaged"), without the file name.
    struct Unreadable
    {
        QString reason;
    };

    virtual ~PictureFamily() = default;

    // Short name for messages and benchmarks ("Qt", "ImageMagick", ...).
    virtual QString name() const = 0;
    // Whether the first bytes of a file are of a kind this family decodes.
    virtual bool recognises(const QByteArray &head) const = 0;
    // Lower-case file suffixes, without the dot, this family reads.
    virtual QStringList suffixes() const = 0;
    // The picture in the file; throws Unreadable. head is the file's first
    // bytes, suffix its lower-case suffix.
    virtual QImage read(const QString &path, const QByteArray &head, const QString &suffix) const = 0;
};
