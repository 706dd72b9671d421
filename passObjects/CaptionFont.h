#pragma once

#include <QFont>
#include <QString>

// A caption font as the document keeps it: family, size in points and styles.
struct CaptionFont
{
    QString family = QStringLiteral("MS Sans Serif");
    // The largest size a movie can show: captions are outlines of 48 points
    // scaled by size / 48, and a SWF scale holds less than 16384.
    static constexpr int kMaxSize = 48 * 16383;

    int size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const CaptionFont &other) const = default;

    // The font to draw and measure with. Sizes are in points at 96 dpi, as on
    // the desktop the movies are designed for, whatever the screen.
    QFont toQFont() const;
    // The document's part of a chosen font: family, whole points, bold, italic
    // and underline.
    static CaptionFont fromQFont(const QFont &font);
};
