// The editor's tests never touch the user's real settings or recent lists:
// the per-user folders point into a temporary folder for the whole run.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

class IsolatedSettings : public ::testing::Environment
{
public:
    IsolatedSettings()
    {
        // Set before any test runs, so libraries that cache the folders at
        // first use see the temporary ones.
        setenv("XDG_CONFIG_HOME", qPrintable(m_dir.path() + QStringLiteral("/config")), 1);
        setenv("XDG_DATA_HOME", qPrintable(m_dir.path() + QStringLiteral("/data")), 1);
        setenv("XDG_CACHE_HOME", qPrintable(m_dir.path() + QStringLiteral("/cache")), 1);
    }

private:
    QTemporaryDir m_dir;
};

const bool registered = [] {
    ::testing::AddGlobalTestEnvironment(new IsolatedSettings);
    return true;
}();

} // namespace
