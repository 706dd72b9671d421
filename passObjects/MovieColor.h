#pragma once

#include <QColor>
#include <cstdint>

// Colours are 0x00BBGGRR (red in the lowest byte); the system colours carry
// 0xFF000000 plus their index and resolve to the classic desktop scheme.
namespace MovieColor {

using Value = std::uint32_t;

constexpr Value kDefaultBack = 0x00ECECECu;
constexpr Value kSystemFlag = 0xFF000000u;
constexpr Value clWindowText = kSystemFlag | 8u;

constexpr Value fromRgb(int r, int g, int b)
{
    return Value(r & 0xFF) | (Value(g & 0xFF) << 8) | (Value(b & 0xFF) << 16);
}

// The plain 0x00BBGGRR value a colour stands for (system colours resolved).
Value resolve(Value colour);
int red(Value colour);
int green(Value colour);
int blue(Value colour);
QColor toQColor(Value colour);
Value fromQColor(const QColor &colour);

} // namespace MovieColor
