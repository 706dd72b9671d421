#pragma once

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// One edge of a quadratic outline: a straight line or a quadratic curve.
struct QuadSegment
{
    bool curve = false;
    QPointF control; // only for curves
    QPointF end;
};

// A closed contour: it starts at start and its last segment ends there.
struct QuadContour
{
    QPointF start;
    QList<QuadSegment> segments;
    // Whether the filled inside lies to the right of the edges as drawn on
    // a y-down stage (else to the left).
    bool insideOnRight = true;
};

// Turns a character of a caption font into the quadratic contours a SWF
// shape can hold. Qt hands out glyph outlines as cubic curves, even for
// TrueType fonts whose curves are quadratic; those come back exactly, true
// cubics (CFF fonts, ellipses) are approximated by subdivision.
class GlyphOutliner
{
public:
    // The size characters are defined at; the movie scales them down.
    static constexpr int kDesignPoints = 48;

    // The caption font at the design size, measured at 96 dpi.
    static QFont designFont(const QString &family, bool bold, bool italic);

    // The outline of c in font, in pixels, with its origin at the top-left of
    // the text cell: the baseline lies the font's ascent below it.
    static QPainterPath characterPath(const QFont &font, QChar c);
    // The underline bar under c, as the desktop draws it.
    static QRectF underlineBar(const QFont &font, QChar c);

    // The contours of path with every cubic turned into quadratics that stay
    // within tolerance (in path units) of it; each contour knows on which
    // side of its edges the path's fill lies.
    static QList<QuadContour> quadraticContours(const QPainterPath &path, qreal tolerance);
};
