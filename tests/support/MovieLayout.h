#pragma once

#include <QJsonObject>

class Bmovie;

// Where a browser test finds the movie's controls, in the movie's pixels:
// {"width", "height", "fields": [[x, y, w, h] user, password], "button": [x, y, w, h]}
// as the export places them (the input field is the lower half of its box).
QJsonObject movieLayout(const Bmovie &movie);
