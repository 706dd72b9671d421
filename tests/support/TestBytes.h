#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Bytes from an xxd-style hex string; spaces and line breaks are ignored.
QByteArray hex(const char *text);
// The bytes as spaced lower-case hex, for readable failure messages.
QString spaced(const QByteArray &bytes);
// The whole file, or nothing when it cannot be read.
QByteArray fileBytes(const QString &path);
// Whether the file now holds exactly these bytes.
bool writeBytes(const QString &path, const QByteArray &bytes);
