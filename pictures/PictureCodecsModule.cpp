// Entry point of the codecs module: the families whose libraries are too
// heavy to load at every start.
#include "EmfPictureFamily.h"
#include "MagickPictureFamily.h"
#include "RawPictureFamily.h"
#include "VideoFramePictureFamily.h"

#include <QList>

extern "C" Q_DECL_EXPORT const QList<const PictureFamily *> *gwPictureFamilies()
{
    static const MagickPictureFamily magick;
    static const RawPictureFamily raw;
    static const VideoFramePictureFamily video;
    static const EmfPictureFamily emf;
    static const QList<const PictureFamily *> families{&magick, &raw, &video, &emf};
    return &families;
}
