/*
 * Byte helpers for tests: hex text in and out, plus whole-file reads and writes that report
 * failure as an empty array or false.
 */
#include "TestBytes.h"

#include <QFile>

QByteArray hex(const char *text)
{
    QByteArray digits(text);
    // Removing spaces and newlines lets multi-line, grouped hex dumps be pasted as they are.
    digits.replace(' ', "").replace('\n', "");
    return QByteArray::fromHex(digits);
}

QString spaced(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
