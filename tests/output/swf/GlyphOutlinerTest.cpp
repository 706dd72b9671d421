/*
 * Checks the glyph outliner that turns a character's cubic outline into quadratic contours for an
 * SWF shape. The helpers round each quadratic segment's points to twips and sample it densely,
 * then measure how far points on the original cubics lie from those samples, so the tests can
 * bound the error by one twip. Other tests check the design font's size and style, where a
 * character sits in its text cell, the underline bar's metrics, and which side of each contour the
 * fill lands on under either fill rule.
 */
#include "output/swf/GlyphOutliner.h"
#include "platform/DesignFonts.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// One twip, a twentieth of a unit, is the step that inTwips rounds coordinates to, so any outline
// error below it disappears in the movie's rounding.
constexpr qreal kTwip = 1.0 / 20;

// Evaluates a cubic Bézier in Bernstein form: t = 0 gives p0 and t = 1 gives p3, and the inner
// control points are approached but not passed through.
QPointF cubicAt(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3, qreal t)
{
    const qreal u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Quadratic Bézier in Bernstein form; at t = 0.5 it gives a quarter of each end point plus half
// the control point.
QPointF quadAt(const QPointF &p0, const QPointF &c, const QPointF &p1, qreal t)
{
    const qreal u = 1 - t;
    return u * u * p0 + 2 * u * t * c + t * t * p1;
}

QPointF inTwips(const QPointF &p)
{
    // Rounds each coordinate to the nearest twip, e.g. 3.03 gives round(60.6) / 20 = 61 / 20 =
    // 3.05.
    return QPointF(std::round(p.x() * 20) / 20, std::round(p.y() * 20) / 20);
}

qreal distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Dense samples of the quadratic outline, rounded to twips as in the movie.
QList<QPointF> samples(const QList<QuadContour> &contours)
{
    QList<QPointF> points;
    for (const QuadContour &c : contours) {
        // Only end points are stored per segment, so each segment starts where the previous one
        // ended, beginning at the contour's start.
        QPointF from = inTwips(c.start);
        for (const QuadSegment &s : c.segments) {
            const QPointF end = inTwips(s.end);
            // Sixty-five samples per segment, t from 0 to 1 in steps of 1/64, so both end points
            // are included and neighbouring segments share one point.
            for (int i = 0; i <= 64; ++i) {
                const qreal t = i / 64.0;
                // Straight segments are interpolated linearly, so they contribute as many samples
                // as curves do.
                points.append(s.curve ? quadAt(from, inTwips(s.control), end, t) : from + (end - from) * t);
            }
            from = end;
        }
    }
    return points;
}

// The largest distance from a point of path's curves to the quadratic outline.
qreal largestDeviation(const QPainterPath &path, const QList<QuadContour> &contours)
{
    const QList<QPointF> outline = samples(contours);
    qreal worst = 0;
    // The first element of a QPainterPath is a move, which sets the current point before any curve
    // reads it.
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        // A cubic takes three elements: this CurveTo holds the first control point and the next
        // two data elements hold the second control point and the end point.
        if (e.type == QPainterPath::CurveToElement) {
            const QPointF p1(e.x, e.y), p2(path.elementAt(i + 1).x, path.elementAt(i + 1).y),
                p3(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
            // Seventeen points per cubic, t in steps of 1/16, each compared with every outline
            // sample.
            for (int k = 0; k <= 16; ++k) {
                const QPointF p = cubicAt(current, p1, p2, p3, k / 16.0);
                qreal nearest = 1e9;
                for (const QPointF &q : outline)
                    nearest = std::min(nearest, distance(p, q));
                worst = std::max(worst, nearest);
            }
            current = p3;
            // Skips the two data elements already consumed as p2 and p3.
            i += 2;
        } else {
            // Moves and lines only update the current point; their segments are not measured.
            current = QPointF(e.x, e.y);
        }
    }
    return worst;
}

} // namespace

TEST(GlyphOutliner, DesignFontIs48PointsAt96Dpi)
{
    const QFont font = GlyphOutliner::designFont(QStringLiteral("Arial"), false, false);
    const QFontInfo info(font);
    // Per the test's name the design size is 48 points, which at 96 dots per inch is 48 × 96 / 72
    // = 64 pixels.
    EXPECT_EQ(info.pixelSize(), 64);
    EXPECT_TRUE(QFontInfo(GlyphOutliner::designFont(QStringLiteral("Arial"), true, false)).bold());
    EXPECT_TRUE(QFontInfo(GlyphOutliner::designFont(QStringLiteral("Arial"), false, true)).italic());
}

TEST(GlyphOutliner, TrueTypeQuadraticsComeBackExactly)
{
    // Liberation Sans (standing in for Arial) is a TrueType font: each of
    // Qt's cubics is a raised quadratic whose control point is recovered.
    const QFont font = GlyphOutliner::designFont(QStringLiteral("Arial"), false, false);
    for (QChar c : QStringLiteral("oSg&@")) {
        const QPainterPath path = GlyphOutliner::characterPath(font, c);
        // With a tolerance of 0.01 a quadratic raised to a cubic needs no splitting, so each cubic
        // must map to exactly one curve segment.
        const QList<QuadContour> contours = GlyphOutliner::quadraticContours(path, 0.01);
        int cubics = 0, curves = 0;
        for (int i = 0; i < path.elementCount(); ++i)
            cubics += path.elementAt(i).type == QPainterPath::CurveToElement ? 1 : 0;
        for (const QuadContour &contour : contours)
            for (const QuadSegment &s : contour.segments)
                curves += s.curve ? 1 : 0;
        EXPECT_EQ(curves, cubics) << "no curve split for " << c.toLatin1();
        EXPECT_LT(largestDeviation(path, contours), kTwip) << c.toLatin1();
    }
}

TEST(GlyphOutliner, TrueCubicsAreApproximatedWithinAFraction)
{
    QPainterPath ellipse;
    // The ellipse is made of true cubics with no exact quadratic form, so the outliner has to
    // subdivide until the tolerance holds.
    ellipse.addEllipse(QRectF(3, 5, 90, 40));
    const QList<QuadContour> contours = GlyphOutliner::quadraticContours(ellipse, 0.01);
    ASSERT_EQ(contours.size(), 1);
    EXPECT_GT(contours[0].segments.size(), 4); // the four quarter arcs had to be split
    EXPECT_LT(largestDeviation(ellipse, contours), kTwip);
}

TEST(GlyphOutliner, OriginIsTheTopLeftOfTheTextCell)
{
    const QFont font = GlyphOutliner::designFont(QStringLiteral("Arial"), false, false);
    const QFontMetricsF metrics(font, DesignFonts::measureDevice());
    // The cell's origin is its top-left corner, so the baseline lies at y = ascent and the top of
    // a capital at ascent minus cap height.
    const QRectF h = GlyphOutliner::characterPath(font, QLatin1Char('H')).boundingRect();
    EXPECT_NEAR(h.bottom(), metrics.ascent(), 0.05); // H stands on the baseline
    EXPECT_NEAR(h.top(), metrics.ascent() - metrics.capHeight(), 0.5);
    EXPECT_GE(h.left(), 0);
    // A space has an advance but no outline, so its path is empty.
    EXPECT_TRUE(GlyphOutliner::characterPath(font, QLatin1Char(' ')).isEmpty());

    // The bar runs across the character's full advance, starts underlinePos below the baseline, is
    // lineWidth thick and stays above the cell's bottom at ascent plus descent.
    const QRectF bar = GlyphOutliner::underlineBar(font, QLatin1Char('H'));
    EXPECT_DOUBLE_EQ(bar.top(), metrics.ascent() + metrics.underlinePos());
    EXPECT_DOUBLE_EQ(bar.height(), metrics.lineWidth());
    EXPECT_LT(bar.bottom(), metrics.ascent() + metrics.descent());
    EXPECT_DOUBLE_EQ(bar.width(), metrics.horizontalAdvance(QLatin1Char('H')));
}

TEST(GlyphOutliner, FillSideFollowsThePathsFillRuleNotTheDirection)
{
    // A square with a square hole, the hole drawn with or against the outer
    // contour's direction; the inside must come out right for both rules.
    auto square = [](QPainterPath &p, qreal x, qreal size, bool clockwise) {
        p.moveTo(x, x);
        // With y growing downward, right, down, left traces the square clockwise on screen, and
        // clockwise puts the inside on the right of the direction of travel.
        if (clockwise) {
            p.lineTo(x + size, x);
            p.lineTo(x + size, x + size);
            p.lineTo(x, x + size);
        } else {
            p.lineTo(x, x + size);
            p.lineTo(x + size, x + size);
            p.lineTo(x + size, x);
        }
        p.closeSubpath();
    };
    // outerRight and holeRight are the expected insideOnRight values for the outer contour and the
    // hole.
    struct Case { const char *name; Qt::FillRule rule; bool outerClockwise, holeClockwise; bool outerRight, holeRight; };
    // In the even-odd cases both contours run the same way, so a winding rule would fill the hole
    // as well; the expected sides show that the hole's fill side comes from the rule, e.g. a
    // clockwise hole under even-odd has its filled band on the left.
    const Case cases[] = {
        {"winding, hole reversed", Qt::WindingFill, true, false, true, true},
        {"winding, all reversed", Qt::WindingFill, false, true, false, false},
        {"even-odd, same direction", Qt::OddEvenFill, true, true, true, false},
        {"even-odd, both anticlockwise", Qt::OddEvenFill, false, false, false, true},
    };
    for (const Case &c : cases) {
        QPainterPath path;
        square(path, 0, 30, c.outerClockwise);
        square(path, 10, 10, c.holeClockwise);
        path.setFillRule(c.rule);
        const QList<QuadContour> contours = GlyphOutliner::quadraticContours(path, 0.01);
        ASSERT_EQ(contours.size(), 2) << c.name;
        EXPECT_EQ(contours[0].insideOnRight, c.outerRight) << c.name;
        EXPECT_EQ(contours[1].insideOnRight, c.holeRight) << c.name;
        // closeSubpath yields a closing segment, so the outer contour ends exactly at its start.
        EXPECT_EQ(contours[0].segments.last().end, contours[0].start) << c.name;
    }
}
