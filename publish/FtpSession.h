#pragma once

#include "FtpConnection.h"
#include "FtpListing.h"
#include "FtpReplyAssembler.h"
#include "PeerTrust.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

class CurlPump;

// How one operation of a session ended: curl's code or one of the
// session's own, its text, and for a folder the listing.
struct FtpOutcome
{
    int code = 0;
    QString text;
    QList<FtpItem> items;
};

// One conversation with an FTP, FTPS or SFTP server, on libcurl's multi
// interface driven by the Qt event loop: every call returns at once and the
// outcome arrives as a signal. Operations queue and run one after another
// over the connection curl keeps open between them.
//
// Peer checks (PeerTrust) happen before any login is sent. A refused peer
// ends the connect with HostNotTrusted or PeerChanged, and
// peerSubject()/peerFingerprint() say what was seen.
class FtpSession : public QObject
{
    Q_OBJECT

public:
    // Our own error codes, above curl's.
    enum Error {
        NoError = 0,
        HostNotTrusted = 1001,   // unknown certificate or host key
        PeerChanged = 1002,      // differs from the one trusted before
        Cancelled = 1003,
        ProxyNotSupported = 1004,
        NotConnected = 1005,
        LocalFileError = 1006,
        ListingTooLarge = 1007,  // a listing beyond kMaxListingBytes
        BadRemoteName = 1008,    // control characters in a remote name
        BadCredentials = 1009,   // control characters in the user name or password
    };

    // Each operation may carry its own completion, called once with its
    // outcome (right after Done), whatever ends it: success, failure, cancel,
    // disconnect.
    using Completion = std::function<void(const FtpOutcome &)>;

    // A listing larger than this ends the operation: no real folder comes
    // near it, and a hostile server could otherwise fill the memory.
    static constexpr qsizetype kMaxListingBytes = 8 * 1024 * 1024;

    explicit FtpSession(QObject *parent = nullptr);
    ~FtpSession() override;

    // Logs in and makes the login folder current; Connected reports the end.
    void connectToServer(const FtpConnection &connection);
    // Ends the connection; harmless when not connected. A transfer still
    // running is stopped and its partial file removed from the server first
    // (this waits a few seconds at most).
    void disconnectFromServer();
    // Makes a folder current (relative to the login folder, or absolute) and
    // lists it: ListItems, then Done.
    void openFolder(const QString &path, Completion done = {});
    // Puts a local file into the current folder under remoteName, which may
    // name subfolders ("ruffle/core.wasm"; made when missing). The data
    // goes to a temporary name first and is renamed when complete, so a
    // failed or cancelled transfer never leaves a partial file under the
    // final name. Where the server refuses to rename onto an existing file,
    // the old file is deleted once the new one is whole, then renamed (with a
    // Notice). Done reports the end, failures included.
    void sendFile(const QString &localPath, const QString &remoteName, Completion done = {});
    // Stops the running transfer (Done with Cancelled; its partial file is
    // removed) and drops what is queued.
    void cancel();

    bool isConnected() const { return m_connected; }
    int connectionState() const { return m_connected ? 1 : 0; }
    int LastError() const { return m_lastError; }
    QString RemotePath() const;
    const FtpConnection &connection() const { return m_connection; }
    bool isBusy() const { return m_running != nullptr || !m_queue.empty(); }

    static QString errorText(int code);
    // A user name or password that can be sent: a line break in one would
    // end the login command and start another, so such logins are refused.
    static bool credentialAllowed(const QString &text);
    // The code of a host name that does not resolve.
    static bool isHostNotFound(int code);

    // The peer seen by the last TLS handshake or SSH key exchange.
    QString peerSubject() const { return m_trust.subject(); }
    QString peerFingerprint() const { return m_trust.fingerprint(); }

signals:
    void Connected(int errorCode, const QString &errorText);
    void Disconnected();
    void ListItems(const QList<FtpItem> &items);
    void Done(int errorCode, const QString &errorText);
    // One complete server reply ("230 Login successful.", several lines
    // joined by line feeds) to the command sent before it.
    void FTPReply(const QString &command, int replyCode, const QString &replyText);
    // A command going to the server; a password is shown as "PASS ****".
    void PreTranslateCommand(const QString &command);
    // What the session itself has to say (forced passive mode, peer checks).
    void Notice(const QString &text);
    void Progress(qint64 sent, qint64 total);

private:
    struct Operation;

    void enqueue(std::unique_ptr<Operation> op);
    void dropQueue(int code);
    void complete(Operation *op, const FtpOutcome &outcome);
    void removePartialNow(Operation *op);
    QString remoteFilePath(const Operation *op, const QString &name) const;
    QString sftpRestoreCommand(const Operation *op) const;
    void startNext();
    void finish(Operation *op, int curlCode);
    void completeOperation(Operation *op, int code, const QString &text);
    void post(std::function<void()> event);
    void flushEvents();
    void markDisconnected();
    void *newEasy(Operation *op, const QString &urlPath);
    QString folderUrlPath(const QString &folder) const;
    QString absoluteFolder(const QString &folder) const;
    void handleDebug(int type, const char *data, size_t size);

    static int debugCallback(void *easy, int type, char *data, size_t size, void *op);
    static size_t readCallback(char *buffer, size_t size, size_t count, void *op);
    static size_t writeCallback(char *buffer, size_t size, size_t count, void *op);
    static int progressCallback(void *op, long long dlTotal, long long dlNow, long long ulTotal, long long ulNow);

    FtpConnection m_connection;
    CurlPump *m_pump = nullptr;
    std::deque<std::unique_ptr<Operation>> m_queue;
    std::unique_ptr<Operation> m_running;
    std::deque<std::function<void()>> m_events;
    bool m_flushing = false;

    bool m_connected = false;
    int m_lastError = 0;
    QString m_entryPath;       // login folder as the server names it
    QString m_folder;          // current folder, as asked (relative or absolute)
    PeerTrust m_trust;

    // The conversation, from curl's debug stream.
    QString m_lastCommand;
    FtpReplyAssembler m_replies;
};
