#pragma once

#include <QString>

class QImage;

// Writes the pictures the movie library reads back: baseline JPEG, quality
// 100, no chroma subsampling (so small button pictures keep crisp edges).
class JpegWriter
{
public:
    // Replaces fileName atomically: a failure leaves any earlier file intact.
    // Throws GatewrightError "Cannot create file "<fileName>". <reason>".
    static void write(const QImage &picture, const QString &fileName);

    // The encoded bytes alone (24-bit RGB). Throws GatewrightError when the
    // encoder fails.
    static QByteArray encode(const QImage &picture);
};
