#include "GatewrightApplication.h"

#include "GatewrightError.h"
#include "UserDialogs.h"

#include <cstdio>

GatewrightApplication::GatewrightApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool GatewrightApplication::notify(QObject *receiver, QEvent *event)
{
    QString text;
    try {
        return QApplication::notify(receiver, event);
    } catch (const GatewrightError &e) {
        text = e.message();
    } catch (const std::exception &e) {
        text = QString::fromLocal8Bit(e.what());
    }
    if (m_dialogs)
        m_dialogs->error(text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
    return false;
}
