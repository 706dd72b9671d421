#include "UploadJob.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

#include <curl/curl.h>

QList<UploadJob::File> UploadJob::filesFor(const QStringList &entries)
{
    QList<File> files;
    for (const QString &entry : entries) {
        const QFileInfo info(entry);
        if (info.isFile()) {
            files.append({info.fileName(), entry});
        } else if (info.isDir()) {
            const QDir base(info.absoluteFilePath());
            QDirIterator it(base.path(), QDir::Files, QDirIterator::Subdirectories);
            QList<File> inside;
            while (it.hasNext()) {
                const QString path = it.next();
                inside.append({info.fileName() + QLatin1Char('/') + base.relativeFilePath(path), path});
            }
            std::sort(inside.begin(), inside.end(), [](const File &a, const File &b) { return a.remoteName < b.remoteName; });
            files += inside;
        }
    }
    return files;
}

UploadJob::UploadJob(QObject *parent)
    : QObject(parent)
{
    connect(&m_session, &FtpSession::PreTranslateCommand, this, &UploadJob::logLine);
    connect(&m_session, &FtpSession::FTPReply, this, [this](const QString &, int, const QString &text) { emit logLine(text); });
    connect(&m_session, &FtpSession::Notice, this, &UploadJob::logLine);
    connect(&m_session, &FtpSession::Connected, this, &UploadJob::onConnected);
    connect(&m_session, &FtpSession::Progress, this, [this](qint64 sent, qint64 total) { emit progress(m_current, sent, total); });
    connect(&m_session, &FtpSession::Done, this, [this](int code, const QString &text) {
        if (code != 0) {
            fail(Outcome::TransferFailed, m_folderOpened ? QStringLiteral("transfer failed: ") + text
                                                         : QStringLiteral("cannot open the folder: ") + text);
            return;
        }
        m_folderOpened = true;
        next();
    });
}

void UploadJob::start(const FtpConnection &connection, const QString &folder, const QList<File> &files)
{
    m_folder = folder;
    m_files = files;
    m_step = 0;
    m_folderOpened = false;
    m_session.connectToServer(connection);
}

void UploadJob::onConnected(int code, const QString &text)
{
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

void UploadJob::next()
{
    if (m_step >= m_files.size()) {
        m_outcome = Outcome::Uploaded;
        m_reason.clear();
        m_session.disconnectFromServer();
        emit finished(true);
        return;
    }
    const File &file = m_files.at(m_step++);
    m_current = file.remoteName;
    emit logLine(QStringLiteral("UPLOADING: ") + file.localPath);
    m_session.sendFile(file.localPath, file.remoteName);
}

void UploadJob::fail(Outcome outcome, const QString &reason)
{
    m_outcome = outcome;
    m_reason = reason;
    m_session.disconnectFromServer();
    emit finished(false);
}
