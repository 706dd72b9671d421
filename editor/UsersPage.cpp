/*
 * The Users tab shows the default protected page's address and frame, the list of users, and the
 * lock-pages option with a description of what publishing would lock. setMovie connects the
 * movie's user signals to handlers. These patch the list in place when the counts agree and
 * otherwise rebuild it from m_movie->users. Changes made by the author go through MovieEdits
 * rather than the list, and they come back through those signals. Buttons, keys and double clicks
 * all run through m_main->runCommand and act on selectedRows; adding and editing users is handed
 * to the shared properties window. The lock description is rebuilt after a short single-shot
 * timer, so a burst of changes produces it once.
 */
#include "UsersPage.h"

#include "TmainWindow.h"
#include "ToolbarIcons.h"
#include "TpropertiesWindow.h"
#include "output/PageLocks.h"
#include "output/Publication.h"
#include "passObjects/Bmovie.h"
#include "passObjects/MovieEdits.h"
#include "project/UserChars.h"
#include "project/UserImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Up to this many removed entries are taken out one by one.
const int kRemovedOneByOne = 32;

// How many skipped import lines the message lists by name.
const int kSkippedListed = 20;

// A head and shoulders, the picture before every user's name.
QIcon userIcon()
{
    return ToolbarIcons::drawn([](QPainter &p) {
        p.setPen(QPen(QColor(40, 70, 120), 1));
        p.setBrush(QColor(90, 140, 210));
        p.drawEllipse(QRectF(5, 1.5, 6, 6));
        p.drawRoundedRect(QRectF(2.5, 8.5, 11, 7), 3, 3);
    });
}

// Flat button with its picture before the caption.
QToolButton *flatButton(const QString &caption, const QIcon &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(caption);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

// cross draws an X for Delete; otherwise a plus for New.
QIcon plusIcon(const QColor &colour, bool cross)
{
    return ToolbarIcons::drawn([colour, cross](QPainter &p) {
        p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
        if (cross) {
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
        } else {
            p.drawLine(QPointF(8, 3), QPointF(8, 13));
            p.drawLine(QPointF(3, 8), QPointF(13, 8));
        }
    });
}

// A sheet of paper with a green arrow pointing into it.
QIcon importIcon()
{
    return ToolbarIcons::drawn([](QPainter &p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 1.5, 9, 13));
        p.setPen(QPen(QColor(30, 120, 30), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(1, 8), QPointF(9, 8));
        p.drawLine(QPointF(6, 5), QPointF(9, 8));
        p.drawLine(QPointF(6, 11), QPointF(9, 8));
    });
}

} // namespace

UsersPage::UsersPage(TmainWindow *mainWindow, QWidget *parent)
    : QWidget(parent)
    , m_main(mainWindow)
    , m_userIcon(userIcon())
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(4);
    grid->addWidget(new QLabel(tr("Default Protected Page:"), this), 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("URL:"), this), 1, 0);
    // Starts with the bare scheme; fillControls replaces it once a movie is shown.
    defaultUrlBox = new QLineEdit(QStringLiteral("http://"), this);
    defaultUrlBox->setObjectName(QStringLiteral("defaultUrlBox"));
    defaultUrlBox->setMaxLength(255);
    defaultUrlBox->setToolTip(tr("Applet link URL"));
    defaultUrlBox->setAccessibleName(tr("Default protected page URL"));
    defaultFrameBox = new QComboBox(this);
    defaultFrameBox->setObjectName(QStringLiteral("defaultFrameBox"));
    defaultFrameBox->setEditable(true);
    // Names typed into the frame box are not added to its list.
    defaultFrameBox->setInsertPolicy(QComboBox::NoInsert);
    defaultFrameBox->addItems({QStringLiteral("_self"), QStringLiteral("_top"), QStringLiteral("_blank"),
                               QStringLiteral("_parent")});
    // The frame box starts empty rather than showing the first list entry.
    defaultFrameBox->setEditText(QString());
    defaultFrameBox->setAccessibleName(tr("Default protected page frame"));
    // The inner line edit gets the same accessible name, so a screen reader names the box either
    // way.
    defaultFrameBox->lineEdit()->setAccessibleName(defaultFrameBox->accessibleName());
    defaultFrameBox->setFixedWidth(76);
    auto *urlRow = new QHBoxLayout;
    urlRow->addWidget(defaultUrlBox, 1);
    urlRow->addWidget(defaultFrameBox);
    grid->addLayout(urlRow, 1, 1);

    newButtonButton = flatButton(tr("Ne&w User"), plusIcon(QColor(40, 150, 40), false), this);
    newButtonButton->setObjectName(QStringLiteral("newButtonButton"));
    deleteButtonButton = flatButton(tr("&Delete User"), plusIcon(QColor(190, 40, 40), true), this);
    deleteButtonButton->setObjectName(QStringLiteral("deleteButtonButton"));
    importButton = flatButton(tr("&Import"), importIcon(), this);
    importButton->setObjectName(QStringLiteral("importButton"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(newButtonButton);
    buttons->addWidget(deleteButtonButton);
    buttons->addWidget(importButton);
    buttons->addStretch(1);
    grid->addLayout(buttons, 2, 0, 1, 2);

    userListBox = new QListWidget(this);
    userListBox->setObjectName(QStringLiteral("userListBox"));
    userListBox->setAccessibleName(tr("Users"));
    userListBox->setAccessibleDescription(tr("Enter or F2 edits the selected user, Delete deletes the selection."));
    userListBox->setViewMode(QListView::ListMode);
    userListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every entry has the same height: the view lays out thousands at once.
    userListBox->setUniformItemSizes(true);
    userListBox->setIconSize(QSize(16, 16));
    // On a screen scaled by a fraction the list's own area would cover three
    // sides of the style's one-pixel frame; a pixel of padding inside the
    // border keeps all four.
    userListBox->setStyleSheet(QStringLiteral(
        "QListWidget#userListBox { border: 1px solid palette(mid); padding: 1px; background: palette(base); }"));
    grid->addWidget(userListBox, 3, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);

    // The box's text wraps in the narrow tab: a label beside a box of its own.
    lockPagesBox = new QCheckBox(this);
    lockPagesBox->setObjectName(QStringLiteral("lockPagesBox"));
    const QString lockText = tr("Lock the protected pages: only users who log in can read them");
    lockPagesBox->setAccessibleName(lockText);
    auto *lockLabel = new QLabel(lockText, this);
    lockLabel->setWordWrap(true);
    lockLabel->setBuddy(lockPagesBox);
    auto *lockRow = new QHBoxLayout;
    lockRow->addWidget(lockPagesBox, 0, Qt::AlignTop);
    lockRow->addWidget(lockLabel, 1);
    grid->addLayout(lockRow, 4, 0, 1, 2);
    lockedPagesLabel = new QLabel(this);
    lockedPagesLabel->setObjectName(QStringLiteral("lockedPagesLabel"));
    lockedPagesLabel->setWordWrap(true);
    lockedPagesLabel->setTextFormat(Qt::PlainText);
    lockedPagesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lockedPagesLabel->setAccessibleName(tr("Pages to lock"));
    grid->addWidget(lockedPagesLabel, 5, 0, 1, 2);
    // Each call to showLockedPages restarts the timer, so changes that arrive within 150 ms of
    // each other lead to one describeLockedPages.
    m_lockedPagesTimer = new QTimer(this);
    m_lockedPagesTimer->setSingleShot(true);
    m_lockedPagesTimer->setInterval(150);
    connect(m_lockedPagesTimer, &QTimer::timeout, this, &UsersPage::describeLockedPages);
    connect(lockPagesBox, &QCheckBox::toggled, this, &UsersPage::lockPagesToggled);
    // Clicking the wrapped text ticks the box as clicking a box's own text does.
    lockLabel->installEventFilter(this);
    // Kept so eventFilter can recognise clicks on the label.
    m_lockLabel = lockLabel;

    // setText in fillControls also emits this signal; defaultPageEdited ignores it while
    // m_main->fillingControls is set.
    connect(defaultUrlBox, &QLineEdit::textChanged, this, &UsersPage::defaultUrlEdited);
    connect(defaultFrameBox, &QComboBox::currentTextChanged, this, &UsersPage::defaultFrameEdited);
    // Leaving a field, or choosing a frame from the list, closes the typing:
    // the next keystroke starts a new step to undo.
    connect(defaultUrlBox, &QLineEdit::editingFinished, this, [this] { ++m_typingSession; });
    connect(defaultFrameBox->lineEdit(), &QLineEdit::editingFinished, this, [this] { ++m_typingSession; });
    connect(defaultFrameBox, &QComboBox::activated, this, [this] { ++m_typingSession; });
    // Connects a button so its click runs the handler inside m_main->runCommand.
    auto command = [this](QToolButton *button, void (UsersPage::*handler)()) {
        connect(button, &QToolButton::clicked, this,
                [this, handler] { m_main->runCommand([this, handler] { (this->*handler)(); }); });
    };
    command(newButtonButton, &UsersPage::newUser);
    command(deleteButtonButton, &UsersPage::deleteUsers);
    command(importButton, &UsersPage::importUsers);
    // Every double click on the list, on an entry or beside the entries,
    // edits the first selected user; so do Enter and F2, and Delete deletes.
    userListBox->viewport()->installEventFilter(this);
    // Mouse events arrive at the viewport and keys at the list itself, so both need the filter.
    userListBox->installEventFilter(this);
}

QListWidgetItem *UsersPage::entryFor(const userData &user) const
{
    // The icon is drawn once in the constructor and shared by every entry.
    auto *entry = new QListWidgetItem(m_userIcon, user.userName);
    describeEntry(entry, user);
    return entry;
}

void UsersPage::describeEntry(QListWidgetItem *entry, const userData &user)
{
    // A screen reader reads who and where to, never the password.
    entry->setData(Qt::AccessibleTextRole,
                   user.useDefaultLink ? tr("%1, goes to the default protected page").arg(user.userName)
                                       : tr("%1, goes to %2").arg(user.userName, user.link));
}

bool UsersPage::listKeyPressed(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        m_main->runCommand([this] { editUser(); });
        return true;
    case Qt::Key_Delete:
        m_main->runCommand([this] { deleteUsers(); });
        return true;
    default:
        return false;
    }
}

bool UsersPage::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on release, as a click on a box's own text does, and only while the box is enabled.
    if (watched == m_lockLabel && event->type() == QEvent::MouseButtonRelease && lockPagesBox->isEnabled()) {
        lockPagesBox->toggle();
        return true;
    }
    if (watched == userListBox) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Any modifier other than the keypad one, such as Shift+Delete, leaves the key to the
            // list; keypad Enter still edits.
            if (!(key->modifiers() & ~Qt::KeypadModifier) && listKeyPressed(key->key()))
                return true;
        }
        // All other events on the list itself go on unchanged.
        return QWidget::eventFilter(watched, event);
    }
    if (watched != userListBox->viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const bool besideEntries = !userListBox->indexAt(mouse->position().toPoint()).isValid();
    // A press on an entry forgets any earlier clearing, so a later double click cannot bring back
    // an old selection.
    if (event->type() == QEvent::MouseButtonPress && !besideEntries) {
        m_clearedAt.invalidate();
    } else if (event->type() == QEvent::MouseButtonPress) {
        // The first click of a double click beside the entries clears the
        // selection; the double click still means the user selected before.
        if (!userListBox->selectedItems().isEmpty()) {
            // The rows are saved now, before the view's own handling of this press clears the
            // selection.
            m_selectedBeforePress = selectedRows();
            m_clearedAt.start();
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
        // Example: with a 400 ms double-click interval, the selection is restored only within 800
        // ms of the clearing press.
        const bool justCleared = m_clearedAt.isValid() && m_clearedAt.elapsed() <= 2 * QApplication::doubleClickInterval();
        // The old rows are restored only if the selection is still empty, that is, nothing was
        // selected in between.
        if (besideEntries && justCleared && userListBox->selectedItems().isEmpty()) {
            for (int row : std::as_const(m_selectedBeforePress))
                if (QListWidgetItem *entry = userListBox->item(row))
                    entry->setSelected(true);
        }
        m_clearedAt.invalidate();
        // The double click is consumed and always edits; with nothing selected, editUser returns
        // at once.
        m_main->runCommand([this] { editUser(); });
        return true;
    }
    // Other mouse buttons' double clicks go on to the list.
    return QWidget::eventFilter(watched, event);
}

TpropertiesWindow *UsersPage::propertiesWindow()
{
    // Created on first use with the main window as parent, then kept there for every later call.
    if (!m_main->propertiesWindow)
        m_main->propertiesWindow = new TpropertiesWindow(m_main);
    return m_main->propertiesWindow;
}

// ---- the list as a mirror of the document's users -----------------------------

void UsersPage::setMovie(Bmovie *movie)
{
    // The old movie's connections are dropped first; otherwise two movies would drive the same
    // list.
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_movie = movie;
    if (movie) {
        // Each user signal both patches the list and schedules a new lock description.
        m_connections << connect(movie, &Bmovie::userAdded, this, &UsersPage::userAdded)
                      << connect(movie, &Bmovie::usersRemoved, this, &UsersPage::usersRemoved)
                      << connect(movie, &Bmovie::usersInserted, this, &UsersPage::usersInserted)
                      << connect(movie, &Bmovie::usersChanged, this, &UsersPage::usersEdited)
                      << connect(movie, &Bmovie::usersChanged, this, &UsersPage::showLockedPages)
                      << connect(movie, &Bmovie::userAdded, this, &UsersPage::showLockedPages)
                      << connect(movie, &Bmovie::usersRemoved, this, &UsersPage::showLockedPages)
                      << connect(movie, &Bmovie::usersInserted, this, &UsersPage::showLockedPages)
                      << connect(movie, &Bmovie::valuesChanged, this, &UsersPage::showLockedPages)
                      << connect(movie, &QObject::destroyed, this, [this] { setMovie(nullptr); });
    }
    // The list is always rebuilt, even when the same movie is set again.
    rebuildList();
}

void UsersPage::rebuildList()
{
    userListBox->clear();
    if (!m_movie)
        return;
    for (const userData &user : std::as_const(m_movie->users))
        userListBox->addItem(entryFor(user));
}

void UsersPage::userAdded(int index)
{
    // Only an append at the end is patched in place. Example: with 3 entries, index 3 appends;
    // index 1 rebuilds.
    if (index != userListBox->count()) {
        rebuildList();
        return;
    }
    userListBox->addItem(entryFor(m_movie->users.at(index)));
}

void UsersPage::usersRemoved(const QList<int> &positions)
{
    // The list must still show the count from before the removal. Example: 10 entries, 8 users
    // left and 2 positions means a patch.
    if (userListBox->count() != m_movie->users.size() + positions.size()) {
        rebuildList();
        return;
    }
    // Each removal shifts the entries behind it and the view's bookkeeping;
    // past a few dozen, filling the list anew from the document is cheaper.
    if (positions.size() > kRemovedOneByOne) {
        rebuildList();
        return;
    }
    // The selection is cleared before entries are taken out, so none of the removed rows stays
    // selected.
    userListBox->clearSelection();
    // Working from the last position backward means taking out a row never shifts the earlier rows
    // still to go, provided the positions are in ascending order.
    for (auto it = positions.crbegin(); it != positions.crend(); ++it)
        delete userListBox->takeItem(*it);
}

void UsersPage::usersInserted(const QList<int> &positions)
{
    if (userListBox->count() + positions.size() != m_movie->users.size() || positions.size() > kRemovedOneByOne) {
        rebuildList();
        return;
    }
    // Each entry is inserted at its final index. Example: 3 entries with positions 1 and 3 give
    // entries at 1 and then at 3 of a 5-entry list.
    for (int at : positions)
        userListBox->insertItem(at, entryFor(m_movie->users.at(at)));
}

void UsersPage::usersEdited()
{
    if (userListBox->count() != m_movie->users.size()) {
        rebuildList();
        return;
    }
    for (int i = 0; i < userListBox->count(); ++i) {
        QListWidgetItem *entry = userListBox->item(i);
        const userData &user = m_movie->users.at(i);
        // The text is set only when the name differs, which avoids a needless item change.
        if (entry->text() != user.userName)
            entry->setText(user.userName);
        // The accessible text is always refreshed, because the link may have changed while the
        // name did not.
        describeEntry(entry, user);
    }
}

QList<int> UsersPage::selectedRows() const
{
    QList<int> rows;
    // Selected indexes come in selection order; sorting puts the topmost row first.
    const QModelIndexList selected = userListBox->selectionModel()->selectedIndexes();
    rows.reserve(selected.size());
    for (const QModelIndex &index : selected)
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// ---- default protected page ---------------------------------------------------

void UsersPage::fillControls()
{
    // This works on m_main->currentMovie, not on m_movie from setMovie.
    Bmovie *movie = m_main->currentMovie;
    if (!movie)
        return;
    // An empty page shows the start of one; the document stays empty until
    // the author edits the box.
    defaultUrlBox->setText(movie->defaultUrl.isEmpty() ? QStringLiteral("http://") : movie->defaultUrl);
    defaultFrameBox->setEditText(movie->defaultFrame);
    lockPagesBox->setChecked(movie->lockPages);
    showLockedPages();
}

void UsersPage::lockPagesToggled(bool lock)
{
    Bmovie *movie = m_main->currentMovie;
    // setChecked in fillControls emits toggled; while fillingControls is set, that signal is not
    // treated as an edit.
    if (!movie || m_main->fillingControls)
        return;
    MovieEdits::SetLockPages(*movie, lock);
    showLockedPages();
}

void UsersPage::showLockedPages()
{
    // Restarting means the description waits until the changes settle.
    m_lockedPagesTimer->start();
}

void UsersPage::describeLockedPages()
{
    const Bmovie *movie = m_main->currentMovie;
    if (!movie) {
        lockedPagesLabel->clear();
        return;
    }
    // The box follows the document, for example after an undo; the signal blocker keeps this from
    // recording a new edit.
    if (lockPagesBox->isChecked() != movie->lockPages) {
        const QSignalBlocker quiet(lockPagesBox);
        lockPagesBox->setChecked(movie->lockPages);
    }
    // The publishing choices decide whether the output can lock pages at all.
    const Publication::Choices choices = Publication::currentChoices();
    QStringList lines;
    if (!movie->lockPages) {
        lines << tr("The protected pages are published as they are.");
    } else if (!PageLocks::canLock(choices.output, choices.player)) {
        lines << tr("The classic movie cannot unlock pages: publish the HTML5 page or play the movie with Ruffle "
                    "to lock them.");
    } else if (movie->swfFolder.isEmpty()) {
        lines << tr("Save the movie first: the pages are looked for in its folder.");
    } else {
        // The plan decides which pages are locked and which problems and warnings to list below
        // them.
        const PageLocks locks = PageLocks::plan(*movie);
        const QStringList pages = locks.lockedPages();
        if (pages.isEmpty())
            lines << tr("No link names a page in the movie's folder yet.");
        else
            lines << tr("Locks %n page(s): %1", nullptr, int(pages.size())).arg(pages.join(QStringLiteral(", ")));
        lines << locks.problems() << locks.warnings();
    }
    lockedPagesLabel->setText(lines.join(QLatin1Char('\n')));
}

void UsersPage::defaultUrlEdited(const QString &text)
{
    defaultPageEdited(&Bmovie::defaultUrl, text);
}

void UsersPage::defaultFrameEdited(const QString &text)
{
    defaultPageEdited(&Bmovie::defaultFrame, text);
}

void UsersPage::defaultPageEdited(QString Bmovie::*field, const QString &text)
{
    Bmovie *movie = m_main->currentMovie;
    if (!movie || m_main->fillingControls)
        return;
    // A refused text stays in the box; the document keeps the last one that passed.
    const bool link = field == &Bmovie::defaultUrl;
    if (!(link ? UserChars::CheckLink(text, m_main->dialogs()) : UserChars::CheckLinkChars(text, m_main->dialogs())))
        return;
    // The typing session number goes with each edit, so the keystrokes of one typing belong
    // together for undo.
    if (field == &Bmovie::defaultUrl)
        MovieEdits::SetDefaultUrl(*movie, text, m_typingSession);
    else
        MovieEdits::SetDefaultFrame(*movie, text, m_typingSession);
}

// ---- commands -------------------------------------------------------------------

void UsersPage::newUser()
{
    if (!m_main->currentMovie)
        return;
    // The properties window does the adding; the list follows through the userAdded signal.
    propertiesWindow()->newUser();
}

void UsersPage::editUser()
{
    if (!m_main->currentMovie)
        return;
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // rows is sorted, so the topmost selected user is the one edited.
    propertiesWindow()->editUser(userListBox->item(rows.first()));
}

void UsersPage::deleteUsers()
{
    Bmovie *movie = m_main->currentMovie;
    if (!movie)
        return;
    // Only a Yes answer deletes; any other answer leaves the users as they are.
    if (m_main->dialogs().question(tr("Are you sure you want to delete the selected users?"),
                                   UserDialogs::Buttons::YesNo)
        != UserDialogs::Answer::Yes)
        return;
    // List rows serve as user indexes, which holds while the list mirrors the movie's users.
    MovieEdits::DeleteUsers(*movie, selectedRows());
}

void UsersPage::importUsers()
{
    Bmovie *movie = m_main->currentMovie;
    if (!movie)
        return;
    UserDialogs::FileRequest request;
    //: File dialog filter: names, each followed by "|" and its file pattern, which stays as it is.
    request.filter = tr("Text Files|*.txt|All Files|*.*");
    const QString path = m_main->dialogs().openFileName(request);
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // One step to undo however many users the file held; users read before
    // a failure stay, and are that step.
    const qsizetype first = movie->users.size();
    UserImport::Result result;
    try {
        result = UserImport::importUsers(*movie, path);
    } catch (...) {
        MovieEdits::RecordImport(*movie, first);
        throw;
    }
    MovieEdits::RecordImport(*movie, first);
    QStringList notes;
    if (result.blankLines > 0)
        notes << tr("Blank lines passed over: %1.").arg(result.blankLines);
    if (!result.skipped.isEmpty())
        notes << tr("These lines were not imported: a user name, password, link or frame "
                    "with a space in it cannot be kept in the project file, a link may not "
                    "run script, and a user needs a name or a password.\n\n")
                     + UserImport::describeSkipped(result.skipped, kSkippedListed);
    if (!notes.isEmpty())
        m_main->dialogs().information(notes.join(QStringLiteral("\n\n")));
}
