#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// What the file readers' fuzz targets share: a folder for their inputs, in
// memory where /dev/shm exists (the readers open real files, and a disk
// write per input slows the fuzzer several times), and writing one input.
class FuzzInput
{
public:
    static QTemporaryDir *makeWorkDir()
    {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        return new QTemporaryDir(base + QStringLiteral("/gw-fuzz-XXXXXX"));
    }

    // False when the file cannot be written: the input is then skipped.
    static bool write(const QString &path, const char *data, qsizetype size)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data, size) == size;
    }
};
