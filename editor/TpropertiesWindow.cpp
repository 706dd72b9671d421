/*
 * Builds and drives the modal dialog that adds a user to the current movie or changes an existing
 * one. newUser and editUser fill the fields while the main window's fillingControls is held, then
 * run exec. Each keystroke is checked for allowed characters by fieldEdited. Ok goes through the
 * main window's runCommand into acceptUser, which rejects duplicate names and bad characters
 * before passing a userData to MovieEdits. done empties the fields and forgets editedItem on every
 * close.
 */
#include "TpropertiesWindow.h"

#include "FittedSize.h"
#include "TmainWindow.h"
#include "passObjects/Bmovie.h"
#include "passObjects/MovieEdits.h"
#include "project/UserChars.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Maximum length of every text field in the dialog.
const int kMaxText = 255;

} // namespace

TpropertiesWindow::TpropertiesWindow(TmainWindow *mainWindow)
    : QDialog(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_main(mainWindow)
{
    setObjectName(QStringLiteral("propertiesWindow"));
    setWindowTitle(tr("User Properties"));
    setModal(true);

    auto *group = new QGroupBox(tr("Users"), this);
    auto *grid = new QGridLayout(group);
    grid->setVerticalSpacing(5);
    auto *intro = new QLabel(tr("Enter the username and password for this user here."), group);
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0, 1, 2);
    // Each edit made here belongs to the group box and is limited to maxLength characters.
    auto lineEdit = [group](int maxLength) {
        auto *edit = new QLineEdit(group);
        edit->setMaxLength(maxLength);
        return edit;
    };
    eUsername = lineEdit(kMaxText);
    ePassword = lineEdit(kMaxText); // shown in clear: the author types it for someone else
    // Each field is named by its label, which Alt and its letter reach.
    auto *userLabel = new QLabel(tr("&Username"), group);
    userLabel->setBuddy(eUsername);
    grid->addWidget(userLabel, 1, 0);
    grid->addWidget(eUsername, 1, 1);
    auto *passwordLabel = new QLabel(tr("&Password"), group);
    passwordLabel->setBuddy(ePassword);
    grid->addWidget(passwordLabel, 2, 0);
    grid->addWidget(ePassword, 2, 1);
    auto *linkIntro = new QLabel(
        tr("You can use the default link for this user or enter a different URL below."), group);
    linkIntro->setWordWrap(true);
    grid->addWidget(linkIntro, 3, 0, 1, 2);
    cDefault = new QCheckBox(tr("Use &Default Link"), group);
    grid->addWidget(cDefault, 4, 0, 1, 2);
    linkLabel = new QLabel(tr("&Link"), group);
    eLink = lineEdit(kMaxText);
    linkLabel->setBuddy(eLink);
    eLink->setToolTip(tr("Applet link URL"));
    grid->addWidget(linkLabel, 5, 0);
    grid->addWidget(eLink, 5, 1);
    frameLabel = new QLabel(tr("&Frame"), group);
    eFrame = new QComboBox(group);
    // Editable, so any frame name can be typed; the four entries are suggestions. NoInsert keeps
    // typed names from being added to the list.
    eFrame->setEditable(true);
    frameLabel->setBuddy(eFrame);
    eFrame->lineEdit()->setAccessibleName(tr("Frame"));
    eFrame->setInsertPolicy(QComboBox::NoInsert);
    eFrame->addItems({QStringLiteral("_self"), QStringLiteral("_top"), QStringLiteral("_blank"), QStringLiteral("_parent")});
    // Starts empty rather than showing the first entry, "_self".
    eFrame->setEditText(QString());
    grid->addWidget(frameLabel, 6, 0);
    grid->addWidget(eFrame, 6, 1);

    okButton = new QPushButton(tr("&Ok"), this);
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("&Cancel"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addWidget(group);
    layout->addLayout(buttons);
    FittedSize::fix(this, QSize(275, 258));

    // clicked fires only on user clicks and not on setChecked, which is why setUseDefault calls
    // useDefaultLinkClicked itself.
    connect(cDefault, &QCheckBox::clicked, this, &TpropertiesWindow::useDefaultLinkClicked);
    // Ok does not call acceptUser directly; the call is handed to the main window's runCommand.
    connect(okButton, &QPushButton::clicked, this, [this] { m_main->runCommand([this] { acceptUser(); }); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // textChanged also fires for text set in code; fieldEdited ignores those changes while
    // fillingControls is set.
    for (QLineEdit *edit : {eUsername, ePassword, eLink})
        connect(edit, &QLineEdit::textChanged, this, &TpropertiesWindow::fieldEdited);
    connect(eFrame, &QComboBox::currentTextChanged, this, &TpropertiesWindow::fieldEdited);
}

void TpropertiesWindow::newUser()
{
    // With no movie there is nothing to add to, and the window is not shown.
    if (!m_main->currentMovie)
        return;
    {
        // fieldEdited returns while m_main->fillingControls is set; this scope covers the filling,
        // so setting text here runs no character checks.
        const FillingControls::Scope filling(m_main->fillingControls);
        // The fields are already empty from done. Ticking the box fills link and frame with the
        // document's defaults.
        setUseDefault(true);
    }
    // A null editedItem makes acceptUser add a user instead of replacing one.
    editedItem = nullptr;
    showModally();
}

void TpropertiesWindow::editUser(QListWidgetItem *entry)
{
    Bmovie *movie = m_main->currentMovie;
    // The list row is used as the index into movie->users. A null entry or a row outside the users
    // list returns without showing the window.
    const int row = entry ? m_main->userListBox->row(entry) : -1;
    if (!movie || row < 0 || row >= movie->users.size())
        return;
    const userData &user = movie->users.at(row);
    {
        const FillingControls::Scope filling(m_main->fillingControls);
        eUsername->setText(user.userName);
        ePassword->setText(user.password);
        setUseDefault(user.useDefaultLink);
        // With the default link in use, link and frame keep the document's defaults written by
        // setUseDefault, not the user's stored values.
        if (!user.useDefaultLink) {
            eLink->setText(user.link);
            eFrame->setEditText(user.frame);
        }
    }
    editedItem = entry;
    showModally();
}

void TpropertiesWindow::setUseDefault(bool useDefault)
{
    cDefault->setChecked(useDefault);
    // Called directly because setChecked does not emit clicked.
    useDefaultLinkClicked();
}

void TpropertiesWindow::useDefaultLinkClicked()
{
    const bool useDefault = cDefault->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(linkLabel), static_cast<QWidget *>(eLink),
                       static_cast<QWidget *>(frameLabel), static_cast<QWidget *>(eFrame)})
        w->setEnabled(!useDefault);
    // When unticked, the fields keep whatever they showed, so the document's defaults become the
    // starting text for editing.
    if (useDefault && m_main->currentMovie) {
        // The document's page is shown, not typed: no character check.
        const QSignalBlocker blockLink(eLink);
        const QSignalBlocker blockFrame(eFrame);
        eLink->setText(m_main->currentMovie->defaultUrl);
        eFrame->setEditText(m_main->currentMovie->defaultFrame);
    }
}

void TpropertiesWindow::fieldEdited(const QString &text)
{
    // Skips the checks without a movie, and while the window is being filled in code.
    if (!m_main->currentMovie || m_main->fillingControls)
        return;
    // While typing, every field is held to the wider link set; the stricter
    // name rules wait for Ok. The link is held to the kinds a login follows.
    if (sender() == eLink)
        UserChars::CheckLink(text, m_main->dialogs());
    else
        UserChars::CheckLinkChars(text, m_main->dialogs());
}

void TpropertiesWindow::acceptUser()
{
    Bmovie *movie = m_main->currentMovie;
    if (movie) {
        const QString name = eUsername->text();
        // The row of the user being changed, or -1 while adding, in which case the name is
        // compared with every user. Editing row 2 without renaming skips row 2, so there is no
        // clash.
        const int editedRow = editedItem ? m_main->userListBox->row(editedItem) : -1;
        for (qsizetype i = 0; i < movie->users.size(); ++i) {
            if (i != editedRow && movie->users.at(i).userName == name) {
                m_main->dialogs().information(
                    tr("A user with that name already exists. Please choose another one."));
                return;
            }
        }
        UserDialogs &dialogs = m_main->dialogs();
        // Checks run in order (name, password, link, frame) and stop at the first failure; the
        // dialog then stays open with the text as typed.
        if (!UserChars::CheckUserChars(name, dialogs) || !UserChars::CheckUserChars(ePassword->text(), dialogs)
            || !UserChars::CheckLink(eLink->text(), dialogs)
            || !UserChars::CheckLinkChars(eFrame->currentText(), dialogs))
            return;
        // Built from what the controls show: with the default ticked, link and frame hold the
        // document's defaults.
        userData user;
        user.useDefaultLink = cDefault->isChecked();
        user.userName = name;
        user.password = ePassword->text();
        user.link = eLink->text();
        user.frame = eFrame->currentText();
        // -1 means no entry was being edited, so a new user is added.
        if (editedRow < 0)
            MovieEdits::AddUser(*movie, user);
        else
            MovieEdits::EditUser(*movie, editedRow, user); // the list follows the document
    }
    // Also reached without a movie, which closes the dialog with nothing changed.
    accept();
}

void TpropertiesWindow::done(int result)
{
    {
        // Blocked so that clearing the fields sends no textChanged to fieldEdited.
        const QSignalBlocker blockName(eUsername);
        const QSignalBlocker blockPassword(ePassword);
        const QSignalBlocker blockLink(eLink);
        const QSignalBlocker blockFrame(eFrame);
        eUsername->clear();
        ePassword->clear();
        eLink->clear();
        eFrame->setEditText(QString());
    }
    // The next showing starts in the name field.
    eUsername->setFocus();
    editedItem = nullptr;
    // Ends the exec loop, so newUser or editUser returns after this.
    QDialog::done(result);
}

void TpropertiesWindow::showModally()
{
    // Blocks until done is called by Ok, Cancel, Escape or the close box.
    exec();
}
