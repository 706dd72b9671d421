#include "GlyphOutliner.h"

#include "platform/DesignFonts.h"

#include <QFontMetricsF>
#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

void appendCubic(QuadContour &contour, const QPointF &p0, const QPointF &p1, const QPointF &p2,
                 const QPointF &p3, qreal tolerance, int depth)
{
    // The quadratic with control point (3*p1 - p0 + 3*p2 - p3) / 4 stays within
    // sqrt(3)/36 * |p3 - 3*p2 + 3*p1 - p0| of the cubic; that is zero for a
    // degree-raised quadratic, which thus comes back exactly.
    const QPointF d = p3 - 3 * p2 + 3 * p1 - p0;
    const qreal error = std::sqrt(3.0) / 36.0 * std::hypot(d.x(), d.y());
    if (error <= tolerance || depth >= 16) {
        const QPointF control = (3 * p1 - p0 + 3 * p2 - p3) / 4;
        contour.segments.append({true, control, p3});
        return;
    }
    // Halve the cubic (de Casteljau) and try again on each half.
    const QPointF a = (p0 + p1) / 2, b = (p1 + p2) / 2, c = (p2 + p3) / 2;
    const QPointF ab = (a + b) / 2, bc = (b + c) / 2;
    const QPointF mid = (ab + bc) / 2;
    appendCubic(contour, p0, a, ab, mid, tolerance, depth + 1);
    appendCubic(contour, mid, bc, c, p3, tolerance, depth + 1);
}

void closeContour(QList<QuadContour> &contours, QuadContour &contour, const QPointF &current)
{
    if (contour.segments.isEmpty())
        return;
    if (current != contour.start)
        contour.segments.append({false, {}, contour.start});
    contours.append(contour);
}

QPointF pointAt(const QPointF &from, const QuadSegment &s, qreal t)
{
    if (!s.curve)
        return from + (s.end - from) * t;
    const qreal u = 1 - t;
    return u * u * from + 2 * u * t * s.control + t * t * s.end;
}

// Decides the side of the fill by probing just beside the longest edge.
bool insideOnRight(const QuadContour &contour, const QPainterPath &path)
{
    struct Probe { qreal length; QPointF point; QPointF tangent; };
    QList<Probe> probes;
    QPointF from = contour.start;
    for (const QuadSegment &s : contour.segments) {
        // At t = 0.5 the tangent of a quadratic is parallel to its chord.
        const QPointF tangent = s.end - from;
        probes.append({std::hypot(tangent.x(), tangent.y()), pointAt(from, s, 0.5), tangent});
        from = s.end;
    }
    std::sort(probes.begin(), probes.end(), [](const Probe &a, const Probe &b) { return a.length > b.length; });
    for (const Probe &p : probes) {
        if (p.length <= 0)
            break;
        const qreal eps = std::min<qreal>(0.02, p.length / 8);
        // Right of the direction of travel on a y-down stage.
        const QPointF right(-p.tangent.y() / p.length * eps, p.tangent.x() / p.length * eps);
        const bool inRight = path.contains(p.point + right);
        const bool inLeft = path.contains(p.point - right);
        if (inRight != inLeft)
            return inRight;
    }
    // No clear probe (a sliver): go by the orientation, outer contours of
    // TrueType glyphs run clockwise on a y-down stage.
    qreal area = 0;
    from = contour.start;
    for (const QuadSegment &s : contour.segments) {
        area += from.x() * s.end.y() - s.end.x() * from.y();
        from = s.end;
    }
    return area >= 0;
}

} // namespace

QFont GlyphOutliner::designFont(const QString &family, bool bold, bool italic)
{
    DesignFonts::installSubstitutes();
    QFont font(family);
    font.setPointSize(kDesignPoints);
    font.setBold(bold);
    font.setItalic(italic);
    return QFont(font, DesignFonts::measureDevice());
}

QPainterPath GlyphOutliner::characterPath(const QFont &font, QChar c)
{
    QFont plain = font;
    plain.setUnderline(false); // the bar is drawn apart, see underlineBar
    const QFontMetricsF metrics(plain, DesignFonts::measureDevice());
    QPainterPath path;
    path.addText(QPointF(0, metrics.ascent()), plain, QString(c));
    path.setFillRule(Qt::WindingFill);
    return path;
}

QRectF GlyphOutliner::underlineBar(const QFont &font, QChar c)
{
    const QFontMetricsF metrics(font, DesignFonts::measureDevice());
    const qreal width = metrics.horizontalAdvance(c);
    // Where Qt's own text outlines put it: the bar's top edge lies
    // underlinePos below the baseline.
    return QRectF(0, metrics.ascent() + metrics.underlinePos(), width, metrics.lineWidth());
}

QList<QuadContour> GlyphOutliner::quadraticContours(const QPainterPath &path, qreal tolerance)
{
    QList<QuadContour> contours;
    QuadContour contour;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            closeContour(contours, contour, current);
            contour = QuadContour{};
            contour.start = current = QPointF(e.x, e.y);
            break;
        case QPainterPath::LineToElement:
            contour.segments.append({false, {}, QPointF(e.x, e.y)});
            current = QPointF(e.x, e.y);
            break;
        case QPainterPath::CurveToElement: {
            const QPointF p1(e.x, e.y);
            const QPointF p2(path.elementAt(i + 1).x, path.elementAt(i + 1).y);
            const QPointF p3(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
            appendCubic(contour, current, p1, p2, p3, tolerance, 0);
            current = p3;
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break; // consumed with its curve
        }
    }
    closeContour(contours, contour, current);
    for (QuadContour &c : contours)
        c.insideOnRight = insideOnRight(c, path);
    return contours;
}
