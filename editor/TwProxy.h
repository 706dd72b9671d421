#pragma once

#include "publish/ProxySettings.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class UserDialogs;

// "Proxy Server": the proxy or socks server the machine reaches the internet
// through. Loads the proxy settings when created; every showing fills the
// boxes from them again, and only "Ok" changes and saves them.
class TwProxy : public QDialog
{
    Q_OBJECT

public:
    TwProxy(QWidget *parent, UserDialogs &dialogs);

    // The settings for the rest of the run.
    ProxySettings proxy;

    QLineEdit *hostNameEdit = nullptr;
    QLineEdit *loginEdit = nullptr;
    QLineEdit *passwordEdit = nullptr;
    QSpinBox *portBox = nullptr;
    QComboBox *typeList = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

    // Copies the boxes into the settings, saves them and closes; the window
    // closes even when the save failed (the user was told).
    void ok();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillControls();

    UserDialogs &m_dialogs;
};
