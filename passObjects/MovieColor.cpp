#include "MovieColor.h"

namespace {

// The classic desktop scheme for the 31 system colour indexes; 25 is unused.
const MovieColor::Value kSystem[31] = {
    MovieColor::fromRgb(200, 200, 200), // scroll bar
    MovieColor::fromRgb(0, 0, 0),       // background
    MovieColor::fromRgb(153, 180, 209), // active caption
    MovieColor::fromRgb(191, 205, 219), // inactive caption
    MovieColor::fromRgb(240, 240, 240), // menu
    MovieColor::fromRgb(255, 255, 255), // window
    MovieColor::fromRgb(100, 100, 100), // window frame
    MovieColor::fromRgb(0, 0, 0),       // menu text
    MovieColor::fromRgb(0, 0, 0),       // window text
    MovieColor::fromRgb(0, 0, 0),       // caption text
    MovieColor::fromRgb(180, 180, 180), // active border
    MovieColor::fromRgb(244, 247, 252), // inactive border
    MovieColor::fromRgb(171, 171, 171), // application workspace
    MovieColor::fromRgb(0, 120, 215),   // highlight
    MovieColor::fromRgb(255, 255, 255), // highlight text
    MovieColor::fromRgb(240, 240, 240), // button face
    MovieColor::fromRgb(160, 160, 160), // button shadow
    MovieColor::fromRgb(109, 109, 109), // grey text
    MovieColor::fromRgb(0, 0, 0),       // button text
    MovieColor::fromRgb(0, 0, 0),       // inactive caption text
    MovieColor::fromRgb(255, 255, 255), // button highlight
    MovieColor::fromRgb(105, 105, 105), // 3D dark shadow
    MovieColor::fromRgb(227, 227, 227), // 3D light
    MovieColor::fromRgb(0, 0, 0),       // info text
    MovieColor::fromRgb(255, 255, 225), // info background
    MovieColor::fromRgb(0, 0, 0),       // (unused)
    MovieColor::fromRgb(0, 102, 204),   // hot light
    MovieColor::fromRgb(185, 209, 234), // gradient active caption
    MovieColor::fromRgb(215, 228, 242), // gradient inactive caption
    MovieColor::fromRgb(0, 120, 215),   // menu highlight
    MovieColor::fromRgb(240, 240, 240), // menu bar
};

} // namespace

namespace MovieColor {

Value resolve(Value colour)
{
    if ((colour & 0xFF000000u) == kSystemFlag) {
        const Value index = colour & 0xFFu;
        return index < 31 ? kSystem[index] : 0;
    }
    // clNone, clDefault and other out-of-range values: keep the low 24 bits.
    return colour & 0x00FFFFFFu;
}

int red(Value colour) { return int(resolve(colour) & 0xFF); }
int green(Value colour) { return int((resolve(colour) >> 8) & 0xFF); }
int blue(Value colour) { return int((resolve(colour) >> 16) & 0xFF); }

QColor toQColor(Value colour)
{
    return QColor(red(colour), green(colour), blue(colour));
}

Value fromQColor(const QColor &colour)
{
    return fromRgb(colour.red(), colour.green(), colour.blue());
}

} // namespace MovieColor
