/*
 * Runs a table of remote folders through RemotePath for both FTP and SFTP, checking the URL path
 * used to reach each folder and the absolute path it resolves to from the login folder. It then
 * checks one file URL and the quoting of an SFTP path.
 */
#include "publish/RemotePath.h"

#include <gtest/gtest.h>

namespace {

TEST(RemotePathTest, FoldersBecomeUrlsAndAbsolutePaths)
{
    struct Case
    {
        bool sftp;
        QString folder;
        QString url;
        // The same login folder is passed to absolute() for every case in the loop.
        QString absolute;   // from the login folder "/home/ann"
    } cases[] = {
        {false, QString(), QStringLiteral("/"), QStringLiteral("/home/ann")},
        {false, QStringLiteral("www/members"), QStringLiteral("/www/members/"), QStringLiteral("/home/ann/www/members")},
        {false, QStringLiteral("/srv/my site/"), QStringLiteral("/%2Fsrv/my%20site/"), QStringLiteral("/srv/my site")},
        {false, QStringLiteral("a/../b%#?"), QStringLiteral("/a/../b%25%23%3F/"), QStringLiteral("/home/ann/b%#?")},
        {true, QString(), QStringLiteral("/~/"), QStringLiteral("/home/ann")},
        {true, QStringLiteral("www"), QStringLiteral("/~/www/"), QStringLiteral("/home/ann/www")},
        {true, QStringLiteral("/var/www"), QStringLiteral("/var/www/"), QStringLiteral("/var/www")},
    };
    for (const Case &c : cases) {
        // Labels any failure with the folder and protocol of the case that produced it.
        SCOPED_TRACE(c.folder.toStdString() + (c.sftp ? " sftp" : " ftp"));
        // From the table: "/srv/my site/" over FTP gives "/%2Fsrv/my%20site/", keeping the leading
        // slash as %2F and encoding the space. Over SFTP a relative folder goes under "/~/", and
        // an absolute one is used as is.
        EXPECT_EQ(RemotePath::folderUrl(c.sftp, c.folder), c.url);
        // Here ".." is resolved, so "a/../b%#?" becomes "/home/ann/b%#?". The URL keeps ".." but
        // encodes %, # and ?.
        EXPECT_EQ(RemotePath::absolute(QStringLiteral("/home/ann"), c.folder), c.absolute);
    }
    EXPECT_EQ(RemotePath::fileUrl(false, QStringLiteral("www"), QStringLiteral("ruffle/x"), QStringLiteral("a b.js")),
              QStringLiteral("/www/ruffle/x/a%20b.js"));
    // The path is wrapped in double quotes, and a backslash is put before each quote and each
    // backslash inside it.
    EXPECT_EQ(RemotePath::quotedSftp(QStringLiteral("/a \"b\"\\c")), QStringLiteral("\"/a \\\"b\\\"\\\\c\""));
}

} // namespace
