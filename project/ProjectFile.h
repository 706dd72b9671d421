#pragma once

#include <QString>
#include <QStringList>

class Bmovie;
class UserDialogs;

// Reads and writes project files (".gtw"), and reads the older
// one-value-per-line format.
class ProjectFile
{
public:
    // With an empty path, asks for one through dialogs ("Save Project") and
    // forces the ".gtw" extension; returns false when that was cancelled.
    // Writes through a temporary file, so a failed save keeps the previous
    // file intact. Throws GatewrightError with the system's reason on failure.
    static bool SaveProject(Bmovie &movie, const QString &path, UserDialogs *dialogs);

    struct LoadResult
    {
        bool loaded = false;   // false: no file at the path, nothing happened
        QStringList warnings;  // things the user should hear of (a missing button picture)
    };
    // Loads into a freshly created document. Throws GatewrightError on a bad
    // value ("'%s' is not a valid integer value") or an unknown old version
    // ("Cannot open this file version... sorry!").
    // A button picture that is missing or unreadable keeps the built-in one
    // and adds a warning naming the file.
    static LoadResult LoadProject(Bmovie &movie, const QString &path);

private:
    // The older one-value-per-line format; LoadProject hands such files here.
    static void LoadVersion1Project(Bmovie &movie, const QString &path, LoadResult &result);
};
