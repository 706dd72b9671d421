#pragma once

#include <QImage>

// The pictures drawn in code: the default submit button and the back button
// of the failure frame, both 90 x 20 and 24 bits per pixel.
namespace BuiltinPictures {

// Light-grey pill with a thin grey outline and "Submit" in black, on white.
QImage submitPicture();
// Light-grey rectangle with a darker grey border and "Back" in black.
QImage backPicture();

} // namespace BuiltinPictures
