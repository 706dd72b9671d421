#pragma once

#include "SwfBitWriter.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>

// The field of a DefineEditText tag the movie uses: a single-line input
// field bound to a timeline variable, or with readOnly a one-line message
// the movie's code writes into its variable.
struct SwfEditText
{
    std::uint16_t id = 0;
    // Bounds in twips, in the field's own coordinates.
    std::int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    std::uint16_t fontId = 0;
    std::uint16_t fontHeight = 240; // twips
    std::uint8_t red = 0, green = 0, blue = 0;
    bool password = false;
    bool border = true;
    bool readOnly = false; // also not selectable: the visitor cannot type or copy it
    QByteArray variableName;
};

// One BUTTONCONDACTION of a DefineButton2: the condition bits as they are
// stored (little-endian) and the actions without their closing End.
struct SwfButtonAction
{
    std::uint16_t condition = 0;
    QByteArray actions;
};

// Builds complete SWF tags (record header plus body) and the file header.
class SwfTagWriter
{
public:
    enum Code : std::uint16_t {
        End = 0, ShowFrame = 1, SetBackgroundColor = 9, DoAction = 12, DefineBitsJPEG2 = 21,
        PlaceObject2 = 26, RemoveObject2 = 28, DefineShape3 = 32, DefineButton2 = 34,
        DefineBitsJPEG3 = 35, DefineEditText = 37, DefineFont2 = 48, FileAttributes = 69,
    };

    // Button conditions as stored in the file.
    static constexpr std::uint16_t kOverDownToOverUp = 0x0008; // released over the button

    // A record header and body. Bodies of 63 bytes or more, and any body
    // when forceLong is set, take the long header.
    static QByteArray tag(std::uint16_t code, const QByteArray &body, bool forceLong = false);

    // "FWS" header of an uncompressed file; frameRate is 8.8 fixed point.
    static QByteArray fileHeader(std::uint8_t version, std::uint32_t fileLength, std::int32_t widthTwips,
                                 std::int32_t heightTwips, std::uint16_t frameRate,
                                 std::uint16_t frameCount);

    static QByteArray setBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    static QByteArray placeObject2(std::uint16_t depth, std::uint16_t characterId, const SwfMatrix &matrix);
    // The same with an instance name that ActionScript can reach.
    static QByteArray placeObject2(std::uint16_t depth, std::uint16_t characterId, const SwfMatrix &matrix,
                                   const QByteArray &name);
    // The first tag of a SWF 8 or later file: no metadata, no network flag.
    static QByteArray fileAttributes();
    static QByteArray removeObject2(std::uint16_t depth);
    // actions without the closing End, which this adds.
    static QByteArray doAction(const QByteArray &actions);
    static QByteArray showFrame();
    static QByteArray end();

    // A font without glyphs: text in it is drawn with the player's own font
    // of that name (e.g. "_sans").
    static QByteArray defineDeviceFont(std::uint16_t id, const QByteArray &name);
    static QByteArray defineEditText(const SwfEditText &field);

    static QByteArray defineShape3(std::uint16_t id, std::int32_t xMin, std::int32_t xMax,
                                   std::int32_t yMin, std::int32_t yMax, const QByteArray &shapeWithStyle);

    static QByteArray defineBitsJpeg2(std::uint16_t id, const QByteArray &jpeg);
    // zlibAlpha: one alpha byte per pixel, compressed with zlib.
    static QByteArray defineBitsJpeg3(std::uint16_t id, const QByteArray &jpeg, const QByteArray &zlibAlpha);

    // A button with the characters of its up, over, down and hit states (a
    // character in several states is placed once, at depth 1, 2, ...).
    static QByteArray defineButton2(std::uint16_t id, const std::array<std::uint16_t, 4> &states,
                                    const QList<SwfButtonAction> &actions);
};
