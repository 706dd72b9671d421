/*
 * Reads and writes the profile list against the settings store. A profile's password goes to the
 * keyring when one is available and is scrambled into the settings otherwise. Loading reads every
 * subkey into a record inside one batch, then fetches keyring passwords only for records that keep
 * a password but had an empty value. Saving first erases the keys that records have moved away
 * from. It then writes each record, keyring before values, in one batch that is committed at the
 * end. Each record's storeKey ties it to its subkey from one call to the next, and erasing a key
 * clears it.
 */
#include "ProfileStore.h"

#include "CryptoFix.h"
#include "Keyring.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"

#include <QCoreApplication>

#include <optional>

namespace {

QString flagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

// Only an exact "1" reads as true, so a missing or other value gives false; flagText writes "1" or
// "0" to match.
bool readFlag(const SettingsStore &key, const QString &name)
{
    return key.value(name) == QLatin1String("1");
}

// Bookmarks are numbered from 0 without gaps. Loading stops at the first empty one, so with
// "Bookmark 0" and "Bookmark 2" present only the first is read.
QString bookmarkName(int index)
{
    return QStringLiteral("Bookmark %1").arg(index);
}

// An integer value, or an error text naming the value and the profile.
std::optional<qint32> readInteger(const SettingsStore &key, const QString &name, const QString &fallback,
                                  const QString &profile, QString *error)
{
    // A missing value takes the fallback text, so only a stored value that is not decimal fails.
    // For example, "abc" stored as Port sets the error and returns nullopt.
    const QString text = key.value(name, fallback);
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (ok)
        return number;
    *error = QCoreApplication::translate("ProfileStore", "\"%1\" is not a valid integer value (%2 of the site profile \"%3\").")
                 .arg(text, name, profile);
    return std::nullopt;
}

// An unnamed profile is keyed by its list position: an empty ItemName at position 3 gives
// "Untitled 3", and the key changes when the list moves.
QString subkeyFor(const ServerData &record, qsizetype position)
{
    return record.ItemName.isEmpty() ? QStringLiteral("Untitled %1").arg(position) : record.ItemName;
}

// Asked once per load or save, and only when a password needs it.
class KeyringProbe
{
public:
    // Keyring::available() runs on the first call only and later calls return the cached answer. A
    // save with no password to store or delete never queries it.
    bool available()
    {
        if (!m_available)
            m_available = Keyring::available();
        return *m_available;
    }

private:
    std::optional<bool> m_available;
};

} // namespace

QString ProfileStore::profilesKeyPath()
{
    return QStringLiteral("Software\\Vellumark Software\\Internet\\Profiles");
}

QString ProfileStore::keyringKey(const QString &subkeyName)
{
    // The settings store matches key names without letter case; so does this.
    return QStringLiteral("Profiles\\") + subkeyName.toCaseFolded();
}

bool ProfileStore::LoadProfiles(UserDialogs &dialogs)
{
    const SettingsStore profiles(profilesKeyPath());
    QList<qsizetype> fromKeyring;
    QString error;
    // One reading of the store for all values.
    std::optional<SettingsStore::Batch> batch(std::in_place);
    for (const QString &subkeyName : profiles.subkeys()) {
        const SettingsStore key = profiles.subkey(subkeyName);
        ServerData record;
        record.HostName = key.value(QStringLiteral("HostName"));
        // ItemName falls back to the host name, so a key without its own ItemName shows under its
        // host.
        record.ItemName = key.value(QStringLiteral("ItemName"), record.HostName);
        record.Password = UnscramblePassword(key.value(QStringLiteral("Password")));
        record.HostDirName = key.value(QStringLiteral("HostDirName"));
        record.LocalDirName = key.value(QStringLiteral("LocalDirName"));
        record.Username = key.value(QStringLiteral("Username"));
        record.Comment = key.value(QStringLiteral("Comment"));
        record.Anonymous = readFlag(key, QStringLiteral("Anonymous"));
        record.PassiveMode = readFlag(key, QStringLiteral("PassiveMode"));
        record.SavePassword = readFlag(key, QStringLiteral("SavePassword"));
        // At the first bad integer the loop stops. Records already appended stay, and the error is
        // shown only after the keyring step below.
        const auto port = readInteger(key, QStringLiteral("Port"), QStringLiteral("21"), record.ItemName, &error);
        if (!port)
            break;
        record.Port = *port;
        const auto timeout = readInteger(key, QStringLiteral("Timeout"), QStringLiteral("60"), record.ItemName, &error);
        if (!timeout)
            break;
        record.Timeout = *timeout;
        record.UseNoop = readFlag(key, QStringLiteral("UseNoop"));
        record.Secure = readFlag(key, QStringLiteral("Secure"));
        const auto protocol = readInteger(key, QStringLiteral("Protocol"), QStringLiteral("0"), record.ItemName, &error);
        if (!protocol)
            break;
        record.Protocol = *protocol;
        for (int index = 0;; ++index) {
            const QString bookmark = key.value(bookmarkName(index));
            if (bookmark.isEmpty())
                break;
            record.Bookmarks << bookmark;
        }
        record.storeKey = subkeyName;
        // Only the position is noted here. The keyring is asked after the batch ends, and at most
        // once about availability.
        if (record.SavePassword && record.Password.isEmpty())
            fromKeyring << m_records.size();
        m_records.append(record);
    }
    batch.reset();

    if (!fromKeyring.isEmpty() && Keyring::available()) {
        for (qsizetype position : fromKeyring) {
            ServerData &record = m_records[position];
            if (const auto password = Keyring::readPassword(keyringKey(record.storeKey)))
                record.Password = *password;
        }
    }

    if (!error.isEmpty()) {
        dialogs.error(error);
        return false;
    }
    return true;
}

bool ProfileStore::SaveProfiles(UserDialogs &dialogs)
{
    SettingsStore profiles(profilesKeyPath());
    if (!profiles.isWritable()) {
        dialogs.error(QCoreApplication::translate("ProfileStore", "Error 1: Could not save the server profiles."));
        return false;
    }

    // All values in one write of the store.
    SettingsStore::Batch batch;
    QStringList subkeys;
    // All target subkeys are built first so the pass below can check every record's old key
    // against the complete new set.
    for (qsizetype i = 0; i < m_records.size(); ++i)
        subkeys << subkeyFor(m_records.at(i), i);

    KeyringProbe keyring;
    // A record that now goes to another key (an unnamed profile that moved
    // up the list) leaves its old key behind; left there it would load as a
    // second copy.
    for (ServerData &record : m_records) {
        // The match ignores letter case as the store does. For example, an unnamed profile stored
        // as "Untitled 2" that now sits at position 1 gets "Untitled 1", so "Untitled 2" is
        // erased. A record with an empty storeKey was never stored and is passed over.
        if (record.storeKey.isEmpty() || subkeys.contains(record.storeKey, Qt::CaseInsensitive))
            continue;
        profiles.eraseSubkey(record.storeKey);
        if (keyring.available())
            Keyring::deletePassword(keyringKey(record.storeKey));
        record.storeKey.clear();
    }

    for (qsizetype i = 0; i < m_records.size(); ++i) {
        ServerData &record = m_records[i];
        SettingsStore key = profiles.subkey(subkeys.at(i));

        bool ok = true;
        // Old bookmark values are deleted from 0 up to the first empty one, so a shorter list
        // leaves no stale tail. If any delete fails, the whole record is skipped and keeps its old
        // values and storeKey.
        for (int index = 0; ok && !key.value(bookmarkName(index)).isEmpty(); ++index)
            ok = key.deleteValue(bookmarkName(index));
        if (!ok)
            continue;

        // Into the keyring first: the settings only lose the password once
        // the keyring has it.
        QString storedPassword;
        const QString entry = keyringKey(subkeys.at(i));
        // A kept password goes into the keyring and leaves the value empty, or is scrambled into
        // the value when the keyring is missing or refuses it. A password that is not kept also
        // loses its keyring entry.
        if (record.SavePassword && !record.Password.isEmpty()) {
            if (!keyring.available() || !Keyring::writePassword(entry, record.Password))
                storedPassword = ScramblePassword(record.Password);
        } else if (keyring.available()) {
            Keyring::deletePassword(entry);
        }

        // Password is written even when empty, so a scrambled copy from an earlier save is
        // overwritten once the keyring holds it.
        const QList<std::pair<QString, QString>> values = {
            {QStringLiteral("ItemName"), record.ItemName},
            {QStringLiteral("HostName"), record.HostName},
            {QStringLiteral("Username"), record.Username},
            {QStringLiteral("Port"), QString::number(record.Port)},
            {QStringLiteral("Timeout"), QString::number(record.Timeout)},
            {QStringLiteral("LocalDirName"), record.LocalDirName},
            {QStringLiteral("HostDirName"), record.HostDirName},
            {QStringLiteral("Anonymous"), flagText(record.Anonymous)},
            {QStringLiteral("PassiveMode"), flagText(record.PassiveMode)},
            {QStringLiteral("SavePassword"), flagText(record.SavePassword)},
            {QStringLiteral("Secure"), flagText(record.Secure)},
            {QStringLiteral("Comment"), record.Comment},
            {QStringLiteral("UseNoop"), flagText(record.UseNoop)},
            {QStringLiteral("Protocol"), QString::number(record.Protocol)},
            {QStringLiteral("Password"), storedPassword},
        };
        // storeKey is set before the writes, so a record that fails part way still counts as
        // stored under this key at the next save.
        record.storeKey = subkeys.at(i);
        for (const auto &[name, value] : values) {
            if (!key.setValue(name, value)) {
                ok = false;
                break;
            }
        }
        for (int index = 0; ok && index < record.Bookmarks.size(); ++index)
            ok = key.setValue(bookmarkName(index), record.Bookmarks.at(index));
    }
    // Only the commit decides the result; a record that failed part way does not make this return
    // false.
    if (!batch.commit()) {
        dialogs.error(QCoreApplication::translate("ProfileStore", "Error 1: Could not save the server profiles."));
        return false;
    }
    return true;
}

void ProfileStore::EraseProfileKey(const QString &name)
{
    if (name.isEmpty())
        return; // never the profiles key itself
    SettingsStore(profilesKeyPath()).eraseSubkey(name);
    // The entry name is case-folded, so erasing "MySite" also removes the entry written for
    // "mysite".
    if (Keyring::available())
        Keyring::deletePassword(keyringKey(name));
    // Records that pointed at the erased key forget it, so the next save's pass does not try to
    // erase it again.
    for (ServerData &record : m_records) {
        if (record.storeKey.compare(name, Qt::CaseInsensitive) == 0)
            record.storeKey.clear();
    }
}

void ProfileStore::EraseProfileKeyAt(qsizetype position)
{
    const ServerData &record = m_records.at(position);
    // A never-stored record falls back to the key its name or position gives, e.g. "Untitled 4"
    // for an unnamed record at position 4.
    EraseProfileKey(record.storeKey.isEmpty() ? subkeyFor(record, position) : record.storeKey);
}

bool ProfileStore::ProfileNameExists(const QString &name) const
{
    for (const ServerData &record : m_records) {
        if (record.ItemName == name)
            return true;
    }
    return false;
}

bool ProfileStore::ProfileNameClashes(const QString &name, qsizetype renaming) const
{
    // The exact check covers every record, including the one being renamed; the loop adds
    // case-only matches among the others. Renaming record 0 from "Site" to "SITE" passes both:
    // there is no exact match, and position 0 is skipped.
    if (ProfileNameExists(name))
        return true;
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        if (i != renaming && m_records.at(i).ItemName.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool ProfileStore::ProfileNameAllowed(const QString &name)
{
    return !name.contains(QLatin1Char('\\'));
}
