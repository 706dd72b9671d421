// Arbitrary bytes as a project file: LoadProject may refuse them with a
// GatewrightError, but never crash, hang or leak.

#include "FuzzInput.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "platform/DesignFonts.h"
#include "platform/GatewrightError.h"
#include "project/ProjectFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QTemporaryDir *workDir = nullptr;
QString inputPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    DesignFonts::installSubstitutes();
    // Every current-format load writes the recent list durably; in memory
    // those writes cost nothing and the fuzzer runs several times faster.
    workDir = FuzzInput::makeWorkDir();
    // The recent list and the settings store of the loads stay in here.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(workDir->filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(workDir->filePath(QStringLiteral("data"))));
    AppPaths::setAppFolder(workDir->path());
    inputPath = workDir->filePath(QStringLiteral("input.gtw"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (!FuzzInput::write(inputPath, reinterpret_cast<const char *>(data), qsizetype(size)))
        return 0;
    Bmovie movie;
    try {
        ProjectFile::LoadProject(movie, inputPath);
    } catch (const GatewrightError &) {
        // A refused file is a correct answer.
    }
    return 0;
}
