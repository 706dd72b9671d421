#include "LoginLayout.h"

#include "passObjects/Bmovie.h"
#include "platform/Cp1252.h"
#include "platform/DesignFonts.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTwips = 20;
constexpr int kErrorFirstLine = 19; // "Incorrect Username " with its space
constexpr int kErrorPoints = 9;

QFont panelFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}

} // namespace

const char LoginLayout::kErrorText[] = "Incorrect Username or Password!";

// Halves go to the even neighbour (6 points: 12.5 -> 12); 0 percent is a
// real size (a caption font of size 0), not "unscaled".
int LoginLayout::percentOf(int points)
{
    return int(std::nearbyint(points * 100.0 / kDesignPoints));
}

LoginLayout::Glyphs LoginLayout::caption(const PtextBox &box)
{
    Glyphs glyphs;
    // The characters the movie can show: the caption as Windows-1252.
    const QByteArray codes = Cp1252::encode(box.caption);
    glyphs.text = Cp1252::decode(codes);
    glyphs.percent = percentOf(box.captionFont.size);
    const QFontMetrics metrics(box.captionFont.toQFont(), DesignFonts::measureDevice());
    int x = box.left;
    for (const QChar c : glyphs.text) {
        glyphs.at.append({x, box.top + 5});
        x += metrics.horizontalAdvance(c);
    }
    return glyphs;
}

LoginLayout::Field LoginLayout::field(const PtextBox &box)
{
    const int half = box.height / 2;
    Field f;
    f.rect = QRect(box.left, box.top + half, box.width - 2, half);
    // One line of text with the 2-pixel gutters above and below, in whole
    // pixels: 11 pixels in the usual 17-pixel field.
    const int lineTwips = (half * kTwips - 4 * kTwips) * 100 / 112;
    f.textPixels = std::clamp(lineTwips / kTwips, 6, 72);
    return f;
}

QPoint LoginLayout::button(const Bmovie &movie)
{
    return {movie.submitButton.left, movie.submitButton.top - 1};
}

LoginLayout::Glyphs LoginLayout::errorMessage(const Bmovie &movie)
{
    Glyphs glyphs;
    glyphs.text = QString::fromLatin1(kErrorText);
    glyphs.percent = percentOf(kErrorPoints);
    // Measured in the design panel's font, not in Arial, as the editor shows it.
    const QFontMetrics metrics(panelFont(), DesignFonts::measureDevice());
    int x = 2;
    int y = 4;
    for (int i = 0; i < glyphs.text.size(); ++i) {
        if (movie.vertical && i == kErrorFirstLine) {
            x = 22;
            y = metrics.height() + 5;
        }
        glyphs.at.append({x, y});
        x += metrics.horizontalAdvance(glyphs.text[i]) + 1;
    }
    return glyphs;
}

QRect LoginLayout::backButton(const Bmovie &movie)
{
    return movie.vertical ? QRect(13, 35, kBackWidth, kBackHeight) : QRect(50, 19, kBackWidth, kBackHeight);
}

QRect LoginLayout::messageLine(const Bmovie &movie)
{
    const QRect user = field(movie.userBox).rect;
    return QRect(user.x(), std::max(0, user.y() - user.height()), user.width(), user.height());
}
