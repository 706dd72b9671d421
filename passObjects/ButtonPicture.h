#pragma once

#include <QImage>
#include <QString>

class Bmovie;

// The submit button's picture as an edit changes it: the image, the file it
// came from and the transparent point (the size follows the image).
struct ButtonPicture
{
    QImage image;
    QString imagePath;
    int transparentX = -1;
    int transparentY = -1;

    bool operator==(const ButtonPicture &other) const = default;

    static ButtonPicture of(const Bmovie &movie);
    void applyTo(Bmovie &movie) const;
};
