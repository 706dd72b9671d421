#include "PrivateModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>

#include <map>
#include <memory>

namespace {

QMutex &modulesLock()
{
    static QMutex lock;
    return lock;
}

// Loaded modules by base name. Deleting a QLibrary leaves its library
// loaded (only unload() would unload it).
std::map<QString, std::unique_ptr<QLibrary>> &loadedModules()
{
    static std::map<QString, std::unique_ptr<QLibrary>> modules;
    return modules;
}

QLibrary *load(const QString &baseName, QString *error)
{
    auto &modules = loadedModules();
    if (const auto known = modules.find(baseName); known != modules.end())
        return known->second.get();
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    // Beside the program (the build tree), then where an install puts it.
    const QString candidates[] = {QDir(folder).filePath(baseName),
                                  QDir(folder).filePath(QStringLiteral(GW_PRIVATE_LIBDIR_FROM_BINDIR "/") + baseName)};
    QString firstError;
    for (const QString &path : candidates) {
        auto library = std::make_unique<QLibrary>(path);
        if (library->load())
            return modules.emplace(baseName, std::move(library)).first->second.get();
        if (firstError.isEmpty())
            firstError = library->errorString();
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
    // QLibrary gives no text for a missing symbol.
    if (!entry)
        *error = QStringLiteral("%1 has no entry point %2").arg(library->fileName(), QLatin1String(symbol));
    return entry;
}

bool PrivateModule::isLoaded(const char *baseName)
{
    const QMutexLocker locker(&modulesLock());
    return loadedModules().count(QLatin1String(baseName)) > 0;
}
