#pragma once

#include "LoginTable.h"

#include <QList>

#include <functional>
#include <vector>

class Avm1Writer;
class DerivedKeyCache;

// A login table that keeps no login key and no destination in the clear.
// Per export one random salt; per entry the check value of its key's
// PBKDF2-HMAC-SHA256 derived key and its URL and target encrypted with a
// keystream from that key and the entry's index (LoginCrypto). A click runs
// the same derivation once in the movie (Avm1Crypto), compares the check
// value with the entries in list order and decrypts the first match.
//
// Frame 1 defines the functions and the array "gw$T": check value, cipher
// text, check value, ... as lower-case hex, in list order.
//
// A table whose salt is kept between exports (so that derived keys can be
// found again) also draws a nonce per export and encrypts under
// LoginCrypto::streamKey: a destination published twice never shares a
// keystream, and one that leaked cannot be XORed open from the other.
//
// With Derivation::ByPage the movie leaves the slow derivation to the page
// that hosts it: a click hands the salt, the count and the typed text to the
// page's script (ExternalInterface, SWF 8), shows "Checking..." in the
// message line while the page derives, and goes on with the derived key as
// above. The page's script can afford far more iterations than the movie's
// ActionScript. Without that script the movie says so in the message line.
class HashedLoginTable : public LoginTable
{
public:
    enum class Derivation { InMovie, ByPage };
    // (done, total) derived keys; false cancels (OperationCancelled).
    using Progress = std::function<bool(qsizetype done, qsizetype total)>;

    // PBKDF2 iterations: the highest count for which a click on a movie with
    // 1,000 users still reaches its page within a second in Ruffle on our
    // 2-core reference machine (bench/login: median about 990 ms at 700, over
    // 1.1 s at 800; a click costs about 1.3 ms per iteration plus 50 ms).
    static constexpr int kIterations = 700;
    // The page's count: today's common recommendation for PBKDF2-HMAC-SHA256.
    static constexpr int kPageIterations = 600000;
    static constexpr int kChunkEntries = 256;
    // The page's functions (the player's page script, gatewright-login.js).
    static inline const QByteArray kPageDerive = QByteArrayLiteral("gatewrightDerive");
    static inline const QByteArray kPageDerived = QByteArrayLiteral("gatewrightDerived");
    // The message line's texts (UTF-8, as SWF 8 strings are).
    static inline const QByteArray kCheckingText = QByteArrayLiteral("Checking\xE2\x80\xA6");
    static inline const QByteArray kNoPageText = QByteArrayLiteral("Needs its web page");
    static inline const QByteArray kFailedText = QByteArrayLiteral("Could not check");
    static inline const QByteArray kArrayName = QByteArrayLiteral("gw$T");
    static inline const QByteArray kLoginFunction = QByteArrayLiteral("gw$L");

    // A fresh random salt.
    HashedLoginTable();
    // A given salt and iteration count: kept salts, tests and measurements.
    // A table derived by the page also draws its nonce here.
    HashedLoginTable(const QByteArray &salt, int iterations, Derivation derivation = Derivation::InMovie);

    // Derived keys are looked up in and added to the cache (none: no cache).
    void setKeyCache(DerivedKeyCache *cache) { m_cache = cache; }
    // Called on the exporting thread while keys are derived.
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    void addEntry(const QByteArray &key, const QByteArray &url, const QByteArray &target) override;
    QByteArray frameActions() const override;
    QByteArray releaseActions(const QByteArray &userVariable, const QByteArray &passwordVariable) const override;
    int swfVersion() const override { return m_derivation == Derivation::ByPage ? 8 : 5; }
    // Without users every login fails at once: nothing to wait for.
    bool usesMessageLine() const override { return m_derivation == Derivation::ByPage && !m_entries.isEmpty(); }

    const QByteArray &salt() const { return m_salt; }
    // Empty: the destinations are encrypted under the derived key itself.
    const QByteArray &nonce() const { return m_nonce; }
    // A given nonce, for tests that compare two tables byte by byte.
    void setNonce(const QByteArray &nonce) { m_nonce = nonce; }
    int iterations() const { return m_iterations; }
    Derivation derivation() const { return m_derivation; }

    // Per entry: check value and cipher text, as hex (frame 1's table; the
    // HTML5 page carries the same cells).
    QList<QByteArray> cells() const;

private:
    void defineLogin(Avm1Writer &w) const;
    void definePageLogin(Avm1Writer &w) const;
    // One derived key per distinct login key, from the cache or computed.
    std::vector<QByteArray> deriveKeys(const std::vector<QByteArray> &keys) const;

    struct Entry { QByteArray key, url, target; };
    QByteArray m_salt;
    QByteArray m_nonce;
    int m_iterations;
    Derivation m_derivation = Derivation::InMovie;
    DerivedKeyCache *m_cache = nullptr;
    Progress m_progress;
    QList<Entry> m_entries;
};
