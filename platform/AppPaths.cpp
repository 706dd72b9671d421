/*
 * Resolves the program's writable folder and its read-only data folder and fills a fresh writable
 * folder from the data folder once. Each folder is either forced by a setter or derived from where
 * the executable runs. Both overrides live in function-local statics, and every folder returned
 * ends in '/', so callers can append names directly. An install tree is recognised when
 * exeDir/../share/gatewright exists; in that case the writable folder is always the per-user data
 * location. seedAppFolder, appFile and projectsFolder all build on appFolder.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Empty means no override; setAppFolder stores the folder already cleaned and ending in '/'.
QString &overrideFolder()
{
    static QString folder;
    return folder;
}

QString &overrideDataFolder()
{
    static QString folder;
    return folder;
}

// The data folder of an install tree: <prefix>/share/gatewright beside <prefix>/bin.
QString installedDataFolder()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    // An empty executable folder counts as not installed.
    if (exeDir.isEmpty())
        return QString();
    const QString data = QDir::cleanPath(exeDir + QStringLiteral("/../share/gatewright"));
    // cleanPath folds away the "..", so the path prints plainly; a missing folder, or a file with
    // that name, gives empty.
    return QFileInfo(data).isDir() ? data : QString();
}

// Copies one file unless the target exists.
bool copyMissing(const QString &from, const QString &to)
{
    // An existing target counts as success and stays untouched, so files the user changed survive;
    // QFile::copy itself never overwrites.
    return QFileInfo::exists(to) || QFile::copy(from, to);
}

QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

namespace AppPaths {

void setAppFolder(const QString &folder)
{
    // An empty folder clears the override, so appFolder goes back to its own choice.
    overrideFolder() = folder.isEmpty() ? QString() : withSeparator(QDir::cleanPath(folder));
}

QString appFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    const QString exeDir = QCoreApplication::applicationDirPath();
    // isInstalled is checked here, so an install into a writable prefix still uses the per-user
    // folder.
    if (!exeDir.isEmpty() && !isInstalled() && QFileInfo(exeDir).isWritable())
        return withSeparator(exeDir);
    // One folder for the editor and the command-line tool alike.
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // writableLocation may return empty; the home-relative path is the usual XDG default.
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    data += QStringLiteral("/gatewright");
    // Created on every call; the result is not checked, so the path is returned even when the
    // folder cannot be made.
    QDir().mkpath(data);
    return withSeparator(data);
}

void setDataFolder(const QString &folder)
{
    overrideDataFolder() = folder.isEmpty() ? QString() : withSeparator(QDir::cleanPath(folder));
}

bool isInstalled()
{
    return !installedDataFolder().isEmpty();
}

QString dataFolder()
{
    if (!overrideDataFolder().isEmpty())
        return overrideDataFolder();
    const QString installed = installedDataFolder();
    if (!installed.isEmpty())
        return withSeparator(installed);
    // Neither overridden nor installed: the data lies beside the executable, as in a build tree.
    return withSeparator(QCoreApplication::applicationDirPath());
}

bool seedAppFolder()
{
    const QString target = appFolder();
    const QString source = dataFolder();
    // In a build tree run in place both paths name the same folder, so there is nothing to copy.
    if (QDir(target) == QDir(source))
        return true;
    const QString marker = target + QStringLiteral(".seeded");
    if (QFileInfo::exists(marker))
        return true;
    bool ok = true;
    const QDir data(source);
    // Of the files in the data folder only the tips file is copied, matched ignoring case, and it
    // keeps its stored spelling.
    for (const QString &entry : data.entryList(QDir::Files)) {
        if (entry.compare(QStringLiteral("tips.txt"), Qt::CaseInsensitive) == 0)
            ok = copyMissing(source + entry, target + entry) && ok;
    }
    const QDir buttons(source + QStringLiteral("buttons"));
    if (buttons.exists()) {
        // Putting && ok last keeps the loop going after a failure, so every file is tried, yet one
        // failure still leaves the marker unwritten.
        ok = QDir().mkpath(target + QStringLiteral("buttons")) && ok;
        for (const QString &entry : buttons.entryList(QDir::Files))
            ok = copyMissing(buttons.filePath(entry), target + QStringLiteral("buttons/") + entry) && ok;
    }
    // A failed copy is tried again at the next start.
    if (ok) {
        // An empty marker file; while it exists, later starts copy nothing.
        QFile file(marker);
        ok = file.open(QIODevice::WriteOnly);
    }
    return ok;
}

QString projectsFolder()
{
    return appFolder() + QStringLiteral("Projects/");
}

QString appFile(const QString &name)
{
    const QDir dir(appFolder());
    // Hidden entries are listed too, so a dot-file can match; the first entry that matches
    // ignoring case wins.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return appFolder() + entry;
    }
    return appFolder() + name;
}

bool ensureProjectsFolder()
{
    const QString folder = projectsFolder();
    if (QFileInfo(folder).isDir())
        return true;
    return QDir().mkdir(folder);
}

} // namespace AppPaths
