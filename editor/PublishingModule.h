#pragma once

#include "PublishingWindows.h"

#include <memory>

// The publishing module beside the program (see PublishingWindows), opened
// on the first request and kept loaded.
namespace PublishingModule {

// The module's entry point: the windows of one main window, or none when the
// module was built for another version of the interface.
using EntryPoint = PublishingWindows *(*)(int interfaceVersion, const PublishingWindows::Host &host);
inline constexpr const char kEntryPoint[] = "gwPublishingWindows";
inline constexpr const char kBaseName[] = "gw_publishing";
// Raised whenever PublishingWindows or Host change.
inline constexpr int kInterfaceVersion = 2;

// The windows for one main window, loading the module on the first call.
// Throws GatewrightError saying why when the module cannot be used.
std::unique_ptr<PublishingWindows> create(const PublishingWindows::Host &host);

// From now on create() uses this entry point, linked into the program,
// instead of the module. For programs that link the windows themselves
// (the tests look at them as the classes they are).
void useLinked(EntryPoint entry);

} // namespace PublishingModule
