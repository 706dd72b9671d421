#pragma once

#include "FtpSession.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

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

    // What a folder listing says about one of its subfolders: whether it is
    // there, and the sizes of the files a listing of it shows (name -> size).
    static bool hasFolder(const QList<FtpItem> &items, const QString &name);
    static QHash<QString, qint64> fileSizes(const QList<FtpItem> &items);

    // Files of a subfolder of the target folder that go over only where the
    // server lacks them or holds other ones: after the folder opens, the
    // server's copy of the subfolder is listed and filesToSend, given its
    // file sizes (empty when it is not there), says what to send after the
    // files given to start.
    using SubfolderFiles = std::function<QList<File>(const QHash<QString, qint64> &remoteSizes)>;
    void setSubfolder(const QString &name, SubfolderFiles filesToSend);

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
    void onFolderOpened();
    void fail(Outcome outcome, const QString &reason);

    FtpSession m_session;
    QString m_folder;
    QList<File> m_files;
    QString m_current;
    int m_step = 0;
    bool m_folderOpened = false;
    QString m_subfolder;
    SubfolderFiles m_subfolderFiles;
    enum class Listing { Folder, Subfolder, Back, Done };
    Listing m_listing = Listing::Folder;
    QList<FtpItem> m_items;
    QHash<QString, qint64> m_subfolderSizes;
    Outcome m_outcome = Outcome::Other;
    QString m_reason;
};
