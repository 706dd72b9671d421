#pragma once

#include "publish/PendingProfile.h"
#include "publish/ProfileStore.h"

#include <QDialog>

class TForm4;
class UserDialogs;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// "My Sites": the site profiles in a tree, their fields on the "General" tab,
// and the way from a chosen profile to the upload window. Owns the profile
// store while it exists; edits go into the records at once and reach the
// settings store with "Close", "Connect" and renames.
class TserversWindow : public QDialog
{
    Q_OBJECT

public:
    // proxyWindow: handed to the wizard for its proxy page (may be none).
    TserversWindow(UserDialogs &dialogs, QDialog *proxyWindow, QWidget *parent = nullptr);
    ~TserversWindow() override;

    // Where the window's position is kept between runs.
    static QString positionKeyPath();

    ProfileStore profiles;
    int selectedIndex = -1;
    // Set while ShowProfile fills the fields: their handlers do nothing then.
    bool loadingFields = false;
    PendingProfile pendingProfile;

    QTreeWidget *tvServers = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnDelete = nullptr;
    QTabWidget *tabs = nullptr;
    QWidget *generalPage = nullptr;
    QLineEdit *txtHostName = nullptr;
    QLineEdit *txtUsername = nullptr;
    QLineEdit *txtPassword = nullptr;
    QCheckBox *chkAnonymous = nullptr;
    QCheckBox *chkPassiveMode = nullptr;
    QCheckBox *chkSavePassword = nullptr;
    QCheckBox *noop = nullptr;          // "Stay Connected"
    QLineEdit *txtPort = nullptr;
    QSpinBox *txtTimeout = nullptr;
    QComboBox *protocolDrop = nullptr;
    QLineEdit *txtHostDirName = nullptr;
    QLineEdit *txtLocalDirName = nullptr;
    QToolButton *browseButton = nullptr;
    QLineEdit *txtComment = nullptr;
    QPushButton *btnOk = nullptr;       // "Connect"
    QPushButton *closeButton = nullptr;
    // Single-shot: adds the finished wizard's profile once the wizard is gone.
    QTimer *addProfileTimer = nullptr;
    // Single-shot: opens the name editor again after a refused rename.
    QTimer *reopenRenameTimer = nullptr;

    // Selects nothing new: makes `position` (or, with -1, the selected node)
    // the profile the fields show and edit.
    void ShowProfile(int position = -1);
    void AddProfileFromWizard();

    // "Add": the wizard, modally.
    void addProfile();
    void deleteProfile();
    // The node's text was edited in place.
    void profileRenamed(QTreeWidgetItem *item);
    // Closes and hands the selected profile to the upload window; a login
    // holding control characters is refused with a message instead.
    void connectToSelected();
    // "Connect": connects, then keeps the profiles.
    void connectAndSave();
    // "Close": keeps the profiles and closes.
    void saveAndClose();
    void browseLocalFolder();
    void protocolPicked(int index);
    void anonymousClicked(bool ticked);

signals:
    // The profile to connect to; the window has closed already.
    void connectRequested(const ServerData &profile);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    QWidget *buildGeneralPage();
    ServerData *selectedRecord();
    // The selected profile's login cannot be sent; says so.
    bool loginRefused();
    void enableFields(bool enabled);
    void restorePosition();

    UserDialogs &m_dialogs;
    QDialog *m_proxyWindow;
    QList<QWidget *> m_enterConnects;
};
