/*
 * Holds the login cryptography: SHA-256 and HMAC-SHA256 through Qt, plus PBKDF2-HMAC-SHA256 on its
 * own SHA-256 compression. deriveKey turns a Windows-1252 login key into UTF-8 bytes and stretches
 * it to kKeySize bytes. checkValue and keystream are both HMACs under that derived key with
 * different labels, so one key both recognises a login and encrypts its destinations.
 */
#include "LoginCrypto.h"

#include "Cp1252.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <algorithm>
#include <array>

namespace {

// Big-endian: 1 becomes 00 00 00 01, the form used by the HMAC messages and the PBKDF2 block
// counter.
void appendU32(QByteArray &out, quint32 v)
{
    out.append(char(v >> 24));
    out.append(char(v >> 16));
    out.append(char(v >> 8));
    out.append(char(v));
}

// One SHA-256 compression on words. PBKDF2's loop runs on this directly, with
// the HMAC pad states computed once: two compressions per iteration instead
// of four, which matters when every user of an export is derived.
using State = std::array<quint32, 8>;

constexpr quint32 rotr(quint32 x, int n) { return (x >> n) | (x << (32 - n)); }

// Expands the 16 block words to 64, runs 64 rounds, and adds the result to the incoming state,
// which it does not modify.
State compress(const State &state, const quint32 *block)
{
    quint32 w[64];
    for (int t = 0; t < 16; ++t)
        w[t] = block[t];
    for (int t = 16; t < 64; ++t) {
        const quint32 s0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const quint32 s1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    quint32 a = state[0], b = state[1], c = state[2], d = state[3];
    quint32 e = state[4], f = state[5], g = state[6], h = state[7];
    for (int t = 0; t < 64; ++t) {
        const quint32 t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + LoginCrypto::kSha256Rounds[t] + w[t];
        const quint32 t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g; g = f; f = e; e = d + t1;
        d = c; c = b; b = a; a = t1 + t2;
    }
    return {state[0] + a, state[1] + b, state[2] + c, state[3] + d,
            state[4] + e, state[5] + f, state[6] + g, state[7] + h};
}

// Key bytes past the end count as zero, so the key is padded to 64 bytes before the XOR;
// pbkdf2Sha256 only passes keys of at most 64 bytes. The state after this one block is reused for
// every iteration.
State padState(const QByteArray &key, quint8 pad)
{
    quint32 block[16];
    for (int i = 0; i < 16; ++i) {
        quint32 v = 0;
        for (int j = 0; j < 4; ++j) {
            const int at = i * 4 + j;
            v = (v << 8) | (quint8(at < key.size() ? key[at] : 0) ^ pad);
        }
        block[i] = v;
    }
    return compress(LoginCrypto::kSha256Initial, block);
}

// The second compression of an HMAC half whose first block was the pad: the
// 32-byte message, then padding for a 96-byte total.
State finish(const State &padded, const State &message)
{
    quint32 block[16] = {};
    std::copy(message.begin(), message.end(), block);
    // Together with the 64-byte pad block, the message makes 96 bytes, so the length word is 768
    // bits.
    block[8] = 0x80000000u;
    block[15] = 96 * 8;
    return compress(padded, block);
}

} // namespace

QByteArray LoginCrypto::sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

QByteArray LoginCrypto::hmacSha256(const QByteArray &key, const QByteArray &message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray LoginCrypto::pbkdf2Sha256(const QByteArray &password, const QByteArray &salt,
                                     int iterations, int length)
{
    Q_ASSERT(iterations >= 1 && length >= 1);
    // Keys over 64 bytes are hashed first, as HMAC does, so these pad states match the HMAC Qt
    // computes from the full password.
    const QByteArray key = password.size() > 64 ? sha256(password) : password;
    const State inner = padState(key, 0x36);
    const State outer = padState(key, 0x5c);
    QByteArray out;
    // Each block gives 32 bytes: a length of 40 runs blocks 1 and 2 and cuts the resulting 64
    // bytes to 40.
    for (quint32 block = 1; out.size() < length; ++block) {
        QByteArray first = salt;
        appendU32(first, block);
        // The first HMAC goes through Qt because salt plus counter can have any length; later ones
        // hash exactly 32 bytes and use the precomputed pads.
        const QByteArray u1 = hmacSha256(password, first);
        State u;
        for (int i = 0; i < 8; ++i)
            u[i] = quint32(quint8(u1[4 * i])) << 24 | quint32(quint8(u1[4 * i + 1])) << 16
                   | quint32(quint8(u1[4 * i + 2])) << 8 | quint32(quint8(u1[4 * i + 3]));
        State t = u;
        for (int i = 1; i < iterations; ++i) {
            u = finish(outer, finish(inner, u));
            for (int j = 0; j < 8; ++j)
                t[j] ^= u[j];
        }
        for (quint32 v : t)
            appendU32(out, v);
    }
    out.truncate(length);
    return out;
}

QByteArray LoginCrypto::keyBytes(const QByteArray &loginKeyCp1252)
{
    // Cp1252 never yields surrogates, so this equals the movie's per-unit UTF-8.
    return Cp1252::decode(loginKeyCp1252).toUtf8();
}

QByteArray LoginCrypto::deriveKey(const QByteArray &loginKeyCp1252, const QByteArray &salt,
                                  int iterations)
{
    return pbkdf2Sha256(keyBytes(loginKeyCp1252), salt, iterations, kKeySize);
}

QByteArray LoginCrypto::checkValue(const QByteArray &derivedKey)
{
    return hmacSha256(derivedKey, QByteArrayLiteral("check")).left(kCheckSize);
}

QByteArray LoginCrypto::keystream(const QByteArray &derivedKey, int index, int length)
{
    QByteArray out;
    // Block b is HMAC(derivedKey, "enc" || index || b) with 32-bit big-endian numbers; a length of
    // 0 yields an empty stream.
    for (quint32 block = 0; out.size() < length; ++block) {
        QByteArray msg = QByteArrayLiteral("enc");
        appendU32(msg, quint32(index));
        appendU32(msg, block);
        out.append(hmacSha256(derivedKey, msg));
    }
    out.truncate(length);
    return out;
}

QByteArray LoginCrypto::destinationPlaintext(const QByteArray &urlCp1252, const QByteArray &targetCp1252)
{
    // A NUL unit separates the address from the target, and each unit is written as two big-endian
    // bytes.
    const QString text = Cp1252::decode(urlCp1252) + QChar(0) + Cp1252::decode(targetCp1252);
    QByteArray out;
    for (QChar c : text) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xFF));
    }
    // Zero bytes pad the data to a multiple of 16: url "a" and target "b" make three units, six
    // bytes, padded to 16.
    while (out.size() % 16 != 0)
        out.append('\0');
    return out;
}

QByteArray LoginCrypto::encryptDestination(const QByteArray &derivedKey, int index,
                                           const QByteArray &urlCp1252, const QByteArray &targetCp1252)
{
    QByteArray data = destinationPlaintext(urlCp1252, targetCp1252);
    const QByteArray stream = keystream(derivedKey, index, int(data.size()));
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(data[i] ^ stream[i]);
    return data;
}
