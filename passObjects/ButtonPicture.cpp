/*
 * Captures and restores the submit button's picture, its path and its transparent point, so an
 * edit can swap them. applyTo also sizes the button to the image and asks for a redraw.
 */
#include "ButtonPicture.h"

#include "Bmovie.h"

ButtonPicture ButtonPicture::of(const Bmovie &movie)
{
    const Pbutton &button = movie.submitButton;
    return {button.image, button.imagePath, button.transparentX, button.transparentY};
}

void ButtonPicture::applyTo(Bmovie &movie) const
{
    Pbutton &button = movie.submitButton;
    button.image = image; // shared, not copied
    button.imagePath = imagePath;
    button.width = image.width();
    button.height = image.height();
    button.SetTransparentPoint(transparentX, transparentY);
    movie.NotifyAppearance();
}
