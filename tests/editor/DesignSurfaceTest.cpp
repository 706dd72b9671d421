#include "EditorFixture.h"
#include "editor/DesignSurface.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

struct Drag
{
    const char *name;
    bool vertical;
    QPoint grab;   // relative to the panel's top-left corner
    QPoint delta;
    // expected movie bounds relative to the start: left/top shift and size
    QPoint shift;
    QSize size;
    int userBoxWidth;
    int buttonLeft;
};

class DesignSurfaceTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        window->show();
        surface = window->designSurface;
        ASSERT_TRUE(surface->isVisible());
    }

    void send(QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(surface->mapFromGlobal(global)), QPointF(global), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    }

    // Presses at a panel point, moves in two steps by delta, releases.
    void drag(QPoint grab, QPoint delta)
    {
        const QPoint start = surface->mapToGlobal(grab);
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, start + delta / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, start + delta, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start + delta, Qt::LeftButton, Qt::NoButton);
    }

    DesignSurface *surface = nullptr;
};

} // namespace

TEST_F(DesignSurfaceTest, DraggingEdgesAndCornersResizesLikeAWindowFrame)
{
    // Vertical 120 x 100: boxes (2, 1) and (2, 36) 116 wide, button (15, 78).
    // Horizontal 360 x 40: boxes at (2, 1) and (132, 1), button at (265, 19).
    const Drag drags[] = {
        {"vertical right edge", true, {119, 50}, {80, 0}, {0, 0}, {200, 100}, 196, 55},
        {"vertical left edge", true, {0, 50}, {-20, 0}, {-20, 0}, {140, 100}, 136, 25},
        {"vertical bottom edge", true, {60, 99}, {0, 30}, {0, 0}, {120, 130}, 116, 15},
        {"vertical top edge", true, {60, 0}, {0, 10}, {0, 10}, {120, 90}, 116, 15},
        {"vertical bottom-right corner", true, {119, 99}, {30, 20}, {0, 0}, {150, 120}, 146, 30},
        {"vertical top-left corner", true, {0, 0}, {-10, -6}, {-10, -6}, {130, 106}, 126, 20},
        {"vertical top-right corner", true, {119, 0}, {10, -5}, {0, -5}, {130, 105}, 126, 20},
        {"vertical bottom-left corner", true, {0, 99}, {-40, 5}, {-40, 0}, {160, 105}, 156, 35},
        {"horizontal bottom edge", false, {131, 39}, {0, 25}, {0, 0}, {360, 65}, 129, 265},
        {"horizontal right edge", false, {359, 10}, {-50, 0}, {0, 0}, {310, 40}, 129, 265},
        {"horizontal top-left corner", false, {0, 0}, {-15, -15}, {-15, -15}, {375, 55}, 129, 265},
        {"left edge past the right edge keeps one pixel", true, {0, 50}, {300, 0}, {119, 0}, {1, 100}, -3, -44},
    };
    for (const Drag &d : drags) {
        SCOPED_TRACE(d.name);
        newDocument();
        if (!d.vertical)
            movie()->SetVertical(false);
        movie()->modified = false;
        const QPoint before(movie()->left, movie()->top);
        drag(d.grab, d.delta);
        EXPECT_EQ(QPoint(movie()->left, movie()->top), before + d.shift);
        EXPECT_EQ(QSize(movie()->width, movie()->height), d.size);
        EXPECT_EQ(surface->geometry(), QRect(before + d.shift, d.size)) << "surface follows the movie";
        EXPECT_EQ(movie()->userBox.width, d.userBoxWidth);
        EXPECT_EQ(movie()->submitButton.left, d.buttonLeft);
        EXPECT_EQ(movie()->submitButton.top, d.vertical ? 78 : 19);
        EXPECT_EQ(movie()->passwordBox.left, d.vertical ? 2 : 132);
        EXPECT_TRUE(movie()->modified);
    }
}

TEST_F(DesignSurfaceTest, DragThatKeepsTheSizeChangesNothing)
{
    struct Case { const char *name; QPoint grab; QPoint delta; };
    const Case cases[] = {
        {"right edge moved along itself", {119, 50}, {0, 30}},
        {"bottom edge moved along itself", {60, 99}, {40, 0}},
        {"press and release in place", {0, 50}, {0, 0}},
        {"grabbed on a text box", {60, 10}, {50, 50}},
        {"grabbed on the button", {60, 88}, {50, 50}},
        {"grabbed inside, beside the objects", {8, 74}, {30, 30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        newDocument();
        int arranged = 0;
        QObject::connect(movie(), &Bmovie::valuesChanged, [&arranged] { ++arranged; });
        const QRect before(movie()->left, movie()->top, movie()->width, movie()->height);
        drag(c.grab, c.delta);
        EXPECT_EQ(QRect(movie()->left, movie()->top, movie()->width, movie()->height), before);
        EXPECT_EQ(arranged, 0);
        EXPECT_FALSE(movie()->modified);
    }
}

TEST_F(DesignSurfaceTest, PointerShowsTheResizeShapeOnlyWhereNoObjectCovers)
{
    struct Case { bool vertical; QPoint at; Qt::CursorShape shape; };
    const Case cases[] = {
        {true, {0, 0}, Qt::SizeFDiagCursor},     {true, {119, 99}, Qt::SizeFDiagCursor},
        {true, {119, 0}, Qt::SizeBDiagCursor},   {true, {0, 99}, Qt::SizeBDiagCursor},
        {true, {1, 50}, Qt::SizeHorCursor},      {true, {118, 50}, Qt::SizeHorCursor},
        {true, {60, 0}, Qt::SizeVerCursor},      {true, {60, 99}, Qt::SizeVerCursor},
        {true, {60, 1}, Qt::ArrowCursor},        // the user box starts at y 1
        {true, {3, 50}, Qt::ArrowCursor},        // the password box beside the 2-pixel strip
        {true, {60, 60}, Qt::ArrowCursor},
        {true, {50, 96}, Qt::ArrowCursor},       // on the button
        {false, {300, 38}, Qt::ArrowCursor},     // on the button at the bottom edge
        {false, {262, 38}, Qt::SizeVerCursor},   // between a box and the button
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y() << (c.vertical ? " vertical" : " horizontal"));
        newDocument();
        if (!c.vertical)
            movie()->SetVertical(false);
        send(QEvent::MouseMove, surface->mapToGlobal(c.at), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(surface->cursor().shape(), c.shape);
    }
}

TEST_F(DesignSurfaceTest, RedrawsWhenTheDocumentChanges)
{
    const QImage before = surface->grab().toImage();
    movie()->SetBackColor(MovieColor::fromRgb(10, 200, 30));
    const QImage after = surface->grab().toImage();
    EXPECT_NE(before, after);
    EXPECT_EQ(after.pixelColor(0, 0), QColor(10, 200, 30));
}
