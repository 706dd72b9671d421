#pragma once

#include "FtpSession.h"

#include "output/Publication.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

struct ProxySettings;
struct ServerData;

// The upload as the window and the command line both run it. A site
// profile, the proxy and the trust the user gave become one connection; the
// profile's folder is opened and listed; on request a publication's files go
// into that folder, those that may stay unchanged only where the server
// lacks them or holds other ones. Every step's end belongs to the step that started it,
// so a listing still running cannot end an upload, and every end is an
// Outcome the front ends show in their own way.
class UploadEngine : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Ok,
        NothingToSend,   // no movie file on disk: nothing at all is sent
        NotConnected,
        HostNotFound,
        Refused,
        LoginIncorrect,
        NotTrusted,
        PeerChanged,
        FolderMissing,   // the profile's folder is not on the server
        TransferFailed,
        Cancelled,
        Failed,          // anything else; the reason says what
    };

    using File = Publication::File;

    // A peer that neither the system nor the user trusts yet.
    struct TrustRequest
    {
        QString host;
        bool tls = true;       // a certificate; otherwise an SSH host key
        QString subject;
        QString fingerprint;
    };
    // Answers whether to trust the peer and connect; asked once per connect.
    using TrustQuestion = std::function<bool(const TrustRequest &)>;

    static bool hasFolder(const QList<FtpItem> &items, const QString &name);
    static QHash<QString, qint64> fileSizes(const QList<FtpItem> &items);

    // The identification sent as the password of anonymous logins.
    static QString anonymousAddress();
    // Where and how to connect: the profile's host (blanks and control
    // characters trimmed), login, protocol, port and passive mode; the proxy
    // when it names a type and a host; the certificate the user trusts for
    // that host and our known-hosts file.
    static FtpConnection connectionFor(const ServerData &site, const ProxySettings &proxy);

    explicit UploadEngine(QObject *parent = nullptr);
    ~UploadEngine() override;

    void setTrustQuestion(TrustQuestion ask) { m_askTrust = std::move(ask); }

    // Connects, then opens and lists folder (empty: the login folder).
    void connectToSite(const FtpConnection &connection, const QString &folder);
    // Sends files into the folder; the first one is the movie (or the page),
    // and without it on disk nothing is sent. A file that may stay unchanged
    // is left out where the server holds a copy of its size. An upload asked
    // for while connecting waits for the connection. Ends with
    // uploadFinished, whatever happens.
    void upload(const QList<File> &files);
    // Stops the upload; the partial file is removed from the server.
    void cancel();
    // Ends the connection; a running transfer's partial file is removed first.
    void disconnectFromSite();

    bool isConnecting() const { return m_state == State::Connecting; }
    bool isConnected() const { return m_state == State::Connected && m_session.isConnected(); }
    bool isUploading() const { return m_uploading; }
    QString folder() const { return m_folder; }
    const FtpConnection &connection() const { return m_connection; }
    // Files of the last upload that did not arrive.
    int failures() const { return m_failures; }
    FtpSession &session() { return m_session; }

    // The few words the command line prints for an outcome.
    static QString reasonFor(Outcome outcome);

signals:
    void connected(UploadEngine::Outcome outcome, const QString &reason);
    // The target folder was opened (Ok, with its listing) or not.
    void folderOpened(UploadEngine::Outcome outcome, const QList<FtpItem> &items, const QString &reason);
    void fileStarted(const QString &localPath, const QString &remoteName);
    void progress(const QString &remoteName, qint64 sent, qint64 total);
    // What the engine itself has to say for the log.
    void notice(const QString &text);
    void uploadFinished(UploadEngine::Outcome outcome, const QString &reason);

private:
    enum class State { Idle, Connecting, Connected };

    void onConnected(int code, const QString &text);
    void startUpload();
    void afterFolderOpened(const QList<FtpItem> &items);
    // Lists the next folder holding files that may stay unchanged, then
    // sends what is left to send.
    void listNextFolder(QStringList folders, const QList<FtpItem> &top);
    void dropUnchanged(const QString &folder, const QHash<QString, qint64> &remoteSizes);
    void sendNext();
    void finishUpload(Outcome outcome, const QString &reason);
    Outcome connectOutcome(int code) const;
    QString connectReason(Outcome outcome, const QString &text) const;
    QString folderReason() const;
    QString pathOf(const QString &subfolder) const;

    FtpSession m_session;
    FtpConnection m_connection;
    QString m_folder;
    State m_state = State::Idle;
    TrustQuestion m_askTrust;
    bool m_asked = false;

    bool m_uploading = false;
    bool m_waitingForConnection = false;
    QList<File> m_files;
    qsizetype m_next = 0;
    QString m_current;
    int m_failures = 0;
    QString m_firstFailure;
    bool m_cancelled = false;
    // Bumped by every new upload, so a late completion of an earlier one is
    // told apart.
    int m_run = 0;
};
