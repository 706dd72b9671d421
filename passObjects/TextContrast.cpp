/*
 * Computes WCAG 2 relative luminance from a colour's resolved channels, and the contrast ratio
 * between two colours.
 */
#include "TextContrast.h"

#include "Bmovie.h"

#include <algorithm>
#include <cmath>

namespace {

double luminance(MovieColor::Value colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        // Each channel is linearised: values up to 0.04045 are divided by 12.92, and higher values
        // are raised to the power 2.4.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(MovieColor::red(colour)) + 0.7152 * linear(MovieColor::green(colour))
           + 0.0722 * linear(MovieColor::blue(colour));
}

} // namespace

namespace TextContrast {

double ratio(MovieColor::Value a, MovieColor::Value b)
{
    const double la = luminance(a), lb = luminance(b);
    // Black on white: luminances 0 and 1 give 1.05 / 0.05 = 21. The order of the arguments does
    // not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double ofCaptions(const Bmovie &movie)
{
    return ratio(movie.userBox.captionColor, movie.transparent ? MovieColor::fromRgb(255, 255, 255) : movie.backColor);
}

} // namespace TextContrast
