#pragma once

#include <QByteArray>

#include <array>

// The C++ half of the login table's cryptography. The movie recomputes the
// same derivations in ActionScript (Avm1Crypto), so every byte format here is
// mirrored there: change both together.
class LoginCrypto
{
public:
    static constexpr int kSaltSize = 16;
    static constexpr int kKeySize = 32;   // derived key, one SHA-256 output
    static constexpr int kCheckSize = 16; // truncated check value per login key
    static constexpr int kNonceSize = 16; // per export, where the salt is kept between exports

    // SHA-256's round constants and initial state, shared with the movie's
    // own implementation so the two cannot drift apart.
    static constexpr std::array<quint32, 64> kSha256Rounds = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
    };
    static constexpr std::array<quint32, 8> kSha256Initial = {
        0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
    };

    static QByteArray sha256(const QByteArray &data);
    static QByteArray hmacSha256(const QByteArray &key, const QByteArray &message);
    // PBKDF2 with HMAC-SHA256; iterations >= 1, length >= 1.
    static QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt,
                                   int iterations, int length);

    // The bytes a login key is hashed as: its Windows-1252 text, as the movie
    // sees it typed, in UTF-8. The movie encodes each UTF-16 unit the same
    // way, so keys with accented letters or the euro sign match.
    static QByteArray keyBytes(const QByteArray &loginKeyCp1252);

    static QByteArray deriveKey(const QByteArray &loginKeyCp1252, const QByteArray &salt,
                                int iterations);
    // deriveKey of two keys, faster than one after the other.
    static std::array<QByteArray, 2> deriveKeys(const QByteArray &loginKeyACp1252,
                                                const QByteArray &loginKeyBCp1252,
                                                const QByteArray &salt, int iterations);
    // Equal for every entry with the same key, so a click hashes once.
    static QByteArray checkValue(const QByteArray &derivedKey);
    // XOR keystream for entry `index`: HMAC(key, "enc" | index | block) blocks.
    static QByteArray keystream(const QByteArray &derivedKey, int index, int length);
    // The key an export's keystreams come from where the salt, and with it
    // the derived key, stays the same from one export to the next:
    // HMAC(derivedKey, "stream" | nonce). A fresh nonce per export keeps two
    // exports from ever sharing a stream.
    static QByteArray streamKey(const QByteArray &derivedKey, const QByteArray &nonce);

    // The plaintext of an entry: URL, a zero unit, target, each character as
    // a big-endian UTF-16 unit, zero units up to a multiple of 16 bytes so
    // the ciphertext only roughly shows the length.
    static QByteArray destinationPlaintext(const QByteArray &urlCp1252, const QByteArray &targetCp1252);
    static QByteArray encryptDestination(const QByteArray &derivedKey, int index,
                                         const QByteArray &urlCp1252, const QByteArray &targetCp1252);
    // An entry's two table cells, checkValue and encryptDestination as
    // lower-case hex, built together: the export makes one per user. The
    // destination is encrypted under streamKey when one is given.
    static std::array<QByteArray, 2> hexCells(const QByteArray &derivedKey, int index,
                                              const QByteArray &urlCp1252, const QByteArray &targetCp1252,
                                              const QByteArray &streamKey = QByteArray());
};
