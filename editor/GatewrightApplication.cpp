/*
 * Wraps Qt's event delivery in a catch-all, so a thrown error becomes a line on stderr instead of
 * unwinding through the event loop.
 */
#include "GatewrightApplication.h"

#include "ErrorReport.h"

#include <cstdio>

GatewrightApplication::GatewrightApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool GatewrightApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "gatewright: an error escaped its handler: %s\n", qPrintable(ErrorReport::textOf(e)));
    } catch (...) {
        std::fprintf(stderr, "gatewright: an unknown error escaped its handler\n");
    }
    // The event then counts as not handled.
    return false;
}
