/*
 * Drives the site manager window TserversWindow against a settings folder of each test's own:
 * profiles are seeded through storeProfiles, the window is opened with open, its tree, fields and
 * buttons are worked by clicks, keys and emitted signals, and then the window's in-memory
 * profiles, the stored profiles and the scripted dialogs are checked. The wizard TForm4 appears
 * modally from the window when the store is empty and is driven through whenModal, which must be
 * set up before the window is opened. The helpers all work on the one window held in sites, which
 * TearDown destroys before the fixture's own checks.
 */
#include "SitesFixture.h"
#include "editor/TForm4.h"
#include "editor/TserversWindow.h"
#include "editor/TwFTP.h"
#include "publish/FtpSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>
#include <utility>

namespace {

class SitesWindowTest : public SitesFixture
{
protected:
    void TearDown() override
    {
        // Destroys the window before the fixture checks the scripted dialogs and restores the
        // settings folder variable.
        sites.reset();
        SitesFixture::TearDown();
    }

    TserversWindow &open()
    {
        // Each call replaces the window held here; tests that open twice reset the old one first,
        // so one window exists at a time.
        sites = std::make_unique<TserversWindow>(dialogs, nullptr);
        sites->show();
        return *sites;
    }

    // Setting the current item is what the window takes as a selection; selectedIndex then follows
    // it, as the tests check.
    void select(int position) { sites->tvServers->setCurrentItem(sites->tvServers->topLevelItem(position)); }

    QStringList treeNames() const
    {
        QStringList names;
        for (int i = 0; i < sites->tvServers->topLevelItemCount(); ++i)
            names << sites->tvServers->topLevelItem(i)->text(0);
        return names;
    }

    // Each helper checks a different sample of controls, so fieldsEnabled and fieldsDisabled are
    // not exact opposites.
    bool fieldsEnabled() const
    {
        return sites->txtHostName->isEnabled() && sites->protocolDrop->isEnabled() && sites->btnOk->isEnabled()
            && sites->btnDelete->isEnabled();
    }
    bool fieldsDisabled() const
    {
        return !sites->txtHostName->isEnabled() && !sites->txtComment->isEnabled() && !sites->noop->isEnabled()
            && !sites->btnOk->isEnabled() && !sites->btnDelete->isEnabled();
    }

    // The open in-place name editor, or none.
    QLineEdit *nameEditor() const
    {
        // The in-place editor is a line edit on the tree's viewport; one may linger hidden after
        // editing ends, so only a visible one counts.
        for (QLineEdit *editor : sites->tvServers->viewport()->findChildren<QLineEdit *>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }

    // Renames the selected node in place, as F2, typing and Enter do.
    void rename(const QString &name)
    {
        sites->tvServers->setFocus();
        QTest::keyClick(sites->tvServers, Qt::Key_F2);
        QLineEdit *editor = nameEditor();
        // A failed ASSERT here ends only this helper; the calling test goes on.
        ASSERT_TRUE(editor);
        editor->setText(name);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the tree takes the text on its next turn
    }

    // Walks the wizard through with the given name and host and finishes it.
    void finishWizard(TForm4 *wizard, const QString &name, const QString &host)
    {
        // Fills pages 1 to 3 with setText and goNext, then steps past the proxy page; the ASSERT
        // stops before Finish if any page held back.
        wizard->eNickname->setText(name);
        wizard->goNext();
        wizard->eUser->setText(QStringLiteral("me"));
        wizard->ePass->setText(QStringLiteral("pw"));
        wizard->goNext();
        wizard->eHost->setText(host);
        wizard->eRemotePath->setText(QStringLiteral("/www"));
        wizard->goNext();
        wizard->goNext();
        ASSERT_EQ(wizard->currentPage(), 5);
        wizard->finishButton->click();
    }

    std::unique_ptr<TserversWindow> sites;
};

} // namespace

TEST_F(SitesWindowTest, EmptyStoreOpensTheWizardAndItsCancelLeavesNothing)
{
    bool wizardShown = false;
    // Registered before open, as the wizard shows modally when the window opens and only the
    // polling timer reaches it then.
    whenModal<TForm4>([&](TForm4 *wizard) {
        wizardShown = wizard->currentPage() == 1;
        // Cancel on page 1, the first of the wizard's cancel buttons.
        wizard->cancelButtons[0]->click();
    });
    open();
    ASSERT_TRUE(waitUntil([&] { return wizardShown; }));
    // A profile only ever comes from the wizard through the add timer: once
    // the wizard is gone with that timer idle, none can come.
    ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_FALSE(sites->addProfileTimer->isActive());
    EXPECT_EQ(sites->tvServers->topLevelItemCount(), 0);
    EXPECT_TRUE(sites->profiles.isEmpty());
    // -1 stands for no selection.
    EXPECT_EQ(sites->selectedIndex, -1);
    EXPECT_TRUE(fieldsDisabled());
}

TEST_F(SitesWindowTest, WizardProfileGetsItsDefaultsAndIsKeptOnlyBySaving)
{
    enum class Ending { CloseBox, CloseButton, EscapeKey };
    for (Ending ending : {Ending::CloseBox, Ending::CloseButton, Ending::EscapeKey}) {
        SCOPED_TRACE(int(ending));
        // A new watcher each round, since each one acts once and then removes itself.
        whenModal<TForm4>([&](TForm4 *wizard) { finishWizard(wizard, QStringLiteral("Work"), QStringLiteral("ftp.work.example")); });
        open();
        // The profile comes a moment after the wizard has gone.
        ASSERT_TRUE(waitUntil([&] { return sites->profiles.size() == 1; }));
        EXPECT_FALSE(sites->addProfileTimer->isActive());

        const ServerData &record = sites->profiles[0];
        EXPECT_EQ(record.ItemName, QStringLiteral("Work"));
        EXPECT_EQ(record.HostName, QStringLiteral("ftp.work.example"));
        EXPECT_EQ(record.Username, QStringLiteral("me"));
        EXPECT_EQ(record.Password, QStringLiteral("pw"));
        EXPECT_EQ(record.HostDirName, QStringLiteral("/www"));
        EXPECT_EQ(record.Port, 21);
        // The wizard set neither port nor timeout, so 21 and 120 come from the window's defaults;
        // 120 is also the top of the timeout box.
        EXPECT_EQ(record.Timeout, 120);
        EXPECT_TRUE(record.PassiveMode);
        EXPECT_TRUE(record.SavePassword);
        EXPECT_FALSE(record.Anonymous || record.Secure || record.UseNoop);
        EXPECT_EQ(record.Protocol, 0);
        // Selected and shown.
        EXPECT_EQ(treeNames(), QStringList{QStringLiteral("Work")});
        EXPECT_EQ(sites->selectedIndex, 0);
        EXPECT_TRUE(fieldsEnabled());
        EXPECT_EQ(sites->txtHostName->text(), QStringLiteral("ftp.work.example"));
        EXPECT_EQ(sites->txtTimeout->text(), QStringLiteral("120"));
        EXPECT_TRUE(sites->chkPassiveMode->isChecked());

        switch (ending) {
        // The close box ends without saving, while the Close button and Escape save, as the stored
        // names show below.
        case Ending::CloseBox: sites->close(); break;
        case Ending::CloseButton: sites->closeButton->click(); break;
        case Ending::EscapeKey: QTest::keyClick(sites.get(), Qt::Key_Escape); break;
        }
        EXPECT_FALSE(sites->isVisible());
        EXPECT_EQ(storedNames(storedProfiles()),
                  ending == Ending::CloseBox ? QStringList() : QStringList{QStringLiteral("Work")});
        sites.reset();
        // Removes the saved profile so the next round starts with an empty store and the wizard
        // opens again.
        SettingsStore(ProfileStore::profilesKeyPath()).eraseSubkey(QStringLiteral("Work"));
    }
}

TEST_F(SitesWindowTest, FieldEditsGoIntoTheSelectedRecordAtOnce)
{
    storeProfiles({site(QStringLiteral("Home")), site(QStringLiteral("Work"))});
    open();
    // Until a row is picked the fields stay off.
    EXPECT_TRUE(fieldsDisabled()) << "nothing is selected at first";
    select(1);
    ASSERT_EQ(sites->selectedIndex, 1);
    EXPECT_EQ(sites->txtHostName->text(), QStringLiteral("work.example"));

    sites->txtHostName->setText(QStringLiteral("ftp.changed.example"));
    sites->txtComment->setText(QStringLiteral("note"));
    sites->txtPort->setText(QStringLiteral("2121"));
    sites->txtPort->setText(QStringLiteral("21x")); // not a number: the last one stays
    sites->noop->click();
    sites->chkPassiveMode->click();
    // Each of these edits is in the record when read just below, with no Save in between.
    sites->txtTimeout->setValue(30);
    const ServerData &work = sites->profiles[1];
    EXPECT_EQ(work.HostName, QStringLiteral("ftp.changed.example"));
    EXPECT_EQ(work.Comment, QStringLiteral("note"));
    EXPECT_EQ(work.Port, 2121);
    EXPECT_TRUE(work.UseNoop);
    EXPECT_FALSE(work.PassiveMode);
    EXPECT_EQ(work.Timeout, 30);
    // Only the selected record changes; Home keeps its host.
    EXPECT_EQ(sites->profiles[0].HostName, QStringLiteral("home.example"));

    // The arrows stay within five seconds and two minutes.
    sites->txtTimeout->setValue(118);
    // 118 plus a step of 5 would give 123, held at 120.
    sites->txtTimeout->stepBy(5);
    EXPECT_EQ(work.Timeout, 120);
    sites->txtTimeout->setValue(7);
    // 7 minus a step of 5 would give 2, held at 5.
    sites->txtTimeout->stepBy(-5);
    EXPECT_EQ(work.Timeout, 5);

    dialogs.answerFolder(QStringLiteral("/tmp/site files"));
    sites->browseButton->click();
    EXPECT_EQ(work.LocalDirName, QStringLiteral("/tmp/site files"));
    // An empty folder answer stands for a cancelled browse.
    dialogs.answerFolder(QString());
    sites->browseButton->click();
    EXPECT_EQ(work.LocalDirName, QStringLiteral("/tmp/site files")) << "a cancelled browse changes nothing";

    // Switching back shows the other record untouched, and nothing was saved.
    select(0);
    EXPECT_EQ(sites->txtHostName->text(), QStringLiteral("home.example"));
    EXPECT_EQ(sites->txtPort->text(), QStringLiteral("21"));
    // storedProfiles reloads from the settings, which still hold the old host: editing alone saves
    // nothing.
    EXPECT_EQ(storedProfiles()[1].HostName, QStringLiteral("work.example"));
}

TEST_F(SitesWindowTest, ConnectionTypeSetsThePortAndClearsTheOldSecureFlag)
{
    ServerData legacy = site(QStringLiteral("Legacy"));
    legacy.Secure = true;
    legacy.Protocol = ServerData::FtpSslData;
    storeProfiles({legacy});
    open();
    select(0);
    // The record keeps FtpSslData and its Secure flag until a connection type is picked.
    EXPECT_EQ(sites->protocolDrop->currentText(), QStringLiteral("SFTP"));
    EXPECT_EQ(sites->profiles[0].Protocol, int(ServerData::FtpSslData)) << "showing changes nothing";

    struct Pick
    {
        int index;
        const char *port;
    };
    const Pick picks[] = {{ServerData::Sftp, "22"}, {ServerData::FtpSsl, "21"}, {ServerData::Sftp, "22"},
                          {ServerData::FtpSslImplicit, "21"}};
    for (const Pick &pick : picks) {
        // A typed port, set before each pick, is replaced by the type's port: 22 for Sftp, 21 for
        // both FTP over SSL kinds.
        sites->txtPort->setText(QStringLiteral("2222")); // typed before: overwritten
        sites->protocolDrop->setCurrentIndex(pick.index);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the signal is emitted to run the window's handler.
        emit sites->protocolDrop->activated(pick.index);
        EXPECT_EQ(sites->txtPort->text(), QString::fromLatin1(pick.port));
        EXPECT_EQ(sites->profiles[0].Port, QString::fromLatin1(pick.port).toInt());
        EXPECT_EQ(sites->profiles[0].Protocol, pick.index);
        // Any pick clears the old Secure flag, including picking SFTP a second time.
        EXPECT_FALSE(sites->profiles[0].Secure);
    }
}

TEST_F(SitesWindowTest, AnonymousTickFillsTheLoginAndUntickKeepsIt)
{
    storeProfiles({site(QStringLiteral("Home"))});
    open();
    select(0);
    sites->chkAnonymous->click();
    const ServerData &home = sites->profiles[0];
    EXPECT_TRUE(home.Anonymous);
    EXPECT_EQ(home.Username, QStringLiteral("anonymous"));
    EXPECT_EQ(sites->txtUsername->text(), QStringLiteral("anonymous"));
    // The password is the same anonymous address the upload window uses.
    EXPECT_EQ(home.Password, TwFTP::anonymousAddress());
    EXPECT_EQ(sites->txtPassword->text(), home.Password);

    // Unlike in the wizard, unticking here leaves the anonymous login in place.
    sites->chkAnonymous->click();
    EXPECT_FALSE(home.Anonymous);
    EXPECT_EQ(home.Username, QStringLiteral("anonymous"));
    EXPECT_EQ(sites->txtUsername->text(), QStringLiteral("anonymous"));
}

TEST_F(SitesWindowTest, DeletingAsksErasesAndLeavesNothingSelectedAtTheEnd)
{
    storeProfiles({site(QStringLiteral("Home")), site(QStringLiteral("Work"))});
    open();
    select(1);
    // The first answer is No, so the profile stays and nothing is asked twice.
    dialogs.answerQuestion(UserDialogs::Answer::No, UserDialogs::Buttons::YesNo);
    sites->btnDelete->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Are you sure you want to delete the site profile Work?"));
    EXPECT_EQ(treeNames(), (QStringList{QStringLiteral("Home"), QStringLiteral("Work")}));

    dialogs.answerQuestion(UserDialogs::Answer::Yes, UserDialogs::Buttons::YesNo);
    sites->tvServers->setFocus();
    // The Delete key on the tree asks the same question as the button.
    QTest::keyClick(sites->tvServers, Qt::Key_Delete);
    EXPECT_EQ(treeNames(), QStringList{QStringLiteral("Home")});
    EXPECT_EQ(storedNames(storedProfiles()), QStringList{QStringLiteral("Home")}) << "erased at once";
    EXPECT_EQ(sites->selectedIndex, 0) << "the tree moves to the remaining profile";
    EXPECT_EQ(sites->txtHostName->text(), QStringLiteral("home.example"));

    dialogs.answerQuestion(UserDialogs::Answer::Yes, UserDialogs::Buttons::YesNo);
    // With the last profile gone the selection becomes -1 and the fields switch off.
    sites->btnDelete->click();
    EXPECT_EQ(sites->tvServers->topLevelItemCount(), 0);
    EXPECT_TRUE(sites->profiles.isEmpty());
    EXPECT_EQ(sites->selectedIndex, -1);
    EXPECT_TRUE(fieldsDisabled());
    EXPECT_TRUE(storedProfiles().isEmpty());
}

TEST_F(SitesWindowTest, RenameToATakenNameIsRefusedAndTheEditorReopens)
{
    storeProfiles({site(QStringLiteral("Home")), site(QStringLiteral("Work"))});
    open();
    // A case-only variant of an existing name is refused like the name itself, and a backslash
    // gets its own text, the same texts the wizard shows.
    const std::pair<QString, QString> refused[] = {{QStringLiteral("Home"), TForm4::nameTakenMessage()},
                                                   {QStringLiteral("HOME"), TForm4::nameTakenMessage()},
                                                   {QStringLiteral("Work\\Old"), TForm4::nameBackslashMessage()}};
    for (const auto &[taken, message] : refused) {
        select(1);
        dialogs.expectInformation();
        rename(taken);
        EXPECT_EQ(dialogs.last().text, message);
        EXPECT_EQ(treeNames(), (QStringList{QStringLiteral("Home"), QStringLiteral("Work")}));
        EXPECT_EQ(sites->profiles[1].ItemName, QStringLiteral("Work"));
        EXPECT_EQ(nameEditor(), nullptr);
        // The editor is closed after the refusal and reopened by a timer, waited for within a
        // second below.
        EXPECT_TRUE(sites->reopenRenameTimer->isActive());
        ASSERT_TRUE(waitUntil([&] { return nameEditor() != nullptr; }, 1000)) << "the editor opens again";
        // Escape leaves the editor without renaming, so the next round starts again from Work.
        QTest::keyClick(nameEditor(), Qt::Key_Escape);
    }
    EXPECT_EQ(storedNames(storedProfiles()), (QStringList{QStringLiteral("Home"), QStringLiteral("Work")}));
}

TEST_F(SitesWindowTest, RenameToAFreeNameMovesTheStoredProfileAtOnce)
{
    storeProfiles({site(QStringLiteral("Home")), site(QStringLiteral("Work"))});
    open();
    select(1);
    rename(QStringLiteral("Office"));
    EXPECT_EQ(sites->profiles[1].ItemName, QStringLiteral("Office"));
    ProfileStore stored = storedProfiles();
    EXPECT_EQ(storedNames(stored), (QStringList{QStringLiteral("Home"), QStringLiteral("Office")}));
    EXPECT_EQ(stored[1].HostName, QStringLiteral("work.example"));

    // Its own name again, or in other letters: accepted without a word.
    rename(QStringLiteral("Office"));
    // A name that differs from its own only in letter case is no clash, and the stored key follows
    // the new spelling.
    rename(QStringLiteral("OFFICE"));
    EXPECT_EQ(storedNames(storedProfiles()), (QStringList{QStringLiteral("Home"), QStringLiteral("OFFICE")}));

    // No name: kept under an "Untitled" key, and deleting it removes just that key.
    rename(QString());
    EXPECT_EQ(sites->profiles[1].ItemName, QString());
    // The empty name is stored under "Untitled 1", while the record itself keeps an empty
    // ItemName.
    EXPECT_TRUE(SettingsStore(ProfileStore::profilesKeyPath()).subkeys().contains(QStringLiteral("Untitled 1")));
    dialogs.answerQuestion(UserDialogs::Answer::Yes, UserDialogs::Buttons::YesNo);
    sites->btnDelete->click();
    // Only Home remains, so the delete removed the "Untitled 1" key and nothing else.
    EXPECT_EQ(SettingsStore(ProfileStore::profilesKeyPath()).subkeys(), QStringList{QStringLiteral("Home")});
}

TEST_F(SitesWindowTest, ConnectHandsOverTheProfileAndOnlyTheButtonsSave)
{
    storeProfiles({site(QStringLiteral("Home")), site(QStringLiteral("Work"))});
    enum class Way { ConnectButton, EnterInAField, DoubleClick };
    for (Way way : {Way::ConnectButton, Way::EnterInAField, Way::DoubleClick}) {
        SCOPED_TRACE(int(way));
        open();
        select(1);
        // The comment differs per round, "edited 0", "edited 1" and "edited 2", so the stored
        // value tells which round saved it.
        sites->txtComment->setText(QStringLiteral("edited %1").arg(int(way)));
        QSignalSpy handed(sites.get(), &TserversWindow::connectRequested);
        switch (way) {
        case Way::ConnectButton:
            sites->btnOk->click();
            break;
        case Way::EnterInAField:
            sites->txtUsername->setFocus();
            QTest::keyClick(sites->txtUsername, Qt::Key_Return);
            break;
        case Way::DoubleClick:
            emit sites->tvServers->itemDoubleClicked(sites->tvServers->topLevelItem(1), 0);
            break;
        }
        ASSERT_EQ(handed.size(), 1);
        // The signal's first argument is the record, carrying the comment even where it was not
        // saved.
        const auto profile = handed.at(0).at(0).value<ServerData>();
        EXPECT_EQ(profile.ItemName, QStringLiteral("Work"));
        EXPECT_EQ(profile.Comment, QStringLiteral("edited %1").arg(int(way)));
        EXPECT_FALSE(sites->isVisible());
        const QString stored = storedProfiles()[1].Comment;
        // The double-click hands over "edited 2" but saves nothing, so the store still holds
        // "edited 1" from the Enter round; the button and Enter each save their own comment.
        if (way == Way::DoubleClick)
            EXPECT_EQ(stored, QStringLiteral("edited 1"));
        else
            EXPECT_EQ(stored, QStringLiteral("edited %1").arg(int(way)));
        // Each round opens a new window that loads the profiles from the store again.
        sites.reset();
    }
}

// A stored login with a line break would send the rest as an FTP command:
// the window refuses to connect with it and stays open to mend it.
TEST_F(SitesWindowTest, LoginWithControlCharactersIsNotHandedOver)
{
    ServerData injected = site(QStringLiteral("Work"));
    injected.Username = QStringLiteral("user\r\nDELE /index.html");
    storeProfiles({site(QStringLiteral("Home")), injected});
    open();
    select(1);
    QSignalSpy handed(sites.get(), &TserversWindow::connectRequested);
    dialogs.expectInformation();
    // Both the button and the double-click refuse with the bad-credentials text, and each needs
    // its own announced information box.
    sites->btnOk->click();
    dialogs.verifyDone();
    EXPECT_EQ(dialogs.last().text, FtpSession::errorText(FtpSession::BadCredentials));
    dialogs.expectInformation();
    emit sites->tvServers->itemDoubleClicked(sites->tvServers->topLevelItem(1), 0);
    dialogs.verifyDone();
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_TRUE(sites->isVisible());

    // Mended in the window, it goes.
    sites->txtUsername->setText(QStringLiteral("user"));
    sites->btnOk->click();
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.at(0).at(0).value<ServerData>().Username, QStringLiteral("user"));
}

TEST_F(SitesWindowTest, RightClickSelectsAndThePositionIsKept)
{
    storeProfiles({site(QStringLiteral("Home")), site(QStringLiteral("Work"))});
    open();
    const QRect row = sites->tvServers->visualItemRect(sites->tvServers->topLevelItem(1));
    // A right click on the second row selects it just as a left click would.
    QTest::mouseClick(sites->tvServers->viewport(), Qt::RightButton, {}, row.center());
    EXPECT_EQ(sites->selectedIndex, 1);

    sites->move(37, 41);
    const QPoint where = sites->pos();
    sites->close();
    sites.reset();
    open();
    // The new window opens at the place where the previous one was closed.
    EXPECT_EQ(sites->pos(), where);
}
