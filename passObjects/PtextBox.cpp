/*
 * Holds one text box's caption, font, colours and bounds. Each setter of a drawn property stores
 * the value and asks the owner to redraw, while SetBounds only stores.
 */
#include "PtextBox.h"

#include "Bmovie.h"

PtextBox::PtextBox(Bmovie *owner, const QString &text, bool password, int initialTop)
    : top(initialTop)
    , caption(text)
    , isPassword(password)
    , m_owner(owner)
{
}

void PtextBox::SetCaption(const QString &text)
{
    caption = text;
    Redraw();
}

void PtextBox::SetCaptionFont(const CaptionFont &font)
{
    captionFont = font;
    Redraw();
}

void PtextBox::SetCaptionColor(MovieColor::Value colour)
{
    captionColor = colour;
    Redraw();
}

void PtextBox::SetBackColor(MovieColor::Value colour)
{
    backColor = colour;
    Redraw();
}

void PtextBox::SetBounds(int newLeft, int newTop, int newWidth, int newHeight)
{
    left = newLeft;
    top = newTop;
    width = newWidth;
    height = newHeight;
}

void PtextBox::Redraw()
{
    // A box with no owner only keeps its values.
    if (m_owner)
        m_owner->NotifyAppearance();
}
