#include "SwfTagWriter.h"

#include "platform/GatewrightError.h"

#include <QCoreApplication>

#include <algorithm>

QByteArray SwfTagWriter::tag(std::uint16_t code, const QByteArray &body, bool forceLong)
{
    SwfBitWriter w;
    if (!forceLong && body.size() < 0x3F) {
        w.writeU16(std::uint16_t((code << 6) | body.size()));
    } else {
        w.writeU16(std::uint16_t((code << 6) | 0x3F));
        w.writeU32(std::uint32_t(body.size()));
    }
    w.writeBytes(body);
    return w.bytes();
}

QByteArray SwfTagWriter::fileHeader(std::uint8_t version, std::uint32_t fileLength, std::int32_t widthTwips,
                                    std::int32_t heightTwips, std::uint16_t frameRate,
                                    std::uint16_t frameCount)
{
    SwfBitWriter w;
    w.writeBytes("FWS");
    w.writeU8(version);
    w.writeU32(fileLength);
    w.writeRect(0, widthTwips, 0, heightTwips);
    w.writeU16(frameRate);
    w.writeU16(frameCount);
    return w.bytes();
}

QByteArray SwfTagWriter::setBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    SwfBitWriter w;
    w.writeU8(red);
    w.writeU8(green);
    w.writeU8(blue);
    return tag(SetBackgroundColor, w.bytes());
}

QByteArray SwfTagWriter::placeObject2(std::uint16_t depth, std::uint16_t characterId, const SwfMatrix &matrix)
{
    SwfBitWriter w;
    w.writeU8(0x06); // has matrix, has character; a new placement, not a move
    w.writeU16(depth);
    w.writeU16(characterId);
    w.writeMatrix(matrix);
    return tag(PlaceObject2, w.bytes());
}

QByteArray SwfTagWriter::placeObject2(std::uint16_t depth, std::uint16_t characterId, const SwfMatrix &matrix,
                                      const QByteArray &name)
{
    SwfBitWriter w;
    w.writeU8(0x26); // has name, matrix and character
    w.writeU16(depth);
    w.writeU16(characterId);
    w.writeMatrix(matrix);
    w.writeString(name);
    return tag(PlaceObject2, w.bytes());
}

QByteArray SwfTagWriter::fileAttributes()
{
    SwfBitWriter w;
    w.writeU32(0);
    return tag(FileAttributes, w.bytes());
}

QByteArray SwfTagWriter::removeObject2(std::uint16_t depth)
{
    SwfBitWriter w;
    w.writeU16(depth);
    return tag(RemoveObject2, w.bytes());
}

QByteArray SwfTagWriter::doAction(const QByteArray &actions)
{
    return tag(DoAction, actions + QByteArray(1, '\0'));
}

QByteArray SwfTagWriter::showFrame()
{
    return tag(ShowFrame, {});
}

QByteArray SwfTagWriter::end()
{
    return tag(End, {});
}

QByteArray SwfTagWriter::defineDeviceFont(std::uint16_t id, const QByteArray &name)
{
    SwfBitWriter w;
    w.writeU16(id);
    w.writeU8(0x00); // no layout, narrow offsets and codes, plain style
    w.writeU8(0x00); // language code: none
    w.writeU8(std::uint8_t(name.size()));
    w.writeBytes(name);
    w.writeU16(0); // no glyphs
    // The code table offset, counted from the (empty) offset table; readers
    // differ on whether it is present without glyphs, and all accept it.
    w.writeU16(2);
    return tag(DefineFont2, w.bytes());
}

QByteArray SwfTagWriter::defineEditText(const SwfEditText &f)
{
    SwfBitWriter w;
    w.writeU16(f.id);
    w.writeRect(f.xMin, f.xMax, f.yMin, f.yMax);
    // Editable single line: no text, word wrap, multiline or read-only flags.
    std::uint8_t flags1 = 0x04 | 0x01; // has text colour, has font
    if (f.password)
        flags1 |= 0x10;
    if (f.readOnly)
        flags1 |= 0x08;
    std::uint8_t flags2 = 0x00; // device font (no outlines), plain text
    if (f.border)
        flags2 |= 0x08;
    if (f.readOnly)
        flags2 |= 0x10; // not selectable
    w.writeU8(flags1);
    w.writeU8(flags2);
    w.writeU16(f.fontId);
    w.writeU16(f.fontHeight);
    w.writeU8(f.red);
    w.writeU8(f.green);
    w.writeU8(f.blue);
    w.writeU8(0xFF);
    w.writeString(f.variableName);
    return tag(DefineEditText, w.bytes());
}

QByteArray SwfTagWriter::defineShape3(std::uint16_t id, std::int32_t xMin, std::int32_t xMax, std::int32_t yMin,
                                      std::int32_t yMax, const QByteArray &shapeWithStyle)
{
    SwfBitWriter w;
    w.writeU16(id);
    w.writeRect(xMin, xMax, yMin, yMax);
    w.writeBytes(shapeWithStyle);
    return tag(DefineShape3, w.bytes());
}

QByteArray SwfTagWriter::defineBitsJpeg2(std::uint16_t id, const QByteArray &jpeg)
{
    SwfBitWriter w;
    w.writeU16(id);
    w.writeBytes(jpeg);
    // Players expect bitmap tags with the long header whatever their size.
    return tag(DefineBitsJPEG2, w.bytes(), true);
}

QByteArray SwfTagWriter::defineBitsJpeg3(std::uint16_t id, const QByteArray &jpeg, const QByteArray &zlibAlpha)
{
    SwfBitWriter w;
    w.writeU16(id);
    w.writeU32(std::uint32_t(jpeg.size()));
    w.writeBytes(jpeg);
    w.writeBytes(zlibAlpha);
    return tag(DefineBitsJPEG3, w.bytes(), true);
}

QByteArray SwfTagWriter::defineButton2(std::uint16_t id, const std::array<std::uint16_t, 4> &states,
                                       const QList<SwfButtonAction> &actions)
{
    // State bits: up 0x01, over 0x02, down 0x04, hit test 0x08.
    QList<std::pair<std::uint16_t, std::uint8_t>> characters;
    for (int i = 0; i < 4; ++i) {
        auto it = std::find_if(characters.begin(), characters.end(),
                               [&](const auto &c) { return c.first == states[i]; });
        if (it == characters.end())
            characters.append({states[i], std::uint8_t(1u << i)});
        else
            it->second |= std::uint8_t(1u << i);
    }
    SwfBitWriter records;
    std::uint16_t depth = 1;
    for (const auto &[characterId, stateBits] : characters) {
        records.writeU8(stateBits);
        records.writeU16(characterId);
        records.writeU16(depth++);
        records.writeMatrix(SwfMatrix{});
        records.writeIdentityColorTransform();
    }
    records.writeU8(0); // end of records

    SwfBitWriter w;
    w.writeU16(id);
    w.writeU8(0); // a push button, not a menu
    // Offset from this field to the first condition action, 0 when none.
    const QByteArray recordBytes = records.bytes();
    w.writeU16(actions.isEmpty() ? 0 : std::uint16_t(2 + recordBytes.size()));
    w.writeBytes(recordBytes);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QByteArray &code = actions[i].actions;
        const bool last = i + 1 == actions.size();
        // Offset to the next condition action: this field, the condition and
        // the actions with their End.
        const qsizetype next = 2 + 2 + code.size() + 1;
        if (!last && next > 0xFFFF)
            throw GatewrightError(QCoreApplication::translate("SwfTagWriter", "A button action is too large for the movie format."));
        w.writeU16(last ? 0 : std::uint16_t(next));
        w.writeU16(actions[i].condition);
        w.writeBytes(code);
        w.writeU8(0);
    }
    return tag(DefineButton2, w.bytes());
}
