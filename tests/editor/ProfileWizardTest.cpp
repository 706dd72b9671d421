/*
 * Drives the profile wizard TForm4 page by page against a store that already holds one profile
 * named "Home", checking which inputs let it move on: a name free of clashes on page 1, logins
 * without control characters on page 2, a host on page 3, then the proxy choice on page 4 and
 * Finish on page 5. Input goes in through simulated keys or direct setText, and each refusal
 * arrives as an information box through the fixture's scripted dialogs, which a test announces
 * before the step that shows it.
 */
#include "SitesFixture.h"
#include "editor/TForm4.h"
#include "publish/FtpSession.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>
#include <utility>

namespace {

class ProfileWizardTest : public SitesFixture
{
protected:
    void SetUp() override
    {
        SitesFixture::SetUp();
        // The one stored profile is what every name-clash check on page 1 runs against.
        profiles.append(site(QStringLiteral("Home")));
        wizard = std::make_unique<TForm4>(profiles, dialogs, &proxyWindow);
        wizard->show();
    }

    void TearDown() override
    {
        // Destroys the wizard before the fixture checks the scripted dialogs and restores the
        // settings folder variable.
        wizard.reset();
        SitesFixture::TearDown();
    }

    // Pages count from 1 while the button list counts from 0, so on page 3 this returns
    // nextButtons[2].
    QPushButton *next() const { return wizard->nextButtons[wizard->currentPage() - 1]; }

    // Clears first so the keys replace the old text rather than add to it; with an empty text only
    // the clearing remains, which is how the host box is emptied below.
    static void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
    }

    ProfileStore profiles;
    QDialog proxyWindow;
    std::unique_ptr<TForm4> wizard;
};

} // namespace

TEST_F(ProfileWizardTest, PagesHoldBackOnlyForTheNameAndTheHost)
{
    EXPECT_EQ(wizard->currentPage(), 1);
    EXPECT_FALSE(next()->isEnabled());
    // Calling goNext directly shows the page rule holds even when the disabled button is bypassed.
    wizard->goNext();
    EXPECT_EQ(wizard->currentPage(), 1) << "an empty name goes nowhere";

    type(wizard->eNickname, QStringLiteral("Work"));
    EXPECT_TRUE(next()->isEnabled());
    QTest::keyClick(wizard->eNickname, Qt::Key_Return);
    ASSERT_EQ(wizard->currentPage(), 2) << "Enter in the name box acts as Next";

    // Empty login boxes are accepted.
    next()->click();
    ASSERT_EQ(wizard->currentPage(), 3);
    EXPECT_FALSE(next()->isEnabled());
    // Enter is tried in the remote path box while the host is still empty, so the refusal comes
    // from the host rule alone.
    QTest::keyClick(wizard->eRemotePath, Qt::Key_Return);
    EXPECT_EQ(wizard->currentPage(), 3) << "no host, no way on";
    type(wizard->eHost, QStringLiteral("ftp.work.example"));
    EXPECT_TRUE(next()->isEnabled());
    // Emptying the host again switches Next off, so the button follows every edit, not just the
    // first.
    type(wizard->eHost, QString());
    EXPECT_FALSE(next()->isEnabled());
    type(wizard->eHost, QStringLiteral("ftp.work.example"));
    QTest::keyClick(wizard->eHost, Qt::Key_Return);
    ASSERT_EQ(wizard->currentPage(), 4);

    wizard->noProxyButton->click();
    ASSERT_EQ(wizard->currentPage(), 5);

    // All the way back; a name taken meanwhile is caught again on page 1.
    for (int page = 5; page > 1; --page)
        wizard->backButtons[page - 1]->click();
    ASSERT_EQ(wizard->currentPage(), 1);
    // Going back keeps what the later pages hold.
    EXPECT_EQ(wizard->eHost->text(), QStringLiteral("ftp.work.example"));
    type(wizard->eNickname, QStringLiteral("Home"));
    // The refusal is an information box, announced to the scripted dialogs before the click that
    // shows it.
    dialogs.expectInformation();
    next()->click();
    EXPECT_EQ(dialogs.last().text, TForm4::nameTakenMessage());
    EXPECT_EQ(wizard->currentPage(), 1);
}

TEST_F(ProfileWizardTest, NamesClashingWithAStoredOneStayOnPageOne)
{
    struct Case
    {
        const char *name;
        QString refusal; // empty: the name is taken
    };
    // The store's keys ignore letter case: "home" would overwrite "Home"; a
    // backslash would nest the profile's key, a slash stays in the name.
    const Case cases[] = {{"Home", TForm4::nameTakenMessage()},
                          {"home", TForm4::nameTakenMessage()},
                          {"HOME", TForm4::nameTakenMessage()},
                          {"Home\\Away", TForm4::nameBackslashMessage()},
                          {"Home ", QString()},
                          {"Home2", QString()},
                          {"Home/Away", QString()}};
    for (const Case &c : cases) {
        // After an accepted name the wizard sits on page 2, so each round steps back first; on
        // page 1 the step leaves it where it is.
        wizard->goBack();
        ASSERT_EQ(wizard->currentPage(), 1);
        type(wizard->eNickname, QString::fromLatin1(c.name));
        // An empty refusal means the name is accepted: "Home " with its trailing blank, "Home2"
        // and "Home/Away" reach page 2, while the three spellings of "Home" and the backslash name
        // stay on page 1.
        if (!c.refusal.isEmpty())
            dialogs.expectInformation();
        wizard->goNext();
        dialogs.verifyDone();
        EXPECT_EQ(wizard->currentPage(), c.refusal.isEmpty() ? 2 : 1) << c.name;
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(dialogs.last().text, c.refusal) << c.name;
        }
    }
}

// A line break in a login would reach the server as a command of its own.
TEST_F(ProfileWizardTest, LoginsWithControlCharactersStayOnPageTwo)
{
    type(wizard->eNickname, QStringLiteral("Work"));
    wizard->goNext();
    ASSERT_EQ(wizard->currentPage(), 2);
    // One pair hides a CR LF in the password, the other a bare LF in the user name; both must be
    // refused with the bad-credentials text.
    const std::pair<QString, QString> refused[] = {{QStringLiteral("me"), QStringLiteral("pw\r\nDELE /index.html")},
                                                   {QStringLiteral("me\nDELE /index.html"), QStringLiteral("pw")}};
    for (const auto &[user, password] : refused) {
        wizard->eUser->setText(user);
        wizard->ePass->setText(password);
        dialogs.expectInformation();
        wizard->goNext();
        dialogs.verifyDone();
        EXPECT_EQ(dialogs.last().text, FtpSession::errorText(FtpSession::BadCredentials));
        EXPECT_EQ(wizard->currentPage(), 2);
    }
    // Blanks are not control characters, so a password with spaces passes.
    wizard->ePass->setText(QStringLiteral("pw with blanks"));
    wizard->eUser->setText(QStringLiteral("me"));
    wizard->goNext();
    EXPECT_EQ(wizard->currentPage(), 3);
}

TEST_F(ProfileWizardTest, AnonymousTickFillsTheLoginAndUntickEmptiesIt)
{
    type(wizard->eNickname, QStringLiteral("Public"));
    wizard->goNext();
    type(wizard->eUser, QStringLiteral("typed"));
    type(wizard->ePass, QStringLiteral("secret"));

    // The tick overwrites what was typed: the user becomes "anonymous" and the password a
    // 13-character text ending in '@'.
    wizard->cAnon->click();
    EXPECT_EQ(wizard->eUser->text(), QStringLiteral("anonymous"));
    const QString password = wizard->ePass->text();
    EXPECT_EQ(password.size(), 13);
    EXPECT_TRUE(password.endsWith(QLatin1Char('@')));

    // Unticking empties both boxes rather than restoring the typed login.
    wizard->cAnon->click();
    EXPECT_TRUE(wizard->eUser->text().isEmpty());
    EXPECT_TRUE(wizard->ePass->text().isEmpty());

    // Ticked again and finished: the answers carry the anonymous login.
    wizard->cAnon->click();
    wizard->cSavePass->setFocus();
    QTest::keyClick(wizard->cSavePass, Qt::Key_Return);
    ASSERT_EQ(wizard->currentPage(), 3) << "Enter on a tick box acts as Next";
    type(wizard->eHost, QStringLiteral("ftp.public.example"));
    wizard->goNext();
    // Page 4 is passed with goNext, without either proxy button, to reach page 5.
    wizard->goNext();
    wizard->finishButton->click();
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    const PendingProfile answers = wizard->answers();
    EXPECT_TRUE(answers.anonymous);
    // savePassword comes out true though that box is never clicked here.
    EXPECT_TRUE(answers.savePassword);
    EXPECT_EQ(answers.userName, QStringLiteral("anonymous"));
    EXPECT_EQ(answers.password, password);
    EXPECT_EQ(answers.name, QStringLiteral("Public"));
    EXPECT_EQ(answers.hostName, QStringLiteral("ftp.public.example"));
}

TEST_F(ProfileWizardTest, ProxyButtonShowsTheProxyWindowAndStays)
{
    type(wizard->eNickname, QStringLiteral("Office"));
    wizard->goNext();
    wizard->goNext();
    type(wizard->eHost, QStringLiteral("ftp.office.example"));
    wizard->goNext();
    ASSERT_EQ(wizard->currentPage(), 4);

    bool shown = false;
    // Registered before the click, since the proxy window runs its own modal loop and the click
    // only returns once the polling callback has rejected it.
    whenModal<QDialog>([&](QDialog *window) {
        shown = window == &proxyWindow;
        window->reject();
    });
    wizard->useProxyButton->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(wizard->currentPage(), 4);
    EXPECT_TRUE(wizard->isVisible());
}
