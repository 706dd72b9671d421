#pragma once

#include "PictureFamily.h"

// LibRaw: camera raw files, developed at their full size (not the embedded
// preview).
class RawPictureFamily : public PictureFamily
{
public:
    QString name() const override;
    bool recognises(const QByteArray &head) const override;
    QStringList suffixes() const override;
    QImage read(const QString &path, const QByteArray &head, const QString &suffix) const override;
};
