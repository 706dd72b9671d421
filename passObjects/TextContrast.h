#pragma once

#include "MovieColor.h"

class Bmovie;

// How well text reads on its background, as WCAG 2 measures it.
namespace TextContrast {

// The contrast ratio of two colours: 1 (the same luminance) to 21 (black
// and white).
double ratio(MovieColor::Value a, MovieColor::Value b);

// The least contrast WCAG 2 AA accepts for text of normal size.
constexpr double kMinimum = 4.5;

// The captions' and the failure message's contrast with what they are
// drawn on: the background colour, or the white of the published page
// behind a transparent movie.
double ofCaptions(const Bmovie &movie);

} // namespace TextContrast
