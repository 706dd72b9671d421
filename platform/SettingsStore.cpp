/*
 * Keeps the program's settings as a tree of keys named by backslash-separated paths: in the
 * registry under the current user on Windows, elsewhere in an INI file in the user's config
 * folder. Names of keys and values are matched against what is stored ignoring case, so an
 * existing spelling is reused. Each call opens its own QSettings through StoreHandle and writes at
 * once, unless a Batch is open on the same thread; then calls share the batch's store, start from
 * its root, and everything is written when the batch commits. Off Windows, names are
 * percent-escaped so '/' and '\' stay inside one level.
 */
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

QStringList keyParts(const QString &keyPath)
{
    // Empty parts are dropped, so leading, trailing and doubled backslashes do not count:
    // "\Software\\Foo\" gives the two parts Software and Foo.
    QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return parts;
}

bool lessIgnoringCase(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    // Sorts ignoring case and falls back to exact order, so names that differ only in case keep a
    // fixed order: "abc" before "Abd", "ABC" before "abc".
    return c != 0 ? c < 0 : a < b;
}

#ifdef Q_OS_WIN

std::unique_ptr<QSettings> newStore()
{
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER"), QSettings::NativeFormat);
}

// The registry matches names itself; QSettings wants '/' between key parts.
QString encodeName(const QString &name)
{
    return name;
}
QString decodeName(const QString &name)
{
    return name;
}

#else

std::unique_ptr<QSettings> newStore()
{
    // storeFile is worked out again for each store, so a changed XDG_CONFIG_HOME takes effect on
    // the next call.
    return std::make_unique<QSettings>(SettingsStore::storeFile(), QSettings::IniFormat);
}

// QSettings reads '/' and '\' in a name as a level; '%' escapes them so every
// name survives as one key or group.
QString encodeName(const QString &name)
{
    // '%' is escaped too, so a name holding a literal "%2F" round-trips: it is stored as "%252F"
    // and decodes back to "%2F".
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        if (c == QLatin1Char('%'))
            out += QStringLiteral("%25");
        else if (c == QLatin1Char('/'))
            out += QStringLiteral("%2F");
        else if (c == QLatin1Char('\\'))
            out += QStringLiteral("%5C");
        else
            out += c;
    }
    return out;
}

QString decodeName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Both code digits must be present; a '%' with fewer than two characters after it, or with
        // any other code such as "%41", is kept as it is.
        if (name.at(i) == QLatin1Char('%') && i + 2 < name.size()) {
            const QStringView code = QStringView(name).mid(i + 1, 2);
            if (code == u"25") { out += QLatin1Char('%'); i += 2; continue; }
            if (code.compare(u"2F", Qt::CaseInsensitive) == 0) { out += QLatin1Char('/'); i += 2; continue; }
            if (code.compare(u"5C", Qt::CaseInsensitive) == 0) { out += QLatin1Char('\\'); i += 2; continue; }
        }
        out += name.at(i);
    }
    return out;
}

#endif

// The open store of this thread's running batch, if any.
thread_local QSettings *batchStore = nullptr;

// One use of the store: its own QSettings, or the batch's one (at the root).
class StoreHandle
{
public:
    StoreHandle()
    {
        // The shared store may have been left inside some group by an earlier use, so it goes back
        // to the root before use and again on destruction.
        if (batchStore) {
            m_settings = batchStore;
            toRoot();
        } else {
            m_owned = newStore();
            m_settings = m_owned.get();
        }
    }
    ~StoreHandle()
    {
        // Only a borrowed store is reset; an owned one is deleted together with the handle.
        if (!m_owned)
            toRoot();
    }
    StoreHandle(const StoreHandle &) = delete;
    StoreHandle &operator=(const StoreHandle &) = delete;

    QSettings *operator->() const { return m_settings; }
    QSettings &operator*() const { return *m_settings; }

private:
    void toRoot()
    {
        while (!m_settings->group().isEmpty())
            m_settings->endGroup();
    }

    // Null when the handle borrows the batch's store.
    std::unique_ptr<QSettings> m_owned;
    QSettings *m_settings = nullptr;
};

StoreHandle openStore()
{
    // The handle can be neither copied nor moved, so returning it depends on guaranteed copy
    // elision.
    return StoreHandle();
}

// The stored (encoded) name among candidates that matches wanted ignoring
// case, or the encoded wanted name when none does.
QString storedName(const QStringList &candidates, const QString &wanted, bool *found = nullptr)
{
    // The candidates are stored, encoded names, so each is decoded before comparing; when two
    // differ only in case, the first one listed wins.
    for (const QString &candidate : candidates) {
        if (decodeName(candidate).compare(wanted, Qt::CaseInsensitive) == 0) {
            if (found)
                *found = true;
            return candidate;
        }
    }
    if (found)
        *found = false;
    return encodeName(wanted);
}

// Enters the groups of the key path, following stored names that match
// ignoring case. False when some part does not exist yet (the groups are
// entered all the same, so writing creates them).
bool enterKey(QSettings &settings, const QString &keyPath)
{
    bool exists = true;
    for (const QString &part : keyParts(keyPath)) {
        bool found = false;
        // Once a part is missing, nothing below it can exist, so the remaining parts are only
        // encoded, with no lookup of child groups.
        const QString name = exists ? storedName(settings.childGroups(), part, &found) : encodeName(part);
        if (!found)
            exists = false;
        settings.beginGroup(name);
    }
    return exists;
}

// The store holds scrambled passwords: only its owner reads it. The file is
// made owner-only before the first write, since each write replaces it with
// a new file that keeps the old one's permissions.
void keepPrivate(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
#else
    const QFileInfo info(path);
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // A new file is created empty with mode 0600 and O_EXCL, so a file that appears in the
    // meantime is not taken over, and QSettings later writes into an owner-only file.
    if (!info.exists()) {
        if (!QDir().mkpath(info.absolutePath()))
            return;
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    } else if (info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                     | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)) {
        QFile::setPermissions(path, ownerOnly);
    }
#endif
}

bool finish(QSettings &settings, QString *error)
{
    // Changes to the batch's shared store stay in memory until Batch::commit.
    if (&settings == batchStore) {
        error->clear();
        return true; // written when the batch commits
    }
    keepPrivate(settings.fileName());
    // sync writes the pending changes; any status other than NoError afterwards, including a
    // format error, is reported as a failure to write.
    settings.sync();
    if (settings.status() == QSettings::NoError) {
        error->clear();
        return true;
    }
    *error = QCoreApplication::translate("SettingsStore", "Cannot write the settings store \"%1\".")
                 .arg(QDir::toNativeSeparators(settings.fileName()));
    return false;
}

} // namespace

SettingsStore::SettingsStore(const QString &keyPath)
    : m_keyPath(keyParts(keyPath).join(QLatin1Char('\\')))
{
}

SettingsStore SettingsStore::subkey(const QString &name) const
{
    // The constructor normalises the joined path again, so subkey("") gives this same key.
    return SettingsStore(m_keyPath + QLatin1Char('\\') + name);
}

QString SettingsStore::storeFile()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored in favour of Qt's generic config location.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QStringLiteral("/Vellumark Software/settings.ini");
}

bool SettingsStore::exists() const
{
    auto settings = openStore();
    if (!enterKey(*settings, m_keyPath))
        return false;
    // A key counts as existing only when it holds a value or a subkey.
    return !settings->childKeys().isEmpty() || !settings->childGroups().isEmpty();
}

bool SettingsStore::hasValue(const QString &name) const
{
    auto settings = openStore();
    if (!enterKey(*settings, m_keyPath))
        return false;
    bool found = false;
    storedName(settings->childKeys(), name, &found);
    return found;
}

QString SettingsStore::value(const QString &name, const QString &fallback) const
{
    auto settings = openStore();
    if (!enterKey(*settings, m_keyPath))
        return fallback;
    bool found = false;
    const QString stored = storedName(settings->childKeys(), name, &found);
    // Reads under the stored spelling, so "Width" finds a value saved as "WIDTH".
    return found ? settings->value(stored).toString() : fallback;
}

QStringList SettingsStore::valueNames() const
{
    auto settings = openStore();
    QStringList names;
    if (!enterKey(*settings, m_keyPath))
        return names;
    for (const QString &key : settings->childKeys())
        names << decodeName(key);
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

QStringList SettingsStore::subkeys() const
{
    auto settings = openStore();
    QStringList names;
    if (!enterKey(*settings, m_keyPath))
        return names;
    for (const QString &group : settings->childGroups())
        names << decodeName(group);
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

bool SettingsStore::setValue(const QString &name, const QString &value)
{
    if (name.isEmpty()) {
        m_error = QCoreApplication::translate("SettingsStore", "A settings value needs a name.");
        return false;
    }
    auto settings = openStore();
    // The result is ignored: missing groups are entered anyway, and the write creates them.
    enterKey(*settings, m_keyPath);
    // An existing name keeps its stored spelling; a new one is stored encoded, as given.
    settings->setValue(storedName(settings->childKeys(), name), value);
    return finish(*settings, &m_error);
}

bool SettingsStore::deleteValue(const QString &name)
{
    auto settings = openStore();
    // Nothing to delete counts as success, and the store is not written.
    if (!enterKey(*settings, m_keyPath))
        return true;
    bool found = false;
    const QString stored = storedName(settings->childKeys(), name, &found);
    if (!found)
        return true;
    settings->remove(stored);
    return finish(*settings, &m_error);
}

bool SettingsStore::eraseSubkey(const QString &name)
{
    // An empty or all-backslash name would resolve to this key itself.
    if (keyParts(name).isEmpty())
        return true; // never the key itself
    auto settings = openStore();
    if (!enterKey(*settings, m_keyPath + QLatin1Char('\\') + name))
        return true;
    // group() holds the full encoded path with '/' between levels; its last section names the
    // group to drop from its parent.
    const QString group = settings->group();
    settings->endGroup();
    // remove() with the last group's name drops it with everything below.
    settings->remove(group.section(QLatin1Char('/'), -1));
    return finish(*settings, &m_error);
}

SettingsStore::Batch::Batch()
{
    // A batch begun inside another one joins it: the outer one writes.
    m_done = batchStore != nullptr;
    // Only the outermost batch creates the store; the raw pointer stays in the thread-local until
    // commit takes it back.
    if (!m_done)
        batchStore = newStore().release();
}

SettingsStore::Batch::~Batch()
{
    commit();
}

bool SettingsStore::Batch::commit()
{
    // A batch that joined another reports success here; one already committed returns its earlier
    // result.
    if (m_done)
        return m_error.isEmpty();
    m_done = true;
    // batchStore is cleared before finish, so finish treats the store as its own and writes it;
    // the unique_ptr deletes it whatever the outcome.
    std::unique_ptr<QSettings> settings(batchStore);
    batchStore = nullptr;
    while (!settings->group().isEmpty())
        settings->endGroup();
    return finish(*settings, &m_error);
}

bool SettingsStore::isWritable() const
{
#ifdef Q_OS_WIN
    return openStore()->isWritable();
#else
    const QFileInfo file(storeFile());
    // Creates the config folder as a side effect; an existing file needs write access, a new one
    // needs write access to its folder.
    if (!QDir().mkpath(file.absolutePath()))
        return false;
    return file.exists() ? file.isWritable() : QFileInfo(file.absolutePath()).isWritable();
#endif
}
