#pragma once

#include "PictureFamily.h"

// Qt's own readers and Debian's Qt image-format plugins: BMP (also .dib and
// .rle), GIF, JPEG, PNG, ICO, CUR, PBM/PGM/PPM, TIFF, TGA, WBMP.
class QtPictureFamily : public PictureFamily
{
public:
    QString name() const override;
    bool recognises(const QByteArray &head) const override;
    QStringList suffixes() const override;
    QImage read(const QString &path, const QByteArray &head, const QString &suffix) const override;

    // Qt's format name for a file's first bytes, or empty.
    static QByteArray formatOfContent(const QByteArray &head);
};
