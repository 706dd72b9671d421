/*
 * Checks the SWF bit writer byte for byte: bit fields packed most significant bit first, padding
 * of an open byte, alignment before whole-byte writes, little-endian integers and zero-terminated
 * strings. It also checks the bit counts that size fields, and the rectangles, matrices and colour
 * transform built on them. Each case writes into a fresh writer and compares the hex of its bytes
 * with the expected hex.
 */
#include "output/swf/SwfBitWriter.h"
#include "tests/support/TestBytes.h"

#include <functional>

#include <gtest/gtest.h>

TEST(SwfBitWriter, PacksBitFieldsMostSignificantBitFirst)
{
    // Each case keeps its writes in a function, so one loop can run them all on fresh writers.
    struct Case { const char *name; std::function<void(SwfBitWriter &)> write; const char *bytes; };
    const Case cases[] = {
        {"unsigned then signed share a byte", [](SwfBitWriter &w) { w.writeUB(5, 3); w.writeUB(1, 1); w.writeSB(-1, 4); }, "bf"},
        {"open byte padded with zeros", [](SwfBitWriter &w) { w.writeUB(1, 1); }, "80"},
        {"field across a byte boundary", [](SwfBitWriter &w) { w.writeUB(0, 6); w.writeUB(0x3FF, 10); }, "03 ff"},
        {"negative signed field", [](SwfBitWriter &w) { w.writeSB(-40, 7); }, "b0"},
        {"byte write aligns first", [](SwfBitWriter &w) { w.writeUB(1, 2); w.writeU8(0xAA); }, "40 aa"},
        {"little-endian integers", [](SwfBitWriter &w) { w.writeU16(0x1234); w.writeU32(0xA1B2C3D4); }, "34 12 d4 c3 b2 a1"},
        {"zero-terminated string", [](SwfBitWriter &w) { w.writeString("ab"); }, "61 62 00"},
        {"zero-width field writes nothing", [](SwfBitWriter &w) { w.writeSB(0, 0); w.writeU8(7); }, "07"},
    };
    for (const Case &c : cases) {
        SwfBitWriter w;
        c.write(w);
        EXPECT_EQ(spaced(w.bytes()), spaced(hex(c.bytes))) << c.name;
        // size() must match bytes() even when the last byte is only partly filled, as in the
        // one-bit case.
        EXPECT_EQ(w.size(), w.bytes().size()) << c.name;
    }
}

TEST(SwfBitWriter, CountsTheBitsAFieldNeeds)
{
    struct Case { std::int32_t value; int signedBits; int unsignedBits; };
    // Signed counts include the sign bit: 63 needs six magnitude bits plus one, giving 7, while
    // -64 still fits in 7 bits because 7 signed bits reach -64 to 63, and -65 needs 8. A negative
    // value cast to unsigned has its top bit set and needs all 32 bits; zero needs none either
    // way.
    const Case cases[] = {
        {0, 0, 0}, {1, 2, 1}, {-1, 1, 32}, {-2, 2, 32}, {63, 7, 6}, {64, 8, 7}, {-64, 7, 32}, {-65, 8, 32},
        {2400, 13, 12}, {20 << 16, 22, 21}, {INT32_MIN, 32, 32}, {INT32_MAX, 32, 31},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SwfBitWriter::signedBits(c.value), c.signedBits) << c.value;
        EXPECT_EQ(SwfBitWriter::unsignedBits(std::uint32_t(c.value)), c.unsignedBits) << c.value;
    }
}

TEST(SwfBitWriter, WritesRects)
{
    struct Case { std::int32_t xMin, xMax, yMin, yMax; const char *bytes; };
    // All four values share one field width, the widest signed width among them, so zero bounds
    // need no bits and the all-zero rectangle shrinks to a single padded byte.
    const Case cases[] = {
        {0, 2400, 0, 2000, "68 00 12 c0 00 03 e8 00"}, // a 120 x 100 stage, 13-bit fields
        {-100, 100, -1, 0, "44 e3 27 f8 00"},          // negatives share the width of the widest
        {0, 0, 0, 0, "00"},                            // an empty shape's bounds
    };
    for (const Case &c : cases) {
        SwfBitWriter w;
        w.writeRect(c.xMin, c.xMax, c.yMin, c.yMax);
        EXPECT_EQ(spaced(w.bytes()), spaced(hex(c.bytes))) << c.bytes;
    }
}

TEST(SwfBitWriter, WritesMatrices)
{
    SwfMatrix glyph;
    glyph.scaleX = glyph.scaleY = 11141; // 17 percent in 16.16
    glyph.translateX = 40;
    glyph.translateY = 120;
    SwfMatrix moved;
    moved.translateX = -20;
    moved.translateY = 300;
    SwfMatrix picture;
    // 20 << 16 is 20.0 in 16.16 fixed point, 1310720.
    picture.scaleX = picture.scaleY = 20 << 16;
    SwfMatrix rotated;
    // 0x10000 is 1.0 in 16.16, so this matrix holds only the rotate and skew terms at plus and
    // minus one.
    rotated.rotateSkew0 = 0x10000;
    rotated.rotateSkew1 = -0x10000;
    struct Case { const char *name; SwfMatrix matrix; const char *bytes; };
    const Case cases[] = {
        {"identity", SwfMatrix{}, "00"},
        {"scale and translate", glyph, "bd 5c 2a b8 52 0a 1e 00"},
        {"negative translation", moved, "15 f6 25 80"},
        {"scale 20, no translation", picture, "d9 40 00 05 00 00 00"},
        {"rotate/skew only", rotated, "64 80 00 60 00 00"},
    };
    for (const Case &c : cases) {
        SwfBitWriter w;
        w.writeMatrix(c.matrix);
        EXPECT_EQ(spaced(w.bytes()), spaced(hex(c.bytes))) << c.name;
    }
}

TEST(SwfBitWriter, IdentityColorTransformIsOneByte)
{
    SwfBitWriter w;
    w.writeUB(1, 1); // starts byte-aligned whatever came before
    w.writeIdentityColorTransform();
    // The first byte holds the single bit padded with zeros; the transform follows in its own
    // byte.
    EXPECT_EQ(spaced(w.bytes()), "80 00");
}
