#pragma once

#include <QByteArray>

#include <cstdint>

// A SWF transformation: scale and rotate/skew in 16.16 fixed point,
// translation in twips. The default is the identity.
struct SwfMatrix
{
    std::int32_t scaleX = 0x10000;
    std::int32_t scaleY = 0x10000;
    std::int32_t rotateSkew0 = 0;
    std::int32_t rotateSkew1 = 0;
    std::int32_t translateX = 0;
    std::int32_t translateY = 0;
};

// Writes the little-endian bytes and the most-significant-bit-first bit
// fields of the SWF format. Bit fields share bytes until align() (or any
// byte-sized write) pads the current byte with zero bits.
class SwfBitWriter
{
public:
    void writeUB(std::uint32_t value, int bits);
    void writeSB(std::int32_t value, int bits);
    // Fixed-point 16.16 fields are written like signed ones.
    void writeFB(std::int32_t value, int bits) { writeSB(value, bits); }
    void align();

    void writeU8(std::uint8_t value);
    void writeU16(std::uint16_t value);
    void writeU32(std::uint32_t value);
    void writeBytes(const QByteArray &bytes);
    // Zero-terminated; the text itself must hold no zero byte.
    void writeString(const QByteArray &text);

    // A RECT: four signed fields of one shared width, byte-aligned at the end.
    void writeRect(std::int32_t xMin, std::int32_t xMax, std::int32_t yMin, std::int32_t yMax);
    void writeMatrix(const SwfMatrix &matrix);
    // A colour transform with alpha that changes nothing.
    void writeIdentityColorTransform();

    // The bytes so far; an open byte of bit fields is padded with zeros.
    QByteArray bytes() const;
    qsizetype size() const { return m_bytes.size() + (m_bitCount > 0 ? 1 : 0); }

    // Bits an unsigned field needs for value (0 needs 0 bits).
    static int unsignedBits(std::uint32_t value);
    // Bits a signed field needs for value, sign included (0 needs 0 bits).
    static int signedBits(std::int32_t value);

private:
    QByteArray m_bytes;
    std::uint8_t m_current = 0;
    int m_bitCount = 0; // bits already used in m_current
};
