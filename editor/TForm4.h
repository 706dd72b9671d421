#pragma once

#include "publish/PendingProfile.h"

#include <QDialog>

class ProfileStore;
class UserDialogs;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// "Server Profile Wizard": five pages (name, login, host, proxy question,
// confirmation) that collect a new site profile. It stores nothing: the site
// manager takes the answers when the wizard was finished (accepted).
class TForm4 : public QDialog
{
    Q_OBJECT

public:
    // profiles: the names a new one must not clash with. proxyWindow: shown
    // modally by the proxy page's "Yes" button (none: the button does nothing).
    TForm4(const ProfileStore &profiles, UserDialogs &dialogs, QDialog *proxyWindow,
           QWidget *parent = nullptr);

    static QString nameTakenMessage();
    static QString nameBackslashMessage();

    // 1 to 5.
    int currentPage() const;
    PendingProfile answers() const;

    QStackedWidget *pages = nullptr;
    QLineEdit *eNickname = nullptr;
    QLineEdit *eUser = nullptr;
    QLineEdit *ePass = nullptr;
    QCheckBox *cAnon = nullptr;
    QCheckBox *cSavePass = nullptr;
    QLineEdit *eHost = nullptr;
    QLineEdit *eRemotePath = nullptr;
    QPushButton *noProxyButton = nullptr;
    QPushButton *useProxyButton = nullptr;
    QPushButton *finishButton = nullptr;
    // "Next >>", "<< Back" and "Cancel" of page n at index n - 1; none where
    // the page has no such button.
    QPushButton *nextButtons[5] = {};
    QPushButton *backButtons[5] = {};
    QPushButton *cancelButtons[5] = {};

    void goNext();
    void goBack();
    void anonymousClicked(bool ticked);
    void showProxyWindow();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *addPage(int number, const QString &subtitle, const QString &question);
    void showPage(int number);

    const ProfileStore &m_profiles;
    UserDialogs &m_dialogs;
    QDialog *m_proxyWindow;
};
