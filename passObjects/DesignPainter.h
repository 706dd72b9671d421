#pragma once

class Bmovie;
class PtextBox;
class Pbutton;
class QPainter;
class QFont;
class QRect;
struct CaptionFont;

// Draws the movie as the design surface shows it (frame 1 of the SWF), onto
// any paint device. The movie's top-left corner is the painter's origin.
// Every pixel of each object's rectangle is painted, so the surface can draw
// opaquely without erasing first.
class DesignPainter
{
public:
    static void paintMovie(QPainter &painter, const Bmovie &movie);
    static void paintTextBox(QPainter &painter, const PtextBox &box);
    static void paintButton(QPainter &painter, const Pbutton &button, const Bmovie &movie);
    // The keyboard focus on the movie: a dashed black line on a white one
    // just inside its edge, seen on any background colour.
    static void paintFocusMark(QPainter &painter, const QRect &rect);

    // The caption font in pixels at 96 dpi, so a screen's own dpi never
    // changes what the author sees.
    static QFont pixelFont(const CaptionFont &font);
};
