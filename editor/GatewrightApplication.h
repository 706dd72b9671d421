#pragma once

#include <QApplication>

class UserDialogs;

// The application object with the general error handler: an error that
// escapes an event handler ends that handler and is shown; the program goes on.
class GatewrightApplication : public QApplication
{
public:
    GatewrightApplication(int &argc, char **argv);

    void setDialogs(UserDialogs *dialogs) { m_dialogs = dialogs; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    UserDialogs *m_dialogs = nullptr;
};
