/*
 * Runs handler work under a catch that turns a failure into one error dialog, while a cancellation
 * passes silently.
 */
#include "ErrorReport.h"

#include "platform/GatewrightError.h"
#include "platform/OperationCancelled.h"
#include "platform/UserDialogs.h"

bool ErrorReport::guard(UserDialogs &dialogs, const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const OperationCancelled &) {
        // The user stopped it: nothing to report.
    } catch (const std::exception &e) {
        dialogs.error(textOf(e));
    }
    return false;
}

QString ErrorReport::textOf(const std::exception &error)
{
    // The program's own errors carry their own message; any other gives what(), read as local
    // 8-bit text.
    if (const auto *own = dynamic_cast<const GatewrightError *>(&error))
        return own->message();
    return QString::fromLocal8Bit(error.what());
}
