#pragma once

#include <QApplication>

// The application object with a last resort: handlers catch their own errors
// (ErrorReport::guard); one that still escapes is logged, never let through
// Qt's event loop.
class GatewrightApplication : public QApplication
{
public:
    GatewrightApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
