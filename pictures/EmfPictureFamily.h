#pragma once

#include "PictureFamily.h"

// Enhanced metafiles: libemf2svg turns the records into SVG, Qt SVG draws it
// at the picture's own size at 96 dpi on white.
class EmfPictureFamily : public PictureFamily
{
public:
    QString name() const override;
    bool recognises(const QByteArray &head) const override;
    QStringList suffixes() const override;
    QImage read(const QString &path, const QByteArray &head, const QString &suffix) const override;

    // The picture's size at 96 dpi from the header's frame (hundredths of a
    // millimetre), or else its bounds; invalid when the header gives neither.
    static QSize sizeOf(const QByteArray &file);
};
