// Arbitrary bytes as a users file: importUsers may refuse them with a
// GatewrightError, but never crash, hang or leak, and never adds a user
// with neither name nor password, nor one with a link the editor refuses.

#include "FuzzInput.h"
#include "passObjects/Bmovie.h"
#include "platform/GatewrightError.h"
#include "project/UserChars.h"
#include "project/UserImport.h"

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
    workDir = FuzzInput::makeWorkDir();
    inputPath = workDir->filePath(QStringLiteral("users.txt"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (!FuzzInput::write(inputPath, reinterpret_cast<const char *>(data), qsizetype(size)))
        return 0;
    Bmovie movie;
    try {
        UserImport::importUsers(movie, inputPath);
    } catch (const GatewrightError &) {
        // A refused file is a correct answer.
    }
    for (const userData &user : std::as_const(movie.users)) {
        if ((user.userName.isEmpty() && user.password.isEmpty()) || !UserChars::linkAllowed(user.link))
            std::abort();
    }
    return 0;
}
