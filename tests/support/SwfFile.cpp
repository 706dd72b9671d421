/*
 * Takes an uncompressed SWF ("FWS") apart by its headers and lengths alone, without reading tag
 * contents. It reads the version and length, decodes the variable-width frame rectangle, then
 * walks the tag headers to the end of the data. It stops with a message in error at the first
 * header or body that does not fit, or at bytes left after an End tag.
 */
#include "SwfFile.h"

ParsedMovie parseMovie(const QByteArray &file)
{
    ParsedMovie m;
    auto u8 = [&](qsizetype at) { return std::uint8_t(file[at]); };
    auto u16 = [&](qsizetype at) { return std::uint16_t(u8(at) | (u8(at + 1) << 8)); };
    // All multi-byte fields are little-endian.
    auto u32 = [&](qsizetype at) { return std::uint32_t(u16(at) | (std::uint32_t(u16(at + 2)) << 16)); };
    if (file.size() < 9 || !file.startsWith("FWS")) {
        m.error = QStringLiteral("not an uncompressed SWF");
        return m;
    }
    m.version = u8(3);
    m.fileLength = u32(4);
    // The top five bits of byte 8 give each field's width. With a width of 15, the rectangle takes
    // (5 + 60 + 7) / 8 = 9 bytes.
    const int bits = u8(8) >> 3;
    const qsizetype rectBytes = (5 + 4 * bits + 7) / 8;
    auto field = [&](int index) {
        std::int64_t v = 0;
        for (int b = 0; b < bits; ++b) {
            const int bit = 5 + index * bits + b;
            v = (v << 1) | ((u8(8 + bit / 8) >> (7 - bit % 8)) & 1);
        }
        // Sign extension: with a width of 15, a raw 0x7FFF becomes 32767 - 32768 = -1.
        if (bits > 0 && (v >> (bits - 1)) & 1)
            v -= std::int64_t(1) << bits;
        return std::int32_t(v);
    };
    // Fields 1 and 3 are Xmax and Ymax; the minimum fields are not kept.
    m.xMax = field(1);
    m.yMax = field(3);
    qsizetype at = 8 + rectBytes;
    m.frameRate = u16(at);
    m.frameCount = u16(at + 2);
    at += 4;
    while (at < file.size()) {
        if (at + 2 > file.size()) {
            m.error = QStringLiteral("tag header cut off at %1").arg(at);
            return m;
        }
        ParsedTag tag;
        const std::uint16_t head = u16(at);
        // The upper ten bits hold the tag code and the lower six the length. A length of 0x3F
        // announces a 32-bit length after the header.
        tag.code = head >> 6;
        qsizetype length = head & 0x3F;
        at += 2;
        if (length == 0x3F) {
            if (at + 4 > file.size()) {
                m.error = QStringLiteral("long tag header cut off at %1").arg(at);
                return m;
            }
            tag.longHeader = true;
            length = u32(at);
            at += 4;
        }
        if (at + length > file.size()) {
            m.error = QStringLiteral("tag %1 at %2 runs past the end").arg(tag.code).arg(at);
            return m;
        }
        tag.body = file.mid(at, length);
        // raw goes back over the 2- or 6-byte header, so it reproduces the tag exactly as stored.
        tag.raw = file.mid(at - (tag.longHeader ? 6 : 2), length + (tag.longHeader ? 6 : 2));
        at += length;
        m.tags.append(tag);
        // Code 0 is the End tag; it must be the last thing in the file.
        if (tag.code == 0 && at != file.size()) {
            m.error = QStringLiteral("bytes after the End tag");
            return m;
        }
    }
    return m;
}
