#include "LoginCrypto.h"

#include "Cp1252.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <algorithm>
#include <array>

namespace {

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

constexpr quint32 kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};
constexpr State kInitial = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                            0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr quint32 rotr(quint32 x, int n) { return (x >> n) | (x << (32 - n)); }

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
        const quint32 t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[t] + w[t];
        const quint32 t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g; g = f; f = e; e = d + t1;
        d = c; c = b; b = a; a = t1 + t2;
    }
    return {state[0] + a, state[1] + b, state[2] + c, state[3] + d,
            state[4] + e, state[5] + f, state[6] + g, state[7] + h};
}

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
    return compress(kInitial, block);
}

// The second compression of an HMAC half whose first block was the pad: the
// 32-byte message, then padding for a 96-byte total.
State finish(const State &padded, const State &message)
{
    quint32 block[16] = {};
    std::copy(message.begin(), message.end(), block);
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
    const QByteArray key = password.size() > 64 ? sha256(password) : password;
    const State inner = padState(key, 0x36);
    const State outer = padState(key, 0x5c);
    QByteArray out;
    for (quint32 block = 1; out.size() < length; ++block) {
        QByteArray first = salt;
        appendU32(first, block);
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
    const QString text = Cp1252::decode(urlCp1252) + QChar(0) + Cp1252::decode(targetCp1252);
    QByteArray out;
    for (QChar c : text) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xFF));
    }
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
