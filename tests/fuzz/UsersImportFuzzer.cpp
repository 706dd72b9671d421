// Arbitrary bytes as a users file: importUsers may refuse them with a
// GatewrightError, but never crash, hang or leak, and never adds a user
// with neither name nor password, nor one whose link runs script.

#include "passObjects/Bmovie.h"
#include "platform/GatewrightError.h"
#include "project/UserChars.h"
#include "project/UserImport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *workDir = nullptr;
QString inputPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    workDir = new QTemporaryDir(base + QStringLiteral("/gw-fuzz-XXXXXX"));
    inputPath = workDir->filePath(QStringLiteral("users.txt"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    {
        QFile file(inputPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    Bmovie movie;
    try {
        UserImport::importUsers(movie, inputPath);
    } catch (const GatewrightError &) {
        // A refused file is a correct answer.
    }
    for (const userData &user : std::as_const(movie.users)) {
        if ((user.userName.isEmpty() && user.password.isEmpty()) || UserChars::runsScript(user.link))
            std::abort();
    }
    return 0;
}
