/*
 * Builds the JSON layout that a browser test uses to find the login controls, taken from the
 * movie's box and button geometry.
 */
#include "MovieLayout.h"

#include "passObjects/Bmovie.h"

#include <QJsonArray>

namespace {

QJsonArray rect(int x, int y, int w, int h)
{
    return {x, y, w, h};
}

} // namespace

QJsonObject movieLayout(const Bmovie &movie)
{
    QJsonArray fields;
    for (const PtextBox *box : {&movie.userBox, &movie.passwordBox}) {
        const int half = box->height / 2;
        // A box at (10,20) of size 100x40 gives the field [10, 40, 98, 20]: the lower half of the
        // box, two pixels narrower.
        fields.append(rect(box->left, box->top + half, box->width - 2, half));
    }
    const Pbutton &button = movie.submitButton;
    return {
        {"width", movie.width},
        {"height", movie.height},
        {"fields", fields},
        {"button", rect(button.left, button.top - 1, button.width, button.height)},
    };
}
