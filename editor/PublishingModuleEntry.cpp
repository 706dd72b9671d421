// Entry point of the publishing module: the upload windows, the preview
// server and the network stack under them, loaded on first use.
#include "PublishingDesk.h"

extern "C" Q_DECL_EXPORT PublishingWindows *gwPublishingWindows(int interfaceVersion,
                                                                 const PublishingWindows::Host &host)
{
    return PublishingDesk::create(interfaceVersion, host);
}
