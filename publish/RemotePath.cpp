/*
 * Builds the folder and file paths the upload session hands to curl and the server, cleaning
 * folders and percent-encoding each path part.
 */
#include "RemotePath.h"

#include <algorithm>

#include <QDir>
#include <QStringList>
#include <QUrl>

namespace {

QString encoded(const QString &part)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}

} // namespace

// For example, login folder "/home/u" with "www/../site" gives "/home/u/site". An empty login
// folder counts as "/", and an absolute folder is only cleaned.
QString RemotePath::absolute(const QString &loginFolder, const QString &folder)
{
    if (folder.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(folder);
    const QString base = loginFolder.isEmpty() ? QStringLiteral("/") : loginFolder;
    if (folder.isEmpty())
        return base;
    return QDir::cleanPath(base + QLatin1Char('/') + folder);
}

QString RemotePath::folderUrl(bool sftp, const QString &folder)
{
    QString path;
    const bool isAbsolute = folder.startsWith(QLatin1Char('/'));
    // For example, FTP "/a b/c" gives "/%2Fa%20b/c/" and FTP "www" gives "/www/". SFTP "www" gives
    // "/~/www/", and SFTP "/srv" gives "/srv/".
    if (sftp)
        path = isAbsolute ? QString() : QStringLiteral("/~");
    else
        path = isAbsolute ? QStringLiteral("/%2F") : QString();
    bool first = true;
    for (const QString &part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // FTP's "/%2F" already separates the first part.
        if (!(first && isAbsolute && !sftp))
            path += QLatin1Char('/');
        path += encoded(part);
        first = false;
    }
    return path + QLatin1Char('/');
}

QString RemotePath::fileUrl(bool sftp, const QString &folder, const QString &subFolder, const QString &name)
{
    QString path = folderUrl(sftp, folder);
    for (const QString &part : subFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        path += encoded(part) + QLatin1Char('/');
    return path + encoded(name);
}

QString RemotePath::quotedSftp(const QString &path)
{
    QString escaped = path;
    // Backslashes are doubled before quotes are escaped; the other order would also double the
    // backslash put in front of each quote.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool RemotePath::hasControlCharacters(const QString &name)
{
    return std::any_of(name.begin(), name.end(), [](QChar ch) { return ch.unicode() < 0x20 || ch.unicode() == 0x7f; });
}
