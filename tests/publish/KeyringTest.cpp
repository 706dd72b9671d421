#include "SettingsSandbox.h"
#include "publish/CryptoFix.h"
#include "publish/Keyring.h"
#include "publish/ProfileStore.h"
#include "publish/ProxySettings.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

namespace {

// Runs inside the private keyring session of keyring-session.sh.
class KeyringTest : public SettingsSandbox
{
protected:
    void SetUp() override
    {
        SettingsSandbox::SetUp();
        ASSERT_TRUE(Keyring::available()) << "no Secret Service on the session bus";
    }

    // What the keyring holds under key, asked with the desktop's own tool
    // rather than through the code under test; nothing when absent.
    static std::optional<QString> keyringEntry(const QString &key)
    {
        QProcess lookup;
        lookup.start(QStringLiteral("secret-tool"),
                     {QStringLiteral("lookup"), QStringLiteral("server"), QStringLiteral("Vellumark Flash Gatewright"),
                      QStringLiteral("user"), key});
        EXPECT_TRUE(lookup.waitForFinished(10000));
        if (lookup.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(lookup.readAllStandardOutput());
    }

    static SettingsStore profileKey(const QString &name)
    {
        return SettingsStore(ProfileStore::profilesKeyPath()).subkey(name);
    }

    ProfileStore load()
    {
        ProfileStore store;
        EXPECT_TRUE(store.LoadProfiles(dialogs));
        return store;
    }

    ScriptedDialogs dialogs;
};

ServerData site(const QString &name, const QString &password)
{
    ServerData record;
    record.ItemName = name;
    record.HostName = QStringLiteral("ftp.example");
    record.Password = password;
    record.SavePassword = true;
    return record;
}

} // namespace

TEST_F(KeyringTest, KeptPasswordLivesInTheKeyringOnly)
{
    ProfileStore store;
    store.append(site(QStringLiteral("Home"), QStringLiteral("k3yring-pass")));
    ASSERT_TRUE(store.SaveProfiles(dialogs));

    EXPECT_EQ(keyringEntry(QStringLiteral("Profiles\\home")), QStringLiteral("k3yring-pass"));
    EXPECT_TRUE(profileKey("Home").hasValue("Password"));
    EXPECT_EQ(profileKey("Home").value("Password"), ScramblePassword(QString()));
    EXPECT_FALSE(storeText().contains("k3yring-pass"));
    EXPECT_FALSE(storeText().contains(ScramblePassword(QStringLiteral("k3yring-pass")).toLatin1()));

    ProfileStore loaded = load();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].Password, QStringLiteral("k3yring-pass"));

    // Not kept any more: gone from the keyring too, and from the next load.
    loaded[0].SavePassword = false;
    ASSERT_TRUE(loaded.SaveProfiles(dialogs));
    EXPECT_EQ(keyringEntry(QStringLiteral("Profiles\\home")), std::nullopt);
    EXPECT_EQ(load()[0].Password, QString());
}

TEST_F(KeyringTest, RenameMovesTheEntryAndEraseRemovesIt)
{
    ProfileStore store;
    store.append(site(QStringLiteral("Old"), QStringLiteral("moving")));
    ASSERT_TRUE(store.SaveProfiles(dialogs));
    ASSERT_EQ(keyringEntry(QStringLiteral("Profiles\\old")), QStringLiteral("moving"));

    store.EraseProfileKey(QStringLiteral("Old"));
    store[0].ItemName = QStringLiteral("New");
    ASSERT_TRUE(store.SaveProfiles(dialogs));
    EXPECT_EQ(keyringEntry(QStringLiteral("Profiles\\old")), std::nullopt);
    EXPECT_EQ(keyringEntry(QStringLiteral("Profiles\\new")), QStringLiteral("moving"));
    EXPECT_EQ(load()[0].Password, QStringLiteral("moving"));

    store.EraseProfileKeyAt(0);
    EXPECT_EQ(keyringEntry(QStringLiteral("Profiles\\new")), std::nullopt);
    EXPECT_FALSE(profileKey("New").exists());
}

TEST_F(KeyringTest, PasswordScrambledWithoutAKeyringStillLoads)
{
    // As a run without a keyring leaves it.
    SettingsStore key = profileKey(QStringLiteral("Elsewhere"));
    ASSERT_TRUE(key.setValue("ItemName", "Elsewhere"));
    ASSERT_TRUE(key.setValue("SavePassword", "1"));
    ASSERT_TRUE(key.setValue("Password", ScramblePassword(QStringLiteral("scrambled-pass"))));
    ProfileStore store = load();
    ASSERT_EQ(store.size(), 1);
    EXPECT_EQ(store[0].Password, QStringLiteral("scrambled-pass"));

    // The next save moves it into the keyring.
    ASSERT_TRUE(store.SaveProfiles(dialogs));
    EXPECT_EQ(keyringEntry(QStringLiteral("Profiles\\elsewhere")), QStringLiteral("scrambled-pass"));
    EXPECT_EQ(key.value("Password"), QString());
}

TEST_F(KeyringTest, ProxyPasswordLivesInTheKeyring)
{
    ProxySettings proxy;
    proxy.proxyhostname = QStringLiteral("proxy.example");
    proxy.proxypassword = QStringLiteral("pr0xy-pass");
    ASSERT_TRUE(proxy.SaveProxySettings(dialogs));
    EXPECT_EQ(keyringEntry(QStringLiteral("Proxy")), QStringLiteral("pr0xy-pass"));
    EXPECT_FALSE(storeText().contains("pr0xy-pass"));
    EXPECT_EQ(SettingsStore(ProxySettings::proxyKeyPath()).value("proxypassword"), QString());

    ProxySettings back;
    ASSERT_TRUE(back.LoadProxySettings(dialogs));
    EXPECT_EQ(back.proxypassword, QStringLiteral("pr0xy-pass"));
}

namespace {

class KeyringFallbackTest : public SettingsSandbox
{
protected:
    ScriptedDialogs dialogs;
};

class NoKeyringDaemon : public KeyringFallbackTest
{
};

class StuckKeyring : public KeyringFallbackTest
{
};

} // namespace

// A session bus without a Secret Service: nothing is started on demand and
// the password stays scrambled in the settings.
TEST_F(NoKeyringDaemon, PasswordStaysInTheSettings)
{
    EXPECT_FALSE(Keyring::available());
    ProfileStore store;
    store.append(site(QStringLiteral("Home"), QStringLiteral("no-daemon-pass")));
    ASSERT_TRUE(store.SaveProfiles(dialogs));
    EXPECT_EQ(SettingsStore(ProfileStore::profilesKeyPath()).subkey("Home").value("Password"),
              ScramblePassword(QStringLiteral("no-daemon-pass")));
    EXPECT_FALSE(Keyring::available()) << "a keyring daemon was started";

    ProfileStore loaded;
    ASSERT_TRUE(loaded.LoadProfiles(dialogs));
    EXPECT_EQ(loaded[0].Password, QStringLiteral("no-daemon-pass"));
}

// The daemon holds the name but never answers: loading and saving go on
// after the bounded wait, and no password is lost.
TEST_F(StuckKeyring, LoadAndSaveDoNotHang)
{
    Keyring::setTimeout(300);
    ASSERT_TRUE(Keyring::available());
    QElapsedTimer clock;
    clock.start();

    // As left by a run that kept the password in the keyring.
    SettingsStore stored = SettingsStore(ProfileStore::profilesKeyPath()).subkey("Home");
    ASSERT_TRUE(stored.setValue("ItemName", "Home"));
    ASSERT_TRUE(stored.setValue("SavePassword", "1"));
    ASSERT_TRUE(stored.setValue("Password", ""));
    ProfileStore store;
    ASSERT_TRUE(store.LoadProfiles(dialogs));
    ASSERT_EQ(store.size(), 1);
    EXPECT_EQ(store[0].Password, QString());
    EXPECT_FALSE(Keyring::available()); // left alone for the rest of the run

    store[0].Password = QStringLiteral("typed-again");
    ASSERT_TRUE(store.SaveProfiles(dialogs));
    EXPECT_EQ(stored.value("Password"), ScramblePassword(QStringLiteral("typed-again")));

    ProxySettings proxy;
    proxy.proxypassword = QStringLiteral("proxy-pass");
    ASSERT_TRUE(proxy.SaveProxySettings(dialogs));
    ASSERT_TRUE(proxy.LoadProxySettings(dialogs));
    EXPECT_EQ(proxy.proxypassword, QStringLiteral("proxy-pass"));

    // Far below the bus's own 25-second call timeout.
    EXPECT_LT(clock.elapsed(), 10000);
}
