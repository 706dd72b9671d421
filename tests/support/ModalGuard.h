#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

// Tests act inside a modal window from a timer. When the window they expect is
// not the one showing, the modal loop would wait until the test runner's
// timeout: fail at once and close whatever modal window is up instead.
inline void failAndCloseModal(const char *expected)
{
    ADD_FAILURE() << "expected " << expected << " to be showing";
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
}
