#pragma once

#include "CaptionFont.h"
#include "MovieColor.h"

#include <QString>

class Bmovie;

// One text box of the movie: a caption over an input field.
class PtextBox
{
public:
    explicit PtextBox(Bmovie *owner, const QString &caption, bool isPassword, int top);

    int left = 0;
    int top = 0;
    int width = 100;
    int height = 40;
    QString caption;
    bool isPassword = false;
    CaptionFont captionFont;
    MovieColor::Value captionColor = 0;
    MovieColor::Value backColor = MovieColor::kDefaultBack;

    // None of these touches the document's modified flag; the editor does.
    void SetCaption(const QString &text);
    void SetCaptionFont(const CaptionFont &font);
    void SetCaptionColor(MovieColor::Value colour);
    void SetBackColor(MovieColor::Value colour);

    void SetBounds(int newLeft, int newTop, int newWidth, int newHeight);

private:
    void Redraw();

    Bmovie *m_owner;
};
