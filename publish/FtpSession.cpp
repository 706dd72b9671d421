#include "FtpSession.h"

#include "CurlPump.h"
#include "FtpReplyAssembler.h"
#include "PeerTrust.h"
#include "RemotePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include <curl/curl.h>

namespace {

// The live file's name while its replacement is renamed into place (SFTP).
const QString kOldSuffix = QStringLiteral(".gwold");

bool isConnectionFailure(int code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_LOGIN_DENIED:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_SSH:
    case CURLE_PROXY:
    case FtpSession::HostNotTrusted:
    case FtpSession::PeerChanged:
    case FtpSession::ProxyNotSupported:
        return true;
    default:
        return false;
    }
}

} // namespace

struct FtpSession::Operation
{
    // Replace: delete the old file, then rename the new one onto its name
    // (for servers that refuse to rename onto an existing file).
    enum Kind { Connect, List, Upload, Replace, Cleanup };
    Kind kind = Connect;
    Completion done;
    FtpSession *session = nullptr;
    CURL *easy = nullptr;
    curl_slist *quote = nullptr;
    curl_slist *postQuote = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    QString folder;           // List: the folder asked for
    QByteArray listing;
    QString localPath;        // Upload
    QString remoteName;
    QString subFolder;        // folders of remoteName below the current one
    QString tempName;
    QString baseName;
    QFile file;
    qint64 lastReported = -1;

    bool listingTooLarge = false;

    // Cleanup after a failed upload: the outcome the upload itself had.
    int uploadCode = 0;
    QString uploadText;

    // Peer check verdict of this transfer.
    PeerTrust::Check peer;

    ~Operation()
    {
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(quote);
        curl_slist_free_all(postQuote);
    }
};

FtpSession::FtpSession(QObject *parent)
    : QObject(parent)
    , m_pump(new CurlPump(this))
{
    m_pump->onFinished = [this](void *easy, int result) {
        if (m_running && m_running->easy == easy)
            finish(m_running.get(), result);
    };
    m_pump->afterRound = [this] { flushEvents(); };
}

FtpSession::~FtpSession()
{
    m_queue.clear();
    if (m_running)
        m_pump->remove(m_running->easy);
    // The program may be quitting in the middle of a transfer.
    if (m_running && m_connected && (m_running->kind == Operation::Upload || m_running->kind == Operation::Cleanup || m_running->kind == Operation::Replace))
        removePartialNow(m_running.get());
    m_running.reset();
    m_pump->reset();
}

bool FtpSession::isHostNotFound(int code)
{
    return code == CURLE_COULDNT_RESOLVE_HOST;
}

QString FtpSession::errorText(int code)
{
    switch (code) {
    case NoError:
        return QString();
    case CURLE_COULDNT_RESOLVE_HOST:
        return tr("Host not found.");
    case CURLE_COULDNT_RESOLVE_PROXY:
        return tr("Proxy host not found.");
    case CURLE_COULDNT_CONNECT:
        return tr("Connection refused or host unreachable.");
    case CURLE_LOGIN_DENIED:
        return tr("Login incorrect.");
    case CURLE_OPERATION_TIMEDOUT:
        return tr("The server did not answer in time.");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return tr("The connection to the server was lost.");
    case CURLE_UPLOAD_FAILED:
        return tr("The server refused the file.");
    case CURLE_REMOTE_ACCESS_DENIED:
        return tr("The server refused access to the folder.");
    case CURLE_SSL_CONNECT_ERROR:
        return tr("The secure connection could not be set up.");
    case CURLE_PEER_FAILED_VERIFICATION:
    case HostNotTrusted:
        return tr("The server's identity is not trusted.");
    case PeerChanged:
        return tr("The server's identity has changed since it was trusted; not connecting.");
    case Cancelled:
        return tr("Transfer cancelled.");
    case ProxyNotSupported:
        return tr("Relay proxies are not supported.");
    case NotConnected:
        return tr("Not connected.");
    case LocalFileError:
        return tr("The local file could not be read.");
    case ListingTooLarge:
        return tr("The server sent a folder listing of more than %1 MB; giving up on it.")
            .arg(kMaxListingBytes / (1024 * 1024));
    case BadRemoteName:
        return tr("A file or folder name holds control characters; it is not sent to the server.");
    case BadCredentials:
        return tr("The user name or password holds control characters; it is not sent to the server.");
    default:
        return QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(code)));
    }
}

bool FtpSession::credentialAllowed(const QString &text)
{
    return !RemotePath::hasControlCharacters(text);
}

QString FtpSession::absoluteFolder(const QString &folder) const
{
    return RemotePath::absolute(m_entryPath, folder);
}

QString FtpSession::RemotePath() const
{
    return absoluteFolder(m_folder);
}

QString FtpSession::folderUrlPath(const QString &folder) const
{
    return RemotePath::folderUrl(m_connection.protocol == FtpConnection::Sftp, folder);
}

void FtpSession::connectToServer(const FtpConnection &connection)
{
    disconnectFromServer();
    m_connection = connection;
    m_replies.reset();
    m_entryPath.clear();
    m_folder.clear();
    m_trust.setConnection(connection);
    m_trust.clearSeen();
    m_lastError = 0;
    auto op = std::make_unique<Operation>();
    op->kind = Operation::Connect;
    enqueue(std::move(op));
}

void FtpSession::disconnectFromServer()
{
    dropQueue(NotConnected);
    if (m_running) {
        Operation *op = m_running.get();
        m_pump->remove(op->easy);
        // A file half sent is not left on the server, whatever stops it.
        if (m_connected && (op->kind == Operation::Upload || op->kind == Operation::Cleanup || op->kind == Operation::Replace))
            removePartialNow(op);
        // Whoever waits for the running operation learns that it ended.
        if (op->kind == Operation::Connect)
            post([this] { emit Connected(Cancelled, errorText(Cancelled)); });
        else if (op->kind != Operation::Cleanup)
            complete(op, {Cancelled, errorText(Cancelled), {}});
        else
            complete(op, {op->uploadCode, op->uploadText, {}});
        m_running.reset();
    }
    m_pump->reset();
    if (m_connected) {
        m_connected = false;
        post([this] { emit Disconnected(); });
    }
    flushEvents();
}

void FtpSession::openFolder(const QString &path, Completion done)
{
    auto op = std::make_unique<Operation>();
    op->kind = Operation::List;
    op->folder = path;
    op->done = std::move(done);
    enqueue(std::move(op));
}

void FtpSession::sendFile(const QString &localPath, const QString &remoteName, Completion done)
{
    auto op = std::make_unique<Operation>();
    op->kind = Operation::Upload;
    op->localPath = localPath;
    op->remoteName = remoteName;
    op->done = std::move(done);
    enqueue(std::move(op));
}

void FtpSession::cancel()
{
    dropQueue(Cancelled);
    // A clean-up or a replacement already under way is left to finish.
    if (!m_running || m_running->kind == Operation::Cleanup || m_running->kind == Operation::Replace)
        return;
    Operation *op = m_running.get();
    m_pump->remove(op->easy);
    // The aborted transfer's connection is closed by curl; nothing else ran.
    finish(op, Cancelled);
}

void FtpSession::dropQueue(int code)
{
    std::deque<std::unique_ptr<Operation>> dropped;
    dropped.swap(m_queue);
    for (const auto &op : dropped) {
        if (op->kind != Operation::Connect && op->done)
            post([done = std::move(op->done), code, text = errorText(code)] { done({code, text, {}}); });
    }
}

void FtpSession::complete(Operation *op, const FtpOutcome &outcome)
{
    if (op->kind == Operation::Connect)
        return;
    post([this, outcome] { emit Done(outcome.code, outcome.text); });
    if (op->done)
        post([done = std::move(op->done), outcome] { done(outcome); });
}

QString FtpSession::remoteFilePath(const Operation *op, const QString &name) const
{
    return QDir::cleanPath(absoluteFolder(op->folder) + QLatin1Char('/') + op->subFolder + QLatin1Char('/') + name);
}

QString FtpSession::sftpRestoreCommand(const Operation *op) const
{
    // The live file back from where it stepped aside; refused (and ignored)
    // when the new one is already in its place.
    return QStringLiteral("*rename ") + RemotePath::quotedSftp(remoteFilePath(op, op->baseName + kOldSuffix)) + QLatin1Char(' ')
        + RemotePath::quotedSftp(remoteFilePath(op, op->baseName));
}

void FtpSession::removePartialNow(Operation *op)
{
    // On a connection of its own, outside the event loop: the session's own
    // is going away. Absolute paths, as a new connection starts in the
    // login folder.
    if (op->tempName.isEmpty())
        return; // nothing was sent yet
    Operation now;
    now.session = this;
    m_replies.reset();
    newEasy(&now, folderUrlPath(QString()));
    const QString temp = remoteFilePath(op, op->tempName);
    QStringList commands;
    if (m_connection.protocol == FtpConnection::Sftp) {
        commands << QStringLiteral("*rm ") + RemotePath::quotedSftp(temp) << sftpRestoreCommand(op);
    } else if (op->kind == Operation::Replace) {
        // The new file is whole: finish the replacement instead.
        commands << QStringLiteral("RNFR ") + temp << QStringLiteral("RNTO ") + remoteFilePath(op, op->baseName);
    } else {
        commands << QStringLiteral("*DELE ") + temp;
    }
    for (const QString &command : std::as_const(commands))
        now.quote = curl_slist_append(now.quote, command.toUtf8().constData());
    curl_easy_setopt(now.easy, CURLOPT_QUOTE, now.quote);
    curl_easy_setopt(now.easy, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(now.easy, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(now.easy, CURLOPT_CONNECTTIMEOUT, 5L);
    // The peer was checked when the session connected; the handshake check
    // looks at the running operation.
    curl_easy_perform(now.easy);
}

void FtpSession::enqueue(std::unique_ptr<Operation> op)
{
    op->session = this;
    m_queue.push_back(std::move(op));
    if (!m_running)
        QTimer::singleShot(0, this, [this] { startNext(); });
}

void *FtpSession::newEasy(Operation *op, const QString &urlPath)
{
    const FtpConnection &c = m_connection;
    CURL *easy = curl_easy_init();
    op->easy = easy;

    QString scheme = QStringLiteral("ftp");
    if (c.protocol == FtpConnection::Sftp)
        scheme = QStringLiteral("sftp");
    else if (c.protocol == FtpConnection::FtpsImplicit)
        scheme = QStringLiteral("ftps");
    QString host = c.host;
    if (QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol)
        host = QLatin1Char('[') + host + QLatin1Char(']');
    const QString url = scheme + QStringLiteral("://") + host + QLatin1Char(':') + QString::number(c.port) + urlPath;
    curl_easy_setopt(easy, CURLOPT_URL, url.toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, op);
    // Also for a handle outside the pump: it resumes the connection's TLS session.
    curl_easy_setopt(easy, CURLOPT_SHARE, m_pump->share());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, op->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
    // A server that stops answering ends the transfer instead of a wait forever.
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &FtpSession::debugCallback);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, op);
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    if (!c.user.isEmpty())
        curl_easy_setopt(easy, CURLOPT_USERNAME, c.user.toUtf8().constData());
    if (!c.password.isEmpty())
        curl_easy_setopt(easy, CURLOPT_PASSWORD, c.password.toUtf8().constData());

    if (c.protocol == FtpConnection::Sftp) {
        curl_easy_setopt(easy, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
    } else {
        if (c.passive) {
            curl_easy_setopt(easy, CURLOPT_FTPPORT, static_cast<char *>(nullptr));
        } else {
            curl_easy_setopt(easy, CURLOPT_FTPPORT, "-");
        }
        if (c.usesTls()) {
            curl_easy_setopt(easy, CURLOPT_USE_SSL, long(c.protocol == FtpConnection::FtpTlsControl ? CURLUSESSL_CONTROL : CURLUSESSL_ALL));
            curl_easy_setopt(easy, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
            // Protected data stays on TLS 1.2: with TLS 1.3, libcurl 7.88
            // ends upload data connections in a way that makes servers
            // requiring session reuse refuse the next data connection (522)
            // or the upload itself (426); the curl program does the same.
            if (c.encryptsData())
                curl_easy_setopt(easy, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_2));
        }
    }
    m_trust.watch(easy, &op->peer);

    switch (c.proxyType) {
    case FtpConnection::ProxyType::None:
    case FtpConnection::ProxyType::Relay:
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        break;
    default: {
        const char *proxyScheme = "socks5";
        if (c.proxyType == FtpConnection::ProxyType::Socks4)
            proxyScheme = "socks4";
        else if (c.proxyType == FtpConnection::ProxyType::Socks4a)
            proxyScheme = "socks4a";
        else if (c.proxyType == FtpConnection::ProxyType::HttpTunnel)
            proxyScheme = "http";
        const QString proxy = QString::fromLatin1(proxyScheme) + QStringLiteral("://") + c.proxyHost + QLatin1Char(':') + QString::number(c.proxyPort);
        curl_easy_setopt(easy, CURLOPT_PROXY, proxy.toUtf8().constData());
        if (c.proxyType == FtpConnection::ProxyType::HttpTunnel)
            curl_easy_setopt(easy, CURLOPT_HTTPPROXYTUNNEL, 1L);
        if (!c.proxyUser.isEmpty()) {
            curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, c.proxyUser.toUtf8().constData());
            curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, c.proxyPassword.toUtf8().constData());
        }
        break;
    }
    }
    return easy;
}

void FtpSession::startNext()
{
    if (m_running || m_queue.empty())
        return;
    m_running = std::move(m_queue.front());
    m_queue.pop_front();
    Operation *op = m_running.get();
    const FtpConnection &c = m_connection;

    if (op->kind != Operation::Connect && !m_connected) {
        finish(op, NotConnected);
        return;
    }
    if (c.proxyType == FtpConnection::ProxyType::Relay) {
        finish(op, ProxyNotSupported);
        return;
    }

    if (op->kind == Operation::Connect && !c.passive && c.encryptsData()) {
        // libcurl 7.x before 8.0 sends active-mode data connections
        // unencrypted even when the data is meant to be protected.
        m_connection.passive = true;
        post([this] {
            emit Notice(tr("Using passive mode: active data connections would not be encrypted by this version of the transfer library."));
        });
    }

    switch (op->kind) {
    case Operation::Connect: {
        if (!credentialAllowed(c.user) || !credentialAllowed(c.password)) {
            finish(op, BadCredentials);
            return;
        }
        newEasy(op, m_connection.protocol == FtpConnection::Sftp ? QStringLiteral("/~/") : QStringLiteral("/"));
        curl_easy_setopt(op->easy, CURLOPT_NOBODY, 1L);
        break;
    }
    case Operation::List: {
        if (RemotePath::hasControlCharacters(op->folder)) {
            finish(op, BadRemoteName);
            return;
        }
        newEasy(op, folderUrlPath(op->folder));
        curl_easy_setopt(op->easy, CURLOPT_WRITEFUNCTION, &FtpSession::writeCallback);
        curl_easy_setopt(op->easy, CURLOPT_WRITEDATA, op);
        break;
    }
    case Operation::Upload: {
        // Into the folder current when the transfer starts, after any
        // folder change queued before it.
        op->folder = m_folder;
        // A line break in a name would end the command and start another.
        if (RemotePath::hasControlCharacters(op->remoteName)) {
            finish(op, BadRemoteName);
            return;
        }
        op->file.setFileName(op->localPath);
        if (!op->file.open(QIODevice::ReadOnly)) {
            finish(op, LocalFileError);
            return;
        }
        // "sub/folder/name": the folders are made when missing.
        const qsizetype slash = op->remoteName.lastIndexOf(QLatin1Char('/'));
        op->subFolder = slash > 0 ? op->remoteName.left(slash) : QString();
        const QString baseName = op->remoteName.mid(slash + 1);
        op->baseName = baseName;
        op->tempName = baseName + QStringLiteral(".gwupload");
        newEasy(op, RemotePath::fileUrl(c.protocol == FtpConnection::Sftp, op->folder, op->subFolder, op->tempName));
        if (!op->subFolder.isEmpty())
            curl_easy_setopt(op->easy, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
        curl_easy_setopt(op->easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(op->easy, CURLOPT_READFUNCTION, &FtpSession::readCallback);
        curl_easy_setopt(op->easy, CURLOPT_READDATA, op);
        curl_easy_setopt(op->easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(op->file.size()));
        curl_easy_setopt(op->easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(op->easy, CURLOPT_XFERINFOFUNCTION, &FtpSession::progressCallback);
        curl_easy_setopt(op->easy, CURLOPT_XFERINFODATA, op);
        curl_easy_setopt(op->easy, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024L);
        if (c.protocol == FtpConnection::Sftp) {
            const QString temp = RemotePath::quotedSftp(remoteFilePath(op, op->tempName));
            const QString final = RemotePath::quotedSftp(remoteFilePath(op, baseName));
            const QString old = RemotePath::quotedSftp(remoteFilePath(op, baseName + kOldSuffix));
            // SFTP's rename does not replace an existing file (and this
            // libssh2 offers no rename that does): the live file steps aside
            // under a name of its own and goes only once the new one is in
            // its place; a failure in between puts it back (see Cleanup).
            for (const QString &command : {QStringLiteral("*rm ") + old, QStringLiteral("*rename ") + final + QLatin1Char(' ') + old,
                                           QStringLiteral("rename ") + temp + QLatin1Char(' ') + final, QStringLiteral("*rm ") + old})
                op->postQuote = curl_slist_append(op->postQuote, command.toUtf8().constData());
        } else {
            op->postQuote = curl_slist_append(op->postQuote, ("RNFR " + op->tempName).toUtf8().constData());
            op->postQuote = curl_slist_append(op->postQuote, ("RNTO " + baseName).toUtf8().constData());
        }
        curl_easy_setopt(op->easy, CURLOPT_POSTQUOTE, op->postQuote);
        break;
    }
    case Operation::Replace:
    case Operation::Cleanup: {
        // Quote commands go out before any change of folder (and on a new
        // connection after a lost one, in the login folder), so they name
        // their files by absolute path.
        newEasy(op, folderUrlPath(op->folder));
        curl_easy_setopt(op->easy, CURLOPT_NOBODY, 1L);
        const QString temp = remoteFilePath(op, op->tempName);
        if (c.protocol == FtpConnection::Sftp) {
            op->quote = curl_slist_append(op->quote, ("*rm " + RemotePath::quotedSftp(temp)).toUtf8().constData());
            op->quote = curl_slist_append(op->quote, sftpRestoreCommand(op).toUtf8().constData());
        } else if (op->kind == Operation::Cleanup) {
            op->quote = curl_slist_append(op->quote, ("*DELE " + temp).toUtf8().constData());
        } else {
            const QString final = remoteFilePath(op, op->baseName);
            op->quote = curl_slist_append(op->quote, ("DELE " + final).toUtf8().constData());
            op->quote = curl_slist_append(op->quote, ("RNFR " + temp).toUtf8().constData());
            op->quote = curl_slist_append(op->quote, ("RNTO " + final).toUtf8().constData());
        }
        curl_easy_setopt(op->easy, CURLOPT_QUOTE, op->quote);
        break;
    }
    }
    m_pump->add(op->easy);
    flushEvents();
}

void FtpSession::finish(Operation *op, int curlCode)
{
    int code = curlCode;
    QString text;
    if (op->peer.rejected)
        code = op->peer.changed ? PeerChanged : HostNotTrusted;
    if (code == CURLE_REMOTE_FILE_NOT_FOUND && op->kind == Operation::Connect)
        code = CURLE_REMOTE_ACCESS_DENIED;
    if (op->listingTooLarge)
        code = ListingTooLarge;
    if (code != 0) {
        text = errorText(code);
        const QString detail = QString::fromUtf8(op->errorBuffer).trimmed();
        if (!detail.isEmpty() && code < 1000 && code != CURLE_COULDNT_RESOLVE_HOST)
            text += QStringLiteral(" (") + detail + QLatin1Char(')');
    }
    if (code == CURLE_LOGIN_DENIED && m_connection.protocol == FtpConnection::Sftp) {
        // SFTP has no reply codes; report the refused login like FTP's 530.
        post([this] { emit FTPReply(QStringLiteral("PASS ****"), 530, QStringLiteral("530 Login incorrect.")); });
    }

    // A step that takes over a finished upload's place, folder, temporary
    // name and completion, and runs before anything else queued.
    const auto followUp = [this, op](Operation::Kind kind) {
        auto next = std::make_unique<Operation>();
        next->kind = kind;
        next->session = this;
        next->folder = op->folder;
        next->subFolder = op->subFolder;
        next->tempName = op->tempName;
        next->done = std::move(op->done);
        return next;
    };
    const auto runFirst = [this](std::unique_ptr<Operation> next) {
        std::unique_ptr<Operation> finished = std::move(m_running);
        m_queue.push_front(std::move(next));
        QTimer::singleShot(0, this, [this] { startNext(); });
    };

    if (op->kind == Operation::Upload && code == CURLE_QUOTE_ERROR && m_connected
        && m_connection.protocol != FtpConnection::Sftp && m_lastCommand.startsWith(QLatin1String("RNTO"))) {
        // The file arrived whole but the server will not rename onto the
        // existing one (Windows servers by default): replace it in two steps.
        op->file.close();
        auto replace = followUp(Operation::Replace);
        replace->baseName = op->baseName;
        const QString name = op->remoteName;
        post([this, name] {
            emit Notice(tr("The server would not rename onto the existing %1; deleting the old file, then renaming the new one.").arg(name));
        });
        runFirst(std::move(replace));
        flushEvents();
        return;
    }
    if (op->kind == Operation::Upload || op->kind == Operation::Replace) {
        op->file.close();
        if (code != 0 && m_connected && !op->tempName.isEmpty()) {
            // Remove what arrived under the temporary name before reporting,
            // and learn on the way whether the connection still stands. (An
            // upload refused before it started has nothing to remove.)
            auto cleanup = followUp(Operation::Cleanup);
            cleanup->uploadCode = code;
            cleanup->uploadText = text;
            runFirst(std::move(cleanup));
            return;
        }
    }
    completeOperation(op, code, text);
}

void FtpSession::completeOperation(Operation *op, int code, const QString &text)
{
    std::unique_ptr<Operation> done = std::move(m_running);
    const Operation::Kind kind = op->kind;
    int reportCode = code;
    QString reportText = text;
    QList<FtpItem> items;

    switch (kind) {
    case Operation::Connect:
        if (code == 0) {
            char *entry = nullptr;
            if (curl_easy_getinfo(op->easy, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry)
                m_entryPath = QString::fromUtf8(entry);
            if (m_entryPath.isEmpty())
                m_entryPath = QStringLiteral("/");
            m_connected = true;
        }
        m_lastError = code;
        post([this, code, text] { emit Connected(code, text); });
        break;
    case Operation::List:
        if (code == 0) {
            m_folder = op->folder;
            items = FtpListing::parse(op->listing);
            post([this, items] { emit ListItems(items); });
        }
        break;
    case Operation::Upload:
    case Operation::Replace:
        break;
    case Operation::Cleanup:
        reportCode = op->uploadCode;
        reportText = op->uploadText;
        if (code != 0 && isConnectionFailure(code))
            markDisconnected();
        break;
    }

    if (kind != Operation::Connect) {
        if (reportCode != 0)
            m_lastError = reportCode;
        if (isConnectionFailure(code) && kind != Operation::Cleanup)
            markDisconnected();
        complete(op, {reportCode, reportText, items});
    }
    if (!m_connected)
        dropQueue(NotConnected);
    done.reset();
    if (!m_queue.empty())
        QTimer::singleShot(0, this, [this] { startNext(); });
    flushEvents();
}

void FtpSession::markDisconnected()
{
    if (!m_connected)
        return;
    m_connected = false;
    post([this] { emit Disconnected(); });
}

void FtpSession::post(std::function<void()> event)
{
    m_events.push_back(std::move(event));
}

void FtpSession::flushEvents()
{
    // Signals go out only when curl is not inside a call of ours, so a slot
    // may show a message box (which runs the event loop) or call back in.
    if (m_flushing || m_pump->isWorking())
        return;
    m_flushing = true;
    QPointer<FtpSession> alive(this);
    while (!m_events.empty()) {
        auto event = std::move(m_events.front());
        m_events.pop_front();
        event();
        if (!alive)
            return;
    }
    m_flushing = false;
}

size_t FtpSession::readCallback(char *buffer, size_t size, size_t count, void *opPtr)
{
    auto *op = static_cast<Operation *>(opPtr);
    const qint64 n = op->file.read(buffer, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

size_t FtpSession::writeCallback(char *buffer, size_t size, size_t count, void *opPtr)
{
    auto *op = static_cast<Operation *>(opPtr);
    if (op->listing.size() + qsizetype(size * count) > kMaxListingBytes) {
        // Returning less than given ends the transfer.
        op->listingTooLarge = true;
        return 0;
    }
    op->listing.append(buffer, qsizetype(size * count));
    return size * count;
}

int FtpSession::progressCallback(void *opPtr, long long, long long, long long ulTotal, long long ulNow)
{
    auto *op = static_cast<Operation *>(opPtr);
    if (ulNow != op->lastReported) {
        op->lastReported = ulNow;
        FtpSession *self = op->session;
        const qint64 total = ulTotal > 0 ? ulTotal : op->file.size();
        self->post([self, ulNow, total] { emit self->Progress(ulNow, total); });
    }
    return 0;
}

int FtpSession::debugCallback(void *, int type, char *data, size_t size, void *opPtr)
{
    auto *op = static_cast<Operation *>(opPtr);
    op->session->handleDebug(type, data, size);
    return 0;
}

void FtpSession::handleDebug(int type, const char *data, size_t size)
{
    if (m_connection.protocol == FtpConnection::Sftp)
        return;
    if (type == CURLINFO_HEADER_OUT) {
        const QString command = FtpReplyAssembler::commandText(QByteArray(data, qsizetype(size)));
        if (command.isEmpty())
            return;
        m_lastCommand = command;
        post([this, command] { emit PreTranslateCommand(command); });
    } else if (type == CURLINFO_HEADER_IN) {
        for (const FtpReplyAssembler::Reply &reply : m_replies.feed(QByteArray(data, qsizetype(size)))) {
            post([this, command = m_lastCommand, reply] { emit FTPReply(command, reply.code, reply.text); });
        }
    }
}
