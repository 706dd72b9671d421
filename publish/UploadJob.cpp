/*
 * Runs one upload over an FtpSession as a chain of callbacks. start connects, onConnected opens
 * the target folder, and every later Done from the session comes back through one handler in the
 * constructor. That handler either finishes listing the optional subfolder or hands control to
 * onFolderOpened. After the first listing, onFolderOpened appends the subfolder's files once and
 * then serves as the step after each finished transfer, calling next until the list runs out. Any
 * failure goes through fail, which disconnects and emits finished(false); success disconnects and
 * emits finished(true). start does not clear what setSubfolder set, so it carries over to a later
 * run.
 */
#include "UploadJob.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

#include <curl/curl.h>

// Entries keep their order, and a folder's files follow in remoteName order. Example: entry "site"
// holding a.png and img/b.png gives "site/a.png" then "site/img/b.png", each paired with its path
// on disk. Entries that are neither a file nor a folder are skipped.
QList<UploadJob::File> UploadJob::filesFor(const QStringList &entries)
{
    QList<File> files;
    for (const QString &entry : entries) {
        const QFileInfo info(entry);
        if (info.isFile()) {
            files.append({info.fileName(), entry});
        } else if (info.isDir()) {
            const QDir base(info.absoluteFilePath());
            // Only files are yielded, at any depth, so empty subfolders add nothing; hidden files
            // are not listed because QDir::Hidden is not in the filter.
            QDirIterator it(base.path(), QDir::Files, QDirIterator::Subdirectories);
            QList<File> inside;
            while (it.hasNext()) {
                const QString path = it.next();
                inside.append({info.fileName() + QLatin1Char('/') + base.relativeFilePath(path), path});
            }
            // Sorting makes the send order independent of the order in which the file system
            // returns entries.
            std::sort(inside.begin(), inside.end(), [](const File &a, const File &b) { return a.remoteName < b.remoteName; });
            files += inside;
        }
    }
    return files;
}

bool UploadJob::hasFolder(const QList<FtpItem> &items, const QString &name)
{
    return std::any_of(items.begin(), items.end(), [&](const FtpItem &i) { return i.isFolder && i.name == name; });
}

// Folders are left out; if a name appears twice, the later item's size wins.
QHash<QString, qint64> UploadJob::fileSizes(const QList<FtpItem> &items)
{
    QHash<QString, qint64> sizes;
    for (const FtpItem &item : items) {
        if (!item.isFolder)
            sizes.insert(item.name, item.size);
    }
    return sizes;
}

void UploadJob::setSubfolder(const QString &name, SubfolderFiles filesToSend)
{
    m_subfolder = name;
    m_subfolderFiles = std::move(filesToSend);
}

UploadJob::UploadJob(QObject *parent)
    : QObject(parent)
{
    connect(&m_session, &FtpSession::PreTranslateCommand, this, &UploadJob::logLine);
    connect(&m_session, &FtpSession::FTPReply, this, [this](const QString &, int, const QString &text) { emit logLine(text); });
    connect(&m_session, &FtpSession::Notice, this, &UploadJob::logLine);
    connect(&m_session, &FtpSession::Connected, this, &UploadJob::onConnected);
    // next sets m_current before each send, so progress carries the name of the file in flight.
    connect(&m_session, &FtpSession::Progress, this, [this](qint64 sent, qint64 total) { emit progress(m_current, sent, total); });
    // The latest listing is kept both for onFolderOpened and for the subfolder's sizes.
    connect(&m_session, &FtpSession::ListItems, this, [this](const QList<FtpItem> &items) { m_items = items; });
    connect(&m_session, &FtpSession::Done, this, [this](int code, const QString &text) {
        // This Done ends the subfolder listing. The target folder is reopened so that later sends
        // land there, and the Done of that reopen comes back here with m_listing at Back.
        if (m_listing == Listing::Subfolder) {
            // A subfolder that cannot be listed is sent whole.
            if (code != 0)
                m_items.clear();
            m_listing = Listing::Back;
            m_subfolderSizes = fileSizes(m_items);
            m_session.openFolder(m_folder);
            return;
        }
        // Before the first successful Done, a failure means the folder itself could not be opened;
        // afterwards it belongs to a transfer or to the reopen after the subfolder.
        if (code != 0) {
            fail(Outcome::TransferFailed, m_folderOpened ? QStringLiteral("transfer failed: ") + text
                                                         : QStringLiteral("cannot open the folder: ") + text);
            return;
        }
        m_folderOpened = true;
        onFolderOpened();
    });
}

// Resets the step, listing and folder state so a job can be started again.
void UploadJob::start(const FtpConnection &connection, const QString &folder, const QList<File> &files)
{
    m_folder = folder;
    m_files = files;
    m_step = 0;
    m_folderOpened = false;
    m_listing = Listing::Folder;
    m_items.clear();
    m_subfolderSizes.clear();
    m_session.connectToServer(connection);
}

void UploadJob::onConnected(int code, const QString &text)
{
    // Codes are curl error codes plus FtpSession's own HostNotTrusted and PeerChanged; any other
    // code fails as Other with the session's text.
    switch (code) {
    case 0:
        emit logLine(QStringLiteral("Connected."));
        // The folder is opened first, so a wrong one fails before any upload.
        m_session.openFolder(m_folder);
        return;
    case CURLE_COULDNT_RESOLVE_HOST:
        fail(Outcome::HostNotFound, QStringLiteral("host not found"));
        return;
    case CURLE_COULDNT_CONNECT:
        fail(Outcome::Refused, QStringLiteral("connection refused"));
        return;
    case CURLE_LOGIN_DENIED:
        fail(Outcome::LoginIncorrect, QStringLiteral("login incorrect"));
        return;
    case FtpSession::HostNotTrusted:
        // The reason names the kind of identity, an SFTP host key or a certificate SHA-256,
        // together with its fingerprint.
        fail(Outcome::NotTrusted, QStringLiteral("not trusted: %1 %2")
                                      .arg(m_session.connection().protocol == FtpConnection::Sftp ? QStringLiteral("host key")
                                                                                                  : QStringLiteral("certificate SHA-256"),
                                           m_session.peerFingerprint()));
        return;
    case FtpSession::PeerChanged:
        fail(Outcome::Changed, QStringLiteral("not trusted: the server's identity has changed, now %1").arg(m_session.peerFingerprint()));
        return;
    default:
        fail(Outcome::Other, text);
        return;
    }
}

void UploadJob::onFolderOpened()
{
    // Only the first listing looks for the subfolder, and only when a callback was set. If the
    // subfolder is absent, m_subfolderSizes stays empty, so the callback sees no server copies.
    if (m_listing == Listing::Folder && m_subfolderFiles) {
        if (hasFolder(m_items, m_subfolder)) {
            m_listing = Listing::Subfolder;
            QString inside = m_folder;
            // Joins the paths with exactly one slash: with subfolder "media", "" gives "media",
            // and both "www" and "www/" give "www/media".
            if (!inside.isEmpty() && !inside.endsWith(QLatin1Char('/')))
                inside += QLatin1Char('/');
            m_session.openFolder(inside + m_subfolder);
            return;
        }
        m_listing = Listing::Back;
    }
    // The callback runs once, and its files go after those given to start.
    if (m_listing == Listing::Back)
        m_files += m_subfolderFiles(m_subfolderSizes);
    // From here on, each successful Done from a transfer comes back through this method and goes
    // straight to next.
    m_listing = Listing::Done;
    next();
}

void UploadJob::next()
{
    if (m_step >= m_files.size()) {
        m_outcome = Outcome::Uploaded;
        m_reason.clear();
        m_session.disconnectFromServer();
        emit finished(true);
        return;
    }
    // m_step advances before the send, so the following Done moves on to the next file.
    const File &file = m_files.at(m_step++);
    m_current = file.remoteName;
    emit logLine(QStringLiteral("UPLOADING: ") + file.localPath);
    m_session.sendFile(file.localPath, file.remoteName);
}

// A failure ends the run at once, and the files still queued are not tried.
void UploadJob::fail(Outcome outcome, const QString &reason)
{
    m_outcome = outcome;
    m_reason = reason;
    m_session.disconnectFromServer();
    emit finished(false);
}
