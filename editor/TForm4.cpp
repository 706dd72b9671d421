/*
 * Builds a five-page wizard on a QStackedWidget and checks each page's answers before moving on.
 * The constructor calls addPage once per page, in order. addPage appends the page, builds its
 * banner, question and buttons, stores the buttons at index number - 1, and returns the empty
 * answer area, which the constructor then fills. goNext checks the current page and calls
 * showPage, which switches the stack and focuses the page's first field; keyPressEvent also sends
 * Enter from the answer fields to goNext. Nothing is stored: answers() reads the fields once the
 * caller sees the dialog accepted.
 */
#include "TForm4.h"

#include "FittedSize.h"
#include "NoKeyringLabel.h"
#include "platform/UserDialogs.h"
#include "publish/FtpSession.h"
#include "publish/ProfileStore.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// Shown by goNext when the profile store reports that the typed name clashes with an existing
// profile.
QString TForm4::nameTakenMessage()
{
    return tr("A site with that name already exists, please choose another one.");
}

// Shown by goNext when ProfileStore::ProfileNameAllowed refuses the typed name.
QString TForm4::nameBackslashMessage()
{
    return tr("A site name cannot contain a backslash (\\), please choose another one.");
}

namespace {

// Gives the banner title and each page's question the same bold look; word wrap lets long texts
// break onto more lines.
QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

// Every wizard button is made here, so none of them becomes an auto-default button of the dialog.
QPushButton *pageButton(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    // Enter is handled by the wizard itself: it means "Next >>" in the
    // answer boxes, never "press whichever button had the focus last".
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The store and the dialogs are held by reference, so they must outlive the wizard; proxyWindow
// may be null. Pages must be added in step order, because each page's stack index and button slots
// come from its number.
TForm4::TForm4(const ProfileStore &profiles, UserDialogs &dialogs, QDialog *proxyWindow, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_profiles(profiles)
    , m_dialogs(dialogs)
    , m_proxyWindow(proxyWindow)
{
    setObjectName(QStringLiteral("serverWizard"));
    setWindowTitle(tr("Server Profile Wizard"));
    // Created first, because addPage parents every page to this stack.
    pages = new QStackedWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);

    // addPage returns the answer area below the question, so the layout built here fills only that
    // area.
    QWidget *page = addPage(1, tr("Server Profile Name"),
                            tr("What would you like to name this server profile?"));
    auto *form = new QVBoxLayout(page);
    auto *nicknameLabel = new QLabel(tr("Profile Name: (example: My Home Site)"), page);
    form->addWidget(nicknameLabel);
    eNickname = new QLineEdit(page);
    nicknameLabel->setBuddy(eNickname); // names the field for a screen reader
    form->addWidget(eNickname);
    form->addStretch();
    // The name starts empty, so Next starts disabled; the lambda enables it once one letter is
    // typed and disables it again when the field is cleared.
    nextButtons[0]->setEnabled(false);
    connect(eNickname, &QLineEdit::textChanged, this,
            [this](const QString &text) { nextButtons[0]->setEnabled(!text.isEmpty()); });

    page = addPage(2, tr("Username and Password"),
                   tr("What is your username and password used to connect to this server?"));
    auto *grid = new QGridLayout(page);
    auto *userLabel = new QLabel(tr("&Username:"), page);
    grid->addWidget(userLabel, 0, 0);
    eUser = new QLineEdit(page);
    userLabel->setBuddy(eUser);
    grid->addWidget(eUser, 0, 1);
    auto *passLabel = new QLabel(tr("&Password:"), page);
    grid->addWidget(passLabel, 1, 0);
    ePass = new QLineEdit(page);
    passLabel->setBuddy(ePass);
    ePass->setEchoMode(QLineEdit::Password);
    grid->addWidget(ePass, 1, 1);
    cAnon = new QCheckBox(tr("&Anonymous"), page);
    grid->addWidget(cAnon, 2, 1);
    cSavePass = new QCheckBox(tr("&Save Password"), page);
    cSavePass->setChecked(true);
    grid->addWidget(cSavePass, 3, 1);
    // The notice row appears only when createIfNoKeyring returns a label; otherwise row 4 stays
    // empty.
    if (auto *notice = NoKeyringLabel::createIfNoKeyring(page))
        grid->addWidget(notice, 4, 1);
    // The stretching row below the widgets keeps them at the top of the fixed-size page.
    grid->setRowStretch(5, 1);
    // clicked fires on a user click but not on setChecked, so code that sets the box does not
    // rewrite the login fields.
    connect(cAnon, &QCheckBox::clicked, this, &TForm4::anonymousClicked);

    page = addPage(3, tr("Hostname"), tr("What is the default Hostname for this server?"));
    form = new QVBoxLayout(page);
    auto *hostLabel = new QLabel(tr("Hostname: (example: ftp.example.com)"), page);
    form->addWidget(hostLabel);
    eHost = new QLineEdit(page);
    hostLabel->setBuddy(eHost);
    form->addWidget(eHost);
    auto *folderLabel = new QLabel(tr("Default folder on host: (optional)"), page);
    form->addWidget(folderLabel);
    eRemotePath = new QLineEdit(page);
    folderLabel->setBuddy(eRemotePath);
    form->addWidget(eRemotePath);
    form->addStretch();
    // nextButtons[2] is page 3's Next; it is held back until a hostname is typed, as on page 1.
    nextButtons[2]->setEnabled(false);
    connect(eHost, &QLineEdit::textChanged, this,
            [this](const QString &text) { nextButtons[2]->setEnabled(!text.isEmpty()); });

    page = addPage(4, tr("Advanced Settings"),
                   tr("Do you use a proxy or socks server to access the internet?"));
    form = new QVBoxLayout(page);
    // The No button acts like Next and goes to page 5. The Yes button only opens the proxy window
    // and leaves the wizard on page 4, which also keeps its own Next button from addPage.
    noProxyButton = pageButton(tr("No, I &don't even  know what that is."), page);
    useProxyButton = pageButton(tr("&Yes, I use a proxy or socks server."), page);
    for (QPushButton *wide : {noProxyButton, useProxyButton}) {
        wide->setMinimumHeight(32);
        form->addWidget(wide);
    }
    form->addStretch();
    connect(noProxyButton, &QPushButton::clicked, this, &TForm4::goNext);
    connect(useProxyButton, &QPushButton::clicked, this, &TForm4::showProxyWindow);

    // The empty question makes addPage leave out the question label. As the last page, it gets
    // Back and Finish but no Next or Cancel.
    addPage(5, tr("Congratulations, you have sucessfully completed the server setup."), QString());

    // Every page the same size: the classic one, or what the longest texts need.
    QSize pageSize;
    // expandedTo keeps the larger width and the larger height separately. For example, pages
    // fitted to 460 by 300 and 420 by 340 give 460 by 340 for every page.
    for (int i = 0; i < pages->count(); ++i)
        pageSize = pageSize.expandedTo(FittedSize::of(pages->widget(i), QSize(420, 300)));
    for (int i = 0; i < pages->count(); ++i)
        pages->widget(i)->setFixedSize(pageSize);
    // With SetFixedSize, the dialog takes its size from the fixed pages and cannot be resized by
    // the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showPage(1);
}

// Expects number 1 to 5, called in order. The page is appended to the stack, so page n sits at
// index n - 1, the same index its buttons get in the arrays.
QWidget *TForm4::addPage(int number, const QString &subtitle, const QString &question)
{
    auto *page = new QWidget(pages);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 8);

    auto *band = new QFrame(page);
    // The band keeps a white background with black text whatever the desktop palette is.
    band->setAutoFillBackground(true);
    QPalette white = band->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    band->setPalette(white);
    auto *bandText = new QVBoxLayout(band);
    // The step count is fixed at 5 to match the five addPage calls in the constructor.
    bandText->addWidget(boldLabel(tr("Server Profile Wizard (Step %1 of 5)").arg(number), band));
    auto *subtitleLabel = new QLabel(subtitle, band);
    subtitleLabel->setWordWrap(true);
    subtitleLabel->setContentsMargins(16, 0, 0, 0);
    bandText->addWidget(subtitleLabel);
    column->addWidget(band);
    auto *bandEdge = new QFrame(page);
    bandEdge->setFrameShape(QFrame::HLine);
    bandEdge->setFrameShadow(QFrame::Sunken);
    column->addWidget(bandEdge);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(24, 8, 24, 8);
    if (!question.isEmpty())
        body->addWidget(boldLabel(question, page));
    auto *content = new QWidget(page);
    // Stretch 1 gives the answer area all the spare height, which pushes the separator and the
    // buttons to the bottom.
    body->addWidget(content, 1);
    column->addLayout(body, 1);

    auto *separator = new QFrame(page);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    column->addWidget(separator);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->addStretch();
    const int i = number - 1;
    // Page 1 gets no Back button, so backButtons[0] stays null.
    if (number > 1) {
        backButtons[i] = pageButton(tr("<< &Back"), page);
        buttons->addWidget(backButtons[i]);
        connect(backButtons[i], &QPushButton::clicked, this, &TForm4::goBack);
    }
    // Pages 1 to 4 get Next and a Cancel that rejects the dialog. Only page 5 gets Finish, which
    // accepts, so finishButton is set by the last call alone.
    if (number < 5) {
        nextButtons[i] = pageButton(tr("&Next >>"), page);
        buttons->addWidget(nextButtons[i]);
        connect(nextButtons[i], &QPushButton::clicked, this, &TForm4::goNext);
        cancelButtons[i] = pageButton(tr("&Cancel"), page);
        buttons->addWidget(cancelButtons[i]);
        connect(cancelButtons[i], &QPushButton::clicked, this, &QDialog::reject);
    } else {
        finishButton = pageButton(tr("&Finish"), page);
        buttons->addWidget(finishButton);
        connect(finishButton, &QPushButton::clicked, this, &QDialog::accept);
    }
    column->addLayout(buttons);

    pages->addWidget(page);
    return content;
}

// Converts the stack's 0-based index into the 1-based page number used everywhere else.
int TForm4::currentPage() const
{
    return pages->currentIndex() + 1;
}

// Page 5 falls to the default branch; its finishButton exists once addPage(5, ...) has run.
void TForm4::showPage(int number)
{
    pages->setCurrentIndex(number - 1);
    switch (number) {
    case 1: eNickname->setFocus(); break;
    case 2: eUser->setFocus(); break;
    case 3: eHost->setFocus(); break;
    case 4: noProxyButton->setFocus(); break;
    default: finishButton->setFocus(); break;
    }
}

// Each case checks its page and calls showPage only when the answers pass. A failed check leaves
// the wizard where it is, with a message on pages 1 and 2. Page 5 has no Next, so the default does
// nothing.
void TForm4::goNext()
{
    switch (currentPage()) {
    case 1:
        // Checked here as well as by the disabled button, because Enter in the name field calls
        // goNext directly.
        if (eNickname->text().isEmpty())
            return;
        // Names that differ only in letter case are refused too: the settings
        // store folds case, so the later profile would overwrite the earlier.
        if (!ProfileStore::ProfileNameAllowed(eNickname->text())) {
            m_dialogs.information(nameBackslashMessage());
            return;
        }
        if (m_profiles.ProfileNameClashes(eNickname->text())) {
            m_dialogs.information(nameTakenMessage());
            return;
        }
        showPage(2);
        break;
    case 2:
        // User name and password are checked by the same rule. If either one fails, the single
        // bad-credentials text is shown and the wizard stays on page 2.
        if (!FtpSession::credentialAllowed(eUser->text()) || !FtpSession::credentialAllowed(ePass->text())) {
            m_dialogs.information(FtpSession::errorText(FtpSession::BadCredentials));
            return;
        }
        showPage(3);
        break;
    case 3:
        // An empty hostname, reachable here through Enter, keeps page 3 without a message, as the
        // disabled Next already does.
        if (!eHost->text().isEmpty())
            showPage(4);
        break;
    case 4:
        showPage(5);
        break;
    default:
        break;
    }
}

// Page 1 has no Back button; the check keeps goBack harmless if it is called there anyway.
void TForm4::goBack()
{
    if (currentPage() > 1)
        showPage(currentPage() - 1);
}

// Ticking fills in the fixed anonymous login. Unticking clears both fields, so a name typed before
// ticking is not restored.
void TForm4::anonymousClicked(bool ticked)
{
    eUser->setText(ticked ? QStringLiteral("anonymous") : QString());
    ePass->setText(ticked ? PendingProfile::anonymousPassword() : QString());
}

// Runs the proxy window modally and returns to page 4 when it closes; with no window, the Yes
// button does nothing.
void TForm4::showProxyWindow()
{
    if (m_proxyWindow)
        m_proxyWindow->exec();
}

// Copies every field and check box as it stands, with no trimming and no checks beyond those
// goNext made.
PendingProfile TForm4::answers() const
{
    PendingProfile answers;
    answers.name = eNickname->text();
    answers.hostName = eHost->text();
    answers.userName = eUser->text();
    answers.password = ePass->text();
    answers.hostFolder = eRemotePath->text();
    answers.anonymous = cAnon->isChecked();
    answers.savePassword = cSavePass->isChecked();
    return answers;
}

// Each time the dialog is shown on page 1, focus goes to the name field after the base class has
// handled the show.
void TForm4::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (currentPage() == 1)
        eNickname->setFocus();
}

// Enter in any answer field or check box means Next. Other keys, and Enter on the page buttons, go
// to QDialog, where Escape rejects the dialog.
void TForm4::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget *focus = focusWidget();
    if (enter && focus
        && (focus == eNickname || focus == eUser || focus == ePass || focus == cAnon || focus == cSavePass
            || focus == eHost || focus == eRemotePath)) {
        goNext();
        return;
    }
    QDialog::keyPressEvent(event);
}
