#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <ostream>

class MovieLibrary;

// Readable QString values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Bytes from an xxd-style hex string; spaces and line breaks are ignored.
QByteArray hex(const char *text);
// The bytes as spaced lower-case hex, for readable failure messages.
QString spaced(const QByteArray &bytes);

// One tag of a parsed file.
struct ParsedTag
{
    int code = 0;
    bool longHeader = false;
    QByteArray body;
    QByteArray raw; // header and body as in the file
};

// A file taken apart by its headers alone; error says what did not fit.
struct ParsedMovie
{
    QString error;
    int version = 0;
    std::uint32_t fileLength = 0;
    std::int32_t xMax = 0, yMax = 0; // frame size in twips
    int frameRate = 0;               // 8.8 fixed
    int frameCount = 0;
    QList<ParsedTag> tags;
};
ParsedMovie parseMovie(const QByteArray &file);

// Drives a library through the calls the export makes for the default
// document (vertical layout, caption font MS Sans Serif 8, the built-in
// pictures written as JPEG files into folder), with the given users as
// (key, url, target) triples.
struct FixtureUser { QByteArray key, url, target; };
void driveDefaultMovie(MovieLibrary &library, const QString &folder, const QList<FixtureUser> &users,
                       const QString &swfPath = {});
