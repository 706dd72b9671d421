#pragma once

#include <QElapsedTimer>
#include <QIcon>
#include <QList>
#include <QMetaObject>
#include <QWidget>

class Bmovie;
class QCheckBox;
class QComboBox;
class QLabel;
class QTimer;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
struct userData;
class QToolButton;
class TmainWindow;
class TpropertiesWindow;

// The "Users" tab: the default protected page, the user list, the New
// User, Delete User and Import commands, and whether the protected pages are
// published locked, with the pages that locks and the links it cannot lock. The list mirrors the document's
// users entry for entry and follows each addition and removal, so large
// lists stay quick to import and thin out.
class UsersPage : public QWidget
{
    Q_OBJECT

public:
    UsersPage(TmainWindow *mainWindow, QWidget *parent);

    QLineEdit *defaultUrlBox = nullptr;
    QComboBox *defaultFrameBox = nullptr;
    QToolButton *newButtonButton = nullptr;
    QToolButton *deleteButtonButton = nullptr;
    QToolButton *importButton = nullptr;
    QListWidget *userListBox = nullptr;
    QCheckBox *lockPagesBox = nullptr;
    QLabel *lockedPagesLabel = nullptr; // the pages it locks and the links it cannot lock

    // The document whose users the list shows; none empties the list.
    void setMovie(Bmovie *movie);
    // Copies the default page into its boxes (inside fillingControls).
    void fillControls();

    void defaultUrlEdited(const QString &text);
    void defaultFrameEdited(const QString &text);
    void lockPagesToggled(bool lock);
    // Says again which pages the document locks (soon, once per burst of edits).
    void showLockedPages();
    void newUser();
    void editUser(); // the first selected entry
    void deleteUsers();
    void importUsers();

    // Positions of the selected entries, ascending.
    QList<int> selectedRows() const;
    // Enter and F2 edit the selected user, Delete deletes the selection;
    // false for any other key.
    bool listKeyPressed(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TpropertiesWindow *propertiesWindow();
    void defaultPageEdited(QString Bmovie::*field, const QString &text);
    void rebuildList();
    QListWidgetItem *entryFor(const userData &user) const;
    static void describeEntry(QListWidgetItem *entry, const userData &user);
    void userAdded(int index);
    void usersRemoved(const QList<int> &positions);
    void usersInserted(const QList<int> &positions);
    void usersEdited();

    void describeLockedPages();

    TmainWindow *m_main;
    QTimer *m_lockedPagesTimer = nullptr;
    QLabel *m_lockLabel = nullptr;
    Bmovie *m_movie = nullptr;
    QList<QMetaObject::Connection> m_connections;
    QIcon m_userIcon;
    QList<int> m_selectedBeforePress; // the selection a click beside the entries cleared
    QElapsedTimer m_clearedAt;
    quint64 m_typingSession = 0; // typing in the default page folds into one edit until the field is left
};
