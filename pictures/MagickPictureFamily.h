#pragma once

#include "PictureFamily.h"

// ImageMagick (Magick++): PCX, DCX (first page), WMF, the JPEG 2000 family,
// fax Group 3, the other Targa and pixmap suffixes, and the common kinds
// whose variants Qt declines.
class MagickPictureFamily : public PictureFamily
{
public:
    MagickPictureFamily();

    QString name() const override;
    bool recognises(const QByteArray &head) const override;
    QStringList suffixes() const override;
    QImage read(const QString &path, const QByteArray &head, const QString &suffix) const override;

    // The ImageMagick coder for a file, from its content or else its
    // suffix; empty when neither says.
    static QByteArray coderFor(const QByteArray &head, const QString &suffix);
};
