/*
 * Implements the document's edits. User edits emit position signals for the list view. Size
 * changes run SetBounds, then SetSize, then ArrangeObjects. The modified flag is recomputed from
 * the undo stack whenever the stack moves.
 */
#include "Bmovie.h"

#include "platform/FileNames.h"

#include <algorithm>

Bmovie::Bmovie(QObject *parent)
    : QObject(parent)
    , userBox(this, QStringLiteral("Username"), false, 0)
    , passwordBox(this, QStringLiteral("Password"), true, 40)
    , submitButton(this)
{
    // The panel takes its size at creation, which places the objects.
    ArrangeObjects();
    // Cleared after ArrangeObjects has set it, so a new document starts unmodified.
    modified = false;
    // Any push, undo or redo recomputes the flag, which overrides what ArrangeObjects or
    // SetBackColor set outside the stack.
    connect(&undoStack, &QUndoStack::indexChanged, this, &Bmovie::SyncModified);
    connect(&undoStack, &QUndoStack::cleanChanged, this, &Bmovie::SyncModified);
}

Bmovie::~Bmovie()
{
    // The stack empties itself as it goes; the half-destroyed document must
    // not hear of it.
    disconnect(&undoStack, nullptr, this, nullptr);
}

void Bmovie::AddUser(const QString &userName, const QString &password, const QString &link,
                     const QString &frame, bool useDefaultLink)
{
    userData user;
    user.useDefaultLink = useDefaultLink;
    user.userName = userName;
    user.password = password;
    user.link = link;
    user.frame = frame;
    users.append(user);
    emit userAdded(int(users.size() - 1));
}

bool Bmovie::HasUser(const QString &userName) const
{
    return std::any_of(users.cbegin(), users.cend(),
                       [&](const userData &u) { return u.userName == userName; });
}

void Bmovie::DeleteSelectedUsers(const QList<int> &selected)
{
    // Sorts the selection, drops duplicates and drops out-of-range entries. With 5 users, {4, 1,
    // 4, 9} becomes {1, 4}.
    QList<int> positions = selected;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    positions.erase(std::remove_if(positions.begin(), positions.end(),
                                   [this](int at) { return at < 0 || at >= users.size(); }),
                    positions.end());
    // Nothing left means no change and no signal.
    if (positions.isEmpty())
        return;
    // One pass that keeps the others in order: removing one by one from the
    // end would move the tail once per removed user.
    qsizetype kept = 0;
    qsizetype next = 0;
    for (qsizetype i = 0; i < users.size(); ++i) {
        if (next < positions.size() && positions[next] == i) {
            ++next;
            continue;
        }
        // kept trails i. With positions {1, 4} of 5 users, users 0, 2 and 3 move to 0, 1 and 2,
        // and the list shrinks to 3.
        if (kept != i)
            users[kept] = std::move(users[i]);
        ++kept;
    }
    users.resize(kept);
    emit usersRemoved(positions);
}

void Bmovie::InsertUsers(const QList<int> &positions, const QList<userData> &records)
{
    // An empty request, or positions and records of different counts, changes nothing and emits
    // nothing.
    if (positions.isEmpty() || positions.size() != records.size())
        return;
    // One merge pass: inserting one by one would move the tail once per user.
    QList<userData> merged;
    merged.reserve(users.size() + records.size());
    qsizetype next = 0;
    qsizetype old = 0;
    while (old < users.size() || next < records.size()) {
        // A record goes in once the merged list reaches its target index. Positions {0, 2} with
        // records A, B and users x, y give A, x, B, y.
        if (next < records.size() && positions[next] <= merged.size())
            merged.append(records[next++]);
        else if (old < users.size())
            merged.append(std::move(users[old++]));
        else
            merged.append(records[next++]); // positions past the end append in order
    }
    users = std::move(merged);
    emit usersInserted(positions);
}

void Bmovie::SetBackColor(MovieColor::Value colour)
{
    backColor = colour;
    userBox.SetBackColor(colour);
    passwordBox.SetBackColor(colour);
    // Set directly; SyncModified recomputes it at the next stack change.
    modified = true;
    NotifyAppearance();
}

void Bmovie::SetVertical(bool flag)
{
    vertical = flag;
    const int iw = submitButton.image.width();
    const int ih = submitButton.image.height();
    int newWidth;
    int newHeight;
    if (vertical) {
        // For a 90 x 20 picture this gives 120 x 105: at least 120 wide, and 85 pixels added to
        // the picture's height.
        newWidth = iw > 120 ? iw : 120;
        newHeight = ih + 85;
    } else {
        // Here 270 pixels are added to the picture's width for the boxes beside it. A picture up
        // to 20 high gives height 40, so 90 x 20 gives 360 x 40.
        newWidth = iw + 270;
        newHeight = ih > 20 ? ih + 20 : 40;
    }
    // Also resets the panel's place to 8, 26. Only a changed size reaches ArrangeObjects.
    SetBounds(8, 26, newWidth, newHeight);
}

void Bmovie::ArrangeObjects()
{
    const int w = width;
    const int b = submitButton.width;
    if (vertical) {
        userBox.SetBounds(2, 1, w - 4, 34);
        passwordBox.SetBounds(2, 36, w - 4, 34);
        // A width of 120 with a 90-wide button gives left 15.
        submitButton.left = (w - b) / 2; // C++ division truncates toward zero
        submitButton.top = 78;
    } else {
        // The horizontal places are fixed whatever the movie's width.
        userBox.SetBounds(2, 1, 129, 37);
        passwordBox.SetBounds(132, 1, 129, 37);
        submitButton.left = 265;
        submitButton.top = 19;
    }
    // Set on every call, even when nothing moved.
    modified = true;
    emit appearanceChanged();
    emit valuesChanged();
}

QString Bmovie::HtmlNameFor(const QString &name)
{
    return FileNames::withoutExtension(name) + QStringLiteral(".html");
}

void Bmovie::SetSwfLocation(const QString &folder, const QString &name)
{
    swfFolder = folder;
    swfName = name;
    htmlName = HtmlNameFor(name);
}

void Bmovie::SetBounds(int newLeft, int newTop, int newWidth, int newHeight)
{
    SetPosition(newLeft, newTop);
    SetSize(newWidth, newHeight);
}

void Bmovie::SetSize(int newWidth, int newHeight)
{
    // An equal size returns before ArrangeObjects, so modified stays as it was and no signal goes
    // out.
    if (newWidth == width && newHeight == height)
        return;
    width = newWidth;
    height = newHeight;
    ArrangeObjects();
}

void Bmovie::SetPosition(int newLeft, int newTop)
{
    if (newLeft == left && newTop == top)
        return;
    left = newLeft;
    top = newTop;
    emit positionChanged();
}

void Bmovie::NotifyUsersChanged()
{
    emit usersChanged();
}

void Bmovie::NotifyAppearance()
{
    emit appearanceChanged();
}

void Bmovie::NotifyValuesChanged()
{
    emit positionChanged();
    emit appearanceChanged();
    emit valuesChanged();
}

void Bmovie::SyncModified()
{
    // Undoing back to the saved index clears the flag again.
    modified = !undoStack.isClean();
}
