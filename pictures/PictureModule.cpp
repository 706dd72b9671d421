#include "PictureModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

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
        const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                            : QDir::currentPath();
        // Never unloaded (QLibrary's destructor leaves it loaded): decoders
        // keep global state until the process ends.
        static QLibrary module(QDir(folder).filePath(QLatin1String(PictureModule::kBaseName)));
        // An installed program keeps it in <prefix>/lib/gatewright.
        static QLibrary installed(QDir(folder).filePath(QStringLiteral("../lib/gatewright/")
                                                        + QLatin1String(PictureModule::kBaseName)));
        QLibrary *library = &module;
        if (!library->load() && installed.load())
            library = &installed;
        if (!library->isLoaded()) {
            r.error = library->errorString();
            return r;
        }
        const auto entry = reinterpret_cast<PictureModule::EntryPoint>(library->resolve(PictureModule::kEntryPoint));
        if (!entry) {
            r.error = library->errorString();
            return r;
        }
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
