/*
 * Checks that ProxySettings writes its five fields to the settings store with the password
 * scrambled and reads them back unchanged. It also checks that loading from a missing key clears
 * the fields, and that a store which cannot be written makes both save and load fail with a
 * reported error. Each test starts from an empty store in its own temporary folder, and
 * ScriptedDialogs collects the messages the calls report so the test can read them through last().
 */
#include "SettingsSandbox.h"
#include "publish/CryptoFix.h"
#include "publish/ProxySettings.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

class ProxySettingsTest : public SettingsSandbox
{
protected:
    // Passed to every Save and Load call; the second test tells it in advance which error messages
    // to expect.
    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(ProxySettingsTest, SavedSettingsLoadBackWithThePasswordScrambled)
{
    ProxySettings proxy;
    proxy.proxyhostname = QStringLiteral("proxy.example");
    proxy.proxylogin = QStringLiteral("me");
    proxy.proxypassword = QStringLiteral("pr0xy-pass");
    // The port is kept as text, and the test expects even a negative value to be stored and read
    // back unchanged.
    proxy.proxyport = QStringLiteral("-8080");
    proxy.proxytype = QStringLiteral("Web Standard");
    ASSERT_TRUE(proxy.SaveProxySettings(dialogs));

    // Reads the raw key, so the checks below see what was stored rather than what
    // LoadProxySettings makes of it.
    const SettingsStore key(ProxySettings::proxyKeyPath());
    EXPECT_EQ(key.value("proxytype"), "Web Standard");
    EXPECT_EQ(key.value("proxyport"), "-8080");
    EXPECT_EQ(key.value("proxypassword"), ScramblePassword(proxy.proxypassword));
    // storeText is the settings file as written to disk, so this confirms the plain password
    // appears nowhere in it.
    EXPECT_FALSE(storeText().contains("pr0xy-pass"));

    ProxySettings back;
    // Pre-filled so that the load has a value to overwrite; the check on proxytype below shows it
    // was replaced.
    back.proxytype = QStringLiteral("left over");
    ASSERT_TRUE(back.LoadProxySettings(dialogs));
    EXPECT_EQ(back.proxyhostname, proxy.proxyhostname);
    EXPECT_EQ(back.proxylogin, proxy.proxylogin);
    EXPECT_EQ(back.proxypassword, proxy.proxypassword);
    EXPECT_EQ(back.proxyport, proxy.proxyport);
    EXPECT_EQ(back.proxytype, proxy.proxytype);

    // Loading from an absent key empties what was there.
    SettingsStore(QStringLiteral("Software\\Vellumark Software\\Internet")).eraseSubkey(QStringLiteral("Proxy"));
    // Loading still reports success when the key is gone, and it empties the fields instead of
    // keeping old values.
    ASSERT_TRUE(back.LoadProxySettings(dialogs));
    EXPECT_TRUE(back.proxyhostname.isEmpty() && back.proxypassword.isEmpty() && back.proxytype.isEmpty());
}

TEST_F(ProxySettingsTest, UnwritableStoreIsReported)
{
    makeStoreUnwritable();
    ProxySettings proxy;
    proxy.proxyhostname = QStringLiteral("kept in memory");
    // One error is expected for the failed save and one for the failed load, in that order.
    dialogs.expectError().expectError();
    EXPECT_FALSE(proxy.SaveProxySettings(dialogs));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Error 2: Could not save the proxy data."));
    EXPECT_FALSE(proxy.LoadProxySettings(dialogs));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Error 4: Could not open the proxy data."));
    // The failed load still empties the fields, so the host set before saving is lost.
    EXPECT_TRUE(proxy.proxyhostname.isEmpty());
}
