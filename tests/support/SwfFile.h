#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

// One tag of a parsed file.
struct ParsedTag
{
    int code = 0;
    bool longHeader = false;
    QByteArray body;
    QByteArray raw; // header and body as in the file
};

// An uncompressed SWF file taken apart by its headers alone; error says what
// did not fit.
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
