#pragma once

#include "SwfBitWriter.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <variant>

// Collects fill styles and edges (coordinates in twips) and encodes them as
// the SHAPEWITHSTYLE of a DefineShape3. Edges are given by absolute points;
// the builder writes the deltas. newLayer() starts a group of styles that is
// drawn over everything before it, so overlapping parts (a glyph and its
// underline) never cancel each other out.
class SwfShapeBuilder
{
public:
    // Fill style indices start at 1 within their layer; 0 means no fill.
    int addSolidFill(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 0xFF);
    // A clipped bitmap fill (type 0x41).
    int addClippedBitmapFill(std::uint16_t bitmapId, const SwfMatrix &matrix);
    void newLayer();

    // Starts a new contour at (x, y) drawn with the given fills on the left
    // (fill0) and right (fill1) of its edges, as seen on the y-down stage.
    void moveTo(std::int32_t x, std::int32_t y, int fill0, int fill1);
    void lineTo(std::int32_t x, std::int32_t y);
    void curveTo(std::int32_t controlX, std::int32_t controlY, std::int32_t x, std::int32_t y);

    bool isEmpty() const;
    // Bounds of all points, control points included; all zero when empty.
    std::int32_t xMin() const { return m_hasPoints ? m_xMin : 0; }
    std::int32_t xMax() const { return m_hasPoints ? m_xMax : 0; }
    std::int32_t yMin() const { return m_hasPoints ? m_yMin : 0; }
    std::int32_t yMax() const { return m_hasPoints ? m_yMax : 0; }

    QByteArray shapeWithStyle() const;

private:
    struct Move { std::int32_t x, y; int fill0, fill1; };
    struct Line { std::int32_t dx, dy; };
    struct Curve { std::int32_t cdx, cdy, adx, ady; };
    using Record = std::variant<Move, Line, Curve>;
    struct Layer
    {
        QList<QByteArray> fills;
        QList<Record> records;
    };

    void include(std::int32_t x, std::int32_t y);
    static void writeStyles(SwfBitWriter &w, const Layer &layer);
    static int fillBits(const Layer &layer);

    QList<Layer> m_layers{Layer{}};
    std::int32_t m_x = 0, m_y = 0;
    bool m_hasPoints = false;
    std::int32_t m_xMin = 0, m_xMax = 0, m_yMin = 0, m_yMax = 0;
};
