#pragma once

#include <QRect>

class Bmovie;

// Where everything of a movie sits: the panel's place and size, the
// orientation and the places of the boxes and the button. An undo of a
// resize or an orientation puts back exactly these, so objects stand where
// they stood even when the orientation did not rearrange them.
struct MovieGeometry
{
    QRect panel;
    bool vertical = true;
    QRect userBox;
    QRect passwordBox;
    QPoint button;

    bool operator==(const MovieGeometry &other) const = default;

    static MovieGeometry of(const Bmovie &movie);
    void applyTo(Bmovie &movie) const;
};
