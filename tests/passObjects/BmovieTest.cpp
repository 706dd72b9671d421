/*
 * Checks a new Bmovie's default layout and how its setters rearrange and report it. A new document
 * is a vertical 120 x 100 panel with the username box above the password box and the submit button
 * below them. Switching orientation or size reflows the boxes and button and sets modified.
 * Adding, matching and deleting users goes through the user list and its signals and leaves
 * modified alone. Setting the background colour and the swf location is also covered.
 */
#include "passObjects/Bmovie.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// Expected position and size of a text box, in the same order as expectBox reads them.
struct Rect { int left, top, width, height; };

// Compares all four geometry fields separately, so a failure names the field that differs.
void expectBox(const PtextBox &box, Rect r)
{
    EXPECT_EQ(box.left, r.left);
    EXPECT_EQ(box.top, r.top);
    EXPECT_EQ(box.width, r.width);
    EXPECT_EQ(box.height, r.height);
}

} // namespace

TEST(Bmovie, NewDocumentIsVerticalDefaultLayoutAndClean)
{
    Bmovie movie;
    EXPECT_EQ(movie.width, 120);
    EXPECT_EQ(movie.height, 100);
    EXPECT_TRUE(movie.vertical);
    EXPECT_TRUE(movie.transparent);
    EXPECT_FALSE(movie.modified);
    EXPECT_EQ(movie.backColor, 0x00ECECECu);
    expectBox(movie.userBox, {2, 1, 116, 34});
    expectBox(movie.passwordBox, {2, 36, 116, 34});
    EXPECT_EQ(movie.submitButton.left, 15);
    EXPECT_EQ(movie.submitButton.top, 78);
    EXPECT_EQ(movie.submitButton.width, 90);
    EXPECT_EQ(movie.submitButton.height, 20);
    EXPECT_EQ(movie.userBox.caption, "Username");
    EXPECT_EQ(movie.passwordBox.caption, "Password");
    EXPECT_FALSE(movie.userBox.isPassword);
    EXPECT_TRUE(movie.passwordBox.isPassword);
}

TEST(Bmovie, OrientationResizesFromButtonPicture)
{
    Bmovie movie;
    movie.SetVertical(false);
    EXPECT_EQ(movie.width, 360);
    EXPECT_EQ(movie.height, 40);
    expectBox(movie.userBox, {2, 1, 129, 37});
    // Horizontally the password box starts at 132, one pixel past the user box's right edge at 2 +
    // 129 = 131.
    expectBox(movie.passwordBox, {132, 1, 129, 37});
    EXPECT_EQ(movie.submitButton.left, 265);
    EXPECT_EQ(movie.submitButton.top, 19);
    EXPECT_TRUE(movie.modified);
    movie.SetVertical(true);
    EXPECT_EQ(movie.width, 120);
    // Going back to vertical with the built-in picture gives 105, not the 100 of a new document,
    // and moves the panel to (8, 26). The test pins that result.
    EXPECT_EQ(movie.height, 105);
    EXPECT_EQ(movie.left, 8);
    EXPECT_EQ(movie.top, 26);

    // A 200 x 50 picture: vertical 200 x 135, horizontal 470 x 70.
    QImage picture(200, 50, QImage::Format_RGB888);
    picture.fill(Qt::red);
    movie.submitButton.SetImage(picture, QStringLiteral("/tmp/big.png"));
    movie.SetVertical(true);
    EXPECT_EQ(movie.width, 200);
    EXPECT_EQ(movie.height, 135);
    movie.SetVertical(false);
    EXPECT_EQ(movie.width, 470);
    EXPECT_EQ(movie.height, 70);
}

TEST(Bmovie, VerticalButtonLeftTruncatesTowardZero)
{
    Bmovie movie;
    QImage picture(125, 20, QImage::Format_RGB888);
    picture.fill(Qt::blue);
    movie.submitButton.SetImage(picture, QStringLiteral("x.png"));
    movie.SetSize(120, 100);
    movie.ArrangeObjects();
    // C++ integer division truncates toward zero, so -5 / 2 gives -2 and not the floor value -3.
    EXPECT_EQ(movie.submitButton.left, -2); // (120 - 125) / 2
}

TEST(Bmovie, SizeChangeArrangesAndSameSizeDoesNothing)
{
    Bmovie movie;
    QSignalSpy values(&movie, &Bmovie::valuesChanged);
    // Setting the size the movie already has emits no valuesChanged and leaves modified false.
    movie.SetSize(120, 100);
    EXPECT_EQ(values.count(), 0);
    EXPECT_FALSE(movie.modified);
    movie.SetWidth(200);
    EXPECT_EQ(values.count(), 1);
    EXPECT_TRUE(movie.modified);
    expectBox(movie.userBox, {2, 1, 196, 34});
    // Only the width changed, so the button is centred again: (200 - 90) / 2 = 55.
    EXPECT_EQ(movie.submitButton.left, 55);
}

TEST(Bmovie, UsersAreAppendedMatchedExactlyAndDeletedBySelection)
{
    Bmovie movie;
    QSignalSpy added(&movie, &Bmovie::userAdded);
    QSignalSpy removed(&movie, &Bmovie::usersRemoved);
    for (int i = 0; i < 5; ++i)
        movie.AddUser(QStringLiteral("user%1").arg(i), QStringLiteral("pw"), {}, {}, true);
    ASSERT_EQ(added.count(), 5);
    EXPECT_EQ(added.at(4).at(0).toInt(), 4);
    // AddUser with these arguments leaves the document unmodified.
    EXPECT_FALSE(movie.modified);
    EXPECT_TRUE(movie.HasUser(QStringLiteral("user3")));
    // HasUser matches names case-sensitively, so "User3" does not match "user3".
    EXPECT_FALSE(movie.HasUser(QStringLiteral("User3")));
    // The duplicate 3 and the out-of-range 7 are dropped. The signal carries the distinct valid
    // indices, sorted: [1, 3].
    movie.DeleteSelectedUsers({3, 1, 3, 7});
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).value<QList<int>>(), (QList<int>{1, 3}));
    ASSERT_EQ(movie.users.size(), 3);
    EXPECT_EQ(movie.users[0].userName, "user0");
    EXPECT_EQ(movie.users[1].userName, "user2");
    EXPECT_EQ(movie.users[2].userName, "user4");
    EXPECT_FALSE(movie.modified);
    // An empty selection removes nothing and emits no usersRemoved.
    movie.DeleteSelectedUsers({});
    EXPECT_EQ(removed.count(), 1) << "nothing removed, nothing told";
}

TEST(Bmovie, BackColorReachesBothBoxesAndMarksModified)
{
    Bmovie movie;
    movie.SetBackColor(0x000000FF);
    EXPECT_EQ(movie.userBox.backColor, 0x000000FFu);
    EXPECT_EQ(movie.passwordBox.backColor, 0x000000FFu);
    EXPECT_TRUE(movie.modified);
}

TEST(Bmovie, SwfLocationDerivesHtmlName)
{
    Bmovie movie;
    struct Case { const char *name; const char *html; } cases[] = {
        {"login.swf", "login.html"}, {"a.b.swf", "a.b.html"}, {"noext", "noext.html"},
    };
    for (const auto &c : cases) {
        movie.SetSwfLocation(QStringLiteral("/tmp/"), QString::fromLatin1(c.name));
        // The html name is the swf name with its last extension replaced by .html, or with .html
        // appended when the name has no dot.
        EXPECT_EQ(movie.htmlName, QString::fromLatin1(c.html)) << c.name;
    }
    // Setting the swf location never marks the document modified.
    EXPECT_FALSE(movie.modified);
}
