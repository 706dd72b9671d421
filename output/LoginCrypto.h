#pragma once

#include <QByteArray>

// The C++ half of the login table's cryptography. The movie recomputes the
// same derivations in ActionScript (Avm1Sha256), so every byte format here is
// mirrored there: change both together.
class LoginCrypto
{
public:
    static constexpr int kSaltSize = 16;
    static constexpr int kKeySize = 32;   // derived key, one SHA-256 output
    static constexpr int kCheckSize = 16; // truncated check value per login key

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
    // Equal for every entry with the same key, so a click hashes once.
    static QByteArray checkValue(const QByteArray &derivedKey);
    // XOR keystream for entry `index`: HMAC(key, "enc" | index | block) blocks.
    static QByteArray keystream(const QByteArray &derivedKey, int index, int length);

    // The plaintext of an entry: URL, a zero unit, target, each character as
    // a big-endian UTF-16 unit, zero units up to a multiple of 16 bytes so
    // the ciphertext only roughly shows the length.
    static QByteArray destinationPlaintext(const QByteArray &urlCp1252, const QByteArray &targetCp1252);
    static QByteArray encryptDestination(const QByteArray &derivedKey, int index,
                                         const QByteArray &urlCp1252, const QByteArray &targetCp1252);
};
