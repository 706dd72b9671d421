#pragma once

#include <QString>
#include <QStringList>

// One FTP site profile. The fields carry the names of the values they are
// stored under, so the store and the windows speak of them alike.
struct ServerData
{
    // The connection types, in the order of the `Protocol` index.
    enum ProtocolIndex { Ftp = 0, Sftp = 1, FtpSsl = 2, FtpSslData = 3, FtpSslImplicit = 4 };
    static QStringList protocolCaptions()
    {
        // Marked for translation: the site manager shows them translated.
        return {QStringLiteral(QT_TRANSLATE_NOOP("ServerData", "FTP")),
                QStringLiteral(QT_TRANSLATE_NOOP("ServerData", "SFTP")),
                QStringLiteral(QT_TRANSLATE_NOOP("ServerData", "FTP + SSL")),
                QStringLiteral(QT_TRANSLATE_NOOP("ServerData", "FTP + SSL + Data")),
                QStringLiteral(QT_TRANSLATE_NOOP("ServerData", "FTP + SSL Implicit"))};
    }

    QString HostName;
    QString Username;
    QString Password;       // plain text in memory only
    QString HostDirName;    // the upload goes into this folder
    QString LocalDirName;
    QString Comment;
    QString ItemName;       // the profile's name in the site tree
    qint32 Port = 0;
    qint32 Protocol = 0;    // a ProtocolIndex
    qint32 Timeout = 0;     // seconds
    bool Anonymous = false;
    bool PassiveMode = true;
    bool SavePassword = false;
    bool Secure = false;    // older profiles' way of saying SFTP
    bool UseNoop = false;   // "Stay Connected"
    QStringList Bookmarks;  // kept for other programs sharing the store

    // The subkey this record was last read from or written to; empty for a
    // record not stored yet. Lets an unnamed profile's "Untitled n" key be
    // found again after the list has moved.
    QString storeKey;
};
