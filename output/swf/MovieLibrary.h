#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The operations the export drives to build one two-frame login movie, in the
// order the export calls them. Texts are single-byte (Windows-1252) strings;
// ids are unique within one movie and never interpreted by the caller.
class MovieLibrary
{
public:
    using Values = std::vector<std::int32_t>;
    using Placement = std::array<std::int32_t, 18>;

    virtual ~MovieLibrary() = default;

    virtual void createMovie(int version) = 0;
    virtual void setBkColor(int red, int green, int blue) = 0;
    // Rectangles in twips.
    virtual int addTextBox(int x, int y, int width, int height, int flags) = 0;
    virtual int addTextBoxPassword(int x, int y, int width, int height, int flags) = 0;
    // One character of a font (family, 8-bit code) or, with an empty family
    // and character 0, a picture filling a rectangle. count is one more than
    // values.size(), as the callers pass it.
    virtual int makeShape(const QByteArray &family, int charCode, int count, const Values &values) = 0;
    // Reads a JPEG file; maskLength 0 means opaque, else one byte per pixel.
    virtual int makeJpeg(const QString &fileName, int width, int height, int maskLength,
                         const QByteArray &mask) = 0;
    virtual void transformObject(int id, int sameId, const Placement &values) = 0;
    virtual void removeObject(int id) = 0;
    virtual void initPasswordStuff() = 0;
    virtual void addUsePassURL(const QByteArray &loginKey, const QByteArray &url, const QByteArray &frame) = 0;
    virtual int makePasswordButton(int up, int over, int down, int hit) = 0;
    virtual int makeButton(int up, int over, int down, int hit, int kind, int flags,
                           const QByteArray &text1, const QByteArray &text2) = 0;
    virtual void addActionStop() = 0;
    virtual void showFrame() = 0;
    // Writes the SWF file. Unlike the closed library it stands in for, a file
    // that cannot be written raises a GatewrightError: a movie that was never
    // written must not look saved.
    virtual void writeMovie(const QString &fileName, int stageWidth, int stageHeight, int frameRate,
                            int flags) = 0;
};
