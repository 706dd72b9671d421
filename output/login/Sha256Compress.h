#pragma once

#include <QtGlobal>

#include <array>

// SHA-256's one-block compression on words, and PBKDF2-HMAC's iteration
// chain built on it, for LoginCrypto. Two implementations: portable C++ and
// the processor's SHA extensions, which stretch an export's login keys
// several times faster. Both give identical words; fastest() picks one at
// run time, so the program still runs where the extensions are missing.
class Sha256Compress
{
public:
    using State = std::array<quint32, 8>;
    enum class Path { Portable, Accelerated };

    // Accelerated where the processor has the SHA extensions.
    static Path fastest();

    // `block`: 16 message words, each read big-endian from its 4 bytes.
    // Path::Accelerated only where fastest() returns it.
    static State compress(Path path, const State &state, const quint32 *block);

    // PBKDF2's rounds 2..iterations of one output block: with the HMAC key's
    // inner and outer pad states (each the compression of one padded key
    // block), U(i) = HMAC(U(i-1)) for a 32-byte message; returns
    // U(1) ^ ... ^ U(iterations).
    static State hmacChain(Path path, const State &innerPad, const State &outerPad,
                           const State &first, int iterations);

    // Two independent chains of the same length at once, each giving what
    // hmacChain gives for it. On the SHA extensions each round waits for the
    // one before; a second chain's rounds fill those waits.
    struct Chain
    {
        State innerPad, outerPad, first;
    };
    static std::array<State, 2> hmacChains(Path path, const Chain &a, const Chain &b, int iterations);
};
