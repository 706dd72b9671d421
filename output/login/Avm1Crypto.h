#pragma once

#include <QByteArray>

class Avm1Writer;

// The movie's half of LoginCrypto: SHA-256, HMAC, PBKDF2 and the destination
// decryption, written as SWF 5 ActionScript functions with the 32-bit
// bitwise actions. Every format mirrors LoginCrypto byte for byte.
//
// Values are Arrays of numbers: byte arrays (0..255) and word arrays
// (32-bit words, big-endian order, held as signed integers).
class Avm1Crypto
{
public:
    // Global function names. Short, and prefixed so they never meet the
    // variables of the movie's input fields.
    static constexpr const char *kCompress = "gw$C";   // (out, state, block16) fills out
    static constexpr const char *kHash = "gw$S";       // (state, bytes, doneBytes) -> words
    static constexpr const char *kWordsToBytes = "gw$B"; // (words) -> bytes
    static constexpr const char *kHmacKey = "gw$K";    // (keyBytes) -> [innerState, outerState]
    static constexpr const char *kHmac = "gw$M";       // (hmacKey, bytes) -> words
    static constexpr const char *kPbkdf2 = "gw$P";     // (hmacKey, saltBytes, iterations) -> words
    static constexpr const char *kUtf8 = "gw$U";       // (string) -> bytes
    static constexpr const char *kHex = "gw$X";        // (bytes, count) -> lower-case hex
    static constexpr const char *kDecrypt = "gw$D";    // (hmacKey, index, hex) -> [url, target, ...]
    static constexpr const char *kSha256Iv = "gw$I";   // global: the SHA-256 initial state
    static constexpr const char *kHexToBytes = "gw$H"; // (hex) -> bytes

    // Emits the definitions of all functions above (run once before use).
    static void defineFunctions(Avm1Writer &w);
    // Emits kHexToBytes, which only movies that get their key from the page
    // need (the classic movie's code stays as it is).
    static void defineHexToBytes(Avm1Writer &w);
};
