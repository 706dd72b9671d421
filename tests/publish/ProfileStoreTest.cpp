/*
 * Tests ProfileStore's round trip through the settings store. Each test starts from a
 * SettingsSandbox and either writes raw values under the profiles key or saves records, then loads
 * them back and checks the values, the subkey names and any error shown. The fixture's helpers
 * open a profile's subkey directly, so checks see the stored text rather than what ProfileStore
 * reports. ScriptedDialogs takes the messages; tests that expect a failure call expectError before
 * the failing call and read last() afterwards.
 */
#include "SettingsSandbox.h"
#include "publish/CryptoFix.h"
#include "publish/Keyring.h"
#include "publish/ProfileStore.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

class ProfileStoreTest : public SettingsSandbox
{
protected:
    // Opens the named profile's subkey under the profiles key path without going through
    // ProfileStore.
    static SettingsStore profileKey(const QString &name)
    {
        return SettingsStore(ProfileStore::profilesKeyPath()).subkey(name);
    }

    // ASSERT_TRUE inside a void helper returns only from the helper, so a failed write skips the
    // remaining pairs but does not stop the calling test.
    static void writeValues(const QString &subkey, const QList<std::pair<QString, QString>> &values)
    {
        SettingsStore key = profileKey(subkey);
        for (const auto &[name, value] : values)
            ASSERT_TRUE(key.setValue(name, value));
    }

    // A fresh store on each call, so the result reflects only what is stored. EXPECT rather than
    // ASSERT lets a failed load still return whatever records it read.
    ProfileStore load()
    {
        ProfileStore store;
        EXPECT_TRUE(store.LoadProfiles(dialogs));
        return store;
    }

    // HostName is derived from the name, e.g. "Home" gives "Home.example". An empty name leaves
    // ItemName empty, which the untitled-key test relies on.
    static ServerData named(const QString &name)
    {
        ServerData record;
        record.ItemName = name;
        record.HostName = name + QStringLiteral(".example");
        return record;
    }

    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(ProfileStoreTest, NoProfilesKeyLoadsNothing)
{
    ProfileStore store = load();
    EXPECT_TRUE(store.isEmpty());
}

TEST_F(ProfileStoreTest, AbsentValuesLoadTheirDefaults)
{
    // "bare" has no ItemName, so the loaded name falls back to its HostName. In "empty name",
    // ANONYMOUS is "yes", which is not "1", so Anonymous stays false.
    writeValues(QStringLiteral("bare"), {{"HostName", "ftp.bare.example"}});
    writeValues(QStringLiteral("empty name"), {{"ItemName", ""}, {"HostName", "ftp.empty.example"},
                                               {"passivemode", "1"}, {"ANONYMOUS", "yes"}, {"Secure", "1"}});
    ProfileStore store = load();
    ASSERT_EQ(store.size(), 2);

    // Indexes follow the order the store lists its subkeys, not the order they were written.
    const ServerData &bare = store[0];
    EXPECT_EQ(bare.ItemName, QStringLiteral("ftp.bare.example"));
    EXPECT_EQ(bare.Port, 21);
    EXPECT_EQ(bare.Timeout, 60);
    EXPECT_EQ(bare.Protocol, 0);
    EXPECT_FALSE(bare.PassiveMode);
    EXPECT_FALSE(bare.Anonymous || bare.SavePassword || bare.Secure || bare.UseNoop);
    EXPECT_TRUE(bare.Password.isEmpty() && bare.Username.isEmpty() && bare.Bookmarks.isEmpty());

    // Present but empty is not absent; value names match in any case; only "1" sets a flag.
    const ServerData &empty = store[1];
    EXPECT_EQ(empty.ItemName, QString());
    EXPECT_TRUE(empty.PassiveMode);
    EXPECT_FALSE(empty.Anonymous);
    EXPECT_TRUE(empty.Secure);
}

TEST_F(ProfileStoreTest, SavedProfileLoadsBackWithItsValuesAsText)
{
    ServerData site = named(QStringLiteral("Home"));
    site.Username = QStringLiteral("me");
    site.Password = QStringLiteral("s3cret \u00e9");
    site.HostDirName = QStringLiteral("/www");
    site.LocalDirName = QStringLiteral("/tmp/site");
    site.Comment = QStringLiteral("line one");
    site.Port = 2121;
    site.Timeout = 120;
    site.Protocol = ServerData::FtpSslImplicit;
    site.Anonymous = true;
    site.PassiveMode = false;
    site.SavePassword = true;
    site.UseNoop = true;
    site.Bookmarks = {QStringLiteral("/a"), QStringLiteral("/b")};

    // The session bus address leads nowhere: no keyring, found out at once.
    ASSERT_FALSE(Keyring::available());
    ProfileStore store;
    store.append(site);
    ASSERT_TRUE(store.SaveProfiles(dialogs));

    const SettingsStore key = profileKey(QStringLiteral("Home"));
    // Numbers are stored as decimal text and flags as "1" or "0". Protocol is stored as its enum
    // number. Bookmarks are numbered from 0, so "Bookmark 1" holds the second one, "/b".
    EXPECT_EQ(key.value("Port"), "2121");
    EXPECT_EQ(key.value("Protocol"), "4");
    EXPECT_EQ(key.value("Anonymous"), "1");
    EXPECT_EQ(key.value("PassiveMode"), "0");
    EXPECT_EQ(key.value("Bookmark 1"), "/b");
    // Without a keyring the password is scrambled in the value.
    EXPECT_EQ(key.value("Password"), ScramblePassword(site.Password));
    // Searches the whole store text, so the plain password must not appear under any value name.
    EXPECT_FALSE(storeText().contains("s3cret"));

    ProfileStore loaded = load();
    ASSERT_EQ(loaded.size(), 1);
    const ServerData &back = loaded[0];
    EXPECT_EQ(back.ItemName, site.ItemName);
    EXPECT_EQ(back.HostName, site.HostName);
    EXPECT_EQ(back.Username, site.Username);
    EXPECT_EQ(back.Password, site.Password);
    EXPECT_EQ(back.HostDirName, site.HostDirName);
    EXPECT_EQ(back.LocalDirName, site.LocalDirName);
    EXPECT_EQ(back.Comment, site.Comment);
    EXPECT_EQ(back.Port, site.Port);
    EXPECT_EQ(back.Timeout, site.Timeout);
    EXPECT_EQ(back.Protocol, site.Protocol);
    EXPECT_EQ(back.Anonymous, site.Anonymous);
    EXPECT_EQ(back.PassiveMode, site.PassiveMode);
    EXPECT_EQ(back.SavePassword, site.SavePassword);
    EXPECT_EQ(back.Secure, site.Secure);
    EXPECT_EQ(back.UseNoop, site.UseNoop);
    EXPECT_EQ(back.Bookmarks, site.Bookmarks);
}

TEST_F(ProfileStoreTest, PasswordNotKeptIsWrittenEmpty)
{
    ServerData site = named(QStringLiteral("Home"));
    site.Password = QStringLiteral("s3cret");
    site.SavePassword = true;
    ProfileStore store;
    store.append(site);
    ASSERT_TRUE(store.SaveProfiles(dialogs));
    // With SavePassword set and no keyring, the value holds scrambled text, so it is not empty.
    ASSERT_FALSE(profileKey("Home").value("Password").isEmpty());

    store[0].SavePassword = false;
    ASSERT_TRUE(store.SaveProfiles(dialogs));
    // The Password value is kept but emptied rather than removed.
    EXPECT_TRUE(profileKey("Home").hasValue("Password"));
    EXPECT_EQ(profileKey("Home").value("Password"), QString());
    EXPECT_EQ(store[0].Password, QStringLiteral("s3cret")); // still there for this run
    EXPECT_EQ(load()[0].Password, QString());
}

TEST_F(ProfileStoreTest, BookmarkRunEndsAtTheFirstGap)
{
    // Three layouts: an unbroken run, a missing index 2, and an empty value at index 2.
    writeValues(QStringLiteral("three"), {{"Bookmark 0", "/a"}, {"Bookmark 1", "/b"}, {"Bookmark 2", "/c"}});
    writeValues(QStringLiteral("gap"), {{"Bookmark 0", "/a"}, {"Bookmark 1", "/b"}, {"Bookmark 3", "/d"}});
    writeValues(QStringLiteral("shrinks"), {{"Bookmark 0", "/a"}, {"Bookmark 1", "/b"}, {"Bookmark 2", ""},
                                            {"Bookmark 3", "/d"}});
    ProfileStore store = load();
    ASSERT_EQ(store.size(), 3);
    // The gap profile's /d at index 3 is never read, because the run stops where index 2 is
    // missing.
    EXPECT_EQ(store[0].ItemName, QString()); // no ItemName, no HostName
    // storeKey keeps the subkey a record was loaded from, even when its ItemName is empty.
    EXPECT_EQ(store[0].storeKey, QStringLiteral("gap"));
    EXPECT_EQ(store[0].Bookmarks, (QStringList{"/a", "/b"}));
    EXPECT_EQ(store[2].Bookmarks, (QStringList{"/a", "/b", "/c"}));

    // Give them their names back so they save to the keys they came from.
    store[0].ItemName = QStringLiteral("gap");
    store[1].ItemName = QStringLiteral("shrinks");
    store[1].Bookmarks = {QStringLiteral("/z")};
    store[2].ItemName = QStringLiteral("three");
    ASSERT_TRUE(store.SaveProfiles(dialogs));

    // Collects each Bookmark value as "name=value" in the order valueNames returns them.
    const auto bookmarks = [](const QString &subkey) {
        QStringList names;
        for (const QString &name : profileKey(subkey).valueNames()) {
            if (name.startsWith(QStringLiteral("Bookmark")))
                names << name + QLatin1Char('=') + profileKey(subkey).value(name);
        }
        return names;
    };
    EXPECT_EQ(bookmarks("three"), (QStringList{"Bookmark 0=/a", "Bookmark 1=/b", "Bookmark 2=/c"}));
    EXPECT_EQ(bookmarks("gap"), (QStringList{"Bookmark 0=/a", "Bookmark 1=/b", "Bookmark 3=/d"}));
    // The old run ends at its empty value: index 1 goes, the empty 2 and the 3 beyond stay.
    EXPECT_EQ(bookmarks("shrinks"), (QStringList{"Bookmark 0=/z", "Bookmark 2=", "Bookmark 3=/d"}));
}

TEST_F(ProfileStoreTest, UnnamedProfilesGoToUntitledKeysByPosition)
{
    ProfileStore store;
    // Positions 0 to 3 hold a, unnamed, c, unnamed. Unnamed records are keyed "Untitled N" by
    // position, giving Untitled 1 and Untitled 3.
    for (const QString &name : {QStringLiteral("a"), QString(), QStringLiteral("c"), QString()})
        store.append(named(name));
    ASSERT_TRUE(store.SaveProfiles(dialogs));
    EXPECT_EQ(SettingsStore(ProfileStore::profilesKeyPath()).subkeys(),
              (QStringList{"a", "c", "Untitled 1", "Untitled 3"}));

    // The first unnamed one is deleted; the second moves up to position 2
    // and must not leave a copy behind under its old key.
    store.EraseProfileKeyAt(1);
    // The key is erased before removeAt. Once the record is removed, index 1 would refer to "c".
    store.removeAt(1);
    EXPECT_EQ(SettingsStore(ProfileStore::profilesKeyPath()).subkeys(), (QStringList{"a", "c", "Untitled 3"}));
    // The remaining unnamed record now sits at index 2 and is written as Untitled 2, and no
    // Untitled 3 is left behind.
    ASSERT_TRUE(store.SaveProfiles(dialogs));
    EXPECT_EQ(SettingsStore(ProfileStore::profilesKeyPath()).subkeys(), (QStringList{"a", "c", "Untitled 2"}));
    EXPECT_EQ(load().size(), 3);

    // An empty name never erases the profiles key itself.
    store.EraseProfileKey(QString());
    EXPECT_EQ(load().size(), 3);
}

TEST_F(ProfileStoreTest, RenameErasesTheOldKey)
{
    ProfileStore store;
    store.append(named(QStringLiteral("Old")));
    store.append(named(QStringLiteral("Other")));
    ASSERT_TRUE(store.SaveProfiles(dialogs));

    // The old key is erased by its name before the renamed record is saved. After the save, only
    // New and Other remain.
    store.EraseProfileKey(QStringLiteral("Old"));
    store[0].ItemName = QStringLiteral("New");
    ASSERT_TRUE(store.SaveProfiles(dialogs));
    EXPECT_EQ(SettingsStore(ProfileStore::profilesKeyPath()).subkeys(), (QStringList{"New", "Other"}));
}

TEST_F(ProfileStoreTest, BadNumberStopsTheLoadAtThatProfile)
{
    // Each value name in turn gets the non-numeric "21x" in profile b.
    for (const char *value : {"Port", "Timeout", "Protocol"}) {
        SCOPED_TRACE(value);
        // b is cleared first so that the previous round's bad value does not carry over.
        SettingsStore(ProfileStore::profilesKeyPath()).eraseSubkey(QStringLiteral("b"));
        writeValues(QStringLiteral("a"), {{"ItemName", "a"}, {"Port", "2121"}});
        writeValues(QStringLiteral("b"), {{"ItemName", "b"}, {value, "21x"}});
        writeValues(QStringLiteral("c"), {{"ItemName", "c"}});

        // A fresh dialog recorder each round, so last() is this round's error.
        ScriptedDialogs shown;
        shown.expectError();
        ProfileStore store;
        // Loading stops at b: a is kept, c after it is not read, and the load reports failure.
        EXPECT_FALSE(store.LoadProfiles(shown));
        ASSERT_EQ(store.size(), 1);
        EXPECT_EQ(store[0].ItemName, QStringLiteral("a"));
        EXPECT_TRUE(shown.last().text.contains(QStringLiteral("21x"))) << shown.last().text.toStdString();
        EXPECT_TRUE(shown.last().text.contains(QLatin1String(value)));
    }
}

TEST_F(ProfileStoreTest, UnwritableStoreSavesNothing)
{
    ProfileStore store;
    store.append(named(QStringLiteral("Home")));
    makeStoreUnwritable();
    // The error is expected before the save, and its text is checked exactly.
    dialogs.expectError();
    EXPECT_FALSE(store.SaveProfiles(dialogs));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Error 1: Could not save the server profiles."));
}

TEST_F(ProfileStoreTest, NamesAreComparedExactlyAndClashIgnoringCase)
{
    ProfileStore store;
    store.append(named(QStringLiteral("Home")));
    store.append(named(QStringLiteral("Work")));
    // renaming is the index of the record being renamed, or -1 when there is none.
    struct Case
    {
        const char *name;
        qsizetype renaming;
        bool exists;
        bool clashes;
    };
    const Case cases[] = {
        {"Home", -1, true, true},
        {"home", -1, false, true},
        {"HOME", 1, false, true},  // renaming Work to HOME would share Home's key
        {"home", 0, false, false}, // Home itself may change its letter case
        {"Home", 0, true, true},   // the record under rename counts for the exact name
        {"Home ", -1, false, false},
        {"Garden", -1, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store.ProfileNameExists(QString::fromLatin1(c.name)), c.exists);
        EXPECT_EQ(store.ProfileNameClashes(QString::fromLatin1(c.name), c.renaming), c.clashes);
    }
}

// A backslash would nest the profile's key and the profile would load back
// unnamed, so such names are refused; a slash is kept within the one key.
TEST_F(ProfileStoreTest, SlashStaysInTheNameAndBackslashIsRefused)
{
    // Static check; no store or saved profile is needed.
    EXPECT_FALSE(ProfileStore::ProfileNameAllowed(QStringLiteral("Home\\Away")));
    EXPECT_TRUE(ProfileStore::ProfileNameAllowed(QStringLiteral("Home/Away")));
    ProfileStore store;
    store.append(named(QStringLiteral("Home/Away")));
    ASSERT_TRUE(store.SaveProfiles(dialogs));
    const ProfileStore loaded = load();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.records().first().ItemName, QStringLiteral("Home/Away"));
}
