#pragma once

#include "LoginTable.h"

#include <QList>

class Avm1Writer;

// A login table that keeps no login key and no destination in the clear.
// Per export one random salt; per entry the check value of its key's
// PBKDF2-HMAC-SHA256 derived key and its URL and target encrypted with a
// keystream from that key and the entry's index (LoginCrypto). A click runs
// the same derivation once in the movie (Avm1Crypto), compares the check
// value with the entries in list order and decrypts the first match.
//
// Frame 1 defines the functions and the array "gw$T": check value, cipher
// text, check value, ... as lower-case hex, in list order.
class HashedLoginTable : public LoginTable
{
public:
    // PBKDF2 iterations: the highest count for which a click on a movie with
    // 1,000 users still reaches its page within a second in Ruffle on our
    // 2-core reference machine (bench/login: median about 990 ms at 700, over
    // 1.1 s at 800; a click costs about 1.3 ms per iteration plus 50 ms).
    static constexpr int kIterations = 700;
    static constexpr int kChunkEntries = 256;
    static inline const QByteArray kArrayName = QByteArrayLiteral("gw$T");
    static inline const QByteArray kLoginFunction = QByteArrayLiteral("gw$L");

    // A fresh random salt.
    HashedLoginTable();
    // A given salt and iteration count, for tests and measurements.
    HashedLoginTable(const QByteArray &salt, int iterations);

    void addEntry(const QByteArray &key, const QByteArray &url, const QByteArray &target) override;
    QByteArray frameActions() const override;
    QByteArray releaseActions(const QByteArray &userVariable, const QByteArray &passwordVariable) const override;

    const QByteArray &salt() const { return m_salt; }
    int iterations() const { return m_iterations; }

private:
    void defineLogin(Avm1Writer &w) const;

    // Per entry: check value and cipher text, as hex (frame 1's table).
    QList<QByteArray> cells() const;

    struct Entry { QByteArray key, url, target; };
    QByteArray m_salt;
    int m_iterations;
    QList<Entry> m_entries;
};
