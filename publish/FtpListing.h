#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One entry of a remote folder listing.
struct FtpItem
{
    QString name;
    qint64 size = -1;
    QDateTime modified;   // invalid when the listing gave none
    bool isFolder = false;
    bool isLink = false;
};

// Reads the LIST output of FTP servers (Unix "ls -l" and MS-DOS styles) and
// curl's SFTP listing; lines it cannot read are skipped, "." and ".." too.
namespace FtpListing {
QList<FtpItem> parse(const QByteArray &listing, const QDate &today = QDate::currentDate());
}
