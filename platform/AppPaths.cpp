#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString &overrideFolder()
{
    static QString folder;
    return folder;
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
    overrideFolder() = folder.isEmpty() ? QString() : withSeparator(QDir::cleanPath(folder));
}

QString appFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (!exeDir.isEmpty() && QFileInfo(exeDir).isWritable())
        return withSeparator(exeDir);
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share/gatewright");
    QDir().mkpath(data);
    return withSeparator(data);
}

QString projectsFolder()
{
    return appFolder() + QStringLiteral("Projects/");
}

QString appFile(const QString &name)
{
    const QDir dir(appFolder());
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
