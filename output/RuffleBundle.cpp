#include "RuffleBundle.h"

#include "platform/AppPaths.h"
#include "platform/GatewrightError.h"
#include "platform/SafeFile.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kSettingsKey = QStringLiteral("Software\\Vellumark Software\\Vellumark Tallowick\\Flash");
const QString kSettingName = QStringLiteral("PlayWithoutFlash");

void copyFile(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw GatewrightError(QCoreApplication::translate("RuffleBundle", "Cannot open file \"%1\". %2")
                                  .arg(QDir::toNativeSeparators(from), source.errorString()));
    SafeFile::write(to, source.readAll());
}

} // namespace

const QString RuffleBundle::folderName = QStringLiteral("ruffle");
const QString RuffleBundle::scriptPath = QStringLiteral("ruffle/ruffle.js");
const QString RuffleBundle::loginScriptName = QStringLiteral("gatewright-login.js");

QString RuffleBundle::sourceFolder()
{
    return AppPaths::dataFolder() + folderName + QLatin1Char('/');
}

QStringList RuffleBundle::files()
{
    const QDir folder(sourceFolder());
    if (!folder.exists(QStringLiteral("ruffle.js")))
        return {};
    return folder.entryList(QDir::Files, QDir::Name);
}

bool RuffleBundle::enabled()
{
    return SettingsStore(kSettingsKey).value(kSettingName, QStringLiteral("1")) != QLatin1String("0");
}

bool RuffleBundle::setEnabled(bool on)
{
    return SettingsStore(kSettingsKey).setValue(kSettingName, on ? QStringLiteral("1") : QStringLiteral("0"));
}

int RuffleBundle::copyBeside(const QString &swfFolder)
{
    const QStringList names = files();
    if (names.isEmpty())
        throw GatewrightError(QCoreApplication::translate("RuffleBundle", "The player for browsers without Flash is missing from \"%1\". "
                                             "Reinstall the program, or turn off \"Play in Browsers Without "
                                             "Flash (Ruffle)\" in the Flash menu.")
                                  .arg(QDir::toNativeSeparators(sourceFolder())));
    QString target = swfFolder;
    if (!target.endsWith(QLatin1Char('/')))
        target += QLatin1Char('/');
    target += folderName + QLatin1Char('/');
    if (!QDir().mkpath(target))
        throw GatewrightError(QCoreApplication::translate("RuffleBundle", "Cannot create the folder \"%1\".").arg(QDir::toNativeSeparators(target)));
    int copied = 0;
    for (const QString &name : names) {
        const QFileInfo from(sourceFolder() + name);
        const QFileInfo to(target + name);
        if (to.exists() && to.size() == from.size() && to.lastModified() >= from.lastModified())
            continue;
        copyFile(from.filePath(), to.filePath());
        ++copied;
    }
    return copied;
}

QList<RuffleBundle::UploadFile> RuffleBundle::uploadFiles()
{
    return enabled() ? playerFiles() : QList<UploadFile>();
}

QList<RuffleBundle::UploadFile> RuffleBundle::playerFiles()
{
    QList<UploadFile> list;
    for (const QString &name : files()) {
        const QFileInfo info(sourceFolder() + name);
        list.append({info.absoluteFilePath(), folderName + QLatin1Char('/') + name, info.size()});
    }
    return list;
}

bool RuffleBundle::needsUpload(const UploadFile &file, std::optional<qint64> remoteSize)
{
    // Our own login script is small and may change at the same size (a
    // number in it); it always goes.
    if (file.remotePath.endsWith(QLatin1Char('/') + loginScriptName))
        return true;
    return !remoteSize || *remoteSize != file.size;
}

QList<RuffleBundle::UploadFile> RuffleBundle::filesToSend(const QHash<QString, qint64> &remoteSizes)
{
    return filesToSend(uploadFiles(), remoteSizes);
}

QList<RuffleBundle::UploadFile> RuffleBundle::filesToSend(const QList<UploadFile> &files,
                                                          const QHash<QString, qint64> &remoteSizes)
{
    QList<UploadFile> send;
    for (const UploadFile &file : files) {
        const QString name = file.remotePath.mid(folderName.size() + 1);
        const auto remote = remoteSizes.constFind(name);
        if (needsUpload(file, remote == remoteSizes.constEnd() ? std::nullopt : std::optional<qint64>(*remote)))
            send.append(file);
    }
    return send;
}
