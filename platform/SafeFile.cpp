#include "SafeFile.h"

#include "GatewrightError.h"

#include <QDir>
#include <QSaveFile>

void SafeFile::write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        fail(path, file.errorString());
}

void SafeFile::fail(const QString &path, const QString &reason)
{
    throw GatewrightError(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}
