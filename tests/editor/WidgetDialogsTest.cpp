/*
 * Checks that qtFilter turns alternating name|pattern fields into Qt filters: "Name (patterns)"
 * entries joined by ";;", with the semicolons between patterns becoming spaces.
 */
#include "editor/WidgetDialogs.h"

#include <gtest/gtest.h>

TEST(WidgetDialogs, FiltersBecomeQtFilters)
{
    const std::pair<const char *, const char *> cases[] = {
        {"SWF File|*.swf", "SWF File (*.swf)"},
        {"Text Files|*.txt|All Files|*.*", "Text Files (*.txt);;All Files (*.*)"},
        {"JPEG|*.jpg;*.jpeg;*.jpe|PNG|*.png", "JPEG (*.jpg *.jpeg *.jpe);;PNG (*.png)"},
        {"", ""},
        {"Dangling name only", ""},
    };
    for (const auto &[pairs, expected] : cases)
        EXPECT_EQ(WidgetDialogs::qtFilter(QString::fromLatin1(pairs)), QString::fromLatin1(expected)) << pairs;
}
