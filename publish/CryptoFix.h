#pragma once

#include <QByteArray>
#include <QString>

// Stored passwords are scrambled, not encrypted: anyone with the program and
// the settings can read them back. It keeps them from being read at a glance.
//
// CryptoFix(text, key, direction): direction true scrambles, false
// unscrambles. Unscrambling what was scrambled with the same key gives the
// text back; a scrambled text never holds a zero byte; an empty text stays
// empty. Text that was not made by scrambling unscrambles to empty.
QByteArray CryptoFix(const QByteArray &text, const QByteArray &key, bool direction);

// The key every stored password is scrambled with: the "ScrambleKey" value of
// the program's "Security" settings key, or the built-in default when that
// value is absent or empty.
QByteArray ScrambleKey();
QString ScrambleKeySettingsPath();
extern const char *const kDefaultScrambleKey;

// A password through CryptoFix with ScrambleKey() (UTF-8 on the inside).
QString ScramblePassword(const QString &password);
QString UnscramblePassword(const QString &scrambled);
