/*
 * Drives the editor's design surface with mouse events, key clicks and focus changes, and checks
 * what each does to the movie: its bounds, the layout of its boxes and button, the pointer shape,
 * repaints, undo steps and the focus mark. Every case starts from newDocument(), so the movie
 * begins as the default vertical 120 x 100 layout described in the first test. send() delivers one
 * synthetic mouse event straight to the surface. drag() builds a press, two moves and a release
 * from it, so each gesture is handled completely before the checks run.
 */
#include "EditorFixture.h"
#include "editor/AppearancePage.h"
#include "editor/DesignSurface.h"
#include "tests/support/PaintCounter.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// One row of the resize table: where the drag starts, how far it goes, and what the movie and its
// objects should look like afterwards.
struct Drag
{
    const char *name;
    bool vertical;
    QPoint grab;   // relative to the panel's top-left corner
    QPoint delta;
    // expected movie bounds relative to the start: left/top shift and size
    QPoint shift;
    QSize size;
    // Expected userBox width, which in the vertical rows is always the movie width minus 4: 200
    // gives 196, and 1 gives -3.
    int userBoxWidth;
    // Expected submitButton left. In the vertical rows this equals (width - 90) / 2 rounded toward
    // zero: (200 - 90) / 2 = 55 and (1 - 90) / 2 = -44.
    int buttonLeft;
};

class DesignSurfaceTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // Shown, so that the surface is visible, can be grabbed and can receive hover moves.
        window->show();
        surface = window->designSurface;
        ASSERT_TRUE(surface->isVisible());
    }

    // Maps the global point to surface coordinates for the local position, keeps the global one as
    // it is, and dispatches synchronously, so the surface has reacted by the time this returns.
    // Press and release name the changed button, while moves pass NoButton together with the
    // buttons still held.
    void send(QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(surface->mapFromGlobal(global)), QPointF(global), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    }

    // Presses at a panel point, moves in two steps by delta, releases.
    void drag(QPoint grab, QPoint delta)
    {
        // Mapped once at the press, so both moves are measured from the original point even after
        // a left or top edge drag has moved the surface.
        const QPoint start = surface->mapToGlobal(grab);
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // A midpoint move before the final one, so the surface sees a gesture in progress and not
        // a single jump.
        send(QEvent::MouseMove, start + delta / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, start + delta, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start + delta, Qt::LeftButton, Qt::NoButton);
    }

    // Taken from the window in SetUp; the fixture's window owns it.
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
        // Cleared so that the check at the end proves the drag itself set the flag, not the
        // orientation change.
        movie()->modified = false;
        const QPoint before(movie()->left, movie()->top);
        drag(d.grab, d.delta);
        EXPECT_EQ(QPoint(movie()->left, movie()->top), before + d.shift);
        EXPECT_EQ(QSize(movie()->width, movie()->height), d.size);
        // The widget's geometry in its parent must match the movie rectangle after every drag.
        EXPECT_EQ(surface->geometry(), QRect(before + d.shift, d.size)) << "surface follows the movie";
        EXPECT_EQ(movie()->userBox.width, d.userBoxWidth);
        EXPECT_EQ(movie()->submitButton.left, d.buttonLeft);
        // No drag in the table moves the button vertically or the password box horizontally.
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
        // Counts relayout signals during the drag; zero shows that an unchanged size triggers no
        // rearrangement at all.
        QObject::connect(movie(), &Bmovie::valuesChanged, [&arranged] { ++arranged; });
        const QRect before(movie()->left, movie()->top, movie()->width, movie()->height);
        drag(c.grab, c.delta);
        EXPECT_EQ(QRect(movie()->left, movie()->top, movie()->width, movie()->height), before);
        EXPECT_EQ(arranged, 0);
        // A drag that changes nothing must not mark the document as changed.
        EXPECT_FALSE(movie()->modified);
    }
}

TEST_F(DesignSurfaceTest, PointerShowsTheResizeShapeOnlyWhereNoObjectCovers)
{
    struct Case { bool vertical; QPoint at; Qt::CursorShape shape; };
    // The resize strip at the sides is at least two pixels wide, since x 1 and x 118 still give
    // the horizontal shape, but any object under the pointer takes precedence: the user box at y 1
    // and the password box at x 3 both give the arrow.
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
        // A move with no button held is only a hover, so it can update the cursor shape and
        // nothing else.
        send(QEvent::MouseMove, surface->mapToGlobal(c.at), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(surface->cursor().shape(), c.shape);
    }
}

TEST_F(DesignSurfaceTest, RedrawsWhenTheDocumentChanges)
{
    // Waits until the window is exposed, so that grab() renders a real first image to compare
    // against.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QImage before = surface->grab().toImage();
    PaintCounter paints(surface);
    movie()->SetBackColor(MovieColor::fromRgb(10, 200, 30));
    // The colour change is made on the movie alone and the surface is never touched directly, so
    // at least one paint event proves it listens to the document.
    EXPECT_GE(paints.paints(), 1) << "the change alone repaints the surface";
    const QImage after = surface->grab().toImage();
    EXPECT_NE(before, after);
    // The corner pixel shows the new background, so the paint used the new colour.
    EXPECT_EQ(after.pixelColor(0, 0), QColor(10, 200, 30));
}

// An edge dragged past the design area's edge in steps: scroll bars come,
// the edges not dragged stay where they are and the dragged one stays under
// the pointer, whichever edge it is.
TEST_F(DesignSurfaceTest, DraggingPastTheAreaKeepsTheOtherEdgesInPlace)
{
    struct Case { const char *name; QPoint grab; QPoint step; };
    const Case cases[] = {
        {"bottom edge down", {60, 99}, {0, 20}},
        {"right edge to the right", {119, 50}, {20, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        newDocument();
        // Lets the area finish laying out, so that the starting bounds and viewport size are
        // settled before the press.
        QCoreApplication::processEvents();
        const QRect start(movie()->left, movie()->top, movie()->width, movie()->height);
        const QSize area = window->designArea->viewport()->size();
        const QPoint pressed = surface->mapToGlobal(c.grab);
        send(QEvent::MouseButtonPress, pressed, Qt::LeftButton, Qt::LeftButton);
        // Thirty steps of 20 pixels take the edge 600 pixels past its start, well beyond the
        // viewport.
        for (int n = 1; n <= 30; ++n) {
            const QPoint pointer = pressed + c.step * n;
            send(QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
            // Scroll bars appear only once the area lays out, and the checks below must see the
            // state after that.
            QCoreApplication::processEvents(); // the area lays out: scroll bars come
            ASSERT_EQ(QPoint(movie()->left, movie()->top), start.topLeft()) << "step " << n;
            // If scrolling or a relayout moved the surface, the grabbed point would drift from the
            // pointer and this check would fail.
            const QPoint dragged = surface->mapToGlobal(c.grab + c.step * n);
            ASSERT_EQ(dragged, pointer) << "the dragged edge follows the pointer, step " << n;
        }
        send(QEvent::MouseButtonRelease, pressed + c.step * 30, Qt::LeftButton, Qt::NoButton);
        // The movie's width plus height must exceed the room left in the viewport to the right of
        // and below its starting corner.
        EXPECT_GT(movie()->width + movie()->height, area.width() - start.left() + area.height() - start.top())
            << "the movie grew past the area";
        EXPECT_TRUE(window->designArea->horizontalScrollBar()->maximum() > 0
                    || window->designArea->verticalScrollBar()->maximum() > 0);
        // The many moves of one press-and-release add a single undo command.
        EXPECT_EQ(movie()->undoStack.count(), 1) << "one step for the whole drag";
    }
}

// A new orientation puts the movie at (8, 26) even when it is then wider
// than the area and a scroll bar appears.
TEST_F(DesignSurfaceTest, OrientationPlacesTheMovieEvenWhenAScrollBarComes)
{
    // A 200 x 50 image on the button widens the horizontal layout to 470 x 70, which is wider than
    // the area.
    QImage wide(200, 50, QImage::Format_RGB888);
    wide.fill(Qt::blue);
    movie()->submitButton.SetImage(wide, QStringLiteral("wide.png"));
    window->appearancePage->horizontalOption->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(QSize(movie()->width, movie()->height), QSize(470, 70));
    // Ensures the scroll-bar case is really exercised before the position is checked.
    ASSERT_GT(window->designArea->horizontalScrollBar()->maximum(), 0) << "the area is narrower than the movie";
    EXPECT_EQ(QPoint(movie()->left, movie()->top), QPoint(8, 26));
    EXPECT_EQ(surface->pos(), QPoint(8, 26));
}

// By keyboard the arrow keys move the right and bottom edges, as a drag of
// the bottom-right corner does: 1 pixel, 10 with Shift, never below 1.
TEST_F(DesignSurfaceTest, ArrowKeysResizeTheMovie)
{
    struct Case { const char *name; QList<std::pair<int, Qt::KeyboardModifiers>> keys; QSize size; int userBoxWidth; };
    const Case cases[] = {
        {"Right", {{Qt::Key_Right, Qt::NoModifier}}, {121, 100}, 117},
        {"Shift+Right", {{Qt::Key_Right, Qt::ShiftModifier}}, {130, 100}, 126},
        {"Down, Down", {{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier}}, {120, 102}, 116},
        {"Shift+Up, Left", {{Qt::Key_Up, Qt::ShiftModifier}, {Qt::Key_Left, Qt::NoModifier}}, {119, 90}, 115},
        {"Shift+Left twelve times stops at one pixel", QList<std::pair<int, Qt::KeyboardModifiers>>(12, {Qt::Key_Left, Qt::ShiftModifier}), {1, 100}, -3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        newDocument();
        const QPoint corner(movie()->left, movie()->top);
        for (const auto &[key, modifiers] : c.keys)
            QTest::keyClick(surface, Qt::Key(key), modifiers);
        EXPECT_EQ(QSize(movie()->width, movie()->height), c.size);
        EXPECT_EQ(QPoint(movie()->left, movie()->top), corner) << "the top-left corner stays";
        EXPECT_EQ(movie()->userBox.width, c.userBoxWidth);
        EXPECT_TRUE(movie()->modified);
        EXPECT_EQ(surface->size(), c.size);
    }
    // Ctrl with an arrow is not a resize.
    newDocument();
    // A Ctrl+Right click must leave the default width of 120 unchanged.
    QTest::keyClick(surface, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(movie()->width, 120);
}

// Presses in a row are one step to undo, like one drag; another key, a
// click or leaving the movie starts the next step.
TEST_F(DesignSurfaceTest, ARunOfArrowPressesIsOneStepToUndo)
{
    QUndoStack &steps = movie()->undoStack;
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(surface, Qt::Key_Right);
    QTest::keyClick(surface, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(steps.count(), 1);
    EXPECT_EQ(steps.undoText(), "Resize Movie");
    steps.undo();
    EXPECT_EQ(QSize(movie()->width, movie()->height), QSize(120, 100));
    steps.redo();
    EXPECT_EQ(QSize(movie()->width, movie()->height), QSize(123, 110));

    // A key that is not an arrow ends the run, so the following Right adds a second command.
    QTest::keyClick(surface, Qt::Key_A); // any other key
    QTest::keyClick(surface, Qt::Key_Right);
    EXPECT_EQ(steps.count(), 2);
    // Losing the focus also ends a run, which gives the third command.
    QFocusEvent away(QEvent::FocusOut);
    QApplication::sendEvent(surface, &away);
    QTest::keyClick(surface, Qt::Key_Right);
    EXPECT_EQ(steps.count(), 3);
    // Back and forth to where the run started leaves no step.
    QTest::keyClick(surface, Qt::Key_A);
    QTest::keyClick(surface, Qt::Key_Left);
    QTest::keyClick(surface, Qt::Key_Right);
    EXPECT_EQ(steps.count(), 3);
    // Width 123 plus the two later single steps is 125; the Left then Right run returns to where
    // it started and adds no command.
    EXPECT_EQ(movie()->width, 125);
}

// The movie takes the focus by Tab or click and shows it at its edge.
TEST_F(DesignSurfaceTest, TakesTheFocusAndShowsIt)
{
    EXPECT_EQ(surface->focusPolicy(), Qt::StrongFocus);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The focus is placed elsewhere first, so the first grab shows the surface without the mark.
    window->appearancePage->userCaptionEdit->setFocus();
    const QImage unfocused = surface->grab().toImage();
    surface->setFocus();
    ASSERT_TRUE(surface->hasFocus());
    const QImage focused = surface->grab().toImage();
    // Unfocused, the left-edge pixel at mid-height is plain (236, 236, 236), which gives the
    // focused image something to differ from.
    EXPECT_EQ(unfocused.pixelColor(0, 50), QColor(236, 236, 236));
    EXPECT_NE(focused.pixelColor(0, 50), unfocused.pixelColor(0, 50)) << "a mark along the edge";
    // Only the edge changes, so an interior pixel must match in both images.
    EXPECT_EQ(focused.pixelColor(60, 70), unfocused.pixelColor(60, 70)) << "the movie itself unchanged";
}
