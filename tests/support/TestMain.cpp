#include "platform/DesignFonts.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdlib>
#include <memory>

#ifdef GW_TEST_WIDGETS
#include <QApplication>
#endif

int main(int argc, char **argv)
{
    // Tests never need a display, and never touch the user's real settings.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
#ifdef GW_TEST_WIDGETS
    QApplication app(argc, argv);
#else
    QGuiApplication app(argc, argv);
#endif
    DesignFonts::installSubstitutes();
    return RUN_ALL_TESTS();
}
