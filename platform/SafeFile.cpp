#include "SafeFile.h"

#include "GatewrightError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void failRead(const QString &path, const QString &reason)
{
    throw GatewrightError(QCoreApplication::translate("SafeFile", "Cannot open file \"%1\". %2")
                              .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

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

void SafeFile::openForReading(QFile &file)
{
    const QString path = file.fileName();
    // Without blocking, so that opening a pipe with no writer returns at once
    // and the check below can refuse it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        failRead(path, qt_error_string(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        failRead(path, QCoreApplication::translate("SafeFile", "It is not a regular file."));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        failRead(path, file.errorString());
    }
}
