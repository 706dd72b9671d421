/*
 * Tests SettingsStore, a tree of keys addressed by backslash-separated paths under kBase, with
 * each test starting from TestHome::freshSettings(). The tests cover case-insensitive value and
 * key names, names that keep every character, the order of listed subkeys and their erasure, the
 * reporting of an unwritable store, batches that reach the file only at the outer commit, and
 * owner-only permissions on the store file.
 */
#include "platform/SettingsStore.h"
#include "tests/support/TestBytes.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kBase = QStringLiteral("Software\\Vellumark Software\\Test");

class SettingsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { TestHome::freshSettings(); }
};

} // namespace

TEST_F(SettingsStoreTest, ValueNamesMatchWithoutLetterCase)
{
    // The key does not exist yet, so value() returns the default given. The first setValue()
    // creates the key.
    SettingsStore key(kBase + QStringLiteral("\\Profiles\\site"));
    EXPECT_FALSE(key.exists());
    EXPECT_EQ(key.value(QStringLiteral("Port"), QStringLiteral("21")), QStringLiteral("21"));
    ASSERT_TRUE(key.setValue(QStringLiteral("Port"), QStringLiteral("2121")));
    EXPECT_TRUE(key.exists());
    // Path segments also match regardless of case: "PROFILES\\Site" reaches the key written as
    // "Profiles\\site".
    EXPECT_EQ(SettingsStore(kBase + QStringLiteral("\\PROFILES\\Site")).value(QStringLiteral("port")), QStringLiteral("2121"));

    // Writing in another case replaces the value under its first name.
    ASSERT_TRUE(key.setValue(QStringLiteral("PORT"), QStringLiteral("22")));
    // Only one name remains, the first spelling "Port", not "PORT".
    EXPECT_EQ(key.valueNames(), QStringList{QStringLiteral("Port")});
    EXPECT_EQ(key.value(QStringLiteral("Port")), QStringLiteral("22"));

    EXPECT_TRUE(key.hasValue(QStringLiteral("pOrT")));
    ASSERT_TRUE(key.deleteValue(QStringLiteral("port")));
    EXPECT_FALSE(key.hasValue(QStringLiteral("Port")));
    // Deleting a value that was never set still counts as success.
    EXPECT_TRUE(key.deleteValue(QStringLiteral("never there")));
}

TEST_F(SettingsStoreTest, NamesKeepEveryCharacter)
{
    SettingsStore profiles(kBase + QStringLiteral("\\Profiles"));
    // Each name holds characters or words a stored form could treat specially: a slash, a percent
    // sign, '=', ';', brackets, non-ASCII letters and "General". Each value holds a newline and
    // quotes.
    const QStringList names = {QStringLiteral("a/b"), QStringLiteral("100% sure"), QStringLiteral("General"),
                               QStringLiteral("x=y;[z]"), QStringLiteral("caf\u00e9 \u20ac")};
    for (const QString &name : names) {
        SettingsStore sub = profiles.subkey(name);
        ASSERT_TRUE(sub.setValue(QStringLiteral("Value ") + name, name + QStringLiteral("\n\"quoted\"")));
    }
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(profiles.subkeys(), sorted);
    for (const QString &name : names)
        EXPECT_EQ(profiles.subkey(name).value(QStringLiteral("value ") + name), name + QStringLiteral("\n\"quoted\""));
}

TEST_F(SettingsStoreTest, SubkeysInAStableOrderAndErasedWithTheirValues)
{
    SettingsStore profiles(kBase + QStringLiteral("\\Profiles"));
    for (const char *name : {"beta", "Alpha", "gamma", "Untitled 3", "alpha2"})
        ASSERT_TRUE(profiles.subkey(QString::fromLatin1(name)).setValue(QStringLiteral("HostName"), QStringLiteral("h")));
    ASSERT_TRUE(profiles.subkey(QStringLiteral("beta\\Nested")).setValue(QStringLiteral("x"), QStringLiteral("1")));
    ASSERT_TRUE(profiles.setValue(QStringLiteral("Own"), QStringLiteral("kept")));
    // "Alpha" precedes "alpha2" as its prefix. "beta\\Nested" is not listed, because only direct
    // children are, and the value "Own" is not a subkey.
    const QStringList expected = {"Alpha", "alpha2", "beta", "gamma", "Untitled 3"};
    EXPECT_EQ(profiles.subkeys(), expected);

    // The name matches regardless of case, and the nested key and its value go with it.
    ASSERT_TRUE(profiles.eraseSubkey(QStringLiteral("BETA")));
    EXPECT_EQ(profiles.subkeys(), (QStringList{"Alpha", "alpha2", "gamma", "Untitled 3"}));
    EXPECT_FALSE(profiles.subkey(QStringLiteral("beta\\Nested")).hasValue(QStringLiteral("x")));
    ASSERT_TRUE(profiles.eraseSubkey(QStringLiteral("absent")));
    // An empty name never erases the key itself.
    ASSERT_TRUE(profiles.eraseSubkey(QString()));
    // The key's own value, read back as "own", survives the erasures beside the four remaining
    // subkeys.
    EXPECT_EQ(profiles.value(QStringLiteral("own")), QStringLiteral("kept"));
    EXPECT_EQ(profiles.subkeys().size(), 4);
}

TEST_F(SettingsStoreTest, UnwritableStoreSaysSo)
{
    // No folder can be created under /proc, so the store has nowhere to be written.
    qputenv("XDG_CONFIG_HOME", "/proc/gatewright-no-such-folder");
    SettingsStore key(kBase);
    EXPECT_FALSE(key.isWritable());
    EXPECT_FALSE(key.setValue(QStringLiteral("a"), QStringLiteral("b")));
    EXPECT_TRUE(key.errorString().contains(QStringLiteral("/proc/gatewright-no-such-folder"))) << key.errorString().toStdString();
    // The failed write left nothing behind, so the default comes back.
    EXPECT_EQ(key.value(QStringLiteral("a"), QStringLiteral("none")), QStringLiteral("none"));
}

TEST_F(SettingsStoreTest, BatchWritesOnceAtCommit)
{
    SettingsStore key(kBase + QStringLiteral("\\Batch"));
    ASSERT_TRUE(key.setValue(QStringLiteral("before"), QStringLiteral("1")));
    {
        // The batch is not tied to a key, so writes through any SettingsStore during its life wait
        // for its commit.
        SettingsStore::Batch batch;
        ASSERT_TRUE(key.subkey(QStringLiteral("sub")).setValue(QStringLiteral("a"), QStringLiteral("2")));
        ASSERT_TRUE(key.deleteValue(QStringLiteral("before")));
        // Seen inside the batch, not yet on disk.
        EXPECT_EQ(key.subkey(QStringLiteral("sub")).value(QStringLiteral("A")), QStringLiteral("2"));
        EXPECT_FALSE(key.hasValue(QStringLiteral("before")));
        // The deletion is pending, and the file on disk still holds "before".
        EXPECT_TRUE(fileBytes(SettingsStore::storeFile()).contains("before"));
        {
            // A batch inside a batch joins it.
            SettingsStore::Batch inner;
            ASSERT_TRUE(key.setValue(QStringLiteral("inner"), QStringLiteral("3")));
            // The inner commit succeeds but writes nothing; only the outer commit reaches the
            // file.
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_FALSE(fileBytes(SettingsStore::storeFile()).contains("inner"));
        ASSERT_TRUE(batch.commit());
    }
    EXPECT_FALSE(fileBytes(SettingsStore::storeFile()).contains("before"));
    EXPECT_EQ(key.value(QStringLiteral("inner")), QStringLiteral("3"));
    EXPECT_EQ(key.subkey(QStringLiteral("sub")).value(QStringLiteral("a")), QStringLiteral("2"));

    // A batch that cannot be written says so at commit.
    qputenv("XDG_CONFIG_HOME", "/proc/gatewright-no-such-folder");
    SettingsStore::Batch batch;
    // Inside a batch the write is deferred, so it reports success; the failure shows only at
    // commit.
    EXPECT_TRUE(key.setValue(QStringLiteral("x"), QStringLiteral("y")));
    EXPECT_FALSE(batch.commit());
    EXPECT_FALSE(batch.errorString().isEmpty());
}

// The store keeps scrambled passwords: only its owner may read it, whether
// it is new or was left readable by an older version.
TEST_F(SettingsStoreTest, StoreFileIsReadableByItsOwnerOnly)
{
    // The test user owns the file, so Qt reports the user bits alongside the owner bits.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    for (const bool existedReadable : {false, true}) {
        SCOPED_TRACE(existedReadable ? "an existing world-readable file" : "a new file");
        QFile::remove(SettingsStore::storeFile());
        if (existedReadable) {
            QDir().mkpath(QFileInfo(SettingsStore::storeFile()).absolutePath());
            ASSERT_TRUE(writeBytes(SettingsStore::storeFile(), QByteArray()));
            // A world-readable file left from before, which the next write must tighten.
            ASSERT_TRUE(QFile::setPermissions(SettingsStore::storeFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                                 | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        SettingsStore key(kBase);
        ASSERT_TRUE(key.setValue(QStringLiteral("Password"), QStringLiteral("scrambled")));
        EXPECT_EQ(QFile::permissions(SettingsStore::storeFile()), ownerOnly);
        // And it stays so when written again.
        ASSERT_TRUE(key.setValue(QStringLiteral("Other"), QStringLiteral("x")));
        EXPECT_EQ(QFile::permissions(SettingsStore::storeFile()), ownerOnly);
    }
}
