/*
 * Checks how the main window handles files dragged in from outside. A picture dropped on the
 * design surface or on the picture field becomes the button image. A project dropped anywhere
 * opens after the save question. Any other drag is refused as soon as it enters. Every test drops
 * through the `drop` helper, which replays the enter, move and drop events on one widget. A
 * `documentState` snapshot taken before and compared after shows that nothing else changed. The
 * fixture's scripted dialogs answer each question, and `verifyDone` checks that every expected
 * dialog was actually shown.
 */
#include "EditorFixture.h"
#include "editor/AppearancePage.h"
#include "editor/DesignSurface.h"
#include "project/ProjectFile.h"
#include "tests/support/DocumentState.h"
#include "tests/support/TestBytes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>

using Answer = UserDialogs::Answer;

namespace {

class FileDropTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // Shown so each target has its laid-out size, since `drop` aims at the centre of the
        // target's rect.
        window->show();
    }

    // Drags the files over a widget and drops them there, as the window
    // system delivers it; false when the widget refused the drag.
    bool drop(QWidget *target, const QStringList &paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A refused enter ends the drag here with no move or drop, as a window system stops
        // delivering once the enter is ignored.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        QCoreApplication::processEvents(); // the drop is handled once the drag has ended
        return dropped.isAccepted();
    }

    // Writes a 200 by 50 red PNG into the app folder and returns its path. It uses EXPECT rather
    // than ASSERT because a fatal gtest assertion cannot be used in a function that returns a
    // value.
    QString redPicture()
    {
        QImage red(200, 50, QImage::Format_RGB888);
        red.fill(Qt::red);
        const QString path = appDir.filePath(QStringLiteral("red.png"));
        EXPECT_TRUE(red.save(path));
        return path;
    }
};

} // namespace

TEST_F(FileDropTest, APictureOnTheMovieOrThePictureFieldBecomesTheButton)
{
    const QString picture = redPicture();
    // Both targets must behave alike, and SCOPED_TRACE names the target's class in any failure.
    for (QWidget *target : {static_cast<QWidget *>(window->designSurface),
                            static_cast<QWidget *>(window->appearancePage->imageNameEdit)}) {
        SCOPED_TRACE(target->metaObject()->className());
        // A fresh document per pass makes the undo count start at zero and gives a clean snapshot
        // to compare against.
        newDocument();
        const QString before = documentState(*movie());
        ASSERT_TRUE(drop(target, {picture}));
        EXPECT_EQ(movie()->submitButton.imagePath, picture);
        // The width follows the picture's 200 pixels, while the height is expected to be 135
        // rather than the picture's 50.
        EXPECT_EQ(QSize(movie()->width, movie()->height), QSize(200, 135));
        EXPECT_EQ(window->appearancePage->imageNameEdit->text(), "red.png") << "the field shows the file, not its URL";
        EXPECT_TRUE(movie()->modified);
        // Image and size change as one undo step, so a single undo must bring back the exact
        // earlier snapshot.
        ASSERT_EQ(movie()->undoStack.count(), 1);
        movie()->undoStack.undo();
        EXPECT_EQ(documentState(*movie()), before);
    }
}

TEST_F(FileDropTest, AnUnreadablePictureGetsBrowsesMessageAndChangesNothing)
{
    const QString broken = appDir.filePath(QStringLiteral("broken.png"));
    ASSERT_TRUE(writeBytes(broken, "not a picture at all"));
    // Browses to the same broken file first, so the drop can be held to the very wording the
    // browse path shows.
    dialogs.answerOpen(broken).expectError();
    window->appearancePage->browseButton->click();
    dialogs.verifyDone();
    const QString browseMessage = dialogs.last().text;

    const QString before = documentState(*movie());
    dialogs.expectError();
    // The drop's return value is not the point here; what matters is the one error message and the
    // unchanged document.
    drop(window->designSurface, {broken});
    dialogs.verifyDone();
    EXPECT_EQ(dialogs.last().text, browseMessage);
    EXPECT_EQ(documentState(*movie()), before);
    EXPECT_EQ(movie()->undoStack.count(), 0);
    EXPECT_FALSE(movie()->modified);
}

TEST_F(FileDropTest, AProjectDroppedAnywhereOpensAfterTheSaveQuestion)
{
    Bmovie source;
    source.SetSize(150, 90);
    const QString project = projects() + QStringLiteral("dropped.gtw");
    ProjectFile::SaveProject(source, project);

    // A project dropped on a caption field opens; it is not pasted as text.
    window->appearancePage->transCheck->click();
    // Clicking the checkbox modified the document, so opening must first ask about saving; No
    // discards the edit and opens.
    dialogs.answerQuestion(Answer::No, UserDialogs::Buttons::YesNoCancel);
    ASSERT_TRUE(drop(window->appearancePage->userCaptionEdit, {project}));
    dialogs.verifyDone();
    EXPECT_EQ(movie()->projectPath, project);
    EXPECT_EQ(movie()->width, 150);
    // The caption field keeps its own text, proving the project path was not inserted into it as
    // text.
    EXPECT_EQ(window->appearancePage->userCaptionEdit->text(), "Username");
    EXPECT_FALSE(movie()->modified);
    EXPECT_EQ(movie()->undoStack.count(), 0);

    // Anywhere else on the window: the window itself takes the drop.
    newDocument();
    window->appearancePage->transCheck->click();
    // Cancel still counts as a taken drop, but the open is abandoned and the unsaved edit stays.
    dialogs.answerQuestion(Answer::Cancel, UserDialogs::Buttons::YesNoCancel);
    ASSERT_TRUE(drop(window.get(), {project}));
    dialogs.verifyDone();
    EXPECT_TRUE(movie()->projectPath.isEmpty()) << "Cancel keeps the document";
    EXPECT_TRUE(movie()->modified);
}

// A drag the window will refuse shows "no drop" from its entry on: it is
// never taken, so nothing is asked and nothing changes.
TEST_F(FileDropTest, SeveralOrUnsupportedFilesAreRefusedWhileDragged)
{
    const QString picture = redPicture();
    const QString text = appDir.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(writeBytes(text, "hello"));
    // Each case must be refused at drag entry, so `drop` returns false before any move or drop
    // event is sent.
    const struct Case {
        const char *name;
        QWidget *target;
        QStringList files;
    } cases[] = {
        {"two pictures on the movie", window->designSurface, {picture, picture}},
        {"a picture and a project", window.get(), {picture, projects() + QStringLiteral("x.gtw")}},
        {"a picture beside the movie", window.get(), {picture}},
        {"a text file on the window", window.get(), {text}},
        {"a folder on the movie", window->designSurface, {appDir.path()}},
        {"a text file on a caption field", window->appearancePage->userCaptionEdit, {text}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = documentState(*movie());
        // False means the enter itself was refused; no dialog and no document change may follow.
        EXPECT_FALSE(drop(c.target, c.files));
        EXPECT_TRUE(dialogs.asked.isEmpty());
        EXPECT_EQ(documentState(*movie()), before);
        EXPECT_FALSE(movie()->modified);
    }
    // Taken where they will be used.
    EXPECT_TRUE(window->acceptsDrop({QUrl::fromLocalFile(picture)}, true));
    EXPECT_TRUE(window->acceptsDrop({QUrl::fromLocalFile(projects() + QStringLiteral("x.gtw"))}, false));
}
