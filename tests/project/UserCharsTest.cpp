#include "project/UserChars.h"

#include <gtest/gtest.h>

TEST(UserChars, FirstRefusedCharacterOfEachSet)
{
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
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(UserChars::firstRefused(text, UserChars::kUserSet), c.user) << c.text;
        EXPECT_EQ(UserChars::firstRefused(text, UserChars::kLinkSet), c.link) << c.text;
    }
    EXPECT_EQ(UserChars::kUserSet.size(), 64);
    EXPECT_EQ(UserChars::kLinkSet.size(), 72);
    EXPECT_EQ(UserChars::refusalMessage(QLatin1Char('?')), QStringLiteral("You cannot use the ? character."));
}

// Read as a browser reads a link: blanks and control characters anywhere
// and letter case do not hide the scheme.
TEST(UserChars, LinksThatRunScript)
{
    const struct { const char *link; bool script; } cases[] = {
        {"javascript:alert(1)", true},
        {"JavaScript:x", true},
        {" \tjava\nscript:x", true},
        {"vbscript:msgbox", true},
        {"data:text/html,x", true},
        {"DATA:x", true},
        {"http://x/javascript:y", false},
        {"database:x", false},
        {"javascript", false},
        {"page.html", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UserChars::runsScript(QString::fromLatin1(c.link)), c.script) << c.link;
}
