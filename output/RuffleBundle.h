#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The self-hosted Ruffle player that lets browsers without a Flash plug-in
// play the movie. The program ships it in its data folder with the page's
// login script; when playback in such browsers is on, the page loads
// "ruffle/ruffle.js" and the login script from a "ruffle" folder beside the
// SWF, locally and on the server.
class RuffleBundle
{
public:
    // The folder name beside the SWF and the script the page loads from it.
    static const QString folderName;
    static const QString scriptPath;
    // The page's login script as the program ships it. Published, its name
    // carries a hash of its content (loginScriptPath), as the player's own
    // files do, so a browser never runs a cached older script against a newer
    // movie and an unchanged script need not be sent again.
    static const QString loginScriptName;

    // The player the program ships: AppPaths::dataFolder() + "ruffle/".
    static QString sourceFolder();
    // The shipped files, relative to that folder, in name order. Empty when
    // the program was built without the player.
    static QStringList files();
    // What the page loads as its login script, relative to the page:
    // "ruffle/gatewright-login.<hash>.js".
    static QString loginScriptPath();

    // The shipped files the player needs that are missing; empty when it is
    // whole.
    static QStringList missingFiles();
    // Throws GatewrightError naming what is missing and how to restore it.
    static void checkPlayer();

    // The "Play in Browsers Without Flash (Ruffle)" setting, on unless the
    // user turned it off. setEnabled returns false when the settings store
    // cannot be written.
    static bool enabled();
    static bool setEnabled(bool on);

    // One file of the published player.
    struct PlayerFile
    {
        QString localPath;  // absolute, in the program's data
        QString remotePath; // relative to the SWF's folder: "ruffle/ruffle.js"
    };
    // The player and the login script as they are published, in name order.
    static QList<PlayerFile> playerFiles();

    // Puts the player into swfFolder + "ruffle/": every file that is missing
    // there, differs in size, or is older than the shipped one. Each file is
    // written whole or not at all. Returns how many were copied; throws
    // GatewrightError when the player is missing or a file cannot be written.
    static int copyBeside(const QString &swfFolder);
};
