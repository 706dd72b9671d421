/*
 * Copies a movie's panel rectangle, orientation, both text box bounds and the button's place into
 * a value and back. of takes the snapshot; applyTo writes every field back and then notifies
 * observers once.
 */
#include "MovieGeometry.h"

#include "Bmovie.h"

namespace {

QRect boxBounds(const PtextBox &box)
{
    return QRect(box.left, box.top, box.width, box.height);
}

void setBoxBounds(PtextBox &box, const QRect &bounds)
{
    box.SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
}

} // namespace

MovieGeometry MovieGeometry::of(const Bmovie &movie)
{
    MovieGeometry geometry;
    geometry.panel = QRect(movie.left, movie.top, movie.width, movie.height);
    geometry.vertical = movie.vertical;
    geometry.userBox = boxBounds(movie.userBox);
    geometry.passwordBox = boxBounds(movie.passwordBox);
    geometry.button = QPoint(movie.submitButton.left, movie.submitButton.top);
    return geometry;
}

void MovieGeometry::applyTo(Bmovie &movie) const
{
    movie.left = panel.x();
    movie.top = panel.y();
    movie.width = panel.width();
    movie.height = panel.height();
    movie.vertical = vertical;
    setBoxBounds(movie.userBox, userBox);
    setBoxBounds(movie.passwordBox, passwordBox);
    // Only the button's place is restored; its width and height stay as its picture set them.
    movie.submitButton.left = button.x();
    movie.submitButton.top = button.y();
    movie.NotifyValuesChanged();
}
