#include "PrivateModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>
#include <QMutex>

namespace {

QMutex &modulesLock()
{
    static QMutex lock;
    return lock;
}

// Loaded modules by base name. The libraries are never deleted: QLibrary
// would unload them, and code of theirs may still be running.
QHash<QString, QLibrary *> &loadedModules()
{
    static QHash<QString, QLibrary *> modules;
    return modules;
}

QLibrary *load(const QString &baseName, QString *error)
{
    QHash<QString, QLibrary *> &modules = loadedModules();
    if (QLibrary *library = modules.value(baseName))
        return library;
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    // Beside the program (the build tree), then where an install puts it.
    const QString candidates[] = {QDir(folder).filePath(baseName),
                                  QDir(folder).filePath(QStringLiteral("../lib/gatewright/") + baseName)};
    QString firstError;
    for (const QString &path : candidates) {
        auto *library = new QLibrary(path);
        if (library->load()) {
            modules.insert(baseName, library);
            return library;
        }
        if (firstError.isEmpty())
            firstError = library->errorString();
        delete library;
    }
    *error = firstError;
    return nullptr;
}

} // namespace

QFunctionPointer PrivateModule::resolve(const char *baseName, const char *symbol, QString *error)
{
    const QMutexLocker locker(&modulesLock());
    QLibrary *library = load(QLatin1String(baseName), error);
    if (!library)
        return nullptr;
    const QFunctionPointer entry = library->resolve(symbol);
    if (!entry)
        *error = library->errorString();
    return entry;
}

bool PrivateModule::isLoaded(const char *baseName)
{
    const QMutexLocker locker(&modulesLock());
    return loadedModules().contains(QLatin1String(baseName));
}
