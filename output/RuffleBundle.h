#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The self-hosted Ruffle player that lets browsers without a Flash plug-in
// play the movie. The program ships it in its data folder; when playback in
// such browsers is on, the page loads "ruffle/ruffle.js" and a "ruffle"
// folder with the player goes beside the SWF, locally and on the server.
class RuffleBundle
{
public:
    // The folder name beside the SWF and the script the page loads from it.
    static const QString folderName;
    static const QString scriptPath;
    // The page's login script, shipped beside the player.
    static const QString loginScriptName;

    // The player the program ships: AppPaths::dataFolder() + "ruffle/".
    static QString sourceFolder();
    // The player's files, relative to its folder, in name order. Empty when
    // the program was built without the player.
    static QStringList files();

    // The "Play in Browsers Without Flash (Ruffle)" setting, on unless the
    // user turned it off. setEnabled returns false when the settings store
    // cannot be written.
    static bool enabled();
    static bool setEnabled(bool on);

    // Puts the player into swfFolder + "ruffle/": every file that is missing
    // there, differs in size, or is older than the shipped one. Each file is
    // written whole or not at all. Returns how many were copied; throws
    // GatewrightError when the player is missing or a file cannot be written.
    static int copyBeside(const QString &swfFolder);

    // One file the upload sends besides the SWF.
    struct UploadFile
    {
        QString localPath;  // absolute
        QString remotePath; // relative to the folder the SWF goes to: "ruffle/ruffle.js"
        qint64 size = 0;
    };
    // The files an upload sends besides the SWF when the setting is on;
    // empty when it is off.
    static QList<UploadFile> uploadFiles();
    // The player's files whatever the setting, for a caller that decides
    // itself (the command line's --ruffle).
    static QList<UploadFile> playerFiles();
    // Whether a file must be sent, given the size of the server's copy
    // (nullopt: no such file there). The player's file names carry a hash of
    // their content except ruffle.js, whose size changes from one release to
    // the next, so a size that differs is the sign of another version. The
    // login script is always sent.
    static bool needsUpload(const UploadFile &file, std::optional<qint64> remoteSize);
    // The files of uploadFiles() to send, given the server's "ruffle" folder
    // as file name -> size (empty when the folder is not there).
    static QList<UploadFile> filesToSend(const QHash<QString, qint64> &remoteSizes);
    static QList<UploadFile> filesToSend(const QList<UploadFile> &files, const QHash<QString, qint64> &remoteSizes);
};
