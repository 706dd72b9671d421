#pragma once

#include <QString>

class QFile;

// Reads the lines of a project or users file: lines end in LF or CR LF and
// are Windows-1252 text. Such files are small; a file or line far beyond any
// real one (a shared file of a gigabyte of zeros) is refused at once instead
// of being read into memory.
class TextLineReader
{
public:
    static constexpr qint64 kMaxFileBytes = qint64(64) * 1024 * 1024;
    static constexpr qint64 kMaxLineBytes = qint64(1024) * 1024;

    // file is open for reading; path is its name in messages (a file opened
    // from a descriptor has none). Throws GatewrightError naming the file
    // when it is larger than kMaxFileBytes.
    TextLineReader(QFile &file, const QString &path);

    bool atEnd() const;
    // The number of the line next() gave last, counted from 1.
    int number() const { return m_number; }
    // The next line without its end; a read past the end gives an empty
    // line. Throws GatewrightError naming file and line when the line is
    // longer than kMaxLineBytes or cannot be read.
    QString next();

private:
    QFile &m_file;
    QString m_path;
    qint64 m_read = 0;
    int m_number = 0;
};
