#include "platform/AppPaths.h"
#include "tests/support/TestBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The per-user folder of an installed program gets the tips file and the
// buttons once; what the user did with them afterwards is kept.
TEST(AppPaths, SeedsThePerUserFolderOnceAndKeepsWhatTheUserChanged)
{
    QTemporaryDir data, user;
    ASSERT_TRUE(writeBytes(data.filePath(QStringLiteral("TIPS.TXT")), "tip one\n"));
    QDir(data.path()).mkdir(QStringLiteral("buttons"));
    ASSERT_TRUE(writeBytes(data.filePath(QStringLiteral("buttons/go.png")), "png"));
    ASSERT_TRUE(writeBytes(data.filePath(QStringLiteral("buttons/enter.png")), "png2"));
    QDir(data.path()).mkdir(QStringLiteral("ruffle")); // not the user's to have
    AppPaths::setDataFolder(data.path());
    AppPaths::setAppFolder(user.path());

    ASSERT_TRUE(AppPaths::seedAppFolder());
    EXPECT_EQ(fileBytes(user.filePath(QStringLiteral("TIPS.TXT"))), "tip one\n");
    EXPECT_EQ(QDir(user.filePath(QStringLiteral("buttons"))).entryList(QDir::Files),
              QStringList({"enter.png", "go.png"}));
    EXPECT_FALSE(QFileInfo::exists(user.filePath(QStringLiteral("ruffle"))));

    // The tips parked (switched off), a picture removed, one of the user's own.
    ASSERT_TRUE(QFile::rename(user.filePath(QStringLiteral("TIPS.TXT")), user.filePath(QStringLiteral("tips2.txt"))));
    ASSERT_TRUE(QFile::remove(user.filePath(QStringLiteral("buttons/go.png"))));
    ASSERT_TRUE(writeBytes(user.filePath(QStringLiteral("buttons/enter.png")), "mine"));
    ASSERT_TRUE(AppPaths::seedAppFolder());
    EXPECT_FALSE(QFileInfo::exists(user.filePath(QStringLiteral("TIPS.TXT"))));
    EXPECT_FALSE(QFileInfo::exists(user.filePath(QStringLiteral("buttons/go.png"))));
    EXPECT_EQ(fileBytes(user.filePath(QStringLiteral("buttons/enter.png"))), "mine");

    // The program's own folder (a portable copy) is never seeded from itself.
    AppPaths::setAppFolder(data.path());
    EXPECT_TRUE(AppPaths::seedAppFolder());
    EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral(".seeded"))));

    AppPaths::setAppFolder(QString());
    AppPaths::setDataFolder(QString());
}
