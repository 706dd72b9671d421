/*
 * Renders movies with DesignPainter into images and probes single pixels. The checks cover the
 * panel, the framed white text fields, the captions and the button picture with its transparent
 * corners. Each image is prefilled with kOutside, so any drawing outside the panel shows up.
 * Further tests check that colours come from the document and that odd box heights and wide
 * captions place things as expected. They also check that a narrow movie clips the button, that
 * the device's dpi has no effect, and that fractional device pixel ratios keep frames even and
 * scale the picture smoothly.
 */
#include "passObjects/Bmovie.h"
#include "passObjects/DesignPainter.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSet>
#include <QtMath>

#include <cmath>

namespace {

constexpr QRgb kPanel = 0xFFECECEC; // the default colour (236, 236, 236)
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
// Magenta, a colour that none of the tested movies contains.
constexpr QRgb kOutside = 0xFFFF00FF;

// Renders the movie onto an image larger than the movie, prefilled with a
// colour the movie never uses, so drawing outside the panel shows.
QImage render(const Bmovie &movie, int margin = 0, int dpi = 96)
{
    // The margin adds columns and rows past the panel's right and bottom edges, so the probes can
    // see that nothing was drawn there.
    QImage image(movie.width + margin, movie.height + margin, QImage::Format_RGB32);
    // Converts dots per inch to dots per metre, rounded. For 96 dpi, 96 / 0.0254 is about 3779.5,
    // which becomes 3780.
    const int dpm = int(dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(kOutside);
    QPainter painter(&image);
    DesignPainter::paintMovie(painter, movie);
    return image;
}

// Paints one box alone at the origin, so the probes use coordinates inside the box.
QImage renderBox(const PtextBox &box)
{
    QImage image(box.width, box.height, QImage::Format_RGB32);
    image.fill(kOutside);
    QPainter painter(&image);
    DesignPainter::paintTextBox(painter, box);
    return image;
}

// QRect::bottom() and right() are inclusive, so every pixel of the area is tested. The scan stops
// at the first match.
bool anyPixel(const QImage &image, QRect area, const std::function<bool(QColor)> &test)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

} // namespace

TEST(DesignPainter, NewDocumentAsTheSurfaceShowsIt)
{
    Bmovie movie;
    const QImage image = render(movie, 10);
    struct Probe { int x, y; QRgb colour; const char *what; };
    // The user field starts at the box's top, 1, plus half its height, 34 / 2 = 17, which gives
    // row 18. It runs 17 rows to row 34, and from column 2 to column 117. The password field,
    // likewise, runs from row 36 + 17 = 53 to row 69.
    const Probe probes[] = {
        {0, 0, kPanel, "panel corner"},
        {60, 35, kPanel, "panel between the boxes"},
        {119, 99, kPanel, "panel's last pixel"},
        {120, 50, kOutside, "nothing right of the panel"},
        {60, 100, kOutside, "nothing below the panel"},
        // user box field: 116 x 17 from (2, 18), framed in black
        {2, 18, kBlack, "user field top-left"},
        {117, 18, kBlack, "user field top-right"},
        {2, 34, kBlack, "user field bottom-left"},
        {117, 34, kBlack, "user field bottom-right"},
        {60, 26, kWhite, "user field inside"},
        {60, 17, kPanel, "above the user field"},
        {1, 26, kPanel, "left of the user field"},
        {118, 26, kPanel, "right of the user field"},
        // password box field: 116 x 17 from (2, 53)
        {2, 53, kBlack, "password field top-left"},
        {117, 69, kBlack, "password field bottom-right"},
        {60, 61, kWhite, "password field inside"},
        {60, 52, kPanel, "above the password field"},
        {60, 70, kPanel, "below the password field"},
        // button at (15, 78), 90 x 20: white corners left out
        {15, 78, kPanel, "button top-left corner"},
        {104, 78, kPanel, "button top-right corner"},
        {15, 97, kPanel, "button bottom-left corner"},
        {104, 97, kPanel, "button bottom-right corner"},
        {14, 88, kPanel, "left of the button"},
    };
    // pixel() returns the colour with opaque alpha, which is why the constants carry 0xFF in their
    // top byte.
    for (const Probe &p : probes)
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.what << " at " << p.x << "," << p.y;

    // The captions at the top-left of their boxes: dark text between y 4 and 16.
    auto dark = [](QColor c) { return c.lightness() < 100; };
    // Lightness below 100 counts as caption text. The areas are the two boxes' caption strips.
    EXPECT_TRUE(anyPixel(image, QRect(2, 4, 40, 12), dark));
    EXPECT_TRUE(anyPixel(image, QRect(2, 39, 40, 12), dark));
    // The button shows its grey face and black label.
    EXPECT_TRUE(anyPixel(image, QRect(30, 82, 60, 12), dark));
    // The face colour is read left of the label, where no text is drawn.
    EXPECT_EQ(QColor(image.pixel(20, 88)).red(), 222);
}

TEST(DesignPainter, ColoursComeFromTheDocument)
{
    Bmovie movie;
    movie.SetBackColor(MovieColor::fromRgb(0, 0, 255));
    movie.userBox.SetCaptionColor(MovieColor::fromRgb(255, 0, 0));
    const QImage image = render(movie);
    EXPECT_EQ(image.pixel(0, 0), 0xFF0000FFu);
    // The built-in button's corners are masked out, so the panel colour shows through them and
    // follows SetBackColor.
    EXPECT_EQ(image.pixel(15, 78), 0xFF0000FFu) << "button corner shows the new colour";
    EXPECT_EQ(image.pixel(60, 17), 0xFF0000FFu) << "box ground";
    EXPECT_TRUE(anyPixel(image, QRect(2, 4, 40, 12), [](QColor c) { return c.red() > 150 && c.blue() < 100; }));
    // Caption colour is set per box, so only the user box's caption turned red.
    EXPECT_FALSE(anyPixel(image, QRect(2, 39, 40, 12), [](QColor c) { return c.red() > 150 && c.blue() < 100; }))
        << "the password caption keeps its own colour";
}

TEST(DesignPainter, OddBoxHeightPutsTheFieldBelowTheTruncatedHalf)
{
    Bmovie movie;
    movie.SetVertical(false); // boxes 129 x 37
    // In a horizontal movie the boxes are 37 pixels high, an odd height.
    const QImage box = renderBox(movie.userBox);
    ASSERT_EQ(box.height(), 37);
    EXPECT_EQ(box.pixel(60, 17), kPanel);
    // The half height is truncated: 37 / 2 = 18. The field therefore covers rows 18 to 36, 19
    // rows, one more than the caption part above it.
    EXPECT_EQ(box.pixel(60, 18), kBlack) << "field starts at 37 / 2 = 18";
    EXPECT_EQ(box.pixel(60, 30), kWhite);
    EXPECT_EQ(box.pixel(60, 36), kBlack) << "field ends at the box's last row";
    // Column 128 is the box's last column, width 129 - 1, and carries the field's right frame.
    EXPECT_EQ(box.pixel(128, 30), kBlack);
}

TEST(DesignPainter, CaptionGroundCoversTheFieldWhereTheTextRunsOverIt)
{
    Bmovie movie;
    CaptionFont big;
    big.size = 24;
    movie.userBox.SetCaptionFont(big);
    // A caption of spaces draws no dark pixels, so only the filled text cell can change the
    // colour.
    movie.userBox.SetCaption(QStringLiteral("        "));
    const QImage box = renderBox(movie.userBox);
    // The text's cell (from y 3, about 32 pixels high) is filled with backColor
    // even over the white field from y 17.
    EXPECT_EQ(box.pixel(5, 22), kPanel);
    EXPECT_EQ(box.pixel(box.width() - 2, 22), kWhite) << "beyond the text the field stays white";
}

TEST(DesignPainter, ChosenPictureIsOpaqueAndItsTransparentColourStillShows)
{
    Bmovie movie;
    QImage picture(40, 20, QImage::Format_RGB888);
    picture.fill(Qt::white);
    for (int x = 10; x < 30; ++x)
        picture.setPixelColor(x, 10, Qt::red);
    picture.setPixelColor(1, 1, Qt::red);
    movie.submitButton.SetImage(picture, QStringLiteral("/pictures/chosen.png"));
    // The transparent point keys red in the exported movie. The design view still paints the
    // picture fully opaque.
    movie.submitButton.SetTransparentPoint(1, 1); // red transparent in the movie only
    movie.ArrangeObjects();
    const int left = movie.submitButton.left;
    const int top = movie.submitButton.top;
    const QImage image = render(movie);
    // Unlike the built-in picture, a chosen picture's white corner stays visible.
    EXPECT_EQ(image.pixel(left, top + 19), kWhite) << "bottom-left colour not left out";
    // The keyed red pixel at (1, 1) is still drawn.
    EXPECT_EQ(image.pixel(left + 1, top + 1), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(left + 20, top + 10), 0xFFFF0000u);
}

TEST(DesignPainter, NarrowHorizontalMovieCutsTheButtonOff)
{
    Bmovie movie;
    movie.SetVertical(false); // 360 x 40, button at 265
    movie.SetSize(300, 40);
    // The 80-pixel margin covers the columns where the button, at x 265 and 90 wide, would reach
    // past the 300-pixel panel.
    const QImage image = render(movie, 80);
    // Column 299 is the panel's last column and must be painted.
    EXPECT_NE(image.pixel(299, 30), kOutside);
    for (int x = 300; x < 380; ++x)
        ASSERT_EQ(image.pixel(x, 30), kOutside) << "button drawn outside the panel at x " << x;
}

TEST(DesignPainter, LookDoesNotDependOnTheDevicesDpi)
{
    Bmovie movie;
    // The two images differ only in their dots-per-metre, and the painter must ignore it.
    EXPECT_EQ(render(movie, 0, 96), render(movie, 0, 192));
}

// On a screen scaled by a fraction the field's frame keeps four sides of
// one width, each at least one screen pixel; the built-in picture is
// scaled smoothly, not as enlarged blocks.
TEST(DesignPainter, FractionalScaleKeepsEvenFramesAndSmoothPictures)
{
    Bmovie movie;
    for (const qreal ratio : {1.5, 1.25, 2.0}) {
        SCOPED_TRACE(ratio);
        // Rounding the device size up keeps the whole scaled panel inside the image. At 1.5 that
        // gives 180 x 150.
        QImage image(qCeil(movie.width * ratio), qCeil(movie.height * ratio), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(kOutside);
        {
            QPainter painter(&image);
            DesignPainter::paintMovie(painter, movie);
        }
        // Across the user box's field (116 x 17 from (2, 18)) through its middle.
        const int midY = qRound((18 + 8.5) * ratio);
        // Column 102, scaled, is past the caption text, so the vertical scans meet only frame
        // pixels.
        const int midX = qRound(102 * ratio); // right of the caption
        auto run = [&](int x, int y, int dx, int dy) {
            int n = 0;
            // Counts consecutive black pixels from the starting point in the given direction: the
            // frame's thickness on that side.
            while (image.pixel(x, y) == kBlack) {
                ++n;
                x += dx;
                y += dy;
            }
            return n;
        };
        auto firstBlack = [&](int x, int y, int dx, int dy) {
            while (image.pixel(x, y) != kBlack) {
                x += dx;
                y += dy;
            }
            return QPoint(x, y);
        };
        // The horizontal scans start at the image's left and right edges and move inward until
        // they reach the field's side frames.
        const QPoint left = firstBlack(0, midY, 1, 0);
        const QPoint right = firstBlack(image.width() - 1, midY, -1, 0);
        // The scan starts at row 10, in the caption strip above the field, and moves down to the
        // field's top frame.
        const QPoint top = firstBlack(midX, qRound(10 * ratio), 0, 1);
        // The scan starts at row 36, the password box's top, plus one device pixel, and moves up
        // to the user field's bottom frame at row 34.
        const QPoint bottom = firstBlack(midX, qRound(36 * ratio) + 1, 0, -1); // from the password box up
        const int widths[] = {run(left.x(), left.y(), 1, 0), run(right.x(), right.y(), -1, 0),
                              run(top.x(), top.y(), 0, 1), run(bottom.x(), bottom.y(), 0, -1)};
        EXPECT_GE(widths[0], 1);
        // Every side must be floor(ratio) device pixels wide: 1 at 1.5 and 1.25, and 2 at 2.0.
        // That is never less than one pixel.
        for (int w : widths)
            EXPECT_EQ(w, int(std::floor(ratio))) << "left " << widths[0] << " right " << widths[1] << " top "
                                                 << widths[2] << " bottom " << widths[3];
    }

    // Smooth: the enlarged button has colours between its own pixels'.
    QImage plain(movie.width, movie.height, QImage::Format_RGB32);
    {
        QPainter painter(&plain);
        DesignPainter::paintMovie(painter, movie);
    }
    // The same movie again, at a device pixel ratio of 1.5: 180 x 150 device pixels.
    QImage scaled(movie.width * 3 / 2, movie.height * 3 / 2, QImage::Format_RGB32);
    scaled.setDevicePixelRatio(1.5);
    {
        QPainter painter(&scaled);
        DesignPainter::paintMovie(painter, movie);
    }
    QSet<QRgb> before;
    QSet<QRgb> after;
    const Pbutton &button = movie.submitButton;
    // Collects the distinct colours under the button at scale 1, over the built-in picture's 90 x
    // 20 pixels.
    for (int y = 0; y < button.image.height(); ++y)
        for (int x = 0; x < button.image.width(); ++x)
            before.insert(plain.pixel(button.left + x, button.top + y));
    // Collects the same region at scale 1.5, starting at the button's scaled and rounded origin
    // and covering 135 x 30 pixels.
    for (int y = 0; y < button.image.height() * 3 / 2; ++y)
        for (int x = 0; x < button.image.width() * 3 / 2; ++x)
            after.insert(scaled.pixel(qRound(button.left * 1.5) + x, qRound(button.top * 1.5) + y));
    // Smooth scaling creates in-between colours, so the scaled region has more distinct colours
    // than the original one.
    EXPECT_GT(after.size(), before.size()) << "blended edges, not copied pixels";
}
