/*
 * Packs SWF fields into a growing byte array: bit fields collect most-significant bit first in
 * m_current until eight are used, then that byte is appended. Each byte-sized write and each
 * compound record first calls align, so they start on byte boundaries. signedBits sizes the shared
 * field width of RECT and MATRIX records.
 */
#include "SwfBitWriter.h"

#include <algorithm>

void SwfBitWriter::writeUB(std::uint32_t value, int bits)
{
    // writeUB(5, 3) shifts in 1, 0, 1; only the low bits of value are written, higher ones are
    // dropped.
    for (int i = bits - 1; i >= 0; --i) {
        m_current = std::uint8_t((m_current << 1) | ((value >> i) & 1u));
        if (++m_bitCount == 8) {
            m_bytes.append(char(m_current));
            m_current = 0;
            m_bitCount = 0;
        }
    }
}

void SwfBitWriter::writeSB(std::int32_t value, int bits)
{
    // The low bits of the two's complement form the signed field: -3 in 3 bits becomes 101.
    writeUB(std::uint32_t(value), bits);
}

void SwfBitWriter::align()
{
    if (m_bitCount > 0) {
        // Moves the used bits to the top of the byte: 101 after three bits becomes 10100000.
        m_bytes.append(char(std::uint8_t(m_current << (8 - m_bitCount))));
        m_current = 0;
        m_bitCount = 0;
    }
}

void SwfBitWriter::writeU8(std::uint8_t value)
{
    align();
    m_bytes.append(char(value));
}

void SwfBitWriter::writeU16(std::uint16_t value)
{
    align();
    // Little-endian: 0x1234 becomes the bytes 34 12.
    m_bytes.append(char(value & 0xFF));
    m_bytes.append(char(value >> 8));
}

void SwfBitWriter::writeU32(std::uint32_t value)
{
    align();
    for (int i = 0; i < 4; ++i)
        m_bytes.append(char((value >> (8 * i)) & 0xFF));
}

void SwfBitWriter::writeBytes(const QByteArray &bytes)
{
    align();
    m_bytes.append(bytes);
}

void SwfBitWriter::writeString(const QByteArray &text)
{
    align();
    m_bytes.append(text);
    m_bytes.append('\0');
}

void SwfBitWriter::writeRect(std::int32_t xMin, std::int32_t xMax, std::int32_t yMin, std::int32_t yMax)
{
    align();
    const int bits = std::max({signedBits(xMin), signedBits(xMax), signedBits(yMin), signedBits(yMax)});
    // The width goes into a 5-bit field and all four values then use it; values up to 100 twips
    // need 8 bits.
    writeUB(std::uint32_t(bits), 5);
    writeSB(xMin, bits);
    writeSB(xMax, bits);
    writeSB(yMin, bits);
    writeSB(yMax, bits);
    align();
}

void SwfBitWriter::writeMatrix(const SwfMatrix &m)
{
    align();
    // Scale 1.0 on both axes (0x10000) drops the scale fields, leaving a single zero flag bit.
    const bool hasScale = m.scaleX != 0x10000 || m.scaleY != 0x10000;
    writeUB(hasScale ? 1 : 0, 1);
    if (hasScale) {
        const int bits = std::max(signedBits(m.scaleX), signedBits(m.scaleY));
        writeUB(std::uint32_t(bits), 5);
        writeFB(m.scaleX, bits);
        writeFB(m.scaleY, bits);
    }
    const bool hasRotate = m.rotateSkew0 != 0 || m.rotateSkew1 != 0;
    writeUB(hasRotate ? 1 : 0, 1);
    if (hasRotate) {
        const int bits = std::max(signedBits(m.rotateSkew0), signedBits(m.rotateSkew1));
        writeUB(std::uint32_t(bits), 5);
        writeFB(m.rotateSkew0, bits);
        writeFB(m.rotateSkew1, bits);
    }
    // Translation is always present, with a width of 0 bits when both offsets are zero.
    const int bits = std::max(signedBits(m.translateX), signedBits(m.translateY));
    writeUB(std::uint32_t(bits), 5);
    writeSB(m.translateX, bits);
    writeSB(m.translateY, bits);
    align();
}

void SwfBitWriter::writeIdentityColorTransform()
{
    align();
    writeUB(0, 1); // no add terms
    writeUB(0, 1); // no multiply terms
    // The 4-bit width field of the absent terms.
    writeUB(0, 4);
    align();
}

QByteArray SwfBitWriter::bytes() const
{
    // A copy padded as align would pad it, leaving the open byte unchanged so later bit writes
    // still fill it.
    QByteArray out = m_bytes;
    if (m_bitCount > 0)
        out.append(char(std::uint8_t(m_current << (8 - m_bitCount))));
    return out;
}

int SwfBitWriter::unsignedBits(std::uint32_t value)
{
    int bits = 0;
    while (value != 0) {
        ++bits;
        value >>= 1;
    }
    return bits;
}

int SwfBitWriter::signedBits(std::int32_t value)
{
    if (value == 0)
        return 0;
    // A negative value needs as many bits as its complement, plus the sign.
    const std::uint32_t magnitude = value < 0 ? ~std::uint32_t(value) : std::uint32_t(value);
    return unsignedBits(magnitude) + 1;
}
