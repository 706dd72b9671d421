/*
 * Builds SHA-256, HMAC-SHA256 and PBKDF2-HMAC-SHA256 on Sha256Compress's one-block compression,
 * and builds the login table's values on top of them: key bytes, derived keys, check values,
 * keystreams and encrypted destinations. Hashes are carried as eight-word states. HmacKey
 * compresses a key's two pad blocks once, so each later message costs only its own blocks. PBKDF2
 * hands its iteration loop, for one chain or two side by side, to Sha256Compress. hexCells
 * recomputes checkValue and encryptDestination in one pass straight into hex, so its output must
 * stay equal to theirs byte for byte.
 */
#include "LoginCrypto.h"

#include "Sha256Compress.h"
#include "platform/Cp1252.h"

#include <algorithm>
#include <array>

namespace {

// Big-endian, the byte order of SHA-256's words and of the counters in the HMAC messages below.
void putU32(char *out, quint32 v)
{
    out[0] = char(v >> 24);
    out[1] = char(v >> 16);
    out[2] = char(v >> 8);
    out[3] = char(v);
}

void appendU32(QByteArray &out, quint32 v)
{
    char bytes[4];
    putU32(bytes, v);
    out.append(bytes, 4);
}

using State = Sha256Compress::State;

void putState(char *out, const State &state)
{
    for (int i = 0; i < 8; ++i)
        putU32(out + 4 * i, state[i]);
}

// Writes the state out big-endian and keeps its first size bytes. size is at most 32; checkValue
// passes 16 to truncate.
QByteArray stateBytes(const State &state, int size = 32)
{
    char bytes[32];
    putState(bytes, state);
    return QByteArray(bytes, size);
}

void appendState(QByteArray &out, const State &state)
{
    char bytes[32];
    putState(bytes, state);
    out.append(bytes, 32);
}

quint32 wordAt(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// Reads the 64 bytes as sixteen big-endian words, the form the compression takes.
State compressBytes(const State &state, const uchar *bytes)
{
    quint32 block[16];
    for (int i = 0; i < 16; ++i)
        block[i] = wordAt(bytes + 4 * i);
    return Sha256Compress::compress(Sha256Compress::fastest(), state, block);
}

// SHA-256 of a message whose first `done` bytes (a multiple of 64) are
// already compressed into `state`, and whose rest is `data`.
State hashRest(State state, qint64 done, const char *data, qsizetype size)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data);
    qsizetype at = 0;
    for (; size - at >= 64; at += 64)
        state = compressBytes(state, bytes + at);
    // Two zero-filled blocks hold up to 63 remaining bytes, the 0x80 marker and the 8-byte length.
    uchar last[128] = {};
    const qsizetype rest = size - at;
    std::copy(bytes + at, bytes + size, last);
    last[rest] = 0x80;
    // The marker and the length take 9 bytes. 55 remaining bytes fit one block (55 + 9 = 64); 56
    // need a second.
    const int blocks = rest + 9 <= 64 ? 1 : 2;
    // The length counts every byte of the message, including the done bytes already in state; for
    // HMAC's inner hash that is the 64-byte key block.
    const quint64 bits = quint64(done + size) * 8;
    // The bit count goes big-endian into the last 8 bytes of the final block, and the bytes
    // between stay zero.
    for (int i = 0; i < 8; ++i)
        last[64 * blocks - 1 - i] = uchar(bits >> (8 * i));
    for (int i = 0; i < blocks; ++i)
        state = compressBytes(state, last + 64 * i);
    return state;
}

// HMAC's two key blocks compressed once per key: each message then costs
// only its own blocks, and each PBKDF2 iteration two compressions.
struct HmacKey
{
    State inner;
    State outer;

    explicit HmacKey(const QByteArray &key)
    {
        // Keys longer than one block are hashed first; shorter ones are zero-padded to 64 bytes
        // below.
        const QByteArray k = key.size() > 64 ? LoginCrypto::sha256(key) : key;
        uchar block[64];
        // 0x36 gives the inner pad state and 0x5c the outer one; each is one compression from
        // SHA-256's initial state.
        for (quint8 pad : {quint8(0x36), quint8(0x5c)}) {
            for (int i = 0; i < 64; ++i)
                block[i] = quint8(i < k.size() ? k[i] : 0) ^ pad;
            (pad == 0x36 ? inner : outer) = compressBytes(LoginCrypto::kSha256Initial, block);
        }
    }

    State mac(const char *message, qsizetype size) const
    {
        // Continues from the inner pad state with done = 64, so the length in the padding covers
        // the key block too.
        const State innerHash = hashRest(inner, 64, message, size);
        // The outer message is one 32-byte hash: one block with its padding.
        quint32 block[16] = {};
        // The state words already lie in the order the next block's words take, so the hash needs
        // no byte conversion.
        std::copy(innerHash.begin(), innerHash.end(), block);
        block[8] = 0x80000000u;
        block[15] = 96 * 8;
        return Sha256Compress::compress(Sha256Compress::fastest(), outer, block);
    }
    State mac(const QByteArray &message) const { return mac(message.constData(), message.size()); }
};

} // namespace

QByteArray LoginCrypto::sha256(const QByteArray &data)
{
    return stateBytes(hashRest(kSha256Initial, 0, data.constData(), data.size()));
}

QByteArray LoginCrypto::hmacSha256(const QByteArray &key, const QByteArray &message)
{
    return stateBytes(HmacKey(key).mac(message));
}

QByteArray LoginCrypto::pbkdf2Sha256(const QByteArray &password, const QByteArray &salt,
                                     int iterations, int length)
{
    Q_ASSERT(iterations >= 1 && length >= 1);
    const HmacKey key(password);
    const auto path = Sha256Compress::fastest();
    QByteArray out;
    // Whole 32-byte blocks are appended and the surplus is truncated, hence the extra room.
    out.reserve(length + 32);
    QByteArray first = salt;
    // One PBKDF2 block per 32 bytes of output, counted from 1. Length 40 runs blocks 1 and 2,
    // appends 64 bytes and keeps 40.
    for (quint32 block = 1; out.size() < length; ++block) {
        // Cuts the previous counter off, so each message is the salt followed by one 4-byte
        // counter.
        first.truncate(salt.size());
        appendU32(first, block);
        // U1 = HMAC(salt | block); the chain runs on words throughout.
        appendState(out, Sha256Compress::hmacChain(path, key.inner, key.outer, key.mac(first), iterations));
    }
    out.truncate(length);
    return out;
}

namespace {

// pbkdf2Sha256 of two passwords with one salt, their chains run side by side.
std::array<QByteArray, 2> pbkdf2Pair(const QByteArray &passwordA, const QByteArray &passwordB,
                                     const QByteArray &salt, int iterations, int length)
{
    Q_ASSERT(iterations >= 1 && length >= 1);
    const HmacKey keyA(passwordA), keyB(passwordB);
    const auto path = Sha256Compress::fastest();
    std::array<QByteArray, 2> out;
    for (QByteArray &o : out)
        o.reserve(length + 32);
    QByteArray first = salt;
    // Both outputs grow by the same 32 bytes per block, so checking out[0] is enough.
    for (quint32 block = 1; out[0].size() < length; ++block) {
        first.truncate(salt.size());
        appendU32(first, block);
        const auto chains = Sha256Compress::hmacChains(path, {keyA.inner, keyA.outer, keyA.mac(first)},
                                                       {keyB.inner, keyB.outer, keyB.mac(first)}, iterations);
        appendState(out[0], chains[0]);
        appendState(out[1], chains[1]);
    }
    for (QByteArray &o : out)
        o.truncate(length);
    return out;
}

} // namespace

QByteArray LoginCrypto::keyBytes(const QByteArray &loginKeyCp1252)
{
    // Cp1252 never yields surrogates, so this equals the movie's per-unit UTF-8.
    return Cp1252::decode(loginKeyCp1252).toUtf8();
}

QByteArray LoginCrypto::deriveKey(const QByteArray &loginKeyCp1252, const QByteArray &salt,
                                  int iterations)
{
    // kKeySize is one SHA-256 output, so PBKDF2 runs exactly one block here.
    return pbkdf2Sha256(keyBytes(loginKeyCp1252), salt, iterations, kKeySize);
}

std::array<QByteArray, 2> LoginCrypto::deriveKeys(const QByteArray &loginKeyACp1252,
                                                  const QByteArray &loginKeyBCp1252,
                                                  const QByteArray &salt, int iterations)
{
    return pbkdf2Pair(keyBytes(loginKeyACp1252), keyBytes(loginKeyBCp1252), salt, iterations, kKeySize);
}

QByteArray LoginCrypto::checkValue(const QByteArray &derivedKey)
{
    // HMAC(derivedKey, "check") is cut to kCheckSize bytes. It leaves out the entry's index, so
    // every entry with the same key carries the same check value.
    return stateBytes(HmacKey(derivedKey).mac("check", 5), kCheckSize);
}

QByteArray LoginCrypto::keystream(const QByteArray &derivedKey, int index, int length)
{
    const HmacKey key(derivedKey);
    QByteArray out;
    out.reserve(length + 32);
    // Eleven bytes: "enc", the entry's index and the block counter, each counter 4 bytes
    // big-endian; the zero-initialized tail is overwritten below.
    char msg[11] = {'e', 'n', 'c'};
    // Blocks count from 0 and give 32 bytes each. Length 48 takes blocks 0 and 1 and keeps 48 of
    // their 64 bytes.
    for (quint32 block = 0; out.size() < length; ++block) {
        putU32(msg + 3, quint32(index));
        putU32(msg + 7, block);
        appendState(out, key.mac(msg, sizeof msg));
    }
    out.truncate(length);
    return out;
}

QByteArray LoginCrypto::streamKey(const QByteArray &derivedKey, const QByteArray &nonce)
{
    return hmacSha256(derivedKey, QByteArrayLiteral("stream") + nonce);
}

QByteArray LoginCrypto::destinationPlaintext(const QByteArray &urlCp1252, const QByteArray &targetCp1252)
{
    // The zero unit between URL and target marks where the URL ends.
    const QString text = Cp1252::decode(urlCp1252) + QChar(0) + Cp1252::decode(targetCp1252);
    // Two bytes per unit, rounded up to 16 and zero-filled. URL "ab" and target "_top" give 2 + 1
    // + 4 = 7 units, or 14 bytes, in a 16-byte buffer whose last 2 bytes are padding.
    QByteArray out((text.size() * 2 + 15) / 16 * 16, '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        out[2 * i] = char(text[i].unicode() >> 8);
        out[2 * i + 1] = char(text[i].unicode() & 0xFF);
    }
    return out;
}

QByteArray LoginCrypto::encryptDestination(const QByteArray &derivedKey, int index,
                                           const QByteArray &urlCp1252, const QByteArray &targetCp1252)
{
    QByteArray data = destinationPlaintext(urlCp1252, targetCp1252);
    // The keystream is exactly as long as the padded plaintext, so every byte is XORed, padding
    // included. XORing with the same keystream again restores the plaintext.
    const QByteArray stream = keystream(derivedKey, index, int(data.size()));
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(data[i] ^ stream[i]);
    return data;
}

std::array<QByteArray, 2> LoginCrypto::hexCells(const QByteArray &derivedKey, int index,
                                                const QByteArray &urlCp1252, const QByteArray &targetCp1252,
                                                const QByteArray &streamKey)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    const auto putHex = [](char *out, uchar byte) {
        out[0] = kDigits[byte >> 4];
        out[1] = kDigits[byte & 0xF];
    };
    const HmacKey key(derivedKey);

    char check[32];
    const State checkMac = key.mac("check", 5);
    putState(check, checkMac);
    // Without a stream key the keystream comes from the derived key, as in encryptDestination.
    // With one, it comes from the stream key and matches keystream(streamKey, ...). The check
    // value always comes from the derived key.
    const HmacKey streamMac = streamKey.isEmpty() ? key : HmacKey(streamKey);
    QByteArray checkHex(2 * kCheckSize, Qt::Uninitialized);
    for (int i = 0; i < kCheckSize; ++i)
        putHex(checkHex.data() + 2 * i, uchar(check[i]));

    // destinationPlaintext's units, XORed block by block with keystream's.
    const qsizetype units = urlCp1252.size() + 1 + targetCp1252.size();
    // One unit per Cp1252 byte, as unitAt maps each byte to one character, plus the separator; the
    // size rounds up to 16 bytes just as destinationPlaintext does.
    const qsizetype size = (units * 2 + 15) / 16 * 16;
    QByteArray cipherHex(2 * size, Qt::Uninitialized);
    char *out = cipherHex.data();
    // Units past the URL are shifted back by the URL's length plus one. For a 2-byte URL, unit 2
    // becomes -1, the separator; that and units past the target (padding) give 0.
    const auto unitAt = [&](qsizetype u) -> char16_t {
        if (u < urlCp1252.size())
            return Cp1252::charOf(uchar(urlCp1252[u])).unicode();
        u -= urlCp1252.size() + 1;
        return u >= 0 && u < targetCp1252.size() ? Cp1252::charOf(uchar(targetCp1252[u])).unicode() : 0;
    };
    char msg[11] = {'e', 'n', 'c'};
    putU32(msg + 3, quint32(index));
    // Each keystream block covers 32 plaintext bytes, so at / 32 is the block counter. Only the
    // counter changes between blocks; the label and the index stay.
    for (qsizetype at = 0; at < size; at += 32) {
        putU32(msg + 7, quint32(at / 32));
        char stream[32];
        putState(stream, streamMac.mac(msg, sizeof msg));
        // Steps two bytes, one unit, at a time. size is a multiple of 16, so the last block may
        // cover only 16 bytes: size 48 runs blocks of 32 and 16.
        for (qsizetype i = at; i < std::min(size, at + 32); i += 2) {
            const char16_t unit = unitAt(i / 2);
            // Each plaintext byte becomes two hex digits, so the unit's high byte lands at 2 * i
            // and its low byte at 2 * i + 2.
            putHex(out + 2 * i, uchar(char(unit >> 8) ^ stream[i - at]));
            putHex(out + 2 * i + 2, uchar(char(unit & 0xFF) ^ stream[i - at + 1]));
        }
    }
    return {checkHex, cipherHex};
}
