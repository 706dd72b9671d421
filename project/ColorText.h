#pragma once

#include "passObjects/MovieColor.h"

#include <QString>

// Colours as the project file writes them: the name of a row of the colour
// table ("clBlack", "clBtnFace", ...) or "$" and eight upper-case hex digits.
namespace ColorText {

QString toText(MovieColor::Value colour);

// A table name in any letter case, otherwise an integer (decimal, or hex after
// "$"). False in *ok when the text is neither.
MovieColor::Value fromText(const QString &text, bool *ok);

// The integers of the project files: optional sign, decimal or "$" hex, in
// the signed 32-bit range (hex wraps, so "$FFFFFFFF" is -1).
bool parseInteger(const QString &text, int *value);

} // namespace ColorText
