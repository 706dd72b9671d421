/*
 * Drives one FTP or SFTP session through connecting, opening the profile's folder and sending a
 * list of files one after another, reporting each stage by signal. connectionFor builds the
 * connection from a site profile and the proxy settings. connectToSite comes before upload, and an
 * upload started while connecting waits for onConnected. Files marked skipWhenUnchanged are
 * compared by size against listings of their remote folders and dropped when the sizes match. Each
 * session step continues from its completion callback, which carries the run number so that
 * callbacks of an earlier or ended upload return without acting.
 */
#include "UploadEngine.h"

#include "HostTrust.h"
#include "ProxySettings.h"
#include "ServerData.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

#include <curl/curl.h>

namespace {

// Blanks and control characters off both ends.
QString trimmedText(const QString &text)
{
    // Besides whitespace, any character below 0x20 is stripped, such as a control code pasted
    // around a host name.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text.at(begin).isSpace() || text.at(begin).unicode() < 0x20))
        ++begin;
    while (end > begin && (text.at(end - 1).isSpace() || text.at(end - 1).unicode() < 0x20))
        --end;
    return text.mid(begin, end - begin);
}

FtpConnection::ProxyType proxyTypeOf(const QString &caption)
{
    // Only the stored, untranslated captions match. An empty or unknown type gives None, which
    // turns the proxy off.
    if (caption == QLatin1String("Socks4"))
        return FtpConnection::ProxyType::Socks4;
    if (caption == QLatin1String("Socks4a"))
        return FtpConnection::ProxyType::Socks4a;
    if (caption == QLatin1String("Socks5"))
        return FtpConnection::ProxyType::Socks5;
    if (caption == QLatin1String("Web Standard"))
        return FtpConnection::ProxyType::HttpTunnel;
    if (caption == QLatin1String("Relay"))
        return FtpConnection::ProxyType::Relay;
    return FtpConnection::ProxyType::None;
}

bool isMissingFolder(int code)
{
    // FTP's refused change of folder, SFTP's missing path.
    return code == CURLE_REMOTE_ACCESS_DENIED || code == CURLE_REMOTE_FILE_NOT_FOUND || code == CURLE_FTP_COULDNT_RETR_FILE;
}

} // namespace

bool UploadEngine::hasFolder(const QList<FtpItem> &items, const QString &name)
{
    return std::any_of(items.begin(), items.end(), [&](const FtpItem &i) { return i.isFolder && i.name == name; });
}

QHash<QString, qint64> UploadEngine::fileSizes(const QList<FtpItem> &items)
{
    QHash<QString, qint64> sizes;
    for (const FtpItem &item : items) {
        if (!item.isFolder)
            sizes.insert(item.name, item.size);
    }
    return sizes;
}

QString UploadEngine::anonymousAddress()
{
    return QStringLiteral("gatewright@vellumark.invalid");
}

FtpConnection UploadEngine::connectionFor(const ServerData &site, const ProxySettings &proxy)
{
    FtpConnection c;
    c.host = trimmedText(site.HostName);
    // An anonymous profile ignores its own user and password. Otherwise both must be non-empty, or
    // the connection gets no credentials at all.
    if (site.Anonymous) {
        c.user = QStringLiteral("anonymous");
        c.password = anonymousAddress();
    } else if (!site.Username.isEmpty() && !site.Password.isEmpty()) {
        c.user = trimmedText(site.Username);
        c.password = trimmedText(site.Password);
    }
    c.protocol = site.Protocol;
    c.port = site.Port;
    c.passive = site.PassiveMode;
    // A type without a host is no proxy: clearing the host turns it off.
    c.proxyHost = proxy.proxyhostname.trimmed();
    // A host with type "Socks5" gives Socks5. A host with an empty type gives None, and the host
    // is then cleared below so the proxy is not set only in part. A port text that is not a number
    // becomes 0 through toInt.
    c.proxyType = c.proxyHost.isEmpty() ? FtpConnection::ProxyType::None : proxyTypeOf(proxy.proxytype);
    if (c.proxyType != FtpConnection::ProxyType::None) {
        c.proxyPort = proxy.proxyport.toInt();
        c.proxyUser = proxy.proxylogin;
        c.proxyPassword = proxy.proxypassword;
    } else {
        c.proxyHost.clear();
    }
    // Only TLS connections look up a remembered certificate; SFTP relies on the known-hosts file
    // set just below.
    if (c.usesTls())
        c.trustedFingerprint = HostTrust::rememberedCertificate(c.host, c.port);
    c.knownHostsFile = HostTrust::knownHostsFile();
    return c;
}

QString UploadEngine::reasonFor(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Ok:
        return QString();
    case Outcome::NothingToSend:
        return tr("no movie file to send");
    case Outcome::NotConnected:
        return tr("not connected");
    case Outcome::HostNotFound:
        return tr("host not found");
    case Outcome::Refused:
        return tr("connection refused");
    case Outcome::LoginIncorrect:
        return tr("login incorrect");
    case Outcome::NotTrusted:
        return tr("not trusted");
    case Outcome::PeerChanged:
        return tr("not trusted: the server's identity has changed");
    case Outcome::FolderMissing:
        return tr("folder not found");
    case Outcome::TransferFailed:
        return tr("transfer failed");
    case Outcome::Cancelled:
        return tr("cancelled");
    case Outcome::Failed:
        // Failed, and any value outside the enum, fall through to the generic text.
        break;
    }
    return tr("failed");
}

UploadEngine::UploadEngine(QObject *parent)
    : QObject(parent)
{
    connect(&m_session, &FtpSession::Connected, this, &UploadEngine::onConnected);
    connect(&m_session, &FtpSession::Progress, this, [this](qint64 sent, qint64 total) { emit progress(m_current, sent, total); });
    // Only a connected engine drops to Idle; a disconnect while Connecting is left for onConnected
    // to report.
    connect(&m_session, &FtpSession::Disconnected, this, [this] {
        if (m_state == State::Connected)
            m_state = State::Idle;
    });
}

UploadEngine::~UploadEngine() = default;

void UploadEngine::connectToSite(const FtpConnection &connection, const QString &folder)
{
    m_connection = connection;
    m_folder = folder;
    // Resetting m_asked allows one trust question per connect.
    m_asked = false;
    // The end of a connect still running is not this one's.
    m_state = State::Idle;
    m_session.connectToServer(m_connection);
    m_state = State::Connecting;
}

UploadEngine::Outcome UploadEngine::connectOutcome(int code) const
{
    switch (code) {
    case 0:
        return Outcome::Ok;
    case CURLE_COULDNT_RESOLVE_HOST:
        return Outcome::HostNotFound;
    case CURLE_COULDNT_CONNECT:
        return Outcome::Refused;
    case CURLE_LOGIN_DENIED:
        return Outcome::LoginIncorrect;
    case FtpSession::HostNotTrusted:
        return Outcome::NotTrusted;
    case FtpSession::PeerChanged:
        return Outcome::PeerChanged;
    case FtpSession::Cancelled:
        return Outcome::Cancelled;
    default:
        return Outcome::Failed;
    }
}

QString UploadEngine::connectReason(Outcome outcome, const QString &text) const
{
    const bool ssh = m_connection.protocol == FtpConnection::Sftp;
    switch (outcome) {
    case Outcome::NotTrusted:
        return tr("not trusted: %1 %2")
            .arg(ssh ? tr("host key") : tr("certificate SHA-256"), m_session.peerFingerprint());
    case Outcome::PeerChanged:
        return tr("not trusted: the server's identity has changed, now %1").arg(m_session.peerFingerprint());
    case Outcome::Failed:
    case Outcome::Cancelled:
        return text;
    default:
        return reasonFor(outcome);
    }
}

QString UploadEngine::folderReason() const
{
    return tr("the folder \"%1\" is not on the server").arg(m_folder);
}

void UploadEngine::onConnected(int code, const QString &text)
{
    if (m_state != State::Connecting)
        return;
    // The user is asked once per connect. If the reconnect is still refused, m_asked is set and
    // the code goes on to the failure path.
    if (code == FtpSession::HostNotTrusted && m_askTrust && !m_asked) {
        m_asked = true;
        const TrustRequest request{m_connection.host, m_connection.protocol != FtpConnection::Sftp, m_session.peerSubject(),
                                   m_session.peerFingerprint()};
        if (m_askTrust(request)) {
            // The reconnect carries the accepted fingerprint, and only a TLS certificate is
            // remembered here. m_state stays Connecting, so the second reply comes back through
            // this method.
            m_connection.trustedFingerprint = request.fingerprint;
            if (request.tls)
                HostTrust::rememberCertificate(m_connection.host, m_connection.port, request.fingerprint);
            emit notice(tr("Trusted by the user: %1").arg(request.fingerprint));
            m_session.connectToServer(m_connection);
            return;
        }
    }
    const Outcome outcome = connectOutcome(code);
    if (outcome != Outcome::Ok) {
        m_state = State::Idle;
        const QString reason = connectReason(outcome, text);
        emit connected(outcome, reason);
        // An upload that waited for this connect ends with the same outcome and reason.
        if (m_waitingForConnection) {
            m_waitingForConnection = false;
            finishUpload(outcome, reason);
        }
        return;
    }
    m_state = State::Connected;
    // The folder is opened at once, so a wrong one shows before any upload.
    m_session.openFolder(m_folder, [this](const FtpOutcome &result) {
        if (result.code == 0)
            emit folderOpened(Outcome::Ok, result.items, QString());
        else if (isMissingFolder(result.code))
            emit folderOpened(Outcome::FolderMissing, {}, folderReason());
        else
            emit folderOpened(Outcome::Failed, {}, result.text);
    });
    emit connected(Outcome::Ok, QString());
    if (m_waitingForConnection) {
        m_waitingForConnection = false;
        startUpload();
    }
}

void UploadEngine::upload(const QList<File> &files)
{
    if (m_uploading)
        return;
    // The new run number makes callbacks still pending from an earlier upload return without
    // acting.
    ++m_run;
    m_uploading = true;
    m_files = files;
    m_next = 0;
    m_failures = 0;
    m_firstFailure.clear();
    m_cancelled = false;
    // The movie is what the upload is for; the player alone is of no use.
    if (files.isEmpty() || !QFileInfo(files.first().localPath).isFile()) {
        finishUpload(Outcome::NothingToSend, reasonFor(Outcome::NothingToSend));
        return;
    }
    // While connecting the upload only waits; onConnected later starts it or ends it.
    if (m_state == State::Connecting) {
        m_waitingForConnection = true;
        return;
    }
    if (!isConnected()) {
        finishUpload(Outcome::NotConnected, reasonFor(Outcome::NotConnected));
        return;
    }
    startUpload();
}

QString UploadEngine::pathOf(const QString &subfolder) const
{
    // For example, folder "www" with subfolder "img/a" gives "www/img/a". With no folder, the
    // subfolder stays relative to the login folder.
    if (m_folder.isEmpty())
        return subfolder;
    return QDir::cleanPath(m_folder + QLatin1Char('/') + subfolder);
}

void UploadEngine::startUpload()
{
    // The folder is opened again for this upload: whatever ran before, the
    // files go where the profile says or nowhere.
    const int run = m_run;
    m_session.openFolder(m_folder, [this, run](const FtpOutcome &result) {
        if (run != m_run || !m_uploading)
            return;
        // Cancellation is checked before the kind of error, so a step broken off by cancel reports
        // Cancelled and not a failure.
        if (result.code != 0) {
            if (m_cancelled || result.code == FtpSession::Cancelled)
                finishUpload(Outcome::Cancelled, reasonFor(Outcome::Cancelled));
            else if (isMissingFolder(result.code))
                finishUpload(Outcome::FolderMissing, folderReason());
            else if (!m_session.isConnected())
                finishUpload(Outcome::NotConnected, result.text);
            else
                finishUpload(Outcome::Failed, result.text);
            return;
        }
        afterFolderOpened(result.items);
    });
}

void UploadEngine::afterFolderOpened(const QList<FtpItem> &items)
{
    QStringList folders;
    for (const File &file : std::as_const(m_files)) {
        // "img/a.png" gives folder "img" and "index.html" gives the empty top folder. Each folder
        // is listed once, however many files it holds.
        const qsizetype slash = file.remoteName.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? QString() : file.remoteName.left(slash);
        if (file.skipWhenUnchanged && !folders.contains(folder))
            folders << folder;
    }
    listNextFolder(folders, items);
}

void UploadEngine::listNextFolder(QStringList folders, const QList<FtpItem> &top)
{
    if (folders.isEmpty()) {
        sendNext();
        return;
    }
    const QString folder = folders.takeFirst();
    if (folder.isEmpty()) {
        dropUnchanged(folder, fileSizes(top));
        listNextFolder(folders, top);
        return;
    }
    // A subfolder is listed only when its first part is a folder in the target folder's listing.
    // Otherwise it is skipped, and all its files are sent.
    if (!hasFolder(top, folder.section(QLatin1Char('/'), 0, 0))) {
        listNextFolder(folders, top);
        return;
    }
    // The subfolder is listed, then the target folder made current again.
    const int run = m_run;
    m_session.openFolder(pathOf(folder), [this, run, folder, folders, top](const FtpOutcome &listed) {
        if (run != m_run || !m_uploading)
            return;
        // A subfolder that cannot be listed is sent whole.
        if (listed.code == 0)
            dropUnchanged(folder, fileSizes(listed.items));
        // The target folder is made current again before the next listing or send; if that fails,
        // the upload ends.
        m_session.openFolder(m_folder, [this, run, folders, top](const FtpOutcome &back) {
            if (run != m_run || !m_uploading)
                return;
            if (back.code != 0) {
                finishUpload(m_cancelled ? Outcome::Cancelled : Outcome::Failed, back.text);
                return;
            }
            listNextFolder(folders, top);
        });
    });
}

void UploadEngine::dropUnchanged(const QString &folder, const QHash<QString, qint64> &remoteSizes)
{
    const QString prefix = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
    QList<File> kept;
    for (const File &file : std::as_const(m_files)) {
        // A file is dropped only when it sits directly in this folder and its remote size equals
        // the local one. With folder "img", a 1200-byte "img/a.png" against a remote a.png of 1200
        // bytes is dropped. "img/t/b.png" is kept, since "t/b.png" still holds a slash.
        if (file.skipWhenUnchanged && file.remoteName.startsWith(prefix)) {
            const QString name = file.remoteName.mid(prefix.size());
            const auto remote = remoteSizes.constFind(name);
            if (!name.contains(QLatin1Char('/')) && remote != remoteSizes.cend() && *remote == QFileInfo(file.localPath).size())
                continue;
        }
        kept.append(file);
    }
    m_files = kept;
}

void UploadEngine::sendNext()
{
    if (m_cancelled) {
        finishUpload(Outcome::Cancelled, reasonFor(Outcome::Cancelled));
        return;
    }
    // Once all files are tried, any failure makes the whole upload TransferFailed with the first
    // failure's text.
    if (m_next >= m_files.size()) {
        if (m_failures > 0)
            finishUpload(Outcome::TransferFailed, tr("transfer failed: %1").arg(m_firstFailure));
        else
            finishUpload(Outcome::Ok, QString());
        return;
    }
    if (!m_session.isConnected()) {
        // Whatever is left cannot arrive.
        m_failures += int(m_files.size() - m_next);
        m_next = m_files.size();
        finishUpload(Outcome::TransferFailed, tr("transfer failed: %1").arg(m_firstFailure));
        return;
    }
    // m_next moves on before the send, so the sendNext in the callback takes the following file.
    const File file = m_files.at(m_next++);
    m_current = file.remoteName;
    emit fileStarted(file.localPath, file.remoteName);
    const int run = m_run;
    m_session.sendFile(file.localPath, file.remoteName, [this, run](const FtpOutcome &result) {
        if (run != m_run || !m_uploading)
            return;
        if (result.code == FtpSession::Cancelled || m_cancelled) {
            finishUpload(Outcome::Cancelled, reasonFor(Outcome::Cancelled));
            return;
        }
        // A failed file does not stop the upload; the remaining files are still sent.
        if (result.code != 0) {
            ++m_failures;
            if (m_firstFailure.isEmpty())
                m_firstFailure = result.text;
        }
        sendNext();
    });
}

void UploadEngine::finishUpload(Outcome outcome, const QString &reason)
{
    // A second end of the same upload is ignored, so each upload emits one uploadFinished.
    if (!m_uploading)
        return;
    m_uploading = false;
    m_waitingForConnection = false;
    emit uploadFinished(outcome, reason);
}

void UploadEngine::cancel()
{
    if (!m_uploading)
        return;
    m_cancelled = true;
    // An upload waiting for the connection has no session step to cancel, so it ends here.
    if (m_waitingForConnection) {
        finishUpload(Outcome::Cancelled, reasonFor(Outcome::Cancelled));
        return;
    }
    // The running step's callback then sees m_cancelled and reports Cancelled.
    m_session.cancel();
}

void UploadEngine::disconnectFromSite()
{
    const bool wasUploading = m_uploading;
    if (wasUploading)
        m_cancelled = true;
    // Idle is set before disconnecting, so onConnected ignores a connect reply that arrives later.
    m_state = State::Idle;
    m_session.disconnectFromServer();
    // The running step's completion has reported the end by now; an upload
    // still waiting for the connection ends here.
    if (m_uploading)
        finishUpload(Outcome::Cancelled, reasonFor(Outcome::Cancelled));
}
