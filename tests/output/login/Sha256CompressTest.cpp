#include "output/login/LoginCrypto.h"
#include "output/login/Sha256Compress.h"

#include <QCryptographicHash>
#include <QList>
#include <QMessageAuthenticationCode>

#include <gtest/gtest.h>

#include <random>

namespace {

using State = Sha256Compress::State;
using Path = Sha256Compress::Path;

State randomState(std::mt19937 &rng)
{
    State s;
    for (quint32 &v : s)
        v = quint32(rng());
    return s;
}

// The processor's SHA instructions and the portable code must give the same
// words: random states and blocks, plus all-zero and all-ones extremes, and
// whole PBKDF2 chains (which keep the state packed between compressions).
TEST(Sha256Compress, AcceleratedAgreesWithPortable)
{
    if (Sha256Compress::fastest() != Path::Accelerated)
        GTEST_SKIP() << "no SHA extensions on this processor";
    std::mt19937 rng(20240611);
    for (int round = 0; round < 200; ++round) {
        State state = randomState(rng);
        quint32 block[16];
        for (quint32 &w : block)
            w = quint32(rng());
        if (round == 0) {
            state.fill(0);
            std::fill(std::begin(block), std::end(block), 0u);
        } else if (round == 1) {
            state.fill(0xFFFFFFFFu);
            std::fill(std::begin(block), std::end(block), 0xFFFFFFFFu);
        }
        ASSERT_EQ(Sha256Compress::compress(Path::Accelerated, state, block),
                  Sha256Compress::compress(Path::Portable, state, block))
            << "round " << round;
    }
    for (int iterations : {1, 2, 3, 700}) {
        const State inner = randomState(rng), outer = randomState(rng), first = randomState(rng);
        EXPECT_EQ(Sha256Compress::hmacChain(Path::Accelerated, inner, outer, first, iterations),
                  Sha256Compress::hmacChain(Path::Portable, inner, outer, first, iterations))
            << iterations << " iterations";
    }
}

// Two chains run side by side must each give exactly what its own chain
// gives: on both paths, for lengths that run the shared loop 0, 1, 2 and
// many times, and for two identical chains (no lane may borrow the other's
// pads or running sum).
TEST(Sha256Compress, TwoChainsEqualTwoSingleChains)
{
    std::mt19937 rng(20240612);
    QList<Path> paths{Path::Portable};
    if (Sha256Compress::fastest() == Path::Accelerated)
        paths << Path::Accelerated;
    for (Path path : paths) {
        for (int iterations : {1, 2, 3, 700}) {
            const Sha256Compress::Chain a{randomState(rng), randomState(rng), randomState(rng)};
            const Sha256Compress::Chain b{randomState(rng), randomState(rng), randomState(rng)};
            for (const auto &[x, y] : {std::pair{a, b}, std::pair{b, a}, std::pair{a, a}}) {
                const auto both = Sha256Compress::hmacChains(path, x, y, iterations);
                EXPECT_EQ(both[0], Sha256Compress::hmacChain(Path::Portable, x.innerPad, x.outerPad, x.first, iterations))
                    << int(path) << ", " << iterations << " iterations";
                EXPECT_EQ(both[1], Sha256Compress::hmacChain(Path::Portable, y.innerPad, y.outerPad, y.first, iterations))
                    << int(path) << ", " << iterations << " iterations";
            }
        }
    }

    // And through LoginCrypto: a published PBKDF2 vector, and a pair with
    // keys of different lengths, letters outside ASCII and an empty key.
    const QByteArray salt("salt");
    EXPECT_EQ(LoginCrypto::deriveKeys("password", "x", salt, 2)[0].toHex(),
              "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    const QByteArray keys[][2] = {{"password", "\xe9\x80long key beyond one block of sixty-four bytes, so HMAC hashes it first"},
                                  {"", "same"}, {"same", "same"}};
    for (const auto &pair : keys) {
        const auto both = LoginCrypto::deriveKeys(pair[0], pair[1], salt, 700);
        EXPECT_EQ(both[0], LoginCrypto::deriveKey(pair[0], salt, 700)) << pair[0].constData();
        EXPECT_EQ(both[1], LoginCrypto::deriveKey(pair[1], salt, 700)) << pair[1].constData();
    }
}

// LoginCrypto's own hashing against Qt's, across every padding boundary of
// the message and keys around the 64-byte block.
TEST(Sha256Compress, HashAndHmacMatchQtAcrossBlockBoundaries)
{
    QByteArray data;
    for (int i = 0; i < 200; ++i)
        data.append(char((i * 37 + 11) & 0xFF));
    for (qsizetype len = 0; len <= data.size(); ++len) {
        const QByteArray message = data.left(len);
        ASSERT_EQ(LoginCrypto::sha256(message).toHex(),
                  QCryptographicHash::hash(message, QCryptographicHash::Sha256).toHex())
            << len << " bytes";
        for (qsizetype keyLen : {0, 5, 32, 63, 64, 65, 131}) {
            const QByteArray key = data.right(keyLen);
            ASSERT_EQ(LoginCrypto::hmacSha256(key, message).toHex(),
                      QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256).toHex())
                << len << " bytes, key of " << keyLen;
        }
    }
}

} // namespace
