#include "DefaultMovie.h"

#include "BuiltinPictures.h"
#include "Bmovie.h"
#include "CaptionFont.h"
#include "Cp1252.h"
#include "MovieLibrary.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>

#include <cmath>

namespace {

void writeJpeg(const QImage &image, const QString &path)
{
    if (!image.save(path, "JPG", 100))
        throw std::runtime_error("cannot write the test picture");
}

MovieLibrary::Values characterValues(int left, int top, int width, int height, const QColor &colour,
                                     bool bold, bool italic, bool underline)
{
    return {left, top, width, height, 3, 1, 6, colour.red(), colour.green(), colour.blue(), 255, 10,
            bold ? 1 : 0, italic ? 1 : 0, underline ? 1 : 0};
}

MovieLibrary::Values pictureValues(int w, int h, int picture)
{
    return {0, 0, w, h, 3, 1, 7, picture, 0, 0, 0, 0, 1, 0, w, 1, h, 0, 1, 0, -w, 1, -h, 0};
}

MovieLibrary::Placement placeAt(int scale, int x, int y)
{
    return {scale ? 1 : 0, scale, scale, 0, 0, 0, x, y, 1, 0, 0, 0, 0, 1, 255, 255, 255, 255};
}

} // namespace

void driveDefaultMovie(MovieLibrary &lib, const QString &folder, const QList<FixtureUser> &users,
                       const QString &swfPath)
{
    Bmovie movie;
    const QColor black = MovieColor::toQColor(movie.userBox.captionColor);
    lib.createMovie(10);
    const QColor back = MovieColor::toQColor(movie.backColor);
    lib.setBkColor(back.red(), back.green(), back.blue());

    QList<QList<int>> glyphs;
    for (PtextBox *box : {&movie.userBox, &movie.passwordBox}) {
        const int half = box->height / 2;
        const int x = box->left * 20, y = (box->top + half) * 20, w = box->width * 20 - 40, h = half * 20;
        const int field = box->isPassword ? lib.addTextBoxPassword(x, y, w, h, 0) : lib.addTextBox(x, y, w, h, 0);
        lib.transformObject(field, field, {0, 100, 100});
        const CaptionFont &font = box->captionFont;
        const auto values = characterValues(box->left, box->top, box->width, box->height, black, font.bold,
                                            font.italic, font.underline);
        QList<int> ids{field};
        for (QChar c : box->caption)
            ids.append(lib.makeShape(Cp1252::encode(font.family), Cp1252::byteOf(c), 16, values));
        const int scale = int(std::nearbyint(font.size / 48.0 * 100));
        const QFontMetrics metrics(font.toQFont(), CaptionFont::measureDevice());
        int gx = box->left;
        for (qsizetype i = 0; i < box->caption.size(); ++i) {
            lib.transformObject(ids[i + 1], ids[i + 1], placeAt(scale, gx, box->top + 5));
            gx += metrics.horizontalAdvance(box->caption[i]);
        }
        glyphs.append(ids);
    }
    lib.initPasswordStuff();
    for (const FixtureUser &u : users)
        lib.addUsePassURL(u.key, u.url, u.target);

    Pbutton &button = movie.submitButton;
    const QString buttonFile = QDir(folder).filePath(QStringLiteral("tempButton.jpg"));
    writeJpeg(button.image, buttonFile);
    const int picture = lib.makeJpeg(buttonFile, button.width, button.height, button.alphaLength, button.alphaMask);
    const int shape = lib.makeShape({}, 0, 25, pictureValues(button.width, button.height, picture));
    const int buttonId = lib.makePasswordButton(shape, shape, shape, shape);
    lib.transformObject(buttonId, buttonId, placeAt(0, button.left, button.top - 1));
    lib.addActionStop();
    lib.showFrame();

    for (const QList<int> &ids : glyphs)
        for (int id : ids)
            lib.removeObject(id);
    lib.removeObject(buttonId);

    const QString backFile = QDir(folder).filePath(QStringLiteral("back.jpg"));
    writeJpeg(BuiltinPictures::backPicture(), backFile);
    const int backPicture = lib.makeJpeg(backFile, 90, 20, 0, QByteArray(1, '\0'));
    const int backShape = lib.makeShape({}, 0, 25, pictureValues(90, 20, backPicture));
    const int backButton = lib.makeButton(backShape, backShape, backShape, backShape, 1, 0, {}, {});
    lib.transformObject(backButton, backButton, placeAt(0, 13, 35));

    const QByteArray message = "Incorrect Username or Password!";
    const auto values = characterValues(movie.left, movie.top, movie.width, movie.height, black, false, false, false);
    QList<int> ids;
    for (char c : message)
        ids.append(lib.makeShape("Arial", static_cast<unsigned char>(c), 16, values));
    QFont panelFont(QStringLiteral("Tahoma"));
    panelFont.setPixelSize(11);
    const QFontMetrics metrics(panelFont, CaptionFont::measureDevice());
    int x = 2, y = 4;
    for (int i = 0; i < message.size(); ++i) {
        if (i == 19) {
            x = 22;
            y = metrics.boundingRect(QChar(message[0])).height() + 5;
        }
        lib.transformObject(ids[i], ids[i], placeAt(19, x, y));
        x += metrics.horizontalAdvance(QChar(message[i])) + 1;
    }
    lib.addActionStop();
    lib.showFrame();
    if (!swfPath.isEmpty())
        lib.writeMovie(swfPath, movie.width, movie.height, 10, 0);
}
