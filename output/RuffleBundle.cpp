/*
 * Finds the player shipped in the program's data folder, lists its files under the names they are
 * published with, checks the parts the page needs, keeps the on/off setting and copies the player
 * beside a SWF. playerFiles builds on files and loginScriptPath. copyBeside runs checkPlayer first
 * and then walks playerFiles. Every call reads the data folder afresh; nothing is cached between
 * calls.
 */
#include "RuffleBundle.h"

#include "platform/AppPaths.h"
#include "platform/GatewrightError.h"
#include "platform/SafeFile.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kSettingsKey = QStringLiteral("Software\\Vellumark Software\\Vellumark Tallowick\\Flash");
const QString kSettingName = QStringLiteral("PlayWithoutFlash");
const QString kLoader = QStringLiteral("ruffle.js");

QByteArray readFile(const QString &path)
{
    // The whole file is read into memory; a file that cannot be opened throws with its native path
    // and Qt's error text.
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        throw GatewrightError(QCoreApplication::translate("RuffleBundle", "Cannot open file \"%1\". %2")
                                  .arg(QDir::toNativeSeparators(path), source.errorString()));
    return source.readAll();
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
    // The loader script stands for the whole player: without it, no file is listed even if others
    // are present.
    if (!folder.exists(kLoader))
        return {};
    // Only plain files are listed, sorted by name, so subfolders of the player folder are never
    // published.
    return folder.entryList(QDir::Files, QDir::Name);
}

QString RuffleBundle::loginScriptPath()
{
    // A missing script keeps its plain name; checkPlayer says it is missing.
    QFile script(sourceFolder() + loginScriptName);
    QString name = loginScriptName;
    if (script.open(QIODevice::ReadOnly)) {
        // The first 20 hex digits of the script's SHA-256 go into the name, so any change to the
        // script changes its published name.
        const QByteArray hash = QCryptographicHash::hash(script.readAll(), QCryptographicHash::Sha256).toHex().left(20);
        name = QStringLiteral("gatewright-login.%1.js").arg(QString::fromLatin1(hash));
    }
    return folderName + QLatin1Char('/') + name;
}

QStringList RuffleBundle::missingFiles()
{
    QStringList missing;
    // Only the loader and the login script are checked; other player files may be absent without
    // an error.
    for (const QString &name : {kLoader, loginScriptName}) {
        if (!QFileInfo(sourceFolder() + name).isFile())
            missing << name;
    }
    return missing;
}

void RuffleBundle::checkPlayer()
{
    const QStringList missing = missingFiles();
    if (missing.isEmpty())
        return;
    throw GatewrightError(QCoreApplication::translate("RuffleBundle", "The player for browsers without Flash is missing from "
                                                                      "\"%1\" (%2 not found). Reinstall the program to "
                                                                      "restore it, or turn off \"Play in Browsers Without "
                                                                      "Flash (Ruffle)\" in the Flash menu.")
                              .arg(QDir::toNativeSeparators(sourceFolder()), missing.join(QStringLiteral(", "))));
}

bool RuffleBundle::enabled()
{
    // No stored value and any value other than "0" both count as on.
    return SettingsStore(kSettingsKey).value(kSettingName, QStringLiteral("1")) != QLatin1String("0");
}

bool RuffleBundle::setEnabled(bool on)
{
    return SettingsStore(kSettingsKey).setValue(kSettingName, on ? QStringLiteral("1") : QStringLiteral("0"));
}

QList<RuffleBundle::PlayerFile> RuffleBundle::playerFiles()
{
    QList<PlayerFile> list;
    for (const QString &name : files()) {
        const QFileInfo info(sourceFolder() + name);
        // The login script is the only file renamed; every other file keeps its own name under the
        // player folder.
        const QString remote = name == loginScriptName ? loginScriptPath() : folderName + QLatin1Char('/') + name;
        list.append({info.absoluteFilePath(), remote});
    }
    // Sorting by remote path keeps the order by published name once the login script carries its
    // hash.
    std::sort(list.begin(), list.end(), [](const PlayerFile &a, const PlayerFile &b) { return a.remotePath < b.remotePath; });
    return list;
}

int RuffleBundle::copyBeside(const QString &swfFolder)
{
    checkPlayer();
    QString target = swfFolder;
    if (!target.endsWith(QLatin1Char('/')))
        target += QLatin1Char('/');
    if (!QDir().mkpath(target + folderName))
        throw GatewrightError(QCoreApplication::translate("RuffleBundle", "Cannot create the folder \"%1\".")
                                  .arg(QDir::toNativeSeparators(target + folderName)));
    int copied = 0;
    for (const PlayerFile &file : playerFiles()) {
        const QFileInfo from(file.localPath);
        const QFileInfo to(target + file.remotePath);
        // A file is skipped when the target has the same size and a modification time no earlier
        // than the shipped file's; anything else is written again.
        if (to.exists() && to.size() == from.size() && to.lastModified() >= from.lastModified())
            continue;
        // Each file is read whole into memory and then handed to SafeFile::write, which throws
        // when it cannot be written.
        SafeFile::write(to.filePath(), readFile(from.filePath()));
        ++copied;
    }
    return copied;
}
