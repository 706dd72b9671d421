/*
 * Loads the codecs module lazily, on the first call to families() or loadError(), and keeps its
 * family list and any load error together in one function-local static, so the module is resolved
 * at most once per process. suffixes() and packageName() return fixed values and never trigger the
 * load, which lets the loader name the missing package without the module.
 */
#include "PictureModule.h"

#include "platform/PrivateModule.h"

namespace {

struct Loaded
{
    QList<const PictureFamily *> families;
    QString error;
};

const Loaded &loaded()
{
    // A function-local static is initialised once, even when several threads call loaded() at the
    // same time.
    static const Loaded result = [] {
        Loaded r;
        // Decoders keep global state until the process ends: the module
        // stays loaded.
        const auto entry = reinterpret_cast<PictureModule::EntryPoint>(
            PrivateModule::resolve(PictureModule::kBaseName, PictureModule::kEntryPoint, &r.error));
        // No entry point: families stay empty and error holds whatever resolve wrote into it.
        if (!entry)
            return r;
        // A null list from the entry point leaves families empty without touching error.
        if (const QList<const PictureFamily *> *list = entry())
            r.families = *list;
        return r;
    }();
    return result;
}

} // namespace

const QList<const PictureFamily *> &PictureModule::families()
{
    return loaded().families;
}

QString PictureModule::loadError()
{
    return loaded().error;
}

QStringList PictureModule::suffixes()
{
    // ImageMagick, LibRaw, FFmpeg, libemf2svg; the module's own families must
    // say the same (a test compares them).
    return {QStringLiteral("pcx"), QStringLiteral("dcx"), QStringLiteral("wmf"), QStringLiteral("jp2"),
            QStringLiteral("j2k"), QStringLiteral("jpc"), QStringLiteral("j2c"), QStringLiteral("fax"),
            QStringLiteral("g3n"), QStringLiteral("g3f"), QStringLiteral("tga"), QStringLiteral("targa"),
            QStringLiteral("vda"), QStringLiteral("icb"), QStringLiteral("vst"), QStringLiteral("pix"),
            QStringLiteral("pxm"), QStringLiteral("crw"), QStringLiteral("cr2"), QStringLiteral("nef"),
            QStringLiteral("raw"), QStringLiteral("pef"), QStringLiteral("raf"), QStringLiteral("x3f"),
            QStringLiteral("bay"), QStringLiteral("orf"), QStringLiteral("mrw"), QStringLiteral("srf"),
            QStringLiteral("avi"), QStringLiteral("emf")};
}

QString PictureModule::packageName()
{
    return QStringLiteral(GW_PICTURES_PACKAGE);
}
