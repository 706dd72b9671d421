/*
 * Collects fill styles and drawing steps per layer, and keeps a pen position so that absolute
 * points turn into deltas. It also keeps a running bounding box of every point. Fills are encoded
 * into bytes as soon as they are added, while moves, lines and curves stay as records until
 * shapeWithStyle writes them at minimal bit widths. Each layer after the first is written behind a
 * new-styles record, and its fill indices only mean something inside that layer. Moves must
 * therefore use indices returned since the last newLayer call.
 */
#include "SwfShapeBuilder.h"

#include <algorithm>
#include <cstdlib>

// Solid fill, type 0, with alpha because DefineShape3 colours are RGBA. The returned index is the
// fill count after the append, so the first fill of a layer is 1.
int SwfShapeBuilder::addSolidFill(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    SwfBitWriter w;
    w.writeU8(0x00);
    w.writeU8(red);
    w.writeU8(green);
    w.writeU8(blue);
    w.writeU8(alpha);
    m_layers.last().fills.append(w.bytes());
    return int(m_layers.last().fills.size());
}

// Type 0x41, then the bitmap's character id and the matrix that maps bitmap pixels onto the shape.
int SwfShapeBuilder::addClippedBitmapFill(std::uint16_t bitmapId, const SwfMatrix &matrix)
{
    SwfBitWriter w;
    w.writeU8(0x41);
    w.writeU16(bitmapId);
    w.writeMatrix(matrix);
    m_layers.last().fills.append(w.bytes());
    return int(m_layers.last().fills.size());
}

void SwfShapeBuilder::newLayer()
{
    m_layers.append(Layer{});
}

void SwfShapeBuilder::include(std::int32_t x, std::int32_t y)
{
    // The first point sets the box outright, so the origin only counts if something is drawn
    // there.
    if (!m_hasPoints) {
        m_xMin = m_xMax = x;
        m_yMin = m_yMax = y;
        m_hasPoints = true;
        return;
    }
    m_xMin = std::min(m_xMin, x);
    m_xMax = std::max(m_xMax, x);
    m_yMin = std::min(m_yMin, y);
    m_yMax = std::max(m_yMax, y);
}

void SwfShapeBuilder::moveTo(std::int32_t x, std::int32_t y, int fill0, int fill1)
{
    m_layers.last().records.append(Move{x, y, fill0, fill1});
    m_x = x;
    m_y = y;
    include(x, y);
}

void SwfShapeBuilder::lineTo(std::int32_t x, std::int32_t y)
{
    if (x == m_x && y == m_y)
        return; // a zero-length edge draws nothing
    // An edge delta has at most 17 bits; longer edges go in pieces.
    constexpr std::int32_t kMaxDelta = 0xFFFF;
    // Halving recurses until each piece fits: an edge of 100000 twips becomes two of 50000, and an
    // odd length puts the remainder in the second piece.
    if (std::abs(x - m_x) > kMaxDelta || std::abs(y - m_y) > kMaxDelta) {
        lineTo(m_x + (x - m_x) / 2, m_y + (y - m_y) / 2);
        lineTo(x, y);
        return;
    }
    m_layers.last().records.append(Line{x - m_x, y - m_y});
    m_x = x;
    m_y = y;
    include(x, y);
}

void SwfShapeBuilder::curveTo(std::int32_t controlX, std::int32_t controlY, std::int32_t x, std::int32_t y)
{
    // Skipped only when both the control and the end are at the pen.
    if (x == m_x && y == m_y && controlX == m_x && controlY == m_y)
        return;
    // The control is stored relative to the pen and the end relative to the control, as SWF curved
    // edges require.
    m_layers.last().records.append(Curve{controlX - m_x, controlY - m_y, x - controlX, y - controlY});
    m_x = x;
    m_y = y;
    // The control point widens the bounds too, so the box can be larger than the curve itself.
    include(controlX, controlY);
    include(x, y);
}

bool SwfShapeBuilder::isEmpty() const
{
    for (const Layer &layer : m_layers) {
        for (const Record &r : layer.records) {
            if (!std::holds_alternative<Move>(r))
                return false;
        }
    }
    return true;
}

int SwfShapeBuilder::fillBits(const Layer &layer)
{
    // Indices run from 1 up to the count, so the count's width fits all of them.
    return SwfBitWriter::unsignedBits(std::uint32_t(layer.fills.size()));
}

void SwfShapeBuilder::writeStyles(SwfBitWriter &w, const Layer &layer)
{
    const qsizetype count = layer.fills.size();
    // Counts below 255 fit in one byte; 255 and above use the 0xFF escape followed by a 16-bit
    // count.
    if (count < 0xFF) {
        w.writeU8(std::uint8_t(count));
    } else {
        w.writeU8(0xFF);
        w.writeU16(std::uint16_t(count));
    }
    for (const QByteArray &fill : layer.fills)
        w.writeBytes(fill);
    w.writeU8(0); // no line styles
    // The fill index width, then a line index width of 0, since there are no line styles.
    w.writeUB(std::uint32_t(fillBits(layer)), 4);
    w.writeUB(0, 4);
}

QByteArray SwfShapeBuilder::shapeWithStyle() const
{
    SwfBitWriter w;
    writeStyles(w, m_layers.first());
    int bits = fillBits(m_layers.first());
    for (qsizetype i = 0; i < m_layers.size(); ++i) {
        const Layer &layer = m_layers[i];
        if (i > 0) {
            // A style change record that only brings the new styles; the
            // next move selects from them.
            w.writeUB(0, 1);
            w.writeUB(0x10, 5); // new styles
            writeStyles(w, layer);
            bits = fillBits(layer);
        }
        for (const Record &r : layer.records) {
            if (const auto *m = std::get_if<Move>(&r)) {
                w.writeUB(0, 1);
                std::uint32_t flags = 0x01; // move to
                if (bits > 0)
                    flags |= 0x02 | 0x04; // both fills, so a contour never inherits one
                w.writeUB(flags, 5);
                // Move coordinates are absolute and share one width, the wider of the two.
                const int moveBits = std::max(SwfBitWriter::signedBits(m->x), SwfBitWriter::signedBits(m->y));
                w.writeUB(std::uint32_t(moveBits), 5);
                w.writeSB(m->x, moveBits);
                w.writeSB(m->y, moveBits);
                // When the layer has no fills, the flags carry no fill bits and no indices are
                // written.
                if (bits > 0) {
                    w.writeUB(std::uint32_t(m->fill0), bits);
                    w.writeUB(std::uint32_t(m->fill1), bits);
                }
            } else if (const auto *l = std::get_if<Line>(&r)) {
                w.writeUB(1, 1); // edge
                w.writeUB(1, 1); // straight
                // At least 2 bits, because the 4-bit field stores the width minus 2.
                const int n = std::max({2, SwfBitWriter::signedBits(l->dx), SwfBitWriter::signedBits(l->dy)});
                w.writeUB(std::uint32_t(n - 2), 4);
                // Horizontal and vertical edges store only the nonzero delta, one value instead of
                // two.
                if (l->dx != 0 && l->dy != 0) {
                    w.writeUB(1, 1); // general line
                    w.writeSB(l->dx, n);
                    w.writeSB(l->dy, n);
                } else {
                    w.writeUB(0, 1);
                    const bool vertical = l->dx == 0;
                    w.writeUB(vertical ? 1 : 0, 1);
                    w.writeSB(vertical ? l->dy : l->dx, n);
                }
            } else {
                const auto &c = std::get<Curve>(r);
                w.writeUB(1, 1); // edge
                w.writeUB(0, 1); // curved
                const int n = std::max({2, SwfBitWriter::signedBits(c.cdx), SwfBitWriter::signedBits(c.cdy),
                                        SwfBitWriter::signedBits(c.adx), SwfBitWriter::signedBits(c.ady)});
                w.writeUB(std::uint32_t(n - 2), 4);
                w.writeSB(c.cdx, n);
                w.writeSB(c.cdy, n);
                w.writeSB(c.adx, n);
                w.writeSB(c.ady, n);
            }
        }
    }
    // A zero type bit with five zero flags ends the shape; align pads out the last byte.
    w.writeUB(0, 6); // end of shape
    w.align();
    return w.bytes();
}
