#pragma once

#include "ServerData.h"

#include <QList>
#include <QString>

class UserDialogs;

// The user's FTP site profiles, in display order, kept between runs under
// "Software\Vellumark Software\Internet\Profiles": one subkey per profile,
// named after its ItemName ("Untitled " + position for an unnamed one).
//
// Passwords: where a keyring is available, a kept password lives there (one
// entry per profile key) and the "Password" value holds the scrambled empty
// text; otherwise the "Password" value holds the scrambled password. Reading
// takes a non-empty "Password" value first, then the keyring.
class ProfileStore
{
public:
    static QString profilesKeyPath();
    // The keyring entry of a profile stored under the given subkey.
    static QString keyringKey(const QString &subkeyName);

    // Fills the empty list from the settings store. A missing key gives an
    // empty list quietly. A "Port", "Timeout" or "Protocol" value that is not
    // a decimal integer stops the loading at that profile, keeps the ones
    // read before it and reports the error; false then.
    bool LoadProfiles(UserDialogs &dialogs);
    // Writes every record. When the profiles key cannot be written, reports
    // "Error 1: ..." and writes nothing (false). A record that fails part way
    // is left and the others are still written.
    bool SaveProfiles(UserDialogs &dialogs);
    // Removes a profile's subkey and its keyring entry; failures are
    // ignored. An empty name erases nothing: the unnamed profile's key is
    // erased by position.
    void EraseProfileKey(const QString &name);
    // The key the record at position was last stored under, or the one its
    // name gives when it was never stored.
    void EraseProfileKeyAt(qsizetype position);

    // Some record's ItemName equals name exactly.
    bool ProfileNameExists(const QString &name) const;
    // The name cannot be given to a profile: it exists exactly, or another
    // record's name differs from it only in letter case (the settings store
    // would put both under one key). `renaming` is the position of the
    // record being renamed, whose own name may change its letter case.
    bool ProfileNameClashes(const QString &name, qsizetype renaming = -1) const;
    // The name can be a key of its own: a backslash would make the settings
    // store nest it, and it would load back as an unnamed profile.
    static bool ProfileNameAllowed(const QString &name);

    void append(const ServerData &record) { m_records.append(record); }
    void removeAt(qsizetype position) { m_records.removeAt(position); }

    qsizetype size() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }
    ServerData &operator[](qsizetype position) { return m_records[position]; }
    const ServerData &operator[](qsizetype position) const { return m_records.at(position); }
    const QList<ServerData> &records() const { return m_records; }

private:
    QList<ServerData> m_records;
};
