/*
 * Gets the publishing windows for one main window through an entry point. The entry point is
 * either linked in through useLinked() or resolved from the private module. The result is then
 * checked to see whether the module accepted this interface version.
 */
#include "PublishingModule.h"

#include "platform/GatewrightError.h"
#include "platform/PrivateModule.h"

#include <QCoreApplication>

namespace {

PublishingModule::EntryPoint &linkedEntry()
{
    // Null until useLinked() sets it; while it is null, create() resolves the entry from the
    // module.
    static PublishingModule::EntryPoint entry = nullptr;
    return entry;
}

} // namespace

std::unique_ptr<PublishingWindows> PublishingModule::create(const PublishingWindows::Host &host)
{
    EntryPoint entry = linkedEntry();
    if (!entry) {
        QString error;
        entry = reinterpret_cast<EntryPoint>(PrivateModule::resolve(kBaseName, kEntryPoint, &error));
        if (!entry)
            throw GatewrightError(QCoreApplication::translate("PublishingModule",
                                                             "The publishing part of the program could not be loaded: %1")
                                      .arg(error));
    }
    std::unique_ptr<PublishingWindows> windows(entry(kInterfaceVersion, host));
    // A null result means the module refused kInterfaceVersion. That case is told apart from a
    // module that could not be loaded at all.
    if (!windows)
        throw GatewrightError(QCoreApplication::translate("PublishingModule",
                                                         "The publishing part of the program belongs to another "
                                                         "version of it. Please install the program again."));
    return windows;
}

void PublishingModule::useLinked(EntryPoint entry)
{
    linkedEntry() = entry;
}
