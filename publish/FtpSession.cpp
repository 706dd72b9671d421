#include "FtpSession.h"

#include "HostTrust.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

// curl_global_init once per process, before the first handle.
void initCurl()
{
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

int sslExDataIndex()
{
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

QString hexFingerprint(const QByteArray &digest)
{
    return QString::fromLatin1(digest.toHex(':').toUpper());
}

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

QString quotedSftpPath(const QString &path)
{
    QString escaped = path;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Adds a trusted host key to the known-hosts file as OpenSSH writes it:
// "[host]:port" for ports other than 22 (libcurl's own writer drops the port).
void appendKnownHost(const FtpConnection &c, const QByteArray &blob)
{
    if (c.knownHostsFile.isEmpty() || blob.size() < 4)
        return;
    // A key blob starts with its type name as an SSH string.
    const quint32 len = (quint8(blob[0]) << 24) | (quint8(blob[1]) << 16) | (quint8(blob[2]) << 8) | quint8(blob[3]);
    if (len == 0 || len > quint32(blob.size() - 4))
        return;
    const QByteArray type = blob.mid(4, len);
    const QString host = c.port == 22 ? c.host : QStringLiteral("[%1]:%2").arg(c.host).arg(c.port);
    QDir().mkpath(QFileInfo(c.knownHostsFile).absolutePath());
    QFile file(c.knownHostsFile);
    if (!file.open(QIODevice::Append))
        return;
    // Which hosts the user trusts is nobody else's business.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.size() > 0) {
        // Start on a line of our own even when the file lacks a final line feed.
        QFile check(c.knownHostsFile);
        if (check.open(QIODevice::ReadOnly) && check.seek(check.size() - 1) && check.read(1) != "\n")
            file.write("\n");
    }
    file.write(host.toUtf8() + ' ' + type + ' ' + blob.toBase64() + '\n');
}

} // namespace

struct FtpSession::SocketWatch
{
    QSocketNotifier *read = nullptr;
    QSocketNotifier *write = nullptr;
};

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

    // Peer check state of this transfer.
    bool peerRejected = false;
    bool peerChanged = false;

    ~Operation()
    {
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(quote);
        curl_slist_free_all(postQuote);
    }
};

namespace {

// OpenSSL calls this for every certificate of the chain (leaf last) with the
// verdict of the standard checks; a certificate the user trusts by its
// fingerprint overrides that verdict, nothing else does.
int verifyCertificate(int preverifyOk, X509_STORE_CTX *store)
{
    SSL *ssl = static_cast<SSL *>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    if (!ssl)
        return preverifyOk;
    auto *session = static_cast<FtpSession *>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), sslExDataIndex()));
    return session ? session->checkCertificate(preverifyOk, store) : 0;
}

} // namespace

FtpSession::FtpSession(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
    , m_heartbeat(new QTimer(this))
{
    initCurl();
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { drive(CURL_SOCKET_TIMEOUT, 0); });
    // libcurl 7.88 can leave an FTP data connection that it set up inside
    // one call without a socket or a near timeout to wait on (when the
    // server's passive reply came at once); a steady tick while a transfer
    // runs keeps it moving.
    m_heartbeat->setInterval(20);
    connect(m_heartbeat, &QTimer::timeout, this, [this] { drive(kRunAll, 0); });
}

FtpSession::~FtpSession()
{
    m_queue.clear();
    if (m_running && m_multi)
        curl_multi_remove_handle(m_multi, m_running->easy);
    // The program may be quitting in the middle of a transfer.
    if (m_running && m_connected && (m_running->kind == Operation::Upload || m_running->kind == Operation::Cleanup || m_running->kind == Operation::Replace))
        removePartialNow(m_running.get());
    m_running.reset();
    dropMulti();
}

QString FtpSession::errorText(int code) const
{
    switch (code) {
    case NoError:
        return QString();
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("Host not found.");
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("Proxy host not found.");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Connection refused or host unreachable.");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("Login incorrect.");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("The server did not answer in time.");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return QStringLiteral("The connection to the server was lost.");
    case CURLE_UPLOAD_FAILED:
        return QStringLiteral("The server refused the file.");
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("The server refused access to the folder.");
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("The secure connection could not be set up.");
    case CURLE_PEER_FAILED_VERIFICATION:
    case HostNotTrusted:
        return QStringLiteral("The server's identity is not trusted.");
    case PeerChanged:
        return QStringLiteral("The server's identity has changed since it was trusted; not connecting.");
    case Cancelled:
        return QStringLiteral("Transfer cancelled.");
    case ProxyNotSupported:
        return QStringLiteral("Relay proxies are not supported.");
    case NotConnected:
        return QStringLiteral("Not connected.");
    case LocalFileError:
        return QStringLiteral("The local file could not be read.");
    case ListingTooLarge:
        return QStringLiteral("The server sent a folder listing of more than %1 MB; giving up on it.")
            .arg(kMaxListingBytes / (1024 * 1024));
    case BadRemoteName:
        return QStringLiteral("A file name holds control characters; it is not sent to the server.");
    default:
        return QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(code)));
    }
}

QString FtpSession::absoluteFolder(const QString &folder) const
{
    if (folder.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(folder);
    QString base = m_entryPath.isEmpty() ? QStringLiteral("/") : m_entryPath;
    if (folder.isEmpty())
        return base;
    return QDir::cleanPath(base + QLatin1Char('/') + folder);
}

QString FtpSession::RemotePath() const
{
    return absoluteFolder(m_folder);
}

QString FtpSession::folderUrlPath(const QString &folder) const
{
    // Relative folders go from the login folder; curl reads "/%2F..." (FTP)
    // and a plain "/..." (SFTP) as absolute, "/~/" as the SFTP home.
    QString path;
    const bool absolute = folder.startsWith(QLatin1Char('/'));
    if (m_connection.protocol == FtpConnection::Sftp)
        path = absolute ? QString() : QStringLiteral("/~");
    else
        path = absolute ? QStringLiteral("/%2F") : QString();
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool first = true;
    for (const QString &part : parts) {
        if (!(first && absolute && m_connection.protocol != FtpConnection::Sftp))
            path += QLatin1Char('/');
        path += QString::fromLatin1(QUrl::toPercentEncoding(part));
        first = false;
    }
    return path + QLatin1Char('/');
}

void FtpSession::connectToServer(const FtpConnection &connection)
{
    disconnectFromServer();
    m_connection = connection;
    m_entryPath.clear();
    m_folder.clear();
    m_peerSubject.clear();
    m_peerFingerprint.clear();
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
        if (m_multi)
            curl_multi_remove_handle(m_multi, op->easy);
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
    // Cleaning the multi handle closes the connections it keeps (QUIT for FTP).
    dropMulti();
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
    curl_multi_remove_handle(m_multi, op->easy);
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

void FtpSession::removePartialNow(Operation *op)
{
    // On a connection of its own, outside the event loop: the session's own
    // is going away. Absolute paths, as a new connection starts in the
    // login folder.
    Operation now;
    now.session = this;
    newEasy(&now, folderUrlPath(QString()));
    const QString temp = remoteFilePath(op, op->tempName);
    QStringList commands;
    if (m_connection.protocol == FtpConnection::Sftp) {
        commands << QStringLiteral("*rm ") + quotedSftpPath(temp);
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

void FtpSession::ensureMulti()
{
    if (m_multi)
        return;
    m_multi = curl_multi_init();
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &FtpSession::socketCallback);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &FtpSession::timerCallback);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    // One connection at a time: the session is one conversation.
    curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, 1L);
    CURLSH *share = curl_share_init();
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    m_share = share;
}

void FtpSession::dropMulti()
{
    if (!m_multi)
        return;
    CURLM *multi = m_multi;
    curl_multi_cleanup(multi);
    m_multi = nullptr;
    curl_share_cleanup(static_cast<CURLSH *>(m_share));
    m_share = nullptr;
    for (SocketWatch *watch : std::as_const(m_sockets)) {
        delete watch->read;
        delete watch->write;
        delete watch;
    }
    m_sockets.clear();
    m_timer->stop();
    m_heartbeat->stop();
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
    if (m_share)
        curl_easy_setopt(easy, CURLOPT_SHARE, static_cast<CURLSH *>(m_share));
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
        if (!c.knownHostsFile.isEmpty())
            curl_easy_setopt(easy, CURLOPT_SSH_KNOWNHOSTS, QFile::encodeName(c.knownHostsFile).constData());
        curl_easy_setopt(easy, CURLOPT_SSH_KEYFUNCTION, &FtpSession::sshKeyCallback);
        curl_easy_setopt(easy, CURLOPT_SSH_KEYDATA, op);
    } else {
        if (c.passive) {
            curl_easy_setopt(easy, CURLOPT_FTPPORT, static_cast<char *>(nullptr));
        } else {
            curl_easy_setopt(easy, CURLOPT_FTPPORT, "-");
        }
        if (c.usesTls()) {
            curl_easy_setopt(easy, CURLOPT_USE_SSL, long(c.protocol == FtpConnection::FtpTlsControl ? CURLUSESSL_CONTROL : CURLUSESSL_ALL));
            curl_easy_setopt(easy, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            // With a trusted fingerprint our own check decides; the host name
            // is checked by OpenSSL inside the same verification.
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, c.trustedFingerprint.isEmpty() ? 2L : 0L);
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &FtpSession::sslContextCallback);
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, op);
        }
    }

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
            emit Notice(QStringLiteral("Using passive mode: active data connections would not be encrypted by this version of the transfer library."));
        });
    }

    ensureMulti();
    switch (op->kind) {
    case Operation::Connect: {
        newEasy(op, m_connection.protocol == FtpConnection::Sftp ? QStringLiteral("/~/") : QStringLiteral("/"));
        curl_easy_setopt(op->easy, CURLOPT_NOBODY, 1L);
        break;
    }
    case Operation::List: {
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
        if (std::any_of(op->remoteName.begin(), op->remoteName.end(), [](QChar ch) { return ch.unicode() < 0x20 || ch.unicode() == 0x7f; })) {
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
        QString folderPath = folderUrlPath(op->folder);
        for (const QString &part : op->subFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            folderPath += QString::fromLatin1(QUrl::toPercentEncoding(part)) + QLatin1Char('/');
        newEasy(op, folderPath + QString::fromLatin1(QUrl::toPercentEncoding(op->tempName)));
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
            const QString dir = absoluteFolder(op->folder) + QLatin1Char('/') + op->subFolder;
            const QString temp = QDir::cleanPath(dir + QLatin1Char('/') + op->tempName);
            const QString final = QDir::cleanPath(dir + QLatin1Char('/') + baseName);
            // SFTP's rename does not replace an existing file.
            op->postQuote = curl_slist_append(op->postQuote, ("*rm " + quotedSftpPath(final)).toUtf8().constData());
            op->postQuote = curl_slist_append(op->postQuote, ("rename " + quotedSftpPath(temp) + ' ' + quotedSftpPath(final)).toUtf8().constData());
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
            op->quote = curl_slist_append(op->quote, ("*rm " + quotedSftpPath(temp)).toUtf8().constData());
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
    curl_multi_add_handle(m_multi, op->easy);
    m_heartbeat->start();
    flushEvents();
}

void FtpSession::finish(Operation *op, int curlCode)
{
    int code = curlCode;
    QString text;
    if (op->peerRejected)
        code = op->peerChanged ? PeerChanged : HostNotTrusted;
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

    if (op->kind == Operation::Upload && code == CURLE_QUOTE_ERROR && m_connected
        && m_connection.protocol != FtpConnection::Sftp && m_lastCommand.startsWith(QLatin1String("RNTO"))) {
        // The file arrived whole but the server will not rename onto the
        // existing one (Windows servers by default): replace it in two steps.
        op->file.close();
        auto replace = std::make_unique<Operation>();
        replace->kind = Operation::Replace;
        replace->session = this;
        replace->folder = op->folder;
        replace->subFolder = op->subFolder;
        replace->tempName = op->tempName;
        replace->baseName = op->baseName;
        replace->done = std::move(op->done);
        const QString name = op->remoteName;
        post([this, name] {
            emit Notice(QStringLiteral("The server would not rename onto the existing %1; deleting the old file, then renaming the new one.").arg(name));
        });
        std::unique_ptr<Operation> done = std::move(m_running);
        m_queue.push_front(std::move(replace));
        QTimer::singleShot(0, this, [this] { startNext(); });
        done.reset();
        flushEvents();
        return;
    }
    if (op->kind == Operation::Upload || op->kind == Operation::Replace) {
        op->file.close();
        if (code != 0 && m_connected) {
            // Remove what arrived under the temporary name before reporting,
            // and learn on the way whether the connection still stands.
            auto cleanup = std::make_unique<Operation>();
            cleanup->kind = Operation::Cleanup;
            cleanup->session = this;
            cleanup->folder = op->folder;
            cleanup->subFolder = op->subFolder;
            cleanup->tempName = op->tempName;
            cleanup->done = std::move(op->done);
            cleanup->uploadCode = code;
            cleanup->uploadText = text;
            std::unique_ptr<Operation> done = std::move(m_running);
            m_queue.push_front(std::move(cleanup));
            QTimer::singleShot(0, this, [this] { startNext(); });
            done.reset();
            return;
        }
    }
    completeOperation(op, code, text);
}

void FtpSession::completeOperation(Operation *op, int code, const QString &text)
{
    std::unique_ptr<Operation> done = std::move(m_running);
    m_heartbeat->stop();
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
    if (m_flushing || m_driving)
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

void FtpSession::drive(long fd, int events)
{
    if (!m_multi || m_driving)
        return;
    m_driving = true;
    int running = 0;
    if (fd == kRunAll)
        curl_multi_perform(m_multi, &running);
    else
        curl_multi_socket_action(m_multi, static_cast<curl_socket_t>(fd), events, &running);
    m_driving = false;
    readMessages();
    flushEvents();
}

void FtpSession::readMessages()
{
    if (!m_multi)
        return;
    int left = 0;
    while (CURLMsg *msg = curl_multi_info_read(m_multi, &left)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        CURL *easy = msg->easy_handle;
        const int result = msg->data.result;
        curl_multi_remove_handle(m_multi, easy);
        if (m_running && m_running->easy == easy)
            finish(m_running.get(), result);
        if (!m_multi)
            break;
    }
}

int FtpSession::socketCallback(void *, long fd, int what, void *selfPtr, void *)
{
    auto *self = static_cast<FtpSession *>(selfPtr);
    SocketWatch *watch = self->m_sockets.value(fd);
    if (what == CURL_POLL_REMOVE) {
        if (watch) {
            for (QSocketNotifier *n : {watch->read, watch->write}) {
                if (n) {
                    n->setEnabled(false);
                    n->deleteLater();
                }
            }
            delete watch;
            self->m_sockets.remove(fd);
        }
        return 0;
    }
    if (!watch) {
        watch = new SocketWatch;
        watch->read = new QSocketNotifier(fd, QSocketNotifier::Read, self);
        watch->write = new QSocketNotifier(fd, QSocketNotifier::Write, self);
        connect(watch->read, &QSocketNotifier::activated, self, [self, fd] { self->drive(fd, CURL_CSELECT_IN); });
        connect(watch->write, &QSocketNotifier::activated, self, [self, fd] { self->drive(fd, CURL_CSELECT_OUT); });
        self->m_sockets.insert(fd, watch);
    }
    watch->read->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    watch->write->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    return 0;
}

int FtpSession::timerCallback(void *, long timeoutMs, void *selfPtr)
{
    auto *self = static_cast<FtpSession *>(selfPtr);
    if (timeoutMs < 0)
        self->m_timer->stop();
    else
        self->m_timer->start(int(timeoutMs));
    return 0;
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
        QByteArray chunk(data, qsizetype(size));
        // An HTTP proxy's CONNECT request comes through here too: only its
        // first line is shown, never its authorisation header.
        const qsizetype end = chunk.indexOf('\n');
        QString command = QString::fromUtf8(end >= 0 ? chunk.left(end) : chunk).trimmed();
        if (command.isEmpty())
            return;
        if (command.startsWith(QLatin1String("PASS"), Qt::CaseInsensitive))
            command = QStringLiteral("PASS ****");
        m_lastCommand = command;
        post([this, command] { emit PreTranslateCommand(command); });
    } else if (type == CURLINFO_HEADER_IN) {
        m_replyBuffer.append(data, qsizetype(size));
        qsizetype nl;
        while ((nl = m_replyBuffer.indexOf('\n')) >= 0) {
            QByteArray raw = m_replyBuffer.left(nl);
            m_replyBuffer.remove(0, nl + 1);
            if (raw.endsWith('\r'))
                raw.chop(1);
            const QString line = QString::fromUtf8(raw);
            static const QRegularExpression codeLine(QStringLiteral("^(\\d{3})([ -])"));
            const auto m = codeLine.match(line);
            if (m_replyLines.isEmpty()) {
                if (!m.hasMatch())
                    continue;   // not an FTP reply (an HTTP proxy's answer)
                m_replyCode = m.captured(1).toInt();
            }
            m_replyLines << line;
            if (m.hasMatch() && m.captured(1).toInt() == m_replyCode && m.captured(2) == QLatin1String(" ")) {
                const QString text = m_replyLines.join(QLatin1Char('\n'));
                const int code = m_replyCode;
                const QString command = m_lastCommand;
                m_replyLines.clear();
                post([this, command, code, text] { emit FTPReply(command, code, text); });
            }
        }
    }
}

int FtpSession::sslContextCallback(void *, void *sslCtx, void *opPtr)
{
    auto *op = static_cast<Operation *>(opPtr);
    FtpSession *self = op->session;
    auto *ctx = static_cast<SSL_CTX *>(sslCtx);

    // The host name is part of the chain check, so a trusted fingerprint can
    // stand in for a failed name check as for any other failure.
    X509_VERIFY_PARAM *param = SSL_CTX_get0_param(ctx);
    const QByteArray host = self->m_connection.host.toUtf8();
    if (QHostAddress(self->m_connection.host).isNull())
        X509_VERIFY_PARAM_set1_host(param, host.constData(), 0);
    else
        X509_VERIFY_PARAM_set1_ip_asc(param, host.constData());

    SSL_CTX_set_ex_data(ctx, sslExDataIndex(), self);
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, &verifyCertificate);
    return CURLE_OK;
}

int FtpSession::checkCertificate(int preverifyOk, void *storePtr)
{
    auto *store = static_cast<X509_STORE_CTX *>(storePtr);
    X509 *leaf = X509_STORE_CTX_get0_cert(store);
    if (!leaf || !m_running)
        return 0;
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    X509_digest(leaf, EVP_sha256(), md, &len);
    const QByteArray digest(reinterpret_cast<const char *>(md), int(len));
    m_peerFingerprint = hexFingerprint(digest);
    char subject[512] = {};
    X509_NAME_oneline(X509_get_subject_name(leaf), subject, sizeof subject);
    m_peerSubject = QString::fromUtf8(subject);
    if (preverifyOk)
        return 1;
    if (!m_connection.trustedFingerprint.isEmpty()) {
        if (HostTrust::sameCertificate(m_peerFingerprint, m_connection.trustedFingerprint)) {
            X509_STORE_CTX_set_error(store, X509_V_OK);
            return 1;
        }
        m_running->peerChanged = true;
    }
    m_running->peerRejected = true;
    return 0;
}

int FtpSession::sshKeyCallback(void *, const void *, const void *foundKeyPtr, int match, void *opPtr)
{
    auto *op = static_cast<Operation *>(opPtr);
    FtpSession *self = op->session;
    const auto *found = static_cast<const curl_khkey *>(foundKeyPtr);
    QByteArray blob = found->len ? QByteArray(found->key, qsizetype(found->len))
                                 : QByteArray::fromBase64(QByteArray(found->key));
    const QByteArray digest = QCryptographicHash::hash(blob, QCryptographicHash::Sha256).toBase64(QByteArray::OmitTrailingEquals);
    self->m_peerFingerprint = QStringLiteral("SHA256:") + QString::fromLatin1(digest);
    self->m_peerSubject = self->m_connection.host;

    switch (match) {
    case CURLKHMATCH_OK:
        return CURLKHSTAT_FINE;
    case CURLKHMATCH_MISMATCH:
        op->peerRejected = true;
        op->peerChanged = true;
        return CURLKHSTAT_REJECT;
    default:
        if (!self->m_connection.trustedFingerprint.isEmpty() && self->m_connection.trustedFingerprint == self->m_peerFingerprint) {
            appendKnownHost(self->m_connection, blob);
            return CURLKHSTAT_FINE;
        }
        op->peerRejected = true;
        return CURLKHSTAT_REJECT;
    }
}
