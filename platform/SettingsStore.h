#pragma once

#include <QString>
#include <QStringList>

// One key of the per-user settings store: keys below "Software\Vellumark
// Software\..." holding string values. Key and value names are matched
// without regard to letter case, as the Windows registry does; subkeys are
// listed in one stable order (case-insensitive alphabetical).
//
// On Windows the key lives in HKEY_CURRENT_USER; elsewhere in one INI file per
// user, "$XDG_CONFIG_HOME/Vellumark Software/settings.ini" (or the standard
// config folder). Every change is written through at once; a store that
// cannot be written makes the change return false with errorString() set.
//
// A key exists while it holds a value or a subkey: an empty key is not kept.
class SettingsStore
{
public:
    // Key path relative to the user's root, parts joined by backslashes.
    explicit SettingsStore(const QString &keyPath);

    QString keyPath() const { return m_keyPath; }
    SettingsStore subkey(const QString &name) const;

    bool exists() const;
    bool hasValue(const QString &name) const;
    // An absent value reads as the fallback.
    QString value(const QString &name, const QString &fallback = QString()) const;
    // The stored names, as they were first written.
    QStringList valueNames() const;
    QStringList subkeys() const;

    // A value whose name matches an existing one in another letter case
    // replaces it and keeps the stored name.
    bool setValue(const QString &name, const QString &value);
    bool deleteValue(const QString &name);
    // Removes the subkey with all its values and subkeys; an absent subkey
    // is no failure.
    bool eraseSubkey(const QString &name);
    // Whether the store could be written (for "open, creating if absent").
    bool isWritable() const;

    QString errorString() const { return m_error; }

    // Where the INI file lives (not used on Windows).
    static QString storeFile();

    // Groups many changes into one write: while a Batch lives, every
    // SettingsStore of this thread works on one copy of the store held in
    // memory (changes succeed there), and commit() writes it out once.
    // A batch begun while another runs joins it (its commit() does
    // nothing); the destructor commits what is left.
    class Batch
    {
    public:
        Batch();
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
        // False, with errorString() set, when the store could not be written.
        bool commit();
        QString errorString() const { return m_error; }

    private:
        QString m_error;
        bool m_done = false;
    };

private:
    QString m_keyPath;
    QString m_error;
};
