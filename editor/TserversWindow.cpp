/*
 * Builds the site-profile manager: a list of stored server profiles on the left and a General tab
 * of connection fields on the right. Profiles are loaded into profiles at construction, one tree
 * item per record in the same order, so a tree row is also a record index. selectedIndex tracks
 * the record shown, and each field edit is written straight into it through selectedRecord, which
 * refuses while loadingFields is set. New profiles come from the TForm4 wizard, and deletes and
 * renames update both the tree and the store. Connect emits connectRequested with a copy of the
 * chosen record. The window position is saved on every close and restored when the window is
 * built.
 */
#include "TserversWindow.h"

#include "TForm4.h"
#include "TwFTP.h"

#include "NoKeyringLabel.h"
#include "platform/PrintableText.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"
#include "publish/FtpSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <type_traits>

namespace {

// The time-out box takes any three-digit number typed, while its arrows
// step within five seconds and two minutes.
class TimeoutBox : public QSpinBox
{
public:
    // Allows 0 to 999 when typed, and starts at 60 until a record is shown.
    explicit TimeoutBox(QWidget *parent) : QSpinBox(parent)
    {
        setRange(0, 999);
        setValue(60);
    }

    // Arrow steps are clamped to 5 through 120: one step up from 3 gives 5, and one step down from
    // 150 gives 120.
    void stepBy(int steps) override { setValue(qBound(5, value() + steps, 120)); }

protected:
    // The up arrow is disabled at 120 or more and the down arrow at 5 or less, so at a typed 150
    // only down is offered.
    StepEnabled stepEnabled() const override
    {
        StepEnabled enabled = StepNone;
        if (value() < 120)
            enabled |= StepUpEnabled;
        if (value() > 5)
            enabled |= StepDownEnabled;
        return enabled;
    }
};

// The username that the Anonymous box writes into the fields.
const QString kAnonymousUser = QStringLiteral("anonymous");

} // namespace

// The same settings path is read in restorePosition and written in done.
QString TserversWindow::positionKeyPath()
{
    return QStringLiteral("Software\\Vellumark Software\\Skiffway\\serversWindow");
}

TserversWindow::TserversWindow(UserDialogs &dialogs, QDialog *proxyWindow, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_dialogs(dialogs)
    , m_proxyWindow(proxyWindow)
{
    setObjectName(QStringLiteral("serversWindow"));
    setWindowTitle(tr("My Sites"));

    auto *sites = new QGroupBox(tr("My Sites"), this);
    tvServers = new QTreeWidget(sites);
    tvServers->setHeaderHidden(true);
    tvServers->setAccessibleName(tr("My Sites"));
    tvServers->setRootIsDecorated(false);
    tvServers->setSelectionMode(QAbstractItemView::SingleSelection);
    // A profile is renamed in place by the edit key or by clicking an already selected item; the
    // result arrives in profileRenamed through itemChanged.
    tvServers->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The chosen profile stays marked while the fields have the focus.
    QPalette palette = tvServers->palette();
    // Copies the active highlight colours into the inactive group.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    tvServers->setPalette(palette);
    // Lets eventFilter turn the Delete key in the list into deleteProfile.
    tvServers->installEventFilter(this);
    btnAdd = new QPushButton(tr("&Add"), sites);
    btnDelete = new QPushButton(tr("&Delete"), sites);
    auto *siteButtons = new QHBoxLayout;
    siteButtons->addWidget(btnAdd);
    siteButtons->addWidget(btnDelete);
    auto *siteColumn = new QVBoxLayout(sites);
    siteColumn->addWidget(tvServers, 1);
    siteColumn->addLayout(siteButtons);
    sites->setFixedWidth(190);

    tabs = new QTabWidget(this);
    generalPage = buildGeneralPage();
    tabs->addTab(generalPage, tr("General"));

    btnOk = new QPushButton(tr("Co&nnect"), this);
    QFont bold = btnOk->font();
    bold.setBold(true);
    btnOk->setFont(bold);
    closeButton = new QPushButton(tr("&Close"), this);
    // Covers every push button created so far, the general page's included; the browse button is a
    // QToolButton and is not affected.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false); // Enter is the window's own business

    auto *body = new QHBoxLayout;
    body->addWidget(sites);
    body->addWidget(tabs, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnOk);
    bottom->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);
    // The window takes its layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // After an accepted wizard, AddProfileFromWizard runs 100 ms later, once, from this timer.
    addProfileTimer = new QTimer(this);
    addProfileTimer->setObjectName(QStringLiteral("addProfileTimer"));
    addProfileTimer->setSingleShot(true);
    addProfileTimer->setInterval(100);
    reopenRenameTimer = new QTimer(this);
    reopenRenameTimer->setObjectName(QStringLiteral("reopenRenameTimer"));
    reopenRenameTimer->setSingleShot(true);
    reopenRenameTimer->setInterval(100);
    connect(addProfileTimer, &QTimer::timeout, this, &TserversWindow::AddProfileFromWizard);
    // After a refused rename, reopens the editor on the selected item 100 ms later for another
    // try.
    connect(reopenRenameTimer, &QTimer::timeout, this, [this] {
        const QList<QTreeWidgetItem *> selected = tvServers->selectedItems();
        if (!selected.isEmpty())
            tvServers->editItem(selected.first());
    });

    connect(btnAdd, &QPushButton::clicked, this, &TserversWindow::addProfile);
    connect(btnDelete, &QPushButton::clicked, this, &TserversWindow::deleteProfile);
    connect(btnOk, &QPushButton::clicked, this, &TserversWindow::connectAndSave);
    connect(closeButton, &QPushButton::clicked, this, &TserversWindow::saveAndClose);
    // Each change of selection reloads the fields from the selected row.
    connect(tvServers, &QTreeWidget::itemSelectionChanged, this, [this] { ShowProfile(-1); });
    connect(tvServers, &QTreeWidget::itemChanged, this, &TserversWindow::profileRenamed);
    // Double-click goes to connectToSelected, which does not call SaveProfiles.
    connect(tvServers, &QTreeWidget::itemDoubleClicked, this, &TserversWindow::connectToSelected);

    // Items are appended in record order, which keeps tree rows and record indices aligned.
    profiles.LoadProfiles(m_dialogs);
    for (const ServerData &record : profiles.records()) {
        auto *item = new QTreeWidgetItem(QStringList(record.ItemName));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        tvServers->addTopLevelItem(item);
    }
    // Nothing is selected at start, so the fields stay disabled until a profile is picked.
    tvServers->setCurrentItem(nullptr);
    ShowProfile(-1);
    restorePosition();
}

TserversWindow::~TserversWindow() = default;

QWidget *TserversWindow::buildGeneralPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    int row = 0;
    // Label in column 0 and field in column 1, spanning span columns; each call moves to the next
    // row.
    auto addField = [&](const QString &caption, QWidget *field, int span = 1) {
        auto *label = new QLabel(caption, page);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1, 1, span);
        ++row;
    };

    txtHostName = new QLineEdit(page);
    addField(tr("Host Name"), txtHostName, 2);
    txtUsername = new QLineEdit(page);
    addField(tr("Username"), txtUsername, 2);
    txtPassword = new QLineEdit(page);
    txtPassword->setEchoMode(QLineEdit::Password);
    addField(tr("Password"), txtPassword, 2);
    // The notice takes its own row only when one is returned.
    if (auto *notice = NoKeyringLabel::createIfNoKeyring(page))
        grid->addWidget(notice, row++, 1, 1, 2);

    chkAnonymous = new QCheckBox(tr("Anon&ymous"), page);
    chkPassiveMode = new QCheckBox(tr("&Passive Mode"), page);
    chkSavePassword = new QCheckBox(tr("&Save Password"), page);
    noop = new QCheckBox(tr("Stay Connec&ted"), page);
    auto *flags = new QGridLayout;
    flags->addWidget(chkAnonymous, 0, 0);
    flags->addWidget(chkPassiveMode, 0, 1);
    flags->addWidget(chkSavePassword, 1, 0);
    flags->addWidget(noop, 1, 1);
    grid->addLayout(flags, row++, 1, 1, 2);

    // Shows 21 until a record is shown.
    txtPort = new QLineEdit(QStringLiteral("21"), page);
    txtPort->setMaximumWidth(70);
    addField(tr("Port"), txtPort);
    txtTimeout = new TimeoutBox(page);
    txtTimeout->setMaximumWidth(70);
    addField(tr("Timeout (secs)"), txtTimeout);
    protocolDrop = new QComboBox(page);
    for (const QString &caption : ServerData::protocolCaptions())
        protocolDrop->addItem(QCoreApplication::translate("ServerData", caption.toUtf8().constData()));
    addField(tr("Connection Type:"), protocolDrop, 2);
    txtHostDirName = new QLineEdit(page);
    addField(tr("Initial Host Folder"), txtHostDirName, 2);
    txtLocalDirName = new QLineEdit(page);
    browseButton = new QToolButton(page);
    browseButton->setText(QStringLiteral("..."));
    browseButton->setToolTip(tr("Browse"));
    browseButton->setAccessibleName(browseButton->toolTip());
    auto *localRow = new QHBoxLayout;
    localRow->addWidget(txtLocalDirName, 1);
    localRow->addWidget(browseButton);
    auto *localLabel = new QLabel(tr("Initial Local Folder"), page);
    localLabel->setBuddy(txtLocalDirName);
    grid->addWidget(localLabel, row, 0);
    grid->addLayout(localRow, row++, 1, 1, 2);
    txtComment = new QLineEdit(page);
    addField(tr("Comment"), txtComment, 2);
    // Only column 2 stretches, so Port and Timeout stay narrow in column 1 while the fields that
    // span columns widen.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);

    // Each edit goes into the selected record at once.
    auto bindText = [this](QLineEdit *box, QString ServerData::*field) {
        connect(box, &QLineEdit::textChanged, this, [this, field](const QString &text) {
            if (ServerData *record = selectedRecord())
                record->*field = text;
        });
    };
    bindText(txtHostName, &ServerData::HostName);
    bindText(txtUsername, &ServerData::Username);
    bindText(txtPassword, &ServerData::Password);
    bindText(txtHostDirName, &ServerData::HostDirName);
    bindText(txtLocalDirName, &ServerData::LocalDirName);
    bindText(txtComment, &ServerData::Comment);
    // A number box keeps the last text that read as a number.
    auto bindNumber = [this](auto *box, qint32 ServerData::*field) {
        connect(box, &std::remove_pointer_t<decltype(box)>::textChanged, this, [this, field](const QString &text) {
            bool ok = false;
            const qint32 number = text.toInt(&ok, 10);
            if (ServerData *record = selectedRecord(); record && ok)
                record->*field = number;
        });
    };
    bindNumber(txtPort, &ServerData::Port);
    bindNumber(txtTimeout, &ServerData::Timeout);
    // Uses clicked, which ShowProfile's setChecked does not emit.
    auto bindFlag = [this](QCheckBox *box, bool ServerData::*field) {
        connect(box, &QCheckBox::clicked, this, [this, field](bool ticked) {
            if (ServerData *record = selectedRecord())
                record->*field = ticked;
        });
    };
    bindFlag(chkPassiveMode, &ServerData::PassiveMode);
    bindFlag(chkSavePassword, &ServerData::SavePassword);
    bindFlag(noop, &ServerData::UseNoop);
    // Handled apart from the other flags because it also fills the name and password.
    connect(chkAnonymous, &QCheckBox::clicked, this, &TserversWindow::anonymousClicked);
    // activated fires only for user picks, not for setCurrentIndex in ShowProfile.
    connect(protocolDrop, &QComboBox::activated, this, &TserversWindow::protocolPicked);
    connect(browseButton, &QToolButton::clicked, this, &TserversWindow::browseLocalFolder);

    // Enter pressed in any of these widgets connects and saves. The protocol box and the browse
    // button are not listed, so Enter there goes to QDialog.
    m_enterConnects = {txtHostName, txtUsername, txtPassword, chkAnonymous, chkPassiveMode, chkSavePassword,
                       txtPort, txtTimeout, txtHostDirName, txtLocalDirName, txtComment};
    return page;
}

ServerData *TserversWindow::selectedRecord()
{
    // Also null while loadingFields, which is what keeps the field handlers from writing during
    // ShowProfile.
    if (loadingFields || selectedIndex < 0 || selectedIndex >= profiles.size())
        return nullptr;
    return &profiles[selectedIndex];
}

void TserversWindow::enableFields(bool enabled)
{
    // Add and Close stay enabled with no profile shown.
    generalPage->setEnabled(enabled);
    btnDelete->setEnabled(enabled);
    btnOk->setEnabled(enabled);
}

void TserversWindow::ShowProfile(int position)
{
    // -1 means whatever row the tree has selected.
    if (position == -1) {
        const QList<QTreeWidgetItem *> selected = tvServers->selectedItems();
        position = selected.isEmpty() ? -1 : tvServers->indexOfTopLevelItem(selected.first());
    }
    selectedIndex = position;
    // selectedIndex keeps even an out-of-range value; the fields are disabled but keep the text of
    // the last record shown.
    if (position < 0 || position >= profiles.size()) {
        enableFields(false);
        return;
    }
    enableFields(true);
    // Makes selectedRecord return null for the setters below; it must be cleared again at the end,
    // or no further edit would be stored.
    loadingFields = true;
    const ServerData &record = profiles[position];
    txtHostName->setText(record.HostName);
    txtUsername->setText(record.Username);
    txtPassword->setText(record.Password);
    txtPort->setText(QString::number(record.Port));
    txtTimeout->setValue(record.Timeout);
    txtHostDirName->setText(record.HostDirName);
    txtLocalDirName->setText(record.LocalDirName);
    txtComment->setText(record.Comment);
    noop->setChecked(record.UseNoop);
    chkAnonymous->setChecked(record.Anonymous);
    chkPassiveMode->setChecked(record.PassiveMode);
    chkSavePassword->setChecked(record.SavePassword);
    // Older profiles said SFTP with their secure flag.
    protocolDrop->setCurrentIndex(record.Secure ? int(ServerData::Sftp) : record.Protocol);
    loadingFields = false;
}

void TserversWindow::anonymousClicked(bool ticked)
{
    ServerData *record = selectedRecord();
    if (!record)
        return;
    record->Anonymous = ticked;
    if (ticked) {
        // These setText calls go through bindText, so the record's Username and Password change
        // too. Unticking the box leaves both as they are.
        txtUsername->setText(kAnonymousUser);
        txtPassword->setText(TwFTP::anonymousAddress());
    }
}

void TserversWindow::protocolPicked(int index)
{
    ServerData *record = selectedRecord();
    if (!record)
        return;
    record->Protocol = index;
    // Any pick clears the older Secure flag, so from then on Protocol alone decides.
    record->Secure = false;
    // Through bindNumber this also overwrites the record's Port: 22 for SFTP, 21 for every other
    // protocol.
    txtPort->setText(index == ServerData::Sftp ? QStringLiteral("22") : QStringLiteral("21"));
}

void TserversWindow::browseLocalFolder()
{
    if (!selectedRecord())
        return;
    UserDialogs::FolderRequest request;
    request.title = tr("Initial Local Folder");
    // The field shows native separators, while the dialog is given forward slashes. An empty
    // answer leaves the field as it was.
    request.initialFolder = QDir::fromNativeSeparators(txtLocalDirName->text());
    const QString chosen = m_dialogs.folderName(request);
    if (!chosen.isEmpty())
        txtLocalDirName->setText(QDir::toNativeSeparators(chosen));
}

void TserversWindow::addProfile()
{
    // A fresh wizard for every profile, so each starts on its first page
    // with empty boxes.
    TForm4 wizard(profiles, m_dialogs, m_proxyWindow, this);
    if (wizard.exec() != QDialog::Accepted)
        return;
    // Held in pendingProfile until the timer runs AddProfileFromWizard.
    pendingProfile = wizard.answers();
    addProfileTimer->start();
}

void TserversWindow::AddProfileFromWizard()
{
    // Appends both an item and a record at the end so that rows stay aligned. Selecting the item
    // shows the new profile. Nothing is saved until SaveProfiles runs on Close or Connect.
    auto *item = new QTreeWidgetItem(QStringList(pendingProfile.name));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    tvServers->addTopLevelItem(item);
    profiles.append(pendingProfile.makeProfile());
    tvServers->setCurrentItem(item);
}

void TserversWindow::deleteProfile()
{
    if (loadingFields || selectedIndex < 0 || selectedIndex >= profiles.size())
        return;
    const int position = selectedIndex;
    const QString text = tr("Are you sure you want to delete the site profile %1?")
                             .arg(PrintableText::name(profiles[position].ItemName));
    if (m_dialogs.question(text, UserDialogs::Buttons::YesNo) != UserDialogs::Answer::Yes)
        return;
    // The stored key is erased while position still names this record, and only then is the record
    // removed.
    profiles.EraseProfileKeyAt(position);
    profiles.removeAt(position);
    {
        // The node goes without the tree's own choice of a successor, which
        // it would make while the node is half gone.
        const QSignalBlocker quiet(tvServers);
        delete tvServers->takeTopLevelItem(position);
    }
    // Selects the item now at the same row, or the last one: deleting index 3 of 4 leaves 3 items
    // and selects index 2.
    if (tvServers->topLevelItemCount() > 0)
        tvServers->setCurrentItem(tvServers->topLevelItem(qMin(position, tvServers->topLevelItemCount() - 1)));
    // Needed for an emptied list, where no selection change is emitted and the fields must be
    // disabled.
    ShowProfile(-1);
}

void TserversWindow::profileRenamed(QTreeWidgetItem *item)
{
    if (loadingFields || selectedIndex < 0)
        return;
    const int position = tvServers->indexOfTopLevelItem(item);
    if (position < 0 || position >= profiles.size())
        return;
    const QString name = item->text(0);
    // An unchanged name returns, which covers itemChanged signals that do not change the text.
    if (name == profiles[position].ItemName)
        return;
    const bool allowed = ProfileStore::ProfileNameAllowed(name);
    // Names that are not allowed and names already taken by another profile each get their own
    // message.
    if (!allowed || profiles.ProfileNameClashes(name, position)) {
        m_dialogs.information(allowed ? TForm4::nameTakenMessage() : TForm4::nameBackslashMessage());
        {
            const QSignalBlocker quiet(tvServers);
            // The old name is restored with the tree's signals blocked, so profileRenamed is not
            // entered again.
            item->setText(0, profiles[position].ItemName);
        }
        reopenRenameTimer->start();
        return;
    }
    // The stored key is erased while the record still has its old ItemName; the rename is saved at
    // once, unlike field edits.
    profiles.EraseProfileKeyAt(position);
    profiles[position].ItemName = name;
    profiles.SaveProfiles(m_dialogs);
}

bool TserversWindow::loginRefused()
{
    // With nothing selected nothing is refused, and connectToSelected then returns after closing.
    if (selectedIndex < 0 || selectedIndex >= profiles.size())
        return false;
    const ServerData &record = profiles[selectedIndex];
    // Anonymous profiles skip the check; otherwise both username and password must pass
    // credentialAllowed.
    if (record.Anonymous || (FtpSession::credentialAllowed(record.Username) && FtpSession::credentialAllowed(record.Password)))
        return false;
    m_dialogs.information(FtpSession::errorText(FtpSession::BadCredentials));
    return true;
}

void TserversWindow::connectToSelected()
{
    if (loginRefused())
        return;
    // The window closes before the signal is emitted; closing also stores its position in done.
    close();
    if (selectedIndex < 0 || selectedIndex >= profiles.size())
        return;
    // A copy: the window and its store may be gone while the upload runs.
    const ServerData profile = profiles[selectedIndex];
    emit connectRequested(profile);
}

void TserversWindow::connectAndSave()
{
    // The window stays open for the login to be mended.
    if (loginRefused())
        return;
    connectToSelected();
    // Saving happens after connectRequested has been emitted.
    profiles.SaveProfiles(m_dialogs);
    close();
}

void TserversWindow::saveAndClose()
{
    profiles.SaveProfiles(m_dialogs);
    close();
}

void TserversWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // With nothing stored yet, the only useful step is a new profile; it
    // starts once the window is on screen.
    if (profiles.isEmpty())
        QTimer::singleShot(0, this, &TserversWindow::addProfile);
}

void TserversWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Plain Escape saves before closing instead of QDialog's own reject. With modifiers held,
    // QDialog handles the key.
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        saveAndClose();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Walks from the focused widget up through its parents, so a focused child of a listed
        // widget also counts.
        for (QWidget *focus = focusWidget(); focus && focus != this; focus = focus->parentWidget()) {
            if (m_enterConnects.contains(focus)) {
                connectAndSave();
                return;
            }
        }
    }
    // Other keys, and Enter outside the listed widgets, go to QDialog; no button here is
    // autoDefault.
    QDialog::keyPressEvent(event);
}

bool TserversWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Delete in the list is always consumed, even when deleteProfile finds nothing to delete.
    if (watched == tvServers && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        deleteProfile();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TserversWindow::restorePosition()
{
    const SettingsStore store(positionKeyPath());
    bool leftOk = false, topOk = false;
    const int left = store.value(QStringLiteral("Left")).toInt(&leftOk);
    const int top = store.value(QStringLiteral("Top")).toInt(&topOk);
    // A position on a screen that is no longer there is dropped.
    if (leftOk && topOk && QGuiApplication::screenAt(QPoint(left + 20, top + 20)))
        move(left, top);
}

void TserversWindow::done(int result)
{
    SettingsStore store(positionKeyPath());
    // Stored as text; restorePosition reads it back with toInt.
    store.setValue(QStringLiteral("Left"), QString::number(x()));
    store.setValue(QStringLiteral("Top"), QString::number(y()));
    // Closing the dialog reaches done, so the position is written every time the window closes.
    QDialog::done(result);
}
