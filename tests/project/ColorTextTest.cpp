/*
 * Checks ColorText's conversion between MovieColor values and project text. toText writes a table
 * name such as clRed when one matches the value, and otherwise a dollar sign with eight hex
 * digits. fromText reads those forms back, and also names in any case and plain integers,
 * reporting success through its bool pointer. parseInteger handles the integer forms and keeps
 * them within a signed 32-bit range.
 */
#include "project/ColorText.h"

#include <gtest/gtest.h>

TEST(ColorText, WritesTableNamesElseDollarHex)
{
    // Every pair here must round-trip. 0xFF000019 sits between named system colours but has no
    // name, so it falls back to hex.
    const struct { MovieColor::Value colour; const char *text; } cases[] = {
        {0x00000000u, "clBlack"},
        {MovieColor::fromRgb(255, 0, 0), "clRed"},
        {MovieColor::fromRgb(166, 202, 240), "clSkyBlue"},
        {MovieColor::fromRgb(160, 160, 164), "clMedGray"},
        {0xFF000000u, "clScrollBar"},
        {0xFF000008u, "clWindowText"},
        {0xFF000015u, "cl3DDkShadow"},
        {0xFF00001Au, "clHotLight"},
        {0xFF00001Eu, "clMenuBar"},
        {0x1FFFFFFFu, "clNone"},
        {0x20000000u, "clDefault"},
        {0x00ECECECu, "$00ECECEC"},
        {0xFF000019u, "$FF000019"}, // index 25 has no name
        {0x00ABCDEFu, "$00ABCDEF"},
        {0xFFFFFFFFu, "$FFFFFFFF"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ColorText::toText(c.colour), QString::fromLatin1(c.text)) << c.text;
        bool ok = false;
        EXPECT_EQ(ColorText::fromText(QString::fromLatin1(c.text), &ok), c.colour) << c.text;
        EXPECT_TRUE(ok) << c.text;
    }
}

TEST(ColorText, ReadsNamesInAnyCaseAndIntegers)
{
    // "15527148" is decimal for 0x00ECECEC, and "-1" yields its 32-bit pattern 0xFFFFFFFF.
    // "4294967295" has that same pattern but fails because it is too large.
    const struct { const char *text; bool ok; MovieColor::Value colour; } cases[] = {
        {"CLRED", true, 0x000000FFu},
        {"clbtnface", true, 0xFF00000Fu},
        {"15527148", true, 0x00ECECECu},
        {"$ff", true, 0xFFu},
        {"-1", true, 0xFFFFFFFFu},
        {"clRedd", false, 0},
        {"", false, 0},
        {"$", false, 0},
        {"12a", false, 0},
        {"$100000000", false, 0},
        {"4294967295", false, 0}, // beyond a 32-bit integer
    };
    for (const auto &c : cases) {
        // ok starts out opposite to the expected result, so a call that never writes it fails the
        // check.
        bool ok = !c.ok;
        const MovieColor::Value colour = ColorText::fromText(QString::fromLatin1(c.text), &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(colour, c.colour) << c.text;
        }
    }
}

TEST(ColorText, IntegersKeepTheSigned32BitRange)
{
    // Hex keeps the 32-bit pattern, so "$FFFFFFFF" gives -1. A leading sign or leading spaces are
    // accepted, but trailing text is not.
    const struct { const char *text; bool ok; int value; } cases[] = {
        {"0", true, 0},
        {"-42", true, -42},
        {"+7", true, 7},
        {"  12", true, 12},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"$7FFFFFFF", true, 2147483647},
        {"$FFFFFFFF", true, -1},
        {"-$10", true, -16},
        {"12 ", false, 0},
        {"1.5", false, 0},
        {"-", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const auto &c : cases) {
        int value = 12345;
        EXPECT_EQ(ColorText::parseInteger(QString::fromLatin1(c.text), &value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}
