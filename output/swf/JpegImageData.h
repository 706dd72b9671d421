#pragma once

#include <QByteArray>
#include <QString>

// The JPEG pictures of a movie: read from the files the export writes, and
// for a picture with a mask re-encoded with its colours premultiplied by
// the mask, as the player blends them.
class JpegImageData
{
public:
    // The file's bytes, checked to be a JPEG picture of width x height.
    // Throws GatewrightError("Cannot read file \"<name>\". <reason>").
    static QByteArray readFile(const QString &fileName, int width, int height);

    // Decodes jpeg, multiplies each pixel's colour by its mask byte (0
    // transparent ... 255 opaque; rows from the top-left) and encodes it again
    // as baseline JPEG, quality 100, no chroma subsampling. fileName only
    // names the picture in the error.
    static QByteArray premultiplied(const QByteArray &jpeg, const QByteArray &mask, const QString &fileName);

    // zlib stream of the mask bytes, for the alpha block of the movie.
    static QByteArray compressedMask(const QByteArray &mask);
};
