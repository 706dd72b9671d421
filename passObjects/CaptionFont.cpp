/*
 * Converts between the document's caption font and QFont. Sizes below 1 become 1 point, and
 * fromQFont rounds fractional points, so 10.5 becomes 11.
 */
#include "CaptionFont.h"


QFont CaptionFont::toQFont() const
{
    QFont font(family);
    font.setPointSize(size > 0 ? size : 1);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

CaptionFont CaptionFont::fromQFont(const QFont &font)
{
    CaptionFont caption;
    caption.family = font.family();
    caption.size = qRound(font.pointSizeF());
    caption.bold = font.bold();
    caption.italic = font.italic();
    caption.underline = font.underline();
    return caption;
}
