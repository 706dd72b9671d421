#pragma once

#include "CaptionFont.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class Bmovie;

// The submit button: a 24-bit picture with an optional transparent colour
// given by a pixel position.
class Pbutton
{
public:
    explicit Pbutton(Bmovie *owner);

    int left = 0;
    int top = 0;
    int width = 90;
    int height = 20;
    QImage image;      // always Format_RGB888
    QString imagePath; // empty: the built-in picture
    int transparentX = 1;
    int transparentY = 1;
    QByteArray alphaMask;
    int alphaLength = 0;

    // Kept with the button, never drawn, saved or exported.
    QString caption = QStringLiteral("Submit");
    CaptionFont font;

    void SetTransparentPoint(int x, int y);
    void BuildAlphaMask();
    void SetFont(const CaptionFont &newFont);

    // Loads imagePath (when set) into image, takes its size and rearranges the
    // document. A picture that cannot be read changes nothing: the result is
    // false and errorText says why, naming the file.
    bool ReloadImage(QString *errorText = nullptr);

    // Replaces the picture by a chosen one (any alpha dropped); the caller
    // resizes the movie. Used by the editor's browse button.
    void SetImage(const QImage &picture, const QString &path);

    bool isBuiltinImage() const { return imagePath.isEmpty(); }

private:
    static QImage opaqueCopy(const QImage &picture);
    void TakeImageSize();

    Bmovie *m_owner;
};
