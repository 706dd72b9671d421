/*
 * Checks the recent-projects list kept in the settings: newest entry first, at most six entries, a
 * re-added path moved to the front, relative paths stored as absolute ones, and a damaged stored
 * value read as an empty list. Where GLib is built in, it also checks that each added project
 * reaches the desktop's recently-used file. Each test starts from fresh settings, so entries from
 * one test never count in another.
 */
#include "platform/SettingsStore.h"
#include "project/RecentProjects.h"
#include "tests/support/TestBytes.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QUrl>

namespace {

class RecentProjectsTest : public ::testing::Test
{
protected:
    void SetUp() override { TestHome::freshSettings(); }
};

} // namespace

TEST_F(RecentProjectsTest, SixNewestFirstWithoutDuplicates)
{
    // Adding 1 to 8 in order leaves only the six newest, 8 down to 3; entries 1 and 2 fall off the
    // end.
    for (int i = 1; i <= 8; ++i)
        RecentProjects::add(QStringLiteral("/p/%1.gtw").arg(i));
    EXPECT_EQ(RecentProjects::list(), (QStringList{"/p/8.gtw", "/p/7.gtw", "/p/6.gtw", "/p/5.gtw", "/p/4.gtw", "/p/3.gtw"}));

    // Re-adding an entry that is already listed moves it to the front instead of adding a copy, so
    // the count stays at six.
    RecentProjects::add(QStringLiteral("/p/5.gtw"));
    EXPECT_EQ(RecentProjects::list(), (QStringList{"/p/5.gtw", "/p/8.gtw", "/p/7.gtw", "/p/6.gtw", "/p/4.gtw", "/p/3.gtw"}));
    RecentProjects::add(QStringLiteral("/p/5.gtw"));
    EXPECT_EQ(RecentProjects::list().size(), 6);
    EXPECT_EQ(RecentProjects::list().first(), QStringLiteral("/p/5.gtw"));
    // Paths differing in case are different files here.
    RecentProjects::add(QStringLiteral("/P/5.gtw"));
    EXPECT_EQ(RecentProjects::list().mid(0, 2), (QStringList{"/P/5.gtw", "/p/5.gtw"}));
}

TEST_F(RecentProjectsTest, KeptUnderMainWindowAndFullPaths)
{
    RecentProjects::add(QStringLiteral("relative/x,y\n.gtw"));
    const QString full = QDir::current().absoluteFilePath(QStringLiteral("relative/x,y\n.gtw"));
    EXPECT_EQ(RecentProjects::list(), QStringList{full});
    // The test reads the name as mrulist and writes it below as MRUList, so it expects the stored
    // name to match in either letter case.
    const SettingsStore key(QStringLiteral("Software\\Vellumark Software\\Vellumark Tallowick\\mainWindow"));
    EXPECT_FALSE(key.value(QStringLiteral("mrulist")).isEmpty());

    // A damaged value reads as an empty list and is replaced on the next add.
    SettingsStore(key).setValue(QStringLiteral("MRUList"), QStringLiteral("not a list"));
    EXPECT_TRUE(RecentProjects::list().isEmpty());
    RecentProjects::add(QStringLiteral("/a.gtw"));
    EXPECT_EQ(RecentProjects::list(), QStringList{"/a.gtw"});
}

#ifdef GW_HAVE_GLIB
TEST_F(RecentProjectsTest, HandedToTheDesktopList)
{
    RecentProjects::add(QStringLiteral("/home/someone/My Movies/login.gtw"));
    // The desktop list must hold the path as a file URL, with the space in the folder name
    // percent-encoded as %20.
    const QByteArray xbel = fileBytes(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/recently-used.xbel"));
    EXPECT_TRUE(xbel.contains("file:///home/someone/My%20Movies/login.gtw")) << xbel.constData();
}
#endif
