#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

// Small pictures of every kind the loader reads, written by the encoders
// at hand (Qt, ImageMagick, FFmpeg) or byte by byte where none writes the
// kind (metafiles, camera raw).
namespace PictureFixtures {

// The top half is kTop, the bottom half kBottom: a picture read upside
// down shows.
inline const QColor kTop(30, 160, 60);
inline const QColor kBottom(200, 40, 50);
inline const QSize kSize(30, 20);

struct Fixture
{
    QString file;   // name in the folder, suffix included
    QSize size;     // what the loader must give
    QPoint probe;   // a pixel of the bottom half
    QColor colour;  // its colour
    int tolerance;  // per channel (lossy and bilevel kinds differ)
};

// Writes every fixture into folder; the list says what each must load as.
QList<Fixture> writeAll(const QString &folder);

// Single writers the bad-input tests reuse.
QByteArray wmf(QSize size, QColor fill);
QByteArray emf(QSize size, QColor fill);
QByteArray linearRaw(QSize size);
QByteArray avi(QSize size);

} // namespace PictureFixtures
