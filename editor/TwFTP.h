#pragma once

#include "publish/FtpSession.h"
#include "publish/ProxySettings.h"
#include "publish/ServerData.h"

#include <QColor>
#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class Bmovie;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTreeWidget;
class UserDialogs;

// "Remote Server": connects to the site of one profile, shows the remote
// folder and a coloured log of the conversation, and on "Upload Files Here"
// puts the movie's files into the remote folder, then disconnects and
// closes. Everything runs on the event loop: connecting and each transfer
// report their end through signals, nothing blocks.
class TwFTP : public QDialog
{
    Q_OBJECT

public:
    // movie: the current movie of the main window at the time of the upload
    // (may give none).
    TwFTP(QWidget *parent, UserDialogs &dialogs, std::function<const Bmovie *()> movie);
    ~TwFTP() override;

    // The identification sent as the password of anonymous logins.
    static QString anonymousAddress();

    // Starts connecting with the profile; siteConnected reports the result.
    void ConnectToSite(const QString &host, const QString &userName, const QString &password, const ServerData &profile,
                       int port);
    // Connections go through this proxy ("Relay" is refused with a message).
    void setProxy(const ProxySettings &proxy) { m_proxy = proxy; }

    // Sends one file into the current remote folder; then(ok) runs when the
    // transfer has ended.
    void uploadFile(const QString &remoteName, const QString &localPath, std::function<void(bool)> then);
    void prepareWait();
    // Runs then once the running transfer has ended; returns at once.
    void doFTPwait(std::function<void()> then);

    // "Upload Files Here" and "Close".
    void uploadFilesHere();
    void closeWindow();

    FtpSession *session = nullptr;
    QLabel *pathLine = nullptr;
    QTabWidget *tabs = nullptr;
    QTreeWidget *directoryView = nullptr;
    QTextEdit *loglistview = nullptr;
    QLabel *statusLine = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *progressLabel = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *uploadButton = nullptr;
    QPushButton *closeButton = nullptr;

    bool transferDone = false;
    bool isUploading() const { return m_uploading; }

signals:
    void siteConnected(bool connected);
    // The upload of "Upload Files Here" ended; ok when every file arrived.
    void uploadFinished(bool ok);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void addLog(const QString &line);
    void setLogColor(const QColor &color) { m_logColor = color; }
    void startConnect();
    void onConnected(int errorCode, const QString &errorText);
    void onReply(const QString &command, int code, const QString &text);
    void onCommand(const QString &command);
    void onDone(int errorCode, const QString &errorText);
    void onListItems(const QList<FtpItem> &items);
    void onProgress(qint64 sent, qint64 total);
    bool askTrust();
    void uploadNext();
    void sendPending();
    void finishUpload();

    UserDialogs &m_dialogs;
    std::function<const Bmovie *()> m_movie;
    ProxySettings m_proxy;
    QString m_initialFolder;
    QString m_siteName;
    FtpConnection m_connection;
    bool m_asked = false;
    QColor m_logColor = Qt::black;
    std::function<void()> m_afterWait;
    bool m_transferFailed = false;

    struct PendingFile
    {
        QString remoteName;
        QString localPath;
    };
    QList<PendingFile> m_pending;
    QList<FtpItem> m_listing;        // the folder shown
    bool m_listingPlayer = false;    // the next listing is of the player's folder, not shown
    QHash<QString, qint64> m_playerSizes;
    bool m_uploading = false;
    bool m_cancelled = false;
    int m_failures = 0;
    QElapsedTimer m_transferClock;
};
