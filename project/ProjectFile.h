#pragma once

#include <QString>
#include <QStringList>

class Bmovie;

// Reads and writes project files (".gtw"), and reads the older
// one-value-per-line format.
class ProjectFile
{
public:
    // Writes the document to path through a temporary file, so a failed save
    // keeps the previous file intact; then path becomes projectPath and the
    // document is unmodified. Throws GatewrightError with the system's reason.
    // Reading and writing touch nothing but the file: the editor keeps the
    // recent-projects list.
    static void SaveProject(Bmovie &movie, const QString &path);

    // The name a chosen project file is saved as: its extension replaced by
    // ".gtw", or ".gtw" appended when it has none.
    static QString withProjectExtension(const QString &chosen);

    struct LoadResult
    {
        bool loaded = false;   // false: no file at the path, nothing happened
        QStringList warnings;  // things the user should hear of (a missing button picture)
    };
    // Loads into a freshly created document; a file of the current format
    // becomes its projectPath. Throws GatewrightError on a bad
    // value ("'%s' is not a valid integer value") or an unknown old version
    // ("Cannot open this file version... sorry!").
    // A button picture that is missing or unreadable keeps the built-in one
    // and adds a warning naming the file.
    static LoadResult LoadProject(Bmovie &movie, const QString &path);

private:
    // The older one-value-per-line format; LoadProject hands such files here.
    static void LoadVersion1Project(Bmovie &movie, const QString &path, LoadResult &result);
};
