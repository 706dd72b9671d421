/*
 * Pins the character rules for user names and link fields. firstRefused gives the index of the
 * first character outside a set, or -1 when every character is accepted. linkAllowed decides from
 * the raw link text whether it may be stored. Table rows keep each input next to its expected
 * results.
 */
#include "project/UserChars.h"

#include <gtest/gtest.h>

TEST(UserChars, FirstRefusedCharacterOfEachSet)
{
    // Each row holds the expected index for the user set and for the link set. For example, in
    // "under_score" the user set refuses '_' at index 5 while the link set accepts it. Empty text
    // gives -1 for both.
    const struct { const char *text; int user, link; } cases[] = {
        {"", -1, -1},
        {"Alice.B@example9", -1, -1},
        {"under_score", 5, -1},
        {"http://x/a", 4, -1},
        {"~%_-|\\/:", 0, -1},
        {"page.html?a=1", 9, 9},
        {"two words", 3, 3},
        {"a=b", 1, 1},
        {"a&b#c", 1, 1},
        {"caf\xe9", 3, 3},
    };
    for (const auto &c : cases) {
        // fromLatin1 maps the byte \xe9 to U+00E9, so the last row checks a non-ASCII letter,
        // refused at index 3 by both sets.
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(UserChars::firstRefused(text, UserChars::kUserSet), c.user) << c.text;
        EXPECT_EQ(UserChars::firstRefused(text, UserChars::kLinkSet), c.link) << c.text;
    }
    // The set sizes are pinned, so adding a character to either set or removing one fails here.
    EXPECT_EQ(UserChars::kUserSet.size(), 64);
    EXPECT_EQ(UserChars::kLinkSet.size(), 72);
    EXPECT_EQ(UserChars::refusalMessage(QLatin1Char('?')), QStringLiteral("You cannot use the \"?\" character."));
}

// Only the web, mail and the site's own pages, read as a browser reads a
// link: blanks and control characters anywhere and letter case do not hide
// the scheme.
TEST(UserChars, LinksOnlyToTheWebMailAndTheSite)
{
    const struct { const char *link; bool allowed; } cases[] = {
        {"javascript:alert(1)", false},
        {"JavaScript:x", false},
        {" \tjava\nscript:x", false},
        {"vbscript:msgbox", false},
        {"data:text/html,x", false},
        {"DATA:x", false},
        {"database:x", false},
        {"file:///etc/passwd", false},
        {"view-source:http://x/", false},
        {"ftp://x/", false},
        {"intent://x#Intent;end", false},
        {"ms-msdt:/id", false},
        {"C:\\Users\\x", false},
        {"\\\\host\\share", false},
        {"//host/share", false},
        {"/\\host", false},
        {"http://x/javascript:y", true},
        {"HTTPS://x/", true},
        {"mailto:a@x", true},
        {"http:", true},
        {"javascript", true},
        {"page.html", true},
        {"/members/page.html", true},
        {"pages/a:b.html", true},
        {"%6Aavascript:x", true},
        {"", true},
    };
    // Percent escapes are not decoded before the scheme is looked for, so "%6Aavascript:x" counts
    // as a relative page and is allowed.
    for (const auto &c : cases)
        EXPECT_EQ(UserChars::linkAllowed(QString::fromLatin1(c.link)), c.allowed) << c.link;
}
