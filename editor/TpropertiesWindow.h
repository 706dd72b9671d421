#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QPushButton;
class TmainWindow;

// "User Properties": adds a user or changes one, shown modally from the
// Users tab. Created once at start; every closing empties it again.
class TpropertiesWindow : public QDialog
{
    Q_OBJECT

public:
    explicit TpropertiesWindow(TmainWindow *mainWindow);

    QLineEdit *eUsername = nullptr;
    QLineEdit *ePassword = nullptr;
    QCheckBox *cDefault = nullptr;
    QLabel *linkLabel = nullptr;
    QLineEdit *eLink = nullptr;
    QLabel *frameLabel = nullptr;
    QComboBox *eFrame = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

    // The list entry whose user is being changed; none while adding a user.
    QListWidgetItem *editedItem = nullptr;

    // Fill the window for a new user, or for the user of entry, and show it
    // modally; they return when it closes.
    void newUser();
    void editUser(QListWidgetItem *entry);

    // Ticked: link and frame show the document's default page and cannot be
    // edited; cleared: they are editable again with what they show.
    void useDefaultLinkClicked();
    void acceptUser();

    // Every closing (Ok, Cancel, the close box, Escape) empties the fields
    // and forgets editedItem, so the next New User adds a user.
    void done(int result) override;

private:
    void setUseDefault(bool useDefault);
    void fieldEdited(const QString &text);
    void showModally();

    TmainWindow *m_main;
};
