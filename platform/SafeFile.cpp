#include "SafeFile.h"

#include "GatewrightError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

void SafeFile::write(const QString &path, const QByteArray &bytes)
{
    // Saving by rename would put a plain file in place of a pipe, a device
    // or a socket: those are refused, whatever the path points at.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        fail(path, QCoreApplication::translate("SafeFile", "It is not a regular file."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        fail(path, file.errorString());
}

void SafeFile::fail(const QString &path, const QString &reason)
{
    throw GatewrightError(QCoreApplication::translate("SafeFile", "Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}
