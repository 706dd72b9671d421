/*
 * Runs SHA-256's compression of one 64-byte block in two ways, portable C++ and the x86 SHA
 * instructions, and chooses between them at run time. Besides single compressions it runs PBKDF2's
 * inner loop. Given an HMAC key's precompressed inner and outer pad states and U1, it computes
 * each further U as the HMAC of the previous 32-byte U and XORs them all together, for one chain
 * or for two chains interleaved. fastest() probes the processor once. Callers pass its Path into
 * every call, and the accelerated code runs only when that Path is Accelerated.
 */
#include "Sha256Compress.h"

#include "LoginCrypto.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
// Only x86 builds compile the accelerated path; every other build has the portable one alone.
#define GW_SHA_NI 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace {

using State = Sha256Compress::State;

// n stays between 2 and 25 in every call here, clear of a shift by 32.
constexpr quint32 rotr(quint32 x, int n) { return (x >> n) | (x << (32 - n)); }

// Expands the sixteen block words to a 64-word schedule and runs 64 rounds on a copy of the state.
// It then adds the result back into the input state; all sums wrap modulo 2^32 as quint32
// arithmetic.
State portableCompress(const State &state, const quint32 *block)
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
        const quint32 t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g))
                           + LoginCrypto::kSha256Rounds[t] + w[t];
        const quint32 t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g; g = f; f = e; e = d + t1;
        d = c; c = b; b = a; a = t1 + t2;
    }
    return {state[0] + a, state[1] + b, state[2] + c, state[3] + d,
            state[4] + e, state[5] + f, state[6] + g, state[7] + h};
}

// The block after a 64-byte pad block and a 32-byte message: the message,
// then padding for a 96-byte total. Only words 0..7 change per iteration.
constexpr quint32 kFinishPad = 0x80000000u;
constexpr quint32 kFinishBits = 96 * 8;

State portableChain(const State &innerPad, const State &outerPad, const State &first, int iterations)
{
    // Words 8..15 never change in the loop, so they are set once; each compression overwrites only
    // words 0..7.
    quint32 block[16] = {};
    block[8] = kFinishPad;
    block[15] = kFinishBits;
    State u = first;
    State t = first;
    // Starts at 1 because first is U1. iterations = 1 returns it unchanged; 700 runs 699 more
    // HMACs of two compressions each.
    for (int i = 1; i < iterations; ++i) {
        std::copy(u.begin(), u.end(), block);
        // The inner compression of the current U after the inner pad block, then the outer
        // compression of that 32-byte result.
        const State mid = portableCompress(innerPad, block);
        std::copy(mid.begin(), mid.end(), block);
        u = portableCompress(outerPad, block);
        for (int j = 0; j < 8; ++j)
            t[j] ^= u[j];
    }
    return t;
}

#ifdef GW_SHA_NI

// The target attribute lets these functions use SHA, SSE4.1 and SSSE3 instructions without
// compiling the rest of the file for them. Helpers are forced inline so they run inside target
// functions.
#define GW_SHA_TARGET __attribute__((target("sha,sse4.1,ssse3")))
#define GW_SHA_INLINE GW_SHA_TARGET __attribute__((always_inline)) inline

// The instructions keep the state as two vectors, lanes high to low: ABEF
// and CDGH (lane 3 = A). These convert from and to natural order (lane 0 =
// word 0, as the words lie in memory).
GW_SHA_INLINE void pack(__m128i lo, __m128i hi, __m128i &abef, __m128i &cdgh)
{
    const __m128i cdab = _mm_shuffle_epi32(lo, 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(hi, 0x1B);
    abef = _mm_alignr_epi8(cdab, efgh, 8);
    cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
}

// The inverse of pack. Reversing ABEF gives lanes A,B,E,F, and swapping pairs of CDGH gives
// G,H,C,D. The blend then takes A,B with C,D, and alignr takes E,F with G,H.
GW_SHA_INLINE void unpack(__m128i abef, __m128i cdgh, __m128i &lo, __m128i &hi)
{
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    lo = _mm_blend_epi16(feba, dchg, 0xF0);
    hi = _mm_alignr_epi8(dchg, feba, 8);
}

// Four rounds with message words + round constants `wk`.
GW_SHA_INLINE void rounds4(__m128i &abef, __m128i &cdgh, __m128i wk)
{
    // Each instruction runs two rounds with the low two lanes of wk, and the shuffle moves lanes 2
    // and 3 down for the next two. After two rounds the old A, B, E, F are the new C, D, G, H. So
    // the first call's result, stored in cdgh, is the new ABEF, and the second call swaps the
    // roles back.
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, wk);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(wk, 0x0E));
}

GW_SHA_INLINE __m128i roundKeys(int quad)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(LoginCrypto::kSha256Rounds.data() + 4 * quad));
}

// The next four schedule words from the previous sixteen (w[t-16..t-1] in
// m0..m3, oldest first).
GW_SHA_INLINE __m128i schedule(__m128i m0, __m128i m1, __m128i m2, __m128i m3)
{
    // msg1 adds the sigma0 terms to w[t-16..t-13], and alignr supplies w[t-7..t-4]. msg2 then adds
    // the sigma1 terms, including those of the two words it has just produced.
    const __m128i x = _mm_add_epi32(_mm_sha256msg1_epu32(m0, m1), _mm_alignr_epi8(m3, m2, 4));
    return _mm_sha256msg2_epu32(x, m3);
}

// All 64 rounds on a packed state; m0..m3 hold the block's words in natural
// order; wk2/wk3 are words 8..15 with their round constants already added.
GW_SHA_INLINE void rounds64(__m128i &abef, __m128i &cdgh, __m128i m0, __m128i m1, __m128i m2,
                            __m128i m3, __m128i wk2, __m128i wk3)
{
    // The first sixteen rounds use the block's words directly. wk2 and wk3 arrive precomputed
    // because in the chain words 8..15 are constant.
    rounds4(abef, cdgh, _mm_add_epi32(m0, roundKeys(0)));
    rounds4(abef, cdgh, _mm_add_epi32(m1, roundKeys(1)));
    rounds4(abef, cdgh, wk2);
    rounds4(abef, cdgh, wk3);
    // q = 4, 8 and 12 run twelve more groups of four rounds, 64 in all; m0..m3 rotate as a window
    // over the last sixteen schedule words.
    for (int q = 4; q < 16; q += 4) {
        m0 = schedule(m0, m1, m2, m3);
        rounds4(abef, cdgh, _mm_add_epi32(m0, roundKeys(q)));
        m1 = schedule(m1, m2, m3, m0);
        rounds4(abef, cdgh, _mm_add_epi32(m1, roundKeys(q + 1)));
        m2 = schedule(m2, m3, m0, m1);
        rounds4(abef, cdgh, _mm_add_epi32(m2, roundKeys(q + 2)));
        m3 = schedule(m3, m0, m1, m2);
        rounds4(abef, cdgh, _mm_add_epi32(m3, roundKeys(q + 3)));
    }
}

GW_SHA_INLINE __m128i load(const quint32 *words)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(words));
}

GW_SHA_INLINE void store(quint32 *words, __m128i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i *>(words), v);
}

GW_SHA_TARGET State acceleratedCompress(const State &state, const quint32 *block)
{
    __m128i abef, cdgh;
    pack(load(state.data()), load(state.data() + 4), abef, cdgh);
    // The packed input state is kept for the feed-forward. Addition works lane by lane, so it can
    // happen in packed order with one unpack at the end.
    const __m128i abef0 = abef, cdgh0 = cdgh;
    const __m128i m2 = load(block + 8), m3 = load(block + 12);
    rounds64(abef, cdgh, load(block), load(block + 4), m2, m3, _mm_add_epi32(m2, roundKeys(2)),
             _mm_add_epi32(m3, roundKeys(3)));
    __m128i lo, hi;
    unpack(_mm_add_epi32(abef, abef0), _mm_add_epi32(cdgh, cdgh0), lo, hi);
    State out;
    store(out.data(), lo);
    store(out.data() + 4, hi);
    return out;
}

// The finishing compression of one HMAC half on a packed pad state; the
// 32-byte message comes and the result goes in natural order, ready to be
// the next compression's message.
GW_SHA_INLINE void finish(__m128i padAbef, __m128i padCdgh, __m128i &lo, __m128i &hi,
                          __m128i m2, __m128i m3, __m128i wk2, __m128i wk3)
{
    __m128i abef = padAbef, cdgh = padCdgh;
    rounds64(abef, cdgh, lo, hi, m2, m3, wk2, wk3);
    unpack(_mm_add_epi32(abef, padAbef), _mm_add_epi32(cdgh, padCdgh), lo, hi);
}

GW_SHA_TARGET State acceleratedChain(const State &innerPad, const State &outerPad, const State &first,
                                     int iterations)
{
    __m128i innerAbef, innerCdgh, outerAbef, outerCdgh;
    pack(load(innerPad.data()), load(innerPad.data() + 4), innerAbef, innerCdgh);
    pack(load(outerPad.data()), load(outerPad.data() + 4), outerAbef, outerCdgh);
    // Words 8..15 of every chain block, with the round constants added once outside the loop.
    const __m128i m2 = _mm_setr_epi32(int(kFinishPad), 0, 0, 0);
    const __m128i m3 = _mm_setr_epi32(0, 0, 0, int(kFinishBits));
    const __m128i wk2 = _mm_add_epi32(m2, roundKeys(2));
    const __m128i wk3 = _mm_add_epi32(m3, roundKeys(3));
    __m128i lo = load(first.data()), hi = load(first.data() + 4);
    __m128i sumLo = lo, sumHi = hi;
    // Same count as portableChain. lo/hi carry U, and sumLo/sumHi carry the XOR of all U.
    for (int i = 1; i < iterations; ++i) {
        // The inner finish turns U into the inner hash in lo/hi, which the outer finish turns into
        // the next U.
        finish(innerAbef, innerCdgh, lo, hi, m2, m3, wk2, wk3);
        finish(outerAbef, outerCdgh, lo, hi, m2, m3, wk2, wk3);
        sumLo = _mm_xor_si128(sumLo, lo);
        sumHi = _mm_xor_si128(sumHi, hi);
    }
    State out;
    store(out.data(), sumLo);
    store(out.data() + 4, sumHi);
    return out;
}

// One chain's registers in the two-chain loop.
struct Lane
{
    __m128i innerAbef, innerCdgh, outerAbef, outerCdgh;
    __m128i lo, hi, sumLo, sumHi;

    GW_SHA_INLINE explicit Lane(const Sha256Compress::Chain &c)
    {
        pack(load(c.innerPad.data()), load(c.innerPad.data() + 4), innerAbef, innerCdgh);
        pack(load(c.outerPad.data()), load(c.outerPad.data() + 4), outerAbef, outerCdgh);
        // U1 is both the value to hash next and the running XOR's start.
        lo = sumLo = load(c.first.data());
        hi = sumHi = load(c.first.data() + 4);
    }

    GW_SHA_INLINE State sum() const
    {
        State out;
        store(out.data(), sumLo);
        store(out.data() + 4, sumHi);
        return out;
    }
};

// finish() on two lanes with their instructions interleaved, so the
// processor always has an independent round to issue.
GW_SHA_INLINE void finish2(__m128i padA0, __m128i padA1, __m128i &loA, __m128i &hiA, __m128i padB0,
                           __m128i padB1, __m128i &loB, __m128i &hiB, __m128i m2, __m128i m3,
                           __m128i wk2, __m128i wk3)
{
    // Both lanes share m2, m3, wk2 and wk3, since every chain block has the same tail; only words
    // 0..7 differ per lane.
    __m128i abefA = padA0, cdghA = padA1, abefB = padB0, cdghB = padB1;
    __m128i a0 = loA, a1 = hiA, a2 = m2, a3 = m3;
    __m128i b0 = loB, b1 = hiB, b2 = m2, b3 = m3;
    const __m128i k0 = roundKeys(0), k1 = roundKeys(1);
    rounds4(abefA, cdghA, _mm_add_epi32(a0, k0));
    rounds4(abefB, cdghB, _mm_add_epi32(b0, k0));
    rounds4(abefA, cdghA, _mm_add_epi32(a1, k1));
    rounds4(abefB, cdghB, _mm_add_epi32(b1, k1));
    rounds4(abefA, cdghA, wk2);
    rounds4(abefB, cdghB, wk2);
    rounds4(abefA, cdghA, wk3);
    rounds4(abefB, cdghB, wk3);
    for (int q = 4; q < 16; q += 4) {
        a0 = schedule(a0, a1, a2, a3);
        b0 = schedule(b0, b1, b2, b3);
        rounds4(abefA, cdghA, _mm_add_epi32(a0, roundKeys(q)));
        rounds4(abefB, cdghB, _mm_add_epi32(b0, roundKeys(q)));
        a1 = schedule(a1, a2, a3, a0);
        b1 = schedule(b1, b2, b3, b0);
        rounds4(abefA, cdghA, _mm_add_epi32(a1, roundKeys(q + 1)));
        rounds4(abefB, cdghB, _mm_add_epi32(b1, roundKeys(q + 1)));
        a2 = schedule(a2, a3, a0, a1);
        b2 = schedule(b2, b3, b0, b1);
        rounds4(abefA, cdghA, _mm_add_epi32(a2, roundKeys(q + 2)));
        rounds4(abefB, cdghB, _mm_add_epi32(b2, roundKeys(q + 2)));
        a3 = schedule(a3, a0, a1, a2);
        b3 = schedule(b3, b0, b1, b2);
        rounds4(abefA, cdghA, _mm_add_epi32(a3, roundKeys(q + 3)));
        rounds4(abefB, cdghB, _mm_add_epi32(b3, roundKeys(q + 3)));
    }
    unpack(_mm_add_epi32(abefA, padA0), _mm_add_epi32(cdghA, padA1), loA, hiA);
    unpack(_mm_add_epi32(abefB, padB0), _mm_add_epi32(cdghB, padB1), loB, hiB);
}

GW_SHA_TARGET std::array<State, 2> acceleratedChains(const Sha256Compress::Chain &chainA,
                                                     const Sha256Compress::Chain &chainB, int iterations)
{
    Lane a(chainA), b(chainB);
    const __m128i m2 = _mm_setr_epi32(int(kFinishPad), 0, 0, 0);
    const __m128i m3 = _mm_setr_epi32(0, 0, 0, int(kFinishBits));
    const __m128i wk2 = _mm_add_epi32(m2, roundKeys(2));
    const __m128i wk3 = _mm_add_epi32(m3, roundKeys(3));
    for (int i = 1; i < iterations; ++i) {
        finish2(a.innerAbef, a.innerCdgh, a.lo, a.hi, b.innerAbef, b.innerCdgh, b.lo, b.hi, m2, m3, wk2, wk3);
        finish2(a.outerAbef, a.outerCdgh, a.lo, a.hi, b.outerAbef, b.outerCdgh, b.lo, b.hi, m2, m3, wk2, wk3);
        a.sumLo = _mm_xor_si128(a.sumLo, a.lo);
        a.sumHi = _mm_xor_si128(a.sumHi, a.hi);
        b.sumLo = _mm_xor_si128(b.sumLo, b.lo);
        b.sumHi = _mm_xor_si128(b.sumHi, b.hi);
    }
    return {a.sum(), b.sum()};
}

#endif // GW_SHA_NI

} // namespace

Sha256Compress::Path Sha256Compress::fastest()
{
#ifdef GW_SHA_NI
    // Asked of the processor directly: not every compiler's
    // __builtin_cpu_supports knows the SHA extensions.
    static const Path path = [] {
        // The lambda runs once, at the first call; later calls return the stored Path.
        unsigned a = 0, b = 0, c = 0, d = 0;
        // Leaf 1's ECX reports SSSE3 and SSE4.1; a failed query leaves the portable path.
        if (!__get_cpuid(1, &a, &b, &c, &d))
            return Path::Portable;
        const bool ssse3 = c & bit_SSSE3, sse41 = c & bit_SSE4_1;
        // Leaf 7, subleaf 0, reports the SHA extensions in EBX; processors without that leaf fall
        // back to portable.
        if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
            return Path::Portable;
        const bool sha = b & bit_SHA;
        return sha && ssse3 && sse41 ? Path::Accelerated : Path::Portable;
    }();
    return path;
#else
    return Path::Portable;
#endif
}

Sha256Compress::State Sha256Compress::compress(Path path, const State &state, const quint32 *block)
{
#ifdef GW_SHA_NI
    // Path::Accelerated takes effect only on x86 builds; elsewhere every call is portable.
    if (path == Path::Accelerated)
        return acceleratedCompress(state, block);
#else
    Q_UNUSED(path);
#endif
    return portableCompress(state, block);
}

Sha256Compress::State Sha256Compress::hmacChain(Path path, const State &innerPad, const State &outerPad,
                                                const State &first, int iterations)
{
#ifdef GW_SHA_NI
    if (path == Path::Accelerated)
        return acceleratedChain(innerPad, outerPad, first, iterations);
#else
    Q_UNUSED(path);
#endif
    return portableChain(innerPad, outerPad, first, iterations);
}

std::array<Sha256Compress::State, 2> Sha256Compress::hmacChains(Path path, const Chain &a, const Chain &b,
                                                                int iterations)
{
#ifdef GW_SHA_NI
    if (path == Path::Accelerated)
        return acceleratedChains(a, b, iterations);
#endif
    // Without the accelerated path the two chains run one after the other, with the same results.
    return {hmacChain(path, a.innerPad, a.outerPad, a.first, iterations),
            hmacChain(path, b.innerPad, b.outerPad, b.first, iterations)};
}
