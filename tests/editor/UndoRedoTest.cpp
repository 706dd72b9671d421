/*
 * Tests undo and redo in the editor. Each change made through its own control must become exactly
 * one undo step, named in the Edit menu. Undo must bring back the document snapshot from before
 * the change and redo the one from after, and the modified flag must track the clean state. The
 * fixture shows and activates the main window so that focus and shortcuts work. inModal acts
 * inside a modal dialog from a zero-delay timer, dragRightEdge feeds mouse events straight to the
 * design surface, and undo and redo trigger the Edit menu actions.
 */
#include "EditorFixture.h"
#include "editor/AppearancePage.h"
#include "editor/ColorPicker.h"
#include "editor/DesignSurface.h"
#include "editor/TpropertiesWindow.h"
#include "editor/TwinTransparancy.h"
#include "editor/UsersPage.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ModalGuard.h"
#include "tests/support/TestBytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoGroup>

#include <functional>

using Answer = UserDialogs::Answer;

namespace {

class UndoRedoTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        window->show();
        // Focus moves and shortcuts work in the active window only.
        window->activateWindow();
        // Waits until the window is really active, since key shortcuts and focus-out events reach
        // an active window only.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void clearFocus()
    {
        // Removing focus ends any typing step still open, so one row's field cannot merge into the
        // next row's step.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
    }

    // Acts inside a modal window that open shows; it must be showing.
    void inModal(const std::function<void()> &open, const std::function<QDialog *()> &expected,
                 const std::function<void()> &act)
    {
        // The zero-delay timer fires once open() has entered the dialog's modal loop, so act runs
        // while the dialog is showing and open() is still blocked.
        QTimer::singleShot(0, window.get(), [&] {
            QDialog *dialog = expected();
            if (!dialog || !dialog->isVisible())
                return failAndCloseModal("the window of the command");
            act();
            // Rejecting ends the modal loop if act left the dialog open, so open() returns.
            if (dialog->isVisible())
                dialog->reject();
        });
        open();
    }

    void userProperties(QToolButton *orList, const std::function<void(TpropertiesWindow &)> &fill)
    {
        inModal([&] {
            // With no list button given, the selected user is edited through
            // usersPage->editUser().
            if (orList)
                orList->click();
            else
                window->usersPage->editUser();
        }, [this] { return window->propertiesWindow; }, [&] { fill(*window->propertiesWindow); });
    }

    void dragRightEdge(int by)
    {
        DesignSurface *surface = window->designSurface;
        // Column width - 1 is the surface's rightmost pixel, taken at y 50.
        const QPoint start = surface->mapToGlobal(QPoint(movie()->width - 1, 50));
        auto send = [surface](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(surface->mapFromGlobal(global)), QPointF(global), button, buttons,
                              Qt::NoModifier);
            QApplication::sendEvent(surface, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // Four moves at by * step / 4 with the button held; for by 60 they fall at 15, 30, 45 and
        // 60 pixels.
        for (int step = 1; step <= 4; ++step)
            send(QEvent::MouseMove, start + QPoint(by * step / 4, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start + QPoint(by, 0), Qt::LeftButton, Qt::NoButton);
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = appDir.filePath(name);
        // EXPECT rather than ASSERT, so the path is still returned if writing fails.
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }

    void undo() { window->undoAction->trigger(); }
    void redo() { window->redoAction->trigger(); }
};

} // namespace

// Every change an author can make, made through its own control: the Edit
// menu's Undo gives back exactly the document before it, Redo exactly the
// one after, and the document is modified exactly when it differs from the
// state it started in. The controls show the document at each step.
TEST_F(UndoRedoTest, EveryChangeUndoesAndRedoesExactly)
{
    AppearancePage &look = *window->appearancePage;
    UsersPage &users = *window->usersPage;
    QImage red(200, 50, QImage::Format_RGB888);
    red.fill(Qt::red);
    const QString redPicture = appDir.filePath(QStringLiteral("red.png"));
    ASSERT_TRUE(red.save(redPicture));
    // Two users to import, the second with a link and a frame.
    const QString usersFile = writeFile(QStringLiteral("users.txt"), "ann,pw1\nbob,pw2,http://b.example/,_top\n");

    const struct Row {
        const char *name;
        std::function<void()> change;
        QString undoText;
    } rows[] = {
        {"drag the right edge", [&] { dragRightEdge(60); }, "Resize Movie"},
        {"background colour", [&] { look.backColorPicker->setColor(MovieColor::fromRgb(10, 20, 30)); },
         "Change Background Color"},
        {"transparent", [&] { look.transCheck->click(); }, "Change Transparent Background"},
        {"user caption typed",
         [&] {
             look.userCaptionEdit->setFocus();
             QTest::keyClicks(look.userCaptionEdit, "Name");
         },
         "Edit Username Caption"},
        {"password caption emptied", [&] { look.passwordCaptionEdit->clear(); }, "Edit Password Caption"},
        {"caption colour", [&] { look.captionColorPicker->setColor(MovieColor::fromRgb(200, 0, 0)); },
         "Change Caption Color"},
        {"caption font",
         [&] {
             // The font answer is scripted before the click that asks for it.
             dialogs.answerFont(QFont(QStringLiteral("DejaVu Serif"), 14));
             look.fontButton->click();
         },
         "Change Caption Font"},
        {"button picture",
         [&] {
             dialogs.answerOpen(redPicture);
             look.browseButton->click();
         },
         "Change Button Picture"},
        {"transparent colour",
         [&] {
             inModal([&] { look.transparencyButton->click(); }, [&] { return window->transparencyWindow; },
                     [&] {
                         // Picks pixel (40, 10) of the 200 x 50 red picture, then accepts.
                         window->transparencyWindow->imageClicked(40, 10);
                         window->transparencyWindow->okButton->click();
                     });
         },
         "Change Transparent Color"},
        {"orientation", [&] { look.horizontalOption->click(); }, "Change Alignment"},
        {"new user",
         [&] {
             userProperties(users.newButtonButton, [](TpropertiesWindow &w) {
                 w.eUsername->setText(QStringLiteral("carol"));
                 w.ePassword->setText(QStringLiteral("secret"));
                 w.okButton->click();
             });
         },
         "New User"},
        {"edit user",
         [&] {
             // Row 1 is user u1 of the four added for each row.
             window->userListBox->setCurrentRow(1);
             userProperties(nullptr, [](TpropertiesWindow &w) {
                 w.cDefault->click();
                 w.eLink->setText(QStringLiteral("http://own.example/"));
                 w.ePassword->setText(QStringLiteral("changed"));
                 w.okButton->click();
             });
         },
         "Edit User"},
        {"delete users",
         [&] {
             window->userListBox->clearSelection();
             // Three rows selected, giving the step name "Delete 3 Users".
             for (int row : {0, 2, 3})
                 window->userListBox->item(row)->setSelected(true);
             // The delete confirmation is answered Yes.
             dialogs.answerQuestion(Answer::Yes, UserDialogs::Buttons::YesNo);
             users.deleteButtonButton->click();
         },
         "Delete 3 Users"},
        {"import",
         [&] {
             // The file has two lines, giving "Import 2 Users".
             dialogs.answerOpen(usersFile);
             users.importButton->click();
         },
         "Import 2 Users"},
        {"default link typed",
         [&] {
             users.defaultUrlBox->setFocus();
             QTest::keyClicks(users.defaultUrlBox, "site.example/");
         },
         "Edit Default Link"},
        {"default frame chosen", [&] { users.defaultFrameBox->setCurrentIndex(2); }, "Edit Default Frame"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts on a fresh document with four users added directly, so the user rows
        // have users to act on and no step is recorded before the change.
        newDocument();
        for (const char *name : {"u0", "u1", "u2", "u3"})
            movie()->AddUser(QString::fromLatin1(name), QStringLiteral("pw"), QString(), QString(), true);
        clearFocus();
        EXPECT_FALSE(window->undoAction->isEnabled());
        // A text snapshot of the document, compared after each undo and redo.
        const QString before = documentState(*movie());

        row.change();
        // Every scripted answer must have been used by the change.
        dialogs.verifyDone();
        const QString after = documentState(*movie());
        ASSERT_NE(after, before) << "the change changed nothing";
        EXPECT_TRUE(movie()->modified);
        // Even a change made of many events, such as the four-move drag, must be one step.
        EXPECT_EQ(movie()->undoStack.count(), 1) << "one step for the whole change";
        EXPECT_EQ(window->undoAction->text(), QStringLiteral("&Undo ") + row.undoText);
        EXPECT_TRUE(window->undoAction->isEnabled());
        EXPECT_FALSE(window->redoAction->isEnabled());

        // Two rounds show that undo and redo can be repeated without drift.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "first undo" : "second undo");
            undo();
            EXPECT_EQ(documentState(*movie()), before);
            EXPECT_FALSE(movie()->modified);
            EXPECT_EQ(window->redoAction->text(), QStringLiteral("&Redo ") + row.undoText);
            EXPECT_EQ(look.userCaptionEdit->text(), movie()->userBox.caption) << "the controls follow";
            EXPECT_EQ(look.backColorPicker->color(), movie()->backColor);
            EXPECT_EQ(look.verticalOption->isChecked(), movie()->vertical);
            EXPECT_EQ(window->userListBox->count(), movie()->users.size());
            redo();
            EXPECT_EQ(documentState(*movie()), after);
            EXPECT_TRUE(movie()->modified);
            EXPECT_EQ(look.transCheck->isChecked(), movie()->transparent);
            EXPECT_EQ(window->designSurface->geometry(),
                      QRect(movie()->left, movie()->top, movie()->width, movie()->height));
            for (int i = 0; i < window->userListBox->count(); ++i)
                EXPECT_EQ(window->userListBox->item(i)->text(), movie()->users.at(i).userName);
        }
        // Undoing leaves the document unmodified, so the next row's New asks no question.
        undo(); // back to the start: New asks nothing
    }
}

TEST_F(UndoRedoTest, EditMenuNamesTheStepAndShortcuts)
{
    // The Edit menu holds exactly the two actions, in this order.
    EXPECT_EQ(window->editMenu->actions(), QList<QAction *>({window->undoAction, window->redoAction}));
    EXPECT_EQ(window->undoAction->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    EXPECT_EQ(window->redoAction->shortcuts(),
              QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
    EXPECT_EQ(window->undoAction->text(), "&Undo");
    EXPECT_FALSE(window->undoAction->isEnabled());

    // The shortcuts reach the actions from the main window.
    movie()->AddUser(QStringLiteral("a"), QString(), QString(), QString(), true);
    window->appearancePage->transCheck->click();
    clearFocus();
    // The click cleared transparent, so Ctrl+Z sets it again and Ctrl+Y clears it; Ctrl+Z followed
    // by Ctrl+Shift+Z also ends cleared.
    QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_TRUE(movie()->transparent);
    QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+Y")));
    EXPECT_FALSE(movie()->transparent);
    QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_FALSE(movie()->transparent);

    // New, Open and Close start an empty stack.
    newDocument();
    EXPECT_FALSE(window->undoAction->isEnabled());
    EXPECT_FALSE(window->redoAction->isEnabled());
    window->appearancePage->transCheck->click();
    EXPECT_TRUE(window->undoAction->isEnabled());
    // Closing asks whether to save the changed document; No discards it.
    dialogs.answerQuestion(Answer::No, UserDialogs::Buttons::YesNoCancel);
    window->closeProject();
    EXPECT_FALSE(window->undoAction->isEnabled());
    // After closing no stack is active, so both actions stay disabled.
    EXPECT_EQ(window->undoGroup->activeStack(), nullptr);
    undo(); // nothing to undo without a document
}

// Typing is one step per field until the field is left.
TEST_F(UndoRedoTest, TypingInAFieldIsOneStepUntilFocusLeaves)
{
    QLineEdit *caption = window->appearancePage->userCaptionEdit;
    caption->setFocus();
    QTest::keyClicks(caption, "abc");
    // Moving focus away ends the first typing step, so "d" becomes a second one.
    window->usersPage->defaultUrlBox->setFocus(); // leaves the caption
    caption->setFocus();
    QTest::keyClicks(caption, "d");
    // The caption starts as "Username".
    EXPECT_EQ(movie()->userBox.caption, "Usernameabcd");
    EXPECT_EQ(movie()->undoStack.count(), 2);
    undo();
    EXPECT_EQ(movie()->userBox.caption, "Usernameabc");
    EXPECT_EQ(caption->text(), "Usernameabc");
    undo();
    EXPECT_EQ(caption->text(), "Username");
    EXPECT_FALSE(movie()->modified);
}

// The saved state is the clean one: undoing back to it closes without a
// question, and a change undone past it asks again.
TEST_F(UndoRedoTest, UndoBackToTheSavedStateAsksNothingOnClose)
{
    window->appearancePage->transCheck->click();
    // The save dialog's answer is a file in the projects folder.
    dialogs.answerSave(projects() + QStringLiteral("saved.swf"));
    window->save();
    dialogs.verifyDone();
    EXPECT_FALSE(movie()->modified);

    window->appearancePage->backColorPicker->setColor(MovieColor::fromRgb(1, 2, 3));
    EXPECT_TRUE(movie()->modified);
    undo();
    EXPECT_FALSE(movie()->modified);
    // FormCloseQuery returns true without asking, since the document is back at its saved state.
    EXPECT_TRUE(window->FormCloseQuery()) << "no question: the document is as saved";
    EXPECT_TRUE(dialogs.asked.size() == 1) << "only the save dialog was shown";

    // This goes past the saved state to before the transparent change, so the document counts as
    // modified again.
    undo(); // past the saved state
    EXPECT_TRUE(movie()->modified);
    // Cancel on the save question keeps the window open: FormCloseQuery returns false.
    dialogs.answerQuestion(Answer::Cancel, UserDialogs::Buttons::YesNoCancel);
    EXPECT_FALSE(window->FormCloseQuery());
}
