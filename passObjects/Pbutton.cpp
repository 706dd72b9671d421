#include "Pbutton.h"

#include "Bmovie.h"
#include "BuiltinPictures.h"
#include "pictures/PictureLoader.h"
#include "platform/GatewrightError.h"

#include <QPainter>

Pbutton::Pbutton(Bmovie *owner)
    : image(BuiltinPictures::submitPicture())
    , m_owner(owner)
{
    TakeImageSize();
    BuildAlphaMask();
}

void Pbutton::SetTransparentPoint(int x, int y)
{
    transparentX = x;
    transparentY = y;
    BuildAlphaMask();
}

void Pbutton::BuildAlphaMask()
{
    alphaLength = width * height;
    if (transparentX == -1 || transparentY == -1) {
        alphaMask = QByteArray(alphaLength, char(0xFF));
        alphaLength = 0;
        return;
    }
    alphaMask = QByteArray(alphaLength, char(0xFF));
    // A point outside the picture (a picture smaller than the point) has no
    // colour: nothing becomes transparent.
    if (!QRect(0, 0, image.width(), image.height()).contains(transparentX, transparentY))
        return;
    const uchar *key = image.constScanLine(transparentY) + transparentX * 3;
    char *out = alphaMask.data();
    const int w = qMin(width, image.width());
    const int h = qMin(height, image.height());
    for (int y = 0; y < h; ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const uchar *p = row + x * 3;
            if (p[0] == key[0] && p[1] == key[1] && p[2] == key[2])
                out[y * width + x] = 0;
        }
    }
}

void Pbutton::SetFont(const CaptionFont &newFont)
{
    font = newFont;
}

bool Pbutton::ReloadImage(QString *errorText)
{
    if (!imagePath.isEmpty()) {
        try {
            image = opaqueCopy(PictureLoader::load(imagePath));
        } catch (const GatewrightError &e) {
            // The picture, the layout and modified stay; only a size read
            // from a project file is brought back to the picture's.
            TakeImageSize();
            if (errorText)
                *errorText = e.message();
            return false;
        }
    }
    TakeImageSize();
    if (m_owner) {
        m_owner->NotifyAppearance();
        m_owner->ArrangeObjects();
    }
    return true;
}

void Pbutton::SetImage(const QImage &picture, const QString &path)
{
    image = opaqueCopy(picture);
    TakeImageSize();
    SetTransparentPoint(-1, -1);
    imagePath = path;
    if (m_owner)
        m_owner->NotifyAppearance();
}

QImage Pbutton::opaqueCopy(const QImage &picture)
{
    // Any alpha channel is dropped: the picture is drawn onto an opaque
    // 24-bit bitmap of its own size (black behind transparent parts), the
    // same whether it was just chosen or reloaded with a project.
    QImage opaque(picture.size(), QImage::Format_RGB888);
    opaque.fill(Qt::black);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    painter.end();
    return opaque;
}

void Pbutton::TakeImageSize()
{
    width = image.width();
    height = image.height();
}
