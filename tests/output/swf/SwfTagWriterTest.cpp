/*
 * Checks the static tag builders against hand-assembled bytes: the file header, the choice between
 * short and long tag headers, the small fixed-layout tags, the two JPEG bitmap tags and
 * DefineButton2 with its state records and action conditions. The tag builders return complete
 * tags, header included, so each expected hex string starts with the tag's code and length.
 */
#include "output/swf/SwfTagWriter.h"
#include "tests/support/TestBytes.h"

#include <gtest/gtest.h>

TEST(SwfTagWriter, FileHeader)
{
    // 120 x 100 pixels, 10 frames per second (8.8 fixed), two frames.
    EXPECT_EQ(spaced(SwfTagWriter::fileHeader(5, 0x1234, 2400, 2000, 0x0A00, 2)),
              spaced(hex("46 57 53 05 34 12 00 00  68 00 12 c0 00 03 e8 00  00 0a 02 00")));
}

TEST(SwfTagWriter, ShortHeaderUpTo62BytesLongFrom63)
{
    struct Case { int size; bool forceLong; const char *header; };
    const Case cases[] = {
        {0, false, "00 03"},
        {62, false, "3e 03"},
        {63, false, "3f 03 3f 00 00 00"},
        {300, false, "3f 03 2c 01 00 00"},
        {1, true, "3f 03 01 00 00 00"},
    };
    for (const Case &c : cases) {
        const QByteArray body(c.size, 'x');
        const QByteArray tag = SwfTagWriter::tag(SwfTagWriter::DoAction, body, c.forceLong);
        const QByteArray header = hex(c.header);
        // After the header the body must follow unchanged.
        EXPECT_EQ(spaced(tag.left(header.size())), spaced(header)) << c.size;
        EXPECT_EQ(tag.mid(header.size()), body) << c.size;
    }
}

TEST(SwfTagWriter, SimpleTags)
{
    SwfMatrix glyph;
    glyph.scaleX = glyph.scaleY = 11141;
    glyph.translateX = 40;
    glyph.translateY = 120;
    struct Case { const char *name; QByteArray tag; const char *bytes; };
    const Case cases[] = {
        {"SetBackgroundColor", SwfTagWriter::setBackgroundColor(0xEC, 0xE9, 0xD8), "43 02 ec e9 d8"},
        {"PlaceObject2 with matrix", SwfTagWriter::placeObject2(1, 2, glyph),
         "8d 06 06 01 00 02 00 bd 5c 2a b8 52 0a 1e 00"},
        {"PlaceObject2 identity", SwfTagWriter::placeObject2(0x102, 7, SwfMatrix{}), "86 06 06 02 01 07 00 00"},
        {"RemoveObject2", SwfTagWriter::removeObject2(5), "02 07 05 00"},
        {"DoAction Stop", SwfTagWriter::doAction(QByteArray(1, 0x07)), "02 03 07 00"},
        {"ShowFrame", SwfTagWriter::showFrame(), "40 00"},
        {"End", SwfTagWriter::end(), "00 00"},
        {"device font", SwfTagWriter::defineDeviceFont(1, "_sans"),
         "0e 0c 01 00 00 00 05 5f 73 61 6e 73 00 00 02 00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(spaced(c.tag), spaced(hex(c.bytes))) << c.name;
}

TEST(SwfTagWriter, BitmapTagsAlwaysTakeTheLongHeader)
{
    // Even a four-byte body gets the six-byte long header.
    EXPECT_EQ(spaced(SwfTagWriter::defineBitsJpeg2(1, hex("ff d8 ff d9"))),
              spaced(hex("7f 05 06 00 00 00  01 00  ff d8 ff d9")));
    // Id, offset of the alpha block (= JPEG size), JPEG, zlib alpha.
    EXPECT_EQ(spaced(SwfTagWriter::defineBitsJpeg3(2, "JJ", "ZZ")),
              spaced(hex("ff 08 0a 00 00 00  02 00  02 00 00 00  4a 4a  5a 5a")));
}

TEST(SwfTagWriter, ButtonWithOneCharacterInAllStates)
{
    // Id 3, character 2 for the up, over, down and hit states, and one action on release.
    const QByteArray tag = SwfTagWriter::defineButton2(
        3, {2, 2, 2, 2}, {SwfButtonAction{SwfTagWriter::kOverDownToOverUp, hex("81 02 00 00 00 07")}});
    EXPECT_EQ(spaced(tag), spaced(hex("98 08  03 00  00  0a 00"
                                      "  0f 02 00 01 00 00 00  00"          // all states, character 2, depth 1
                                      "  00 00 08 00  81 02 00 00 00 07 00"))); // last action, on release
}

TEST(SwfTagWriter, ButtonWithDistinctStatesAndTwoActions)
{
    // Characters shared by several states go into one record whose flags name all of them, so up
    // and down share character 4's record.
    const QByteArray tag = SwfTagWriter::defineButton2(
        9, {4, 5, 4, 6},
        {SwfButtonAction{SwfTagWriter::kOverDownToOverUp, hex("07")},
         SwfButtonAction{std::uint16_t(13 << 9), hex("06")}});
    EXPECT_EQ(spaced(tag), spaced(hex("a7 08  09 00  00  18 00"
                                      "  05 04 00 01 00 00 00"  // up and down: character 4
                                      "  02 05 00 02 00 00 00"  // over: character 5
                                      "  08 06 00 03 00 00 00  00" // hit area: character 6
                                      "  06 00 08 00 07 00"      // next action 6 bytes on
                                      "  00 00 00 1a 06 00")));  // key 13 (Enter)
}
