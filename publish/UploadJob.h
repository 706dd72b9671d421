#pragma once

#include "FtpSession.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// One unattended upload over an FtpSession: connect, open the folder, send
// every file, disconnect. The command-line tool runs it; the window drives
// the session itself but shares how a list of entries becomes files.
class UploadJob : public QObject
{
    Q_OBJECT

public:
    struct File
    {
        QString remoteName;   // "name" or "folder/sub/name"
        QString localPath;
    };

    // Files go under their own names; a folder goes whole, under its name.
    // Entries that do not exist are left out.
    static QList<File> filesFor(const QStringList &entries);

    enum class Outcome { Uploaded, HostNotFound, Refused, LoginIncorrect, NotTrusted, Changed, TransferFailed, Other };

    explicit UploadJob(QObject *parent = nullptr);

    void start(const FtpConnection &connection, const QString &folder, const QList<File> &files);

    Outcome outcome() const { return m_outcome; }
    // Why it failed, in a few words ("login incorrect"); empty on success.
    QString reason() const { return m_reason; }
    FtpSession &session() { return m_session; }

signals:
    // The conversation for a log: commands (the password as "PASS ****"),
    // replies and notices.
    void logLine(const QString &line);
    void progress(const QString &file, qint64 sent, qint64 total);
    void finished(bool ok);

private:
    void onConnected(int code, const QString &text);
    void next();
    void fail(Outcome outcome, const QString &reason);

    FtpSession m_session;
    QString m_folder;
    QList<File> m_files;
    QString m_current;
    int m_step = 0;
    bool m_folderOpened = false;
    Outcome m_outcome = Outcome::Other;
    QString m_reason;
};
