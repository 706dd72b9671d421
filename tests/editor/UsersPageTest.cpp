/*
 * Tests the editor's Users page on a real main window: adding, editing, deleting and importing
 * users, the character and link checks, and the default page boxes. Every message box goes through
 * the fixture's scripted `dialogs`, so each answer or `expect*` call has to be queued before the
 * action that raises it. `withProperties` drives the modal User Properties window: a zero-delay
 * timer queued before the window opens runs the test's actions inside the window's own event loop.
 * After each change the tests compare the list widget against the movie's users, to show that the
 * two hold the same names in the same order.
 */
#include "EditorFixture.h"
#include "editor/TpropertiesWindow.h"
#include "editor/UsersPage.h"
#include "project/UserChars.h"
#include "tests/support/ModalGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using Answer = UserDialogs::Answer;

namespace {

// Helpers read the list widget and the movie's user list separately, so a test can compare them
// with `EXPECT_EQ(listed(), userNames())`.
class UsersPageTest : public EditorFixture
{
protected:
    UsersPage &page() { return *window->usersPage; }

    // Runs open (which shows the User Properties window modally) and acts
    // inside the window while it is shown; whatever act leaves open is
    // cancelled. Returns whether the window was shown at all.
    bool withProperties(const std::function<void()> &open, const std::function<void(TpropertiesWindow &)> &act)
    {
        // Captured by reference; the timer sets it before the modal loop inside `open()` returns.
        bool shown = false;
        // A modal window spins its own event loop, and that loop fires this queued timer while the
        // window is showing. This is how `act` reaches the window without `open()` having returned
        // first.
        QTimer::singleShot(0, window.get(), [&] {
            TpropertiesWindow *w = window->propertiesWindow;
            // If some other modal widget is up instead, nothing would ever close it and the test
            // would hang, so it is reported and closed here.
            if (!w || !w->isVisible()) {
                if (QApplication::activeModalWidget())
                    failAndCloseModal("the User Properties window");
                return;
            }
            shown = true;
            act(*w);
            // Whatever `act` left open is rejected, so the modal loop ends and `open()` can
            // return.
            if (w->isVisible())
                w->reject();
        });
        open();
        QCoreApplication::processEvents(); // the timer, when nothing was shown
        return shown;
    }

    // Returns the texts of every dialog asked from index `mark` on. For example, with 5 asked and
    // `mark` 3, it returns entries 3 and 4. Tests take a mark just before an action to see only
    // that action's messages.
    QStringList messagesFrom(qsizetype mark) const
    {
        QStringList texts;
        for (qsizetype i = mark; i < dialogs.asked.size(); ++i)
            texts << dialogs.asked.at(i).text;
        return texts;
    }

    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < window->userListBox->count(); ++i)
            names << window->userListBox->item(i)->text();
        return names;
    }

    QStringList userNames() const
    {
        QStringList names;
        for (const userData &u : movie()->users)
            names << u.userName;
        return names;
    }

    // Each user gets password `pw` and no link or frame. The last argument `true` shows up in the
    // import test's expected data as a user on the default link. `modified` is then cleared, so a
    // test can see whether a later action sets it.
    void addUsers(const QStringList &names)
    {
        for (const QString &name : names)
            movie()->AddUser(name, QStringLiteral("pw"), QString(), QString(), true);
        movie()->modified = false;
    }

    // The selection is cleared first, so the given rows replace it. The order of `rows` does not
    // matter: `{2, 1}` still edits row 1.
    void select(const QList<int> &rows)
    {
        window->userListBox->clearSelection();
        for (int row : rows)
            window->userListBox->item(row)->setSelected(true);
    }

    // The path is returned even when the file cannot be opened; the `EXPECT` records that failure
    // instead of stopping the test.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = appDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Builds the message for one refused character, e.g. `refused("_")` gives: You cannot use the
    // "_" character.
    static QString refused(const char *c) { return QStringLiteral("You cannot use the \"%1\" character.").arg(QLatin1String(c)); }
};

// Compared word for word against the dialog text.
const QString kDuplicate = QStringLiteral("A user with that name already exists. Please choose another one.");

} // namespace

TEST_F(UsersPageTest, CharacterChecksWhileTypingAndOnOk)
{
    // Typing holds every field to the link set; Ok holds name and password
    // to the stricter user set, then link and frame to the link set.
    const struct Case
    {
        const char *name, *password, *link, *frame;
        const char *typingRefuses; // one message per refused field, in field order
        const char *okRefuses;     // nullptr: the user is added
    } cases[] = {
        {"ann", "pw", "", "", "", nullptr},
        {"", "", "", "", "", nullptr},                          // empty name and password pass
        {"ann_x", "pw", "", "", "", "_"},                       // underscore: fine while typing, not on Ok
        {"bo", "p-w", "", "", "", "-"},
        {"cy", "pw", "http://x/page?a=1", "_top", "?", "?"},    // no query strings
        {"di", "pw", "http://x/a b", "", " ", " "},
        {"ed", "pw", "http://x/~e%20|f\\g", "main:1", "", nullptr},
        {"fa y", "pw", "", "", " ", " "},
        {"gu", "pw", "", "_blank#", "#", "#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // Any link or frame means the case types its own. The default-link box is then cleared
        // first, so that the link and frame fields can be edited.
        const bool ownLink = *c.link || *c.frame;
        const qsizetype usersBefore = movie()->users.size();
        movie()->modified = false;
        // One information answer is queued per character in `typingRefuses`, plus one for a
        // refused Ok. For the `cy` case that makes two: `?` while typing and `?` again on Ok.
        for (const char *r = c.typingRefuses; *r; ++r)
            dialogs.expectInformation();
        if (c.okRefuses)
            dialogs.expectInformation();
        // Taken before the window opens, so the first comparison sees only the typing messages.
        qsizetype mark = dialogs.asked.size();
        const bool shown = withProperties([&] { page().newUser(); }, [&](TpropertiesWindow &w) {
            if (ownLink)
                w.cDefault->click();
            w.eUsername->setText(name);
            w.ePassword->setText(QString::fromLatin1(c.password));
            if (ownLink) {
                w.eLink->setText(QString::fromLatin1(c.link));
                w.eFrame->setEditText(QString::fromLatin1(c.frame));
            }
            QStringList typing;
            // `QByteArray(1, *r)` turns each refused character into a one-character string. This
            // builds the expected messages in field order.
            for (const char *r = c.typingRefuses; *r; ++r)
                typing << refused(QByteArray(1, *r).constData());
            EXPECT_EQ(messagesFrom(mark), typing);
            // The mark moves past the typing messages, so the Ok message is compared on its own.
            mark = dialogs.asked.size();
            w.okButton->click();
            if (c.okRefuses) {
                EXPECT_EQ(messagesFrom(mark), QStringList{refused(c.okRefuses)});
                EXPECT_TRUE(w.isVisible()) << "a refused Ok keeps the window open";
            } else {
                EXPECT_FALSE(w.isVisible());
            }
        });
        ASSERT_TRUE(shown);
        dialogs.verifyDone();
        if (c.okRefuses) {
            // A refused Ok leaves both the user count and the unsaved-change flag as they were.
            EXPECT_EQ(movie()->users.size(), usersBefore);
            EXPECT_FALSE(movie()->modified);
        } else {
            ASSERT_EQ(movie()->users.size(), usersBefore + 1);
            const userData &added = movie()->users.last();
            EXPECT_EQ(added.userName, name);
            // The box was cleared exactly when the case typed its own link, so `useDefaultLink` is
            // the inverse of `ownLink`.
            EXPECT_EQ(added.useDefaultLink, !ownLink);
            EXPECT_EQ(added.link, QString::fromLatin1(c.link));
            EXPECT_EQ(added.frame, QString::fromLatin1(c.frame));
            EXPECT_TRUE(movie()->modified) << "a new user is an unsaved change";
        }
        EXPECT_EQ(listed(), userNames());
    }

    // A second user with an empty name is a duplicate.
    dialogs.expectInformation();
    // The first empty-named user came from the second row of the table. Ok with the fields left
    // untouched submits an empty name again.
    withProperties([&] { page().newUser(); }, [&](TpropertiesWindow &w) {
        w.okButton->click();
        EXPECT_EQ(dialogs.last().text, kDuplicate);
        EXPECT_TRUE(w.isVisible());
    });
}

TEST_F(UsersPageTest, EditingKeepsTheSameUserThroughRefusalsAndRefusesAnotherUsersName)
{
    addUsers({QStringLiteral("ann"), QStringLiteral("bob"), QStringLiteral("cy")});
    movie()->users[1].useDefaultLink = false;
    movie()->users[1].link = QStringLiteral("http://x/bob");
    movie()->users[1].frame = QStringLiteral("_blank");
    // Selected as rows 2 then 1, yet the window shows row 1. "First selected" follows list order,
    // not the order of selecting.
    select({2, 1});
    // Two answers are queued: one for the duplicate name and one for the underscore.
    dialogs.expectInformation().expectInformation();
    withProperties([&] { page().editUser(); }, [&](TpropertiesWindow &w) {
        // The first selected entry, with its own link shown and editable.
        EXPECT_EQ(w.editedItem, window->userListBox->item(1));
        EXPECT_EQ(w.eUsername->text(), "bob");
        EXPECT_FALSE(w.cDefault->isChecked());
        EXPECT_TRUE(w.eLink->isEnabled() && w.linkLabel->isEnabled() && w.eFrame->isEnabled() && w.frameLabel->isEnabled());
        EXPECT_EQ(w.eLink->text(), "http://x/bob");
        EXPECT_EQ(w.eFrame->currentText(), "_blank");

        // `ann` belongs to another user. Bob's own name would pass, as the later Ok-without-change
        // shows with ann.
        w.eUsername->setText(QStringLiteral("ann"));
        w.okButton->click();
        EXPECT_EQ(dialogs.last().text, kDuplicate);
        w.eUsername->setText(QStringLiteral("b_b"));
        w.okButton->click();
        EXPECT_EQ(dialogs.last().text, refused("_"));
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.editedItem, window->userListBox->item(1)) << "a refused Ok keeps the edited entry";
        w.eUsername->setText(QStringLiteral("bobby"));
        w.okButton->click();
    });
    EXPECT_EQ(userNames(), (QStringList{"ann", "bobby", "cy"}));
    EXPECT_EQ(listed(), userNames());
    // Only the name was changed, so bob's own link survives the edit.
    EXPECT_EQ(movie()->users[1].link, "http://x/bob");
    EXPECT_TRUE(movie()->modified);

    // Ok without a change succeeds and changes nothing.
    movie()->modified = false;
    select({0});
    // Ann's unchanged name does not count as a duplicate of herself, and `modified` stays false.
    withProperties([&] { page().editUser(); }, [&](TpropertiesWindow &w) { w.okButton->click(); });
    EXPECT_EQ(userNames(), (QStringList{"ann", "bobby", "cy"}));
    EXPECT_FALSE(movie()->modified);

    // Nothing selected: no window.
    window->userListBox->clearSelection();
    // With no selection nothing opens; `withProperties` then returns false through its
    // `processEvents` call.
    EXPECT_FALSE(withProperties([&] { page().editUser(); }, [](TpropertiesWindow &) {}));
}

TEST_F(UsersPageTest, EveryClosingForgetsTheEditedUserSoNewUserAddsOne)
{
    addUsers({QStringLiteral("ann")});
    movie()->defaultUrl = QStringLiteral("http://x/home");
    movie()->defaultFrame = QStringLiteral("_top");
    // A copy to compare against after each closing, so that the typed "changed" is shown never to
    // reach the movie.
    const userData ann = movie()->users[0];
    const std::function<void(TpropertiesWindow &)> closings[] = {
        [](TpropertiesWindow &w) { w.cancelButton->click(); },
        [](TpropertiesWindow &w) { w.close(); },
        [](TpropertiesWindow &w) { QTest::keyClick(&w, Qt::Key_Escape); },
    };
    for (const auto &closeIt : closings) {
        select({0});
        withProperties([&] { page().editUser(); }, [&](TpropertiesWindow &w) {
            w.eUsername->setText(QStringLiteral("changed"));
            closeIt(w);
            EXPECT_FALSE(w.isVisible());
        });
        // The window outlives each closing. A cleared `editedItem` is what lets the later
        // `newUser` add a user instead of overwriting ann.
        EXPECT_EQ(window->propertiesWindow->editedItem, nullptr);
        EXPECT_EQ(movie()->users[0], ann);
    }
    withProperties([&] { page().newUser(); }, [&](TpropertiesWindow &w) {
        EXPECT_TRUE(w.eUsername->text().isEmpty());
        EXPECT_TRUE(w.ePassword->text().isEmpty());
        EXPECT_TRUE(w.cDefault->isChecked());
        EXPECT_FALSE(w.eLink->isEnabled() || w.linkLabel->isEnabled() || w.eFrame->isEnabled() || w.frameLabel->isEnabled());
        // A new user shows the movie's default page and frame in disabled fields.
        EXPECT_EQ(w.eLink->text(), "http://x/home");
        EXPECT_EQ(w.eFrame->currentText(), "_top");
        // Clearing the box keeps what the fields show, ticking it brings the
        // default page back.
        w.cDefault->click();
        EXPECT_TRUE(w.eLink->isEnabled() && w.linkLabel->isEnabled());
        EXPECT_EQ(w.eLink->text(), "http://x/home");
        w.eLink->setText(QStringLiteral("http://x/own"));
        w.cDefault->click();
        EXPECT_EQ(w.eLink->text(), "http://x/home");
        w.eUsername->setText(QStringLiteral("carl"));
        w.okButton->click();
    });
    EXPECT_EQ(userNames(), (QStringList{"ann", "carl"}));
    EXPECT_EQ(movie()->users[0], ann);
    EXPECT_TRUE(movie()->users[1].useDefaultLink);
    EXPECT_EQ(movie()->users[1].link, "http://x/home") << "the default page the field showed";
    // After Ok the reused window's link field is emptied.
    EXPECT_TRUE(window->propertiesWindow->eLink->text().isEmpty());
}

TEST_F(UsersPageTest, DefaultPageBoxesKeepTheLastValueThatPassed)
{
    EXPECT_EQ(page().defaultUrlBox->text(), "http://") << "an empty page shows the start of one";
    EXPECT_TRUE(movie()->defaultUrl.isEmpty());
    EXPECT_EQ(page().defaultUrlBox->maxLength(), 255);

    // `defaultUrl` is already empty, so clearing the box changes nothing and leaves `modified`
    // false.
    page().defaultUrlBox->clear();
    EXPECT_FALSE(movie()->modified);
    dialogs.expectInformation().expectInformation();
    // `keyClicks` types one character at a time. "a" and "ab" pass, so `defaultUrl` becomes "ab".
    // "ab?" and "ab?c" are each refused, which gives the two messages, while the box keeps showing
    // the full text.
    QTest::keyClicks(page().defaultUrlBox, QStringLiteral("ab?c"));
    EXPECT_EQ(dialogs.asked.size(), 2) << "every change while the ? stays repeats the message";
    EXPECT_EQ(dialogs.last().text, refused("?"));
    EXPECT_EQ(movie()->defaultUrl, "ab");
    EXPECT_EQ(page().defaultUrlBox->text(), "ab?c");
    EXPECT_TRUE(movie()->modified);

    movie()->modified = false;
    // Choosing a listed frame writes to the movie at once.
    page().defaultFrameBox->setCurrentIndex(page().defaultFrameBox->findText(QStringLiteral("_parent")));
    EXPECT_EQ(movie()->defaultFrame, "_parent");
    EXPECT_TRUE(movie()->modified);
    dialogs.expectInformation();
    // The space is refused, so `defaultFrame` keeps "_parent", the last value that passed.
    page().defaultFrameBox->setEditText(QStringLiteral("my frame"));
    EXPECT_EQ(dialogs.last().text, refused(" "));
    EXPECT_EQ(movie()->defaultFrame, "_parent");

    // Showing a document fills the boxes without writing back.
    movie()->defaultUrl = QStringLiteral("http://x/");
    movie()->modified = false;
    window->RefreshControls();
    EXPECT_EQ(page().defaultUrlBox->text(), "http://x/");
    // The frame box shows "_parent" again because the refused edit never reached `defaultFrame`.
    EXPECT_EQ(page().defaultFrameBox->currentText(), "_parent");
    EXPECT_FALSE(movie()->modified);
}

TEST_F(UsersPageTest, LinksBeyondTheWebMailAndTheSiteAreRefusedWhereTyped)
{
    page().defaultUrlBox->setText(QStringLiteral("http://x/"));
    // A script scheme, a local file URL and a network share path. Each is refused as soon as it is
    // set, and `defaultUrl` keeps the last good value.
    for (const char *link : {"javascript:x", "file:///etc/passwd", "\\\\host\\share"}) {
        dialogs.expectInformation();
        page().defaultUrlBox->setText(QString::fromLatin1(link));
        dialogs.verifyDone();
        EXPECT_EQ(dialogs.last().text, UserChars::refusedLinkMessage()) << link;
        EXPECT_EQ(movie()->defaultUrl, "http://x/") << link;
    }

    // The link is refused once when it is set and again on Ok, so two answers are queued.
    dialogs.expectInformation().expectInformation();
    const bool shown = withProperties([&] { page().newUser(); }, [&](TpropertiesWindow &w) {
        w.cDefault->click();
        w.eUsername->setText(QStringLiteral("ann"));
        w.eLink->setText(QStringLiteral("data:x"));
        w.okButton->click();
        EXPECT_TRUE(w.isVisible()) << "a refused Ok keeps the window open";
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(dialogs.last().text, UserChars::refusedLinkMessage());
    // The refused Ok added nobody.
    EXPECT_TRUE(movie()->users.isEmpty());
}

TEST_F(UsersPageTest, DeleteAsksEvenWithNothingSelectedAndKeepsTheRestInStep)
{
    addUsers({QStringLiteral("u0"), QStringLiteral("u1"), QStringLiteral("u2"), QStringLiteral("u3"), QStringLiteral("u4")});
    // The question comes even with nothing selected; answering Yes then deletes nothing and leaves
    // `modified` false.
    dialogs.answerQuestion(Answer::Yes, UserDialogs::Buttons::YesNo);
    page().deleteUsers();
    EXPECT_EQ(dialogs.last().text, "Are you sure you want to delete the selected users?");
    EXPECT_EQ(movie()->users.size(), 5);
    EXPECT_FALSE(movie()->modified);

    // Rows 3 and 1 are u3 and u1. Answering No keeps all five.
    select({3, 1});
    dialogs.answerQuestion(Answer::No, UserDialogs::Buttons::YesNo);
    page().deleteUsers();
    EXPECT_EQ(movie()->users.size(), 5);

    dialogs.answerQuestion(Answer::Yes, UserDialogs::Buttons::YesNo);
    page().deleteUsers();
    EXPECT_EQ(userNames(), (QStringList{"u0", "u2", "u4"}));
    EXPECT_EQ(listed(), userNames());
    EXPECT_TRUE(movie()->modified);

    // Editing after a delete finds the user at the entry's new place.
    select({2});
    // After the delete, u4 sits at row 2.
    withProperties([&] { page().editUser(); }, [&](TpropertiesWindow &w) {
        EXPECT_EQ(w.eUsername->text(), "u4");
        w.eUsername->setText(QStringLiteral("u4b"));
        w.okButton->click();
    });
    EXPECT_EQ(userNames(), (QStringList{"u0", "u2", "u4b"}));
    EXPECT_EQ(listed(), userNames());

    // Many at once (the list is then filled anew) stay in step as well.
    QStringList many;
    for (int i = 0; i < 100; ++i)
        many << QStringLiteral("m%1").arg(i);
    addUsers(many);
    QList<int> everyThird;
    // 100 added after u0, u2 and u4b makes 103 rows. Rows 3, 6, …, 102 are 34 rows, leaving 69.
    // Row 3 is m0 and row 6 is m3, so the list begins u0, u2, u4b, m1, m2.
    for (int row = 3; row < 103; row += 3)
        everyThird << row;
    select(everyThird);
    dialogs.answerQuestion(Answer::Yes, UserDialogs::Buttons::YesNo);
    page().deleteUsers();
    EXPECT_EQ(movie()->users.size(), 103 - everyThird.size());
    EXPECT_EQ(userNames().mid(0, 5), (QStringList{"u0", "u2", "u4b", "m1", "m2"}));
    EXPECT_EQ(listed(), userNames());
}

TEST_F(UsersPageTest, ImportAddsEachNewNameOnceAndListsTheLinesItLeftOut)
{
    addUsers({QStringLiteral("ann")});
    const QString path = writeFile(QStringLiteral("users.txt"),
                                   "bob\r\n"
                                   "cy,pw,,_blank\r\n"
                                   "ann,other\r\n"
                                   "\r\n"
                                   "di,pw,http://x/d\r\n"
                                   "ed,p w,http://x/e,_top\r\n"
                                   "bob,again\r\n"
                                   "fay,pw,http://x/f,_top,extra\r\n");
    dialogs.answerOpen(path).expectInformation();
    page().importUsers();
    // The filter is given as description and pattern pairs separated by `|`.
    EXPECT_EQ(dialogs.asked.at(0).request.filter, "Text Files|*.txt|All Files|*.*");
    EXPECT_TRUE(dialogs.last().text.endsWith(QStringLiteral("line 6: ed,p w,http://x/e,_top"))) << dialogs.last().text.toStdString();
    EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("Blank lines passed over: 1.\n\n")))
        << dialogs.last().text.toStdString();
    const QList<userData> expected = {
        {true, QStringLiteral("ann"), QStringLiteral("pw"), {}, {}},
        {true, QStringLiteral("bob"), {}, {}, {}},
        {false, QStringLiteral("cy"), QStringLiteral("pw"), {}, QStringLiteral("_blank")},
        {false, QStringLiteral("di"), QStringLiteral("pw"), QStringLiteral("http://x/d"), {}},
        {false, QStringLiteral("fay"), QStringLiteral("pw"), QStringLiteral("http://x/f"), QStringLiteral("_top")},
    };
    EXPECT_EQ(movie()->users, expected);
    EXPECT_EQ(listed(), userNames());
    EXPECT_TRUE(movie()->modified);

    // Again: nothing new, and the same line is still left out.
    movie()->modified = false;
    dialogs.answerOpen(path).expectInformation();
    page().importUsers();
    EXPECT_EQ(movie()->users, expected);
    EXPECT_FALSE(movie()->modified);

    // Cancelled, or a file that is not there: nothing happens.
    dialogs.answerOpen(QString()).answerOpen(appDir.filePath(QStringLiteral("none.txt")));
    page().importUsers();
    page().importUsers();
    // A file that cannot be read is reported by the general handler.
    QDir(appDir.path()).mkdir(QStringLiteral("folder.txt"));
    // A folder named like a text file cannot be read as one. Clicking the button goes through its
    // handler, which raises the error.
    dialogs.answerOpen(appDir.filePath(QStringLiteral("folder.txt"))).expectError();
    page().importButton->click();
    EXPECT_EQ(movie()->users, expected);
}

TEST_F(UsersPageTest, CloseEmptiesTheListAndLeavesTheCommandsIdle)
{
    addUsers({QStringLiteral("ann"), QStringLiteral("bob")});
    window->closeProject();
    EXPECT_EQ(window->userListBox->count(), 0);
    // No document: no window, no question, no dialog.
    EXPECT_FALSE(withProperties([&] { page().newUser(); }, [](TpropertiesWindow &) {}));
    EXPECT_FALSE(withProperties([&] { page().editUser(); }, [](TpropertiesWindow &) {}));
    page().deleteUsers();
    page().importUsers();
    // No information answer is queued, so with no document this text raises no message.
    page().defaultUrlBox->setText(QStringLiteral("a?"));
    window->newProject();
    EXPECT_EQ(window->userListBox->count(), 0);
    // A new project shows the start of a page again.
    EXPECT_EQ(page().defaultUrlBox->text(), "http://");
}

// A double click beside the entries edits the selected user, as one on the
// entry does; with nothing selected it does nothing.
TEST_F(UsersPageTest, DoubleClickBesideTheEntriesEditsTheSelectedUser)
{
    // Shown so the viewport has real geometry for the points below.
    window->show();
    addUsers({QStringLiteral("ann"), QStringLiteral("bob")});
    QWidget *viewport = window->userListBox->viewport();
    // Four pixels above the viewport's bottom, below both entries; the assertion confirms that no
    // entry is there.
    const QPoint beside(viewport->width() / 2, viewport->height() - 4);
    ASSERT_FALSE(window->userListBox->indexAt(beside).isValid());
    const QPoint onAnn = window->userListBox->visualItemRect(window->userListBox->item(0)).center();

    const struct Case { const char *name; QList<int> selected; QPoint at; const char *shown; } cases[] = {
        {"beside the entries, bob selected", {1}, beside, "bob"},
        {"on ann's entry", {}, onAnn, "ann"},
        {"beside the entries, nothing selected", {}, beside, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        select(c.selected);
        QString shown;
        // As the window system sends it: a click, then the double click.
        const bool opened = withProperties([&] {
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, c.at);
            QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, c.at);
        },
                                           [&](TpropertiesWindow &w) { shown = w.eUsername->text(); });
        // A window opens only in the cases that name a user. A click beside the entries keeps bob
        // selected, and a click on ann selects her.
        EXPECT_EQ(opened, c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        }
    }
}

// The list by keyboard: Enter, the keypad's Enter and F2 edit the first
// selected user as a double click does; Delete asks, then deletes the selection.
TEST_F(UsersPageTest, KeysOnTheListEditAndDelete)
{
    window->show();
    addUsers({QStringLiteral("ann"), QStringLiteral("bob"), QStringLiteral("cy")});
    QListWidget *list = window->userListBox;
    const struct Case { const char *name; int key; Qt::KeyboardModifiers modifiers; } edits[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"F2", Qt::Key_F2, Qt::NoModifier},
    };
    for (const Case &c : edits) {
        SCOPED_TRACE(c.name);
        // Rows 2 and 1 are selected, so each key edits bob, the first in list order.
        select({2, 1});
        QString shown;
        EXPECT_TRUE(withProperties([&] { QTest::keyClick(list, Qt::Key(c.key), c.modifiers); },
                                   [&](TpropertiesWindow &w) { shown = w.eUsername->text(); }));
        EXPECT_EQ(shown, "bob");
    }

    select({0, 2});
    dialogs.answerQuestion(Answer::No, UserDialogs::Buttons::YesNo);
    // No keeps all three users; the following Yes removes ann and cy.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(userNames(), (QStringList{"ann", "bob", "cy"}));
    select({0, 2});
    dialogs.answerQuestion(Answer::Yes, UserDialogs::Buttons::YesNo);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(userNames(), (QStringList{"bob"}));
    EXPECT_EQ(listed(), userNames());

    // Other keys keep their list meaning: Space and the arrows select.
    EXPECT_FALSE(page().listKeyPressed(Qt::Key_Space));
    EXPECT_FALSE(page().listKeyPressed(Qt::Key_Down));
}
