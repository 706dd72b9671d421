/*
 * Tests for the proxy settings window, TwProxy. Each test starts with the Proxy subkey erased and
 * opens a shown window wired to scripted dialogs. It then drives the window's boxes and checks two
 * things: what ok() or Cancel leaves in the settings store under the proxy key, and what a later
 * showing reads back. TearDown checks that every scripted dialog answer or expected message was
 * used.
 */
#include "editor/TwProxy.h"
#include "platform/SettingsStore.h"
#include "publish/CryptoFix.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

namespace {

class TwProxyTest : public ::testing::Test
{
protected:
    // Erasing the subkey gives every test an empty start; tests that need stored values write them
    // through proxyKey() before opening a window.
    void SetUp() override { internet().eraseSubkey(QStringLiteral("Proxy")); }
    void TearDown() override { dialogs.verifyDone(); }

    // A new store object on each call, so reads made after ok() see what the window wrote.
    static SettingsStore internet() { return SettingsStore(QStringLiteral("Software\\Vellumark Software\\Internet")); }
    static SettingsStore proxyKey() { return SettingsStore(ProxySettings::proxyKeyPath()); }

    // A window as the Upload command makes one, shown.
    std::unique_ptr<TwProxy> open()
    {
        // With no parent, the window is owned only by the returned pointer; messages it raises go
        // to the scripted dialogs.
        auto window = std::make_unique<TwProxy>(nullptr, dialogs);
        window->show();
        return window;
    }

    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(TwProxyTest, NothingStoredShowsEmptyBoxes)
{
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Proxy Server"));
    EXPECT_TRUE(window->hostNameEdit->text().isEmpty());
    EXPECT_TRUE(window->passwordEdit->text().isEmpty());
    // The password box masks its text even when empty.
    EXPECT_EQ(window->passwordEdit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(window->portBox->value(), 0);
    EXPECT_EQ(window->typeList->currentIndex(), -1);
    EXPECT_FALSE(window->typeList->isEditable());
    // The five types, then the empty entry that turns the proxy off.
    EXPECT_EQ(window->typeList->count(), 6);
    // Index 5 is the empty entry that follows the five types.
    EXPECT_EQ(window->typeList->itemText(5), QString());
    EXPECT_TRUE(window->okButton->isDefault());
}

TEST_F(TwProxyTest, OkSavesWhatTheBoxesShowAndTheNextWindowShowsIt)
{
    auto window = open();
    window->hostNameEdit->setText(QStringLiteral("proxy.example"));
    window->loginEdit->setText(QStringLiteral("me"));
    window->passwordEdit->setText(QStringLiteral("pr0xy-pass"));
    // 100000 is above the usual port range, yet it is kept and stored as the text "100000", as the
    // checks below show.
    window->portBox->setValue(100000); // the box has no limits
    // Index 3 is the type captioned "Relay", as the stored "proxytype" shows.
    window->typeList->setCurrentIndex(3);
    window->ok();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);

    EXPECT_EQ(proxyKey().value("proxyport"), "100000");
    EXPECT_EQ(proxyKey().value("proxytype"), "Relay");
    // The store holds ScramblePassword of the typed text, while the next window shows the plain
    // text again, so loading reverses what saving wrote.
    EXPECT_EQ(proxyKey().value("proxypassword"), ScramblePassword(QStringLiteral("pr0xy-pass")));

    // A second window reads the store anew, proving each value round-trips.
    auto again = open();
    EXPECT_EQ(again->hostNameEdit->text(), QStringLiteral("proxy.example"));
    EXPECT_EQ(again->loginEdit->text(), QStringLiteral("me"));
    EXPECT_EQ(again->passwordEdit->text(), QStringLiteral("pr0xy-pass"));
    EXPECT_EQ(again->portBox->value(), 100000);
    EXPECT_EQ(again->typeList->currentText(), QStringLiteral("Relay"));
}

TEST_F(TwProxyTest, TypeIsSelectedOnlyByItsExactCaption)
{
    // "socks5" differs from the caption "Socks5" only in case; no item matches, so nothing is
    // selected.
    ASSERT_TRUE(proxyKey().setValue("proxytype", "socks5"));
    auto window = open();
    EXPECT_EQ(window->typeList->currentIndex(), -1);
    window->ok();
    // The default "absent" is not returned, so saving with no selection writes the type as an
    // empty value rather than leaving it out.
    EXPECT_EQ(proxyKey().value("proxytype", "absent"), QString());

    // Another text on a later showing keeps the selection the list has.
    window->typeList->setCurrentIndex(1);
    // Sets the window's proxy member directly to a text that matches no caption, then shows the
    // window again.
    window->proxy.proxytype = QStringLiteral("Socks 5");
    window->show();
    // An unmatched type leaves the current index at 1 instead of clearing it.
    EXPECT_EQ(window->typeList->currentIndex(), 1);
}

// A type once chosen can be taken back: the empty entry stores no type.
TEST_F(TwProxyTest, EmptyEntryUnsetsAStoredType)
{
    ASSERT_TRUE(proxyKey().setValue("proxytype", "Socks5"));
    auto window = open();
    ASSERT_EQ(window->typeList->currentText(), QStringLiteral("Socks5"));
    // The last index is the empty entry.
    window->typeList->setCurrentIndex(window->typeList->count() - 1);
    window->ok();
    EXPECT_EQ(proxyKey().value("proxytype", "absent"), QString());
}

TEST_F(TwProxyTest, CancelKeepsTheSettingsAndTheNextShowingRefills)
{
    ASSERT_TRUE(proxyKey().setValue("proxyhostname", "kept.example"));
    auto window = open();
    window->hostNameEdit->setText(QStringLiteral("typed.example"));
    // Cancel drops the typed host: both the proxy member and the store keep the loaded one.
    window->cancelButton->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->proxy.proxyhostname, QStringLiteral("kept.example"));
    EXPECT_EQ(proxyKey().value("proxyhostname"), "kept.example");

    // Showing again refills the edit boxes from the proxy member, so "typed.example" is gone.
    window->show();
    EXPECT_EQ(window->hostNameEdit->text(), QStringLiteral("kept.example"));
}

TEST_F(TwProxyTest, FailedSaveIsReportedAndTheWindowStillCloses)
{
    auto window = open();
    // The old value is kept for restoring. Pointing XDG_CONFIG_HOME into /proc, where no folder
    // can be made, makes the settings write fail; this relies on the store writing under that
    // variable.
    const QByteArray home = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/proc/gatewright-no-such-folder");
    // Tells the scripted dialogs that one error message is due; TearDown checks that it came.
    dialogs.expectError();
    window->ok();
    qputenv("XDG_CONFIG_HOME", home);
    // The exact text of the error message.
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Error 2: Could not save the proxy data."));
    // The window closes even though saving failed.
    EXPECT_FALSE(window->isVisible());
}
