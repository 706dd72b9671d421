#pragma once

#include "MovieColor.h"
#include "Pbutton.h"
#include "PtextBox.h"
#include "userData.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

// The movie document: stage size, colours, the two text boxes, the submit
// button, the users and the default protected page. Free of widgets: the
// design surface and the user list observe it through its signals. Every
// edit an author makes is a command on the document's own undo stack, and
// `modified` follows that stack: a document is modified exactly when its
// stack is away from the state last saved or loaded.
class Bmovie : public QObject
{
    Q_OBJECT

public:
    explicit Bmovie(QObject *parent = nullptr);
    ~Bmovie() override;

    // The largest stage side a SWF header holds: its size in twips (1/20
    // pixel) must fit 31 bits with a sign.
    static constexpr int kMaxStageSize = ((1 << 30) - 1) / 20;

    int width = 120;
    int height = 100;
    int left = 8;  // place of the design panel in the design area (view only)
    int top = 26;
    MovieColor::Value backColor = MovieColor::kDefaultBack;
    PtextBox userBox;
    PtextBox passwordBox;
    Pbutton submitButton;
    QList<userData> users;
    int frameRate = 0;
    bool modified = false;
    bool vertical = true;
    bool transparent = true;
    QString swfName;
    QString swfFolder;
    QString htmlName;
    QString projectPath;
    QString defaultUrl;
    QString defaultFrame;
    // Publish the protected pages of the author's site locked: encrypted,
    // opened only with the key a login hands over. On for new documents;
    // off for projects written before the setting existed.
    bool lockPages = true;
    QUndoStack undoStack;

    void AddUser(const QString &userName, const QString &password, const QString &link,
                 const QString &frame, bool useDefaultLink);
    bool HasUser(const QString &userName) const;
    // Removes the users at the given positions (the selected entries of the
    // user list), keeping the others in order.
    void DeleteSelectedUsers(const QList<int> &selected);
    // Puts users back at the given positions (ascending, as they will be
    // after the insertion), the others keeping their order.
    void InsertUsers(const QList<int> &positions, const QList<userData> &records);
    void SetBackColor(MovieColor::Value colour);
    void SetVertical(bool flag);
    void ArrangeObjects();
    void SetSwfLocation(const QString &folder, const QString &name);

    // A change of the movie's size runs ArrangeObjects; setting the same
    // size changes nothing. left/top are the panel's place in the design area.
    void SetBounds(int newLeft, int newTop, int newWidth, int newHeight);
    void SetSize(int newWidth, int newHeight);
    void SetWidth(int newWidth) { SetSize(newWidth, height); }
    void SetHeight(int newHeight) { SetSize(width, newHeight); }
    void SetPosition(int newLeft, int newTop);

    // Tells the observers that user records were edited in place.
    void NotifyUsersChanged();
    // Tells the observers that something drawn changed (a redraw).
    void NotifyAppearance();
    // Tells the observers that any value may have changed: the panel's place,
    // the drawing and the controls (after an undo or redo).
    void NotifyValuesChanged();
    // modified := the undo stack is away from its saved state. Edits outside
    // the stack (a drag in progress) may have set it meanwhile.
    void SyncModified();

    static QString HtmlNameFor(const QString &swfName);

signals:
    // After ArrangeObjects: the owner copies the values into its controls.
    void valuesChanged();
    // Something drawn on the design surface changed.
    void appearanceChanged();
    // A user was appended at this position.
    void userAdded(int index);
    // The users at these positions (ascending, as they were before) are gone.
    void usersRemoved(const QList<int> &positions);
    // Users were put back at these positions (ascending, as they are now).
    void usersInserted(const QList<int> &positions);
    // User records were edited in place.
    void usersChanged();
    // The panel moved inside the design area.
    void positionChanged();
};
