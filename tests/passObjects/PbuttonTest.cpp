/*
 * Checks the submit button's picture and its transparency mask. The mask has one byte per pixel in
 * row-major order: 0 where the pixel is keyed out, 255 where it is kept. Its length is recorded in
 * alphaLength, or is zero when there is no mask.
 */
#include "passObjects/Bmovie.h"
#include "passObjects/BuiltinPictures.h"

#include <gtest/gtest.h>

TEST(Pbutton, BuiltinPictureHasTransparentWhiteCorners)
{
    Bmovie movie;
    const Pbutton &button = movie.submitButton;
    EXPECT_EQ(button.image.format(), QImage::Format_RGB888);
    EXPECT_EQ(button.image.size(), QSize(90, 20));
    EXPECT_EQ(button.image.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(button.image.pixelColor(0, 19), QColor(Qt::white));
    ASSERT_EQ(button.alphaLength, 90 * 20);
    EXPECT_EQ(button.alphaMask.size(), 90 * 20);
    // Byte 0 is pixel (0, 0), a white corner, which is transparent.
    EXPECT_EQ(uchar(button.alphaMask[0]), 0);
    // The byte for (45, 10) is at 10 * 90 + 45 = 945.
    EXPECT_EQ(uchar(button.alphaMask[10 * 90 + 45]), 255); // middle of the pill
    EXPECT_EQ(BuiltinPictures::backPicture().size(), QSize(90, 20));
}

TEST(Pbutton, MaskKeysEveryPixelOfTheColourNotOnlyTheConnectedArea)
{
    Bmovie movie;
    QImage picture(4, 3, QImage::Format_RGB888);
    picture.fill(Qt::green);
    picture.setPixelColor(1, 1, Qt::red);
    picture.setPixelColor(3, 2, Qt::red);
    movie.submitButton.SetImage(picture, QStringLiteral("p.png"));
    // SetImage clears any mask, so a chosen picture starts fully opaque.
    EXPECT_EQ(movie.submitButton.alphaLength, 0); // a new picture has no transparency
    movie.submitButton.SetTransparentPoint(1, 1);
    // A 4 x 3 picture gives 12 mask bytes. The two red pixels are not adjacent, yet both must be
    // keyed.
    ASSERT_EQ(movie.submitButton.alphaLength, 12);
    const QByteArray expected = QByteArray::fromHex("ffffffff ff00ffff ffffff00");
    EXPECT_EQ(movie.submitButton.alphaMask, expected);
}

TEST(Pbutton, MinusOneInEitherCoordinateMeansNoMask)
{
    Bmovie movie;
    for (auto [x, y] : {std::pair{-1, 1}, std::pair{1, -1}, std::pair{-1, -1}, std::pair{-1, 5}}) {
        // The same movie is reused. Each call must drop the mask, whatever the previous call left.
        movie.submitButton.SetTransparentPoint(x, y);
        EXPECT_EQ(movie.submitButton.alphaLength, 0) << x << "," << y;
    }
}

TEST(Pbutton, PointOutsideATinyPictureMakesNothingTransparent)
{
    Bmovie movie;
    QImage picture(1, 1, QImage::Format_RGB888);
    picture.fill(Qt::white);
    movie.submitButton.SetImage(picture, QStringLiteral("tiny.png"));
    // (1, 1) is outside the 1 x 1 picture, so no colour is picked.
    movie.submitButton.SetTransparentPoint(1, 1);
    EXPECT_EQ(movie.submitButton.alphaLength, 1);
    // A mask still exists, but its only byte is 255, opaque.
    EXPECT_EQ(uchar(movie.submitButton.alphaMask[0]), 255);
}
