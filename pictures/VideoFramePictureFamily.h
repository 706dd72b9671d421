#pragma once

#include "PictureFamily.h"

// FFmpeg (libavformat, libavcodec, libswscale): the first frame of an AVI
// video.
class VideoFramePictureFamily : public PictureFamily
{
public:
    QString name() const override;
    bool recognises(const QByteArray &head) const override;
    QStringList suffixes() const override;
    QImage read(const QString &path, const QByteArray &head, const QString &suffix) const override;
};
