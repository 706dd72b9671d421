#pragma once

#include <QString>

#include <optional>

// The desktop's keyring (the Secret Service on Linux desktops, the
// credential store on Windows) through QtKeychain, for the passwords the
// user asks us to keep.
//
// The keyring's jobs are asynchronous. Each call here runs one job and waits
// for it in a local event loop that keeps painting but takes no user input,
// for a bounded time: a keyring that does not answer in time (a locked
// collection waiting on a prompt, a stuck daemon) is left alone for the rest
// of the run, and the callers fall back to the settings store.
class Keyring
{
public:
    // Whether a keyring can be used now. On Linux: a session bus is reachable
    // and some process owns the Secret Service name there. Never starts a
    // daemon, and answers within the bus's own round trip.
    static bool available();

    // The line the password fields show when available() is false.
    static QString noKeyringNotice();

    // The password stored under key, or nothing when there is none or the
    // keyring could not be read.
    static std::optional<QString> readPassword(const QString &key);
    // True when the keyring holds the password under key afterwards.
    static bool writePassword(const QString &key, const QString &password);
    // True when the keyring holds nothing under key afterwards.
    static bool deletePassword(const QString &key);

    // How long one job may take; tests shorten it.
    static void setTimeout(int milliseconds);
};
