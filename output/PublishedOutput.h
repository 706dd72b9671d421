#pragma once

// What Preview, Upload and Get Code publish: the movie with its player, or
// the HTML5 page that needs none. A per-user setting, like the player's, so
// project files stay as every version of the program reads them.
class PublishedOutput
{
public:
    enum class Kind { Movie, Html5Page };

    // The movie unless the user chose the page.
    static Kind current();
    static bool html5() { return current() == Kind::Html5Page; }
    // False when the settings store cannot be written.
    static bool setCurrent(Kind kind);
};
