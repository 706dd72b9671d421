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
    static const Loaded result = [] {
        Loaded r;
        // Decoders keep global state until the process ends: the module
        // stays loaded.
        const auto entry = reinterpret_cast<PictureModule::EntryPoint>(
            PrivateModule::resolve(PictureModule::kBaseName, PictureModule::kEntryPoint, &r.error));
        if (!entry)
            return r;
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
