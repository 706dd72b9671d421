#include "EditorFixture.h"
#include "editor/AppearancePage.h"
#include "editor/EditorStart.h"
#include "editor/TwinTransparancy.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

namespace {

// The picker shown without a modal loop of its own: the test clicks and closes
// it as the author would, and every closing takes the window's own path.
class ShownPicker : public TwinTransparancy
{
public:
    using TwinTransparancy::TwinTransparancy;
    int exec() override
    {
        show();
        return 0;
    }
};

const QColor kGround(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// 6 x 4 on white, with red at (3, 2) and (0, 3) and blue at (5, 1).
QImage fixture()
{
    QImage image(6, 4, QImage::Format_RGB888);
    image.fill(kGround);
    image.setPixelColor(3, 2, kRed);
    image.setPixelColor(0, 3, kRed);
    image.setPixelColor(5, 1, kBlue);
    return image;
}

class TwinTransparancyTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        picker = new ShownPicker(window.get());
        window->transparencyWindow = picker;
    }

    void useFixture() { movie()->submitButton.SetImage(fixture(), QStringLiteral("fixture.png")); }

    void open(QPoint point)
    {
        movie()->submitButton.SetTransparentPoint(point.x(), point.y());
        movie()->modified = false;
        window->appearancePage->transparencyButton->click();
        ASSERT_TRUE(picker->isVisible());
    }

    QPoint point() const { return {movie()->submitButton.transparentX, movie()->submitButton.transparentY}; }
    QColor panelColor() const { return picker->colorPanel->palette().color(QPalette::Window); }

    ShownPicker *picker = nullptr;
};

enum class Closing { Ok, NoTransparency, CloseBox, Escape };

} // namespace

// Only "&Ok" keeps or sets the point; every other way of closing removes it.
// A changed point marks the document changed.
TEST_F(TwinTransparancyTest, OnlyOkKeepsThePointEveryOtherClosingRemovesIt)
{
    struct Case { const char *name; QPoint start; QPoint click; Closing closing; QPoint result; bool modified; };
    const QPoint none(-1, -1);
    const QPoint noClick(-1, -1);
    // The first opening is of the built-in picture with its point (1, 1).
    open({1, 1});
    EXPECT_EQ(picker->pickedPoint(), QPoint(1, 1));
    EXPECT_EQ(panelColor(), QColor(Qt::white));
    picker->close();
    EXPECT_EQ(point(), QPoint(-1, -1)) << "the close box removes the point, also at the first opening";
    EXPECT_TRUE(movie()->modified);

    useFixture();
    const Case cases[] = {
        {"no point yet, Ok: pixel (1, 1)", none, noClick, Closing::Ok, {1, 1}, true},
        {"point kept by Ok", {3, 2}, noClick, Closing::Ok, {3, 2}, false},
        {"clicked point set by Ok", {3, 2}, {5, 1}, Closing::Ok, {5, 1}, true},
        {"No Transparency", {3, 2}, {5, 1}, Closing::NoTransparency, none, true},
        {"close box", {3, 2}, noClick, Closing::CloseBox, none, true},
        {"Esc", {3, 2}, noClick, Closing::Escape, none, true},
        {"close box without a point", none, noClick, Closing::CloseBox, none, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.start);
        if (c.click != noClick)
            QTest::mouseClick(picker->picture, Qt::LeftButton, {}, c.click);
        switch (c.closing) {
        case Closing::Ok: picker->okButton->click(); break;
        case Closing::NoTransparency: picker->noTransparencyButton->click(); break;
        case Closing::CloseBox: picker->close(); break;
        case Closing::Escape: QTest::keyClick(picker, Qt::Key_Escape); break;
        }
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(point(), c.result);
        EXPECT_EQ(movie()->modified, c.modified);
        EXPECT_EQ(picker->closingMode(), TwinTransparancy::ClosingMode::Remove);
    }
}

// Clicks inside the picture pick its pixel with any mouse button; one pixel
// right of the last column or below the last row changes nothing. Pixels of
// the picked colour show the picture area's ground.
TEST_F(TwinTransparancyTest, ClicksPickInsideThePictureOnly)
{
    useFixture();
    open({3, 2});
    EXPECT_EQ(panelColor(), kRed);
    struct Case { QPoint at; Qt::MouseButton button; QPoint picked; QColor colour; };
    const Case cases[] = {
        {{5, 1}, Qt::RightButton, {5, 1}, kBlue},
        {{6, 0}, Qt::LeftButton, {5, 1}, kBlue}, // right of the last column
        {{0, 4}, Qt::LeftButton, {5, 1}, kBlue}, // below the last row
        {{5, 3}, Qt::LeftButton, {5, 3}, kGround},
        {{0, 3}, Qt::MiddleButton, {0, 3}, kRed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.at.x()).arg(c.at.y()).toStdString());
        QTest::mouseClick(picker->picture, c.button, {}, c.at);
        EXPECT_EQ(picker->pickedPoint(), c.picked);
        EXPECT_EQ(panelColor(), c.colour);
    }

    // Red again: both red pixels show the ground, the others the picture.
    QTest::mouseClick(picker->picture, Qt::LeftButton, {}, QPoint(3, 2));
    QWidget *area = picker->pictureArea->viewport();
    const QImage shown = area->grab().toImage();
    const QRgb ground = area->palette().color(QPalette::Window).rgb();
    ASSERT_NE(ground, kRed.rgb());
    const auto at = [&](int x, int y) { return shown.pixel(picker->picture->mapTo(area, QPoint(x, y))); };
    EXPECT_EQ(at(3, 2), ground);
    EXPECT_EQ(at(0, 3), ground);
    EXPECT_EQ(at(5, 1), kBlue.rgb());
    EXPECT_EQ(at(1, 1), kGround.rgb());
    picker->okButton->click();
    EXPECT_EQ(point(), QPoint(3, 2)) << "the point last clicked";
    EXPECT_EQ(movie()->submitButton.alphaMask.count('\0'), 2);
}

// The start sequence leaves the window for its first use; made, it is
// hidden and modal, ready to remove.
TEST(TwinTransparancyStart, TheWindowIsMadeOnFirstUseHiddenAndModal)
{
    QTemporaryDir dir;
    AppPaths::setAppFolder(dir.path());
    ScriptedDialogs dialogs;
    std::unique_ptr<TmainWindow> window(EditorStart::createWindows(dialogs));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transparencyWindow, nullptr);
    auto *picker = new TwinTransparancy(window.get());
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(picker->isModal());
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Image Transparency"));
    EXPECT_EQ(picker->size(), QSize(300, 301));
    EXPECT_EQ(picker->closingMode(), TwinTransparancy::ClosingMode::Remove);
    window.reset();
    AppPaths::setAppFolder(QString());
}

// By keyboard: the picture has the focus, the arrow keys move a cross-hair
// that stays on the picture, and Enter picks under it as a click does;
// the window stays open until Ok.
TEST_F(TwinTransparancyTest, ArrowKeysMoveACrossHairAndEnterPicks)
{
    useFixture();
    open({3, 2});
    EXPECT_EQ(picker->crossHair(), QPoint(3, 2)) << "starts on the picked pixel";
    struct Case { const char *name; int key; Qt::KeyboardModifiers modifiers; QPoint crossHair; };
    const Case moves[] = {
        {"Right", Qt::Key_Right, Qt::NoModifier, {4, 2}},
        {"Up", Qt::Key_Up, Qt::NoModifier, {4, 1}},
        {"Shift+Right stops at the last column", Qt::Key_Right, Qt::ShiftModifier, {5, 1}},
        {"Shift+Up stops at the first row", Qt::Key_Up, Qt::ShiftModifier, {5, 0}},
        {"Down", Qt::Key_Down, Qt::NoModifier, {5, 1}},
    };
    for (const Case &c : moves) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(picker->picture, Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(picker->crossHair(), c.crossHair);
        EXPECT_EQ(picker->pickedPoint(), QPoint(3, 2)) << "moving picks nothing";
    }
    QTest::keyClick(picker->picture, Qt::Key_Return);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->pickedPoint(), QPoint(5, 1));
    EXPECT_EQ(panelColor(), kBlue);
    picker->okButton->click();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(point(), QPoint(5, 1));
}
