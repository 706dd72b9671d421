#include "CryptoFix.h"
#include "Keyring.h"
#include "ProfileStore.h"
#include "ProxySettings.h"
#include "ScriptedDialogs.h"
#include "SettingsSandbox.h"

#include <gtest/gtest.h>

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
