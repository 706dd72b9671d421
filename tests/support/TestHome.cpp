/*
 * Registers a global gtest environment that creates a temporary home before the first test. It
 * points the XDG data and config folders into that home and makes home/app, with an empty Projects
 * folder, the program folder. The home is deleted after the last test. root and freshSettings use
 * the shared pointer, so they work only between SetUp and TearDown.
 */
#include "TestHome.h"

#include "platform/AppPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir *home = nullptr;
int settingsGeneration = 0;

class HomeEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        home = new QTemporaryDir;
        ASSERT_TRUE(home->isValid());
        // Before anything reads them: GLib keeps the data folder it saw first.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home->filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->filePath(QStringLiteral("config"))));
        QDir().mkpath(home->filePath(QStringLiteral("app/Projects")));
        AppPaths::setAppFolder(home->filePath(QStringLiteral("app")));
    }
    void TearDown() override
    {
        delete home;
        home = nullptr;
    }
};

[[maybe_unused]] const auto *registered = ::testing::AddGlobalTestEnvironment(new HomeEnvironment);

} // namespace

namespace TestHome {

QString root()
{
    return home->path();
}

void freshSettings()
{
    // Each call moves to the next numbered folder (config1, config2, and so on), so no call reuses
    // a store written earlier.
    const QString folder = home->filePath(QStringLiteral("config%1").arg(++settingsGeneration));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
}

} // namespace TestHome
