/*
 * Exercises MovieEdits, the layer that applies an edit to a Bmovie and pushes a matching step onto
 * the movie's undoStack. documentState snapshots serve to prove that undo and redo restore the
 * exact before and after documents, and that modified tracks the stack's clean state. An edit that
 * changes nothing pushes no step. Edits sharing a session number merge into one step until another
 * field is edited or a new session starts. Some edits are applied to the movie first and recorded
 * afterwards with RecordGeometry, RecordPicture or RecordImport, passing snapshots taken before
 * the change.
 */
#include "passObjects/Bmovie.h"
#include "passObjects/MovieEdits.h"
#include "tests/support/DocumentState.h"
#include "tests/support/TestBytes.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

namespace {

// Adds users through Bmovie directly, without MovieEdits, so they create no undo step. Each user
// gets a distinct name and password.
void addUsers(Bmovie &movie, int count)
{
    for (int i = 0; i < count; ++i)
        movie.AddUser(QStringLiteral("user%1").arg(i), QStringLiteral("pw%1").arg(i), QString(), QString(), true);
}

// A solid-colour RGB888 picture to use as a button image.
QImage picture(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

} // namespace

// Every kind of edit: undo gives back exactly the document before it, redo
// exactly the one after, twice over, and modified follows the stack.
TEST(MovieEdits, EveryEditUndoesAndRedoesExactly)
{
    // Each row pairs an edit with the undo text its step must show.
    const struct Row {
        const char *text;
        std::function<void(Bmovie &)> change;
    } rows[] = {
        {"Change Background Color", [](Bmovie &m) { MovieEdits::SetBackColor(m, 0x00112233); }},
        {"Change Transparent Background", [](Bmovie &m) { MovieEdits::SetTransparent(m, false); }},
        {"Edit Username Caption", [](Bmovie &m) { MovieEdits::SetCaption(m, false, QStringLiteral("Name"), 0); }},
        {"Edit Password Caption", [](Bmovie &m) { MovieEdits::SetCaption(m, true, QString(), 0); }},
        {"Change Caption Color", [](Bmovie &m) { MovieEdits::SetCaptionColor(m, 0x000000FF); }},
        {"Change Caption Font",
         [](Bmovie &m) { MovieEdits::SetCaptionFont(m, CaptionFont{QStringLiteral("Arial"), 12, true, false, true}); }},
        {"Change Transparent Color", [](Bmovie &m) { MovieEdits::SetTransparentPoint(m, QPoint(-1, -1)); }},
        {"Edit Default Link", [](Bmovie &m) { MovieEdits::SetDefaultUrl(m, QStringLiteral("http://a.example/"), 0); }},
        {"Edit Default Frame", [](Bmovie &m) { MovieEdits::SetDefaultFrame(m, QStringLiteral("_top"), 0); }},
        {"Resize Movie",
         [](Bmovie &m) {
             // Geometry edits are made on the movie first. RecordGeometry then receives the
             // snapshot taken before the change and builds the step from it.
             const MovieGeometry before = MovieGeometry::of(m);
             m.SetBounds(m.left - 10, m.top, m.width + 70, m.height + 5);
             MovieEdits::RecordGeometry(m, QStringLiteral("Resize Movie"), before);
         }},
        {"Change Alignment",
         [](Bmovie &m) {
             const MovieGeometry before = MovieGeometry::of(m);
             m.SetVertical(false);
             MovieEdits::RecordGeometry(m, QStringLiteral("Change Alignment"), before);
         }},
        {"Change Button Picture",
         [](Bmovie &m) {
             // A picture change is recorded after the fact too. It needs both the old picture and
             // the old geometry, because the movie is resized to fit the new picture.
             const ButtonPicture old = ButtonPicture::of(m);
             const MovieGeometry geometry = MovieGeometry::of(m);
             m.submitButton.SetImage(picture(200, 50, qRgb(200, 0, 0)), QStringLiteral("/pictures/red.png"));
             // 200 x 135 is the vertical size that a 200 x 50 picture gives, as the Bmovie
             // orientation test expects.
             m.SetSize(200, 135);
             MovieEdits::RecordPicture(m, old, geometry);
         }},
        {"New User",
         [](Bmovie &m) {
             MovieEdits::AddUser(m, userData{false, QStringLiteral("new"), QStringLiteral("pw"),
                                             QStringLiteral("http://n.example/"), QStringLiteral("_blank")});
         }},
        {"Edit User",
         [](Bmovie &m) {
             MovieEdits::EditUser(m, 1, userData{false, QStringLiteral("renamed"), QStringLiteral("x"), QString(),
                                                 QStringLiteral("_self")});
         }},
        {"Delete 2 Users", [](Bmovie &m) { MovieEdits::DeleteUsers(m, {3, 0, 3}); }},
        {"Import 2 Users",
         [](Bmovie &m) {
             // RecordImport is given the index of the first imported user and records every user
             // from there to the end of the list.
             const qsizetype first = m.users.size();
             m.AddUser(QStringLiteral("a"), QString(), QString(), QString(), true);
             m.AddUser(QStringLiteral("b"), QString(), QStringLiteral("http://b.example/"), QString(), false);
             MovieEdits::RecordImport(m, first);
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        Bmovie movie;
        // Four users make EditUser's index 1 and the deletion indices 0 and 3 valid.
        addUsers(movie, 4);
        // documentState turns the whole document into a string, so any field that undo fails to
        // restore shows up as a difference.
        const QString before = documentState(movie);
        row.change(movie);
        const QString after = documentState(movie);
        ASSERT_NE(after, before) << "the edit changed nothing";
        // Each row must produce exactly one step, even when the edit touches several fields.
        ASSERT_EQ(movie.undoStack.count(), 1);
        EXPECT_EQ(movie.undoStack.undoText(), row.text);
        EXPECT_TRUE(movie.modified);
        // Two rounds check that a step still undoes and redoes correctly after being replayed
        // once.
        for (int round = 0; round < 2; ++round) {
            movie.undoStack.undo();
            EXPECT_EQ(documentState(movie), before) << "round " << round;
            EXPECT_FALSE(movie.modified);
            movie.undoStack.redo();
            EXPECT_EQ(documentState(movie), after) << "round " << round;
            EXPECT_TRUE(movie.modified);
        }
    }
}

TEST(MovieEdits, AnEditThatChangesNothingIsNoStep)
{
    Bmovie movie;
    addUsers(movie, 1);
    // The same colour the movie already has.
    MovieEdits::SetBackColor(movie, movie.backColor);
    MovieEdits::SetCaption(movie, false, movie.userBox.caption, 0);
    // A new document's button, as this test expects, already has (1, 1) as its transparent point,
    // so setting it again changes nothing.
    MovieEdits::SetTransparentPoint(movie, QPoint(1, 1));
    MovieEdits::EditUser(movie, 0, movie.users.first());
    // Index 5 is out of range with one user, so the edit is ignored.
    MovieEdits::EditUser(movie, 5, userData{});
    // With one user, both -1 and 1 are out of range, so nothing is deleted.
    MovieEdits::DeleteUsers(movie, {-1, 1});
    // Starting the import at the current size means no users were imported.
    MovieEdits::RecordImport(movie, movie.users.size());
    MovieEdits::RecordGeometry(movie, QStringLiteral("Resize Movie"), MovieGeometry::of(movie));
    EXPECT_EQ(movie.undoStack.count(), 0);
    EXPECT_FALSE(movie.modified);
}

TEST(MovieEdits, TypingInOneFieldIsOneStepUntilTheFieldIsLeft)
{
    Bmovie movie;
    for (const char *typed : {"U", "Us", "User"})
        MovieEdits::SetCaption(movie, false, QString::fromLatin1(typed), 7);
    EXPECT_EQ(movie.undoStack.count(), 1);
    EXPECT_EQ(movie.userBox.caption, "User");
    // Another field, then the first one again in a new session: two more steps.
    MovieEdits::SetDefaultUrl(movie, QStringLiteral("h"), 7);
    // A new session number on the caption starts a new step, which absorbs the following call.
    MovieEdits::SetCaption(movie, false, QStringLiteral("User1"), 8);
    MovieEdits::SetCaption(movie, false, QStringLiteral("User12"), 8);
    EXPECT_EQ(movie.undoStack.count(), 3);
    // The first undo removes the merged session 8 step, "User1" then "User12", back to "User".
    movie.undoStack.undo();
    EXPECT_EQ(movie.userBox.caption, "User");
    movie.undoStack.undo();
    movie.undoStack.undo();
    EXPECT_EQ(movie.userBox.caption, "Username");
    EXPECT_FALSE(movie.modified);

    // Typed back to where it started: nothing is left to undo.
    Bmovie typedBack;
    // Both calls merge, and the final text equals the starting caption, so the merged step
    // disappears and the stack is empty again.
    MovieEdits::SetCaption(typedBack, true, QStringLiteral("Passwor"), 1);
    MovieEdits::SetCaption(typedBack, true, QStringLiteral("Password"), 1);
    EXPECT_EQ(typedBack.undoStack.count(), 0);
    EXPECT_FALSE(typedBack.modified);
}

TEST(MovieEdits, ModifiedMeansAwayFromTheSavedState)
{
    Bmovie movie;
    MovieEdits::SetBackColor(movie, 1);
    // Marks this point as saved. From here on, modified is true whenever the stack is at any other
    // index.
    movie.undoStack.setClean(); // saved here
    EXPECT_FALSE(movie.modified);
    MovieEdits::SetBackColor(movie, 2);
    EXPECT_TRUE(movie.modified);
    movie.undoStack.undo();
    EXPECT_FALSE(movie.modified) << "back at the saved state";
    movie.undoStack.undo();
    // Undoing past the saved point also counts as modified.
    EXPECT_TRUE(movie.modified) << "before the saved state is a change too";
    movie.undoStack.redo();
    EXPECT_FALSE(movie.modified);
    // A new edit from an undone state drops the redo steps.
    movie.undoStack.undo();
    MovieEdits::SetBackColor(movie, 3);
    EXPECT_TRUE(movie.modified);
    EXPECT_FALSE(movie.undoStack.canRedo());
}

TEST(MovieEdits, UndoneDeletionPutsEachUserBackInItsPlace)
{
    Bmovie movie;
    addUsers(movie, 6);
    const QList<userData> all = movie.users;
    QSignalSpy inserted(&movie, &Bmovie::usersInserted);
    // Indices are given unsorted. The undo text still counts three users.
    MovieEdits::DeleteUsers(movie, {5, 1, 2});
    ASSERT_EQ(movie.users.size(), 3);
    EXPECT_EQ(movie.undoStack.undoText(), "Delete 3 Users");
    movie.undoStack.undo();
    // Undo restores the full list, each user at its former index.
    EXPECT_EQ(movie.users, all);
    ASSERT_EQ(inserted.size(), 1);
    // One usersInserted signal carries all the restored indices in ascending order.
    EXPECT_EQ(inserted.first().first().value<QList<int>>(), QList<int>({1, 2, 5}));
}

TEST(MovieEdits, AfterAnUndoTheOwnerIsToldToShowTheValues)
{
    Bmovie movie;
    QSignalSpy values(&movie, &Bmovie::valuesChanged);
    // Session number 0 is used here, and the first change emits no valuesChanged because the
    // caller's field already shows the text.
    MovieEdits::SetCaption(movie, false, QStringLiteral("Name"), 0);
    EXPECT_EQ(values.size(), 0) << "the field being typed in shows its text already";
    movie.undoStack.undo();
    // Undo and redo each emit valuesChanged once, so the owner refreshes the fields it shows.
    EXPECT_EQ(values.size(), 1);
    movie.undoStack.redo();
    EXPECT_EQ(values.size(), 2);
}
