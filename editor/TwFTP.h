#pragma once

#include "output/Publication.h"
#include "publish/FtpSession.h"
#include "publish/UploadEngine.h"
#include "publish/ProxySettings.h"
#include "publish/ServerData.h"

#include <QColor>
#include <QDialog>
#include <QElapsedTimer>

#include <functional>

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
    // publication: what "Upload Files Here" sends, fixed when the Upload
    // command opens the window, whatever the main window holds later.
    TwFTP(QWidget *parent, UserDialogs &dialogs, Publication publication);
    ~TwFTP() override;

    // The identification sent as the password of anonymous logins.
    static QString anonymousAddress() { return UploadEngine::anonymousAddress(); }

    // Starts connecting with the profile; siteConnected reports the result.
    void ConnectToSite(const QString &host, const QString &userName, const QString &password, const ServerData &profile,
                       int port);
    // Connections go through this proxy when it names a type and a host
    // ("Relay" is refused with a message).
    void setProxy(const ProxySettings &proxy) { m_proxy = proxy; }

    // "Upload Files Here" and "Close".
    void uploadFilesHere();
    void closeWindow();

    UploadEngine *engine = nullptr;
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

    bool isUploading() const { return engine->isUploading(); }

signals:
    void siteConnected(bool connected);
    // The upload of "Upload Files Here" ended; ok when every file arrived.
    void uploadFinished(bool ok);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Closing the main window (quitting) asks first while an upload runs.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addLog(const QString &line);
    void setLogColor(const QColor &color) { m_logColor = color; }
    void onConnected(UploadEngine::Outcome outcome, const QString &reason);
    void onFolderOpened(UploadEngine::Outcome outcome, const QList<FtpItem> &items, const QString &reason);
    void onFileStarted(const QString &localPath);
    void onUploadFinished(UploadEngine::Outcome outcome, const QString &reason);
    void onReply(const QString &command, int code, const QString &text);
    void onCommand(const QString &command);
    void onDone(int errorCode, const QString &errorText);
    void onProgress(qint64 sent, qint64 total);
    bool askTrust(const UploadEngine::TrustRequest &request);
    void showProgress(bool shown);
    // Whether the window may go: asks before abandoning a running upload,
    // and stops it (removing its partial file) when the user agrees.
    bool mayClose();
    void disconnectAndHide();

    UserDialogs &m_dialogs;
    Publication m_publication;
    ProxySettings m_proxy;
    QString m_siteName;
    QColor m_logColor = Qt::black;
    QElapsedTimer m_transferClock;
};
