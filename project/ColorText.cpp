/*
 * Converts movie colours to and from the text of project files, and parses the integers those
 * files hold. toText searches kRows for a name and otherwise writes "$" with eight upper-case hex
 * digits. fromText tries every row name in any letter case before it falls back to parseInteger.
 * So a value written under a name reads back as the same value.
 */
#include "ColorText.h"

#include <array>
#include <limits>

namespace {

// name points at a string literal, so the whole table can be constexpr.
struct Row
{
    const char *name;
    MovieColor::Value value;
};

// A system colour is the flag ORed with its index. Index 25 has no row, so that value is written
// as hex.
constexpr MovieColor::Value sys(unsigned index)
{
    return MovieColor::kSystemFlag | index;
}

// Searched in this order when writing, so a value held by two rows (none at
// present) would always give the same name.
constexpr std::array<Row, 52> kRows = {{
    {"clBlack", MovieColor::fromRgb(0, 0, 0)},
    {"clMaroon", MovieColor::fromRgb(128, 0, 0)},
    {"clGreen", MovieColor::fromRgb(0, 128, 0)},
    {"clOlive", MovieColor::fromRgb(128, 128, 0)},
    {"clNavy", MovieColor::fromRgb(0, 0, 128)},
    {"clPurple", MovieColor::fromRgb(128, 0, 128)},
    {"clTeal", MovieColor::fromRgb(0, 128, 128)},
    {"clGray", MovieColor::fromRgb(128, 128, 128)},
    {"clSilver", MovieColor::fromRgb(192, 192, 192)},
    {"clRed", MovieColor::fromRgb(255, 0, 0)},
    {"clLime", MovieColor::fromRgb(0, 255, 0)},
    {"clYellow", MovieColor::fromRgb(255, 255, 0)},
    {"clBlue", MovieColor::fromRgb(0, 0, 255)},
    {"clFuchsia", MovieColor::fromRgb(255, 0, 255)},
    {"clAqua", MovieColor::fromRgb(0, 255, 255)},
    {"clWhite", MovieColor::fromRgb(255, 255, 255)},
    {"clMoneyGreen", MovieColor::fromRgb(192, 220, 192)},
    {"clSkyBlue", MovieColor::fromRgb(166, 202, 240)},
    {"clCream", MovieColor::fromRgb(255, 251, 240)},
    {"clMedGray", MovieColor::fromRgb(160, 160, 164)},
    {"clScrollBar", sys(0)},
    {"clBackground", sys(1)},
    {"clActiveCaption", sys(2)},
    {"clInactiveCaption", sys(3)},
    {"clMenu", sys(4)},
    {"clWindow", sys(5)},
    {"clWindowFrame", sys(6)},
    {"clMenuText", sys(7)},
    {"clWindowText", sys(8)},
    {"clCaptionText", sys(9)},
    {"clActiveBorder", sys(10)},
    {"clInactiveBorder", sys(11)},
    {"clAppWorkSpace", sys(12)},
    {"clHighlight", sys(13)},
    {"clHighlightText", sys(14)},
    {"clBtnFace", sys(15)},
    {"clBtnShadow", sys(16)},
    {"clGrayText", sys(17)},
    {"clBtnText", sys(18)},
    {"clInactiveCaptionText", sys(19)},
    {"clBtnHighlight", sys(20)},
    {"cl3DDkShadow", sys(21)},
    {"cl3DLight", sys(22)},
    {"clInfoText", sys(23)},
    {"clInfoBk", sys(24)},
    {"clHotLight", sys(26)},
    {"clGradientActiveCaption", sys(27)},
    {"clGradientInactiveCaption", sys(28)},
    {"clMenuHighlight", sys(29)},
    {"clMenuBar", sys(30)},
    {"clNone", 0x1FFFFFFFu},
    {"clDefault", 0x20000000u},
}};

// Either letter case counts; -1 marks any other character and makes the hex parse fail.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

namespace ColorText {

// A linear search over all 52 rows. A value that no row holds is padded to eight digits, so 26
// would be written "$0000001A".
QString toText(MovieColor::Value colour)
{
    for (const Row &row : kRows) {
        if (row.value == colour)
            return QLatin1String(row.name);
    }
    return QStringLiteral("$%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

bool parseInteger(const QString &text, int *value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only leading spaces are skipped; a trailing space or tab fails in the digit loops.
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // Empty text, text of spaces only, or a lone sign fails here.
    if (i >= n)
        return false;
    qint64 magnitude = 0;
    if (text.at(i) == QLatin1Char('$')) {
        ++i;
        // A "$" with no digits after it fails.
        if (i >= n)
            return false;
        for (; i < n; ++i) {
            const int d = hexDigit(text.at(i));
            if (d < 0)
                return false;
            magnitude = magnitude * 16 + d;
            // The check runs after every digit, so the qint64 never overflows. Leading zeros are
            // accepted.
            if (magnitude > 0xFFFFFFFFll)
                return false;
        }
        // Hex gives the bit pattern of a 32-bit integer; a sign negates it
        // with the same 32-bit wrap.
        const qint64 asSigned = static_cast<qint32>(static_cast<quint32>(magnitude));
        // "$FFFFFFFF" gives -1. "-$80000000" gives -2147483648, negated to 2147483648, which the
        // mask wraps back to -2147483648.
        const qint64 result = negative ? -asSigned : asSigned;
        *value = static_cast<qint32>(static_cast<quint32>(result & 0xFFFFFFFFll));
        return true;
    }
    for (; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < '0' || u > '9')
            return false;
        magnitude = magnitude * 10 + (u - '0');
        // The limit is one past INT_MAX so that "-2147483648" can pass. A positive 2147483648 is
        // refused by the range check below.
        if (magnitude > 2147483648ll)
            return false;
    }
    if (negative)
        magnitude = -magnitude;
    if (magnitude > std::numeric_limits<qint32>::max())
        return false;
    *value = static_cast<int>(magnitude);
    return true;
}

// Names win over numbers. ok is written on every path, so it must not be null; on failure it is
// false and 0 is returned.
MovieColor::Value fromText(const QString &text, bool *ok)
{
    for (const Row &row : kRows) {
        if (text.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0) {
            *ok = true;
            return row.value;
        }
    }
    int number = 0;
    *ok = parseInteger(text, &number);
    return *ok ? static_cast<MovieColor::Value>(number) : 0;
}

} // namespace ColorText
