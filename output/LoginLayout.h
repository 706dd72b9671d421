#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class Bmovie;
class PtextBox;

// Where the login shows each of its parts, in stage pixels: the movie and
// the HTML5 page place them from these same numbers, so the two look alike.
class LoginLayout
{
public:
    // Caption glyphs are outlines of a 48-point font scaled down to the
    // caption's size, in whole percent.
    static constexpr int kDesignPoints = 48;
    static constexpr int kBackWidth = 90;
    static constexpr int kBackHeight = 20;
    static const char kErrorText[];

    // Characters placed one by one: the top-left corner of each one's text
    // cell, and the scale of the 48-point outlines in percent.
    struct Glyphs
    {
        QString text;
        QList<QPoint> at;
        int percent = 100;
    };

    // An input field: its rectangle and the height of its text.
    struct Field
    {
        QRect rect;
        int textPixels = 11;
    };

    // The caption of a text box, measured in its own font.
    static Glyphs caption(const PtextBox &box);
    static Field field(const PtextBox &box);
    // The top-left corner of the submit button's picture.
    static QPoint button(const Bmovie &movie);
    // The failure message of the second frame, in Arial at 9 points: two
    // lines in the vertical layout, one in the horizontal.
    static Glyphs errorMessage(const Bmovie &movie);
    static QRect backButton(const Bmovie &movie);
    // The line over the user-name field where a login shows its state.
    static QRect messageLine(const Bmovie &movie);

    static int percentOf(int points);
};
