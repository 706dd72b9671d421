// Arbitrary bytes as a picture of one decoder family (chosen when built):
// the family may refuse them, but never crash, hang or leak. The first byte
// picks which of the family's suffixes the file carries, since a suffix
// steers the kinds without a signature.

#include "FuzzInput.h"
#include "pictures/PictureFamily.h"
#include GW_FUZZ_FAMILY_HEADER

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QTemporaryDir *workDir = nullptr;
const PictureFamily *family = nullptr;
QStringList suffixes;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    workDir = FuzzInput::makeWorkDir();
    family = new GW_FUZZ_FAMILY;
    suffixes = family->suffixes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QString suffix = suffixes.at(data[0] % suffixes.size());
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString path = workDir->filePath(QStringLiteral("input.") + suffix);
    if (!FuzzInput::write(path, bytes.constData(), bytes.size()))
        return 0;
    if (bytes.isEmpty())
        return 0;
    try {
        const QImage image = family->read(path, bytes.left(256), suffix);
        (void)image.pixel(0, 0);
    } catch (const PictureFamily::Unreadable &) {
    }
    return 0;
}
