/*
 * Tests the startup tips window. Each test points the program's folder at a temporary directory
 * and optionally writes a tips file there. It then runs EditorStart::createWindows and checks
 * whether a TwTips window appears, which line it shows, how Next and Previous move through the
 * lines, and how unticking the show-tips box renames the file on closing so later starts skip it.
 * The main window's showTipsAction follows the box. One test checks how tipsFileFor chooses
 * between a shipped language file and the author's own file.
 */
#include "editor/EditorStart.h"
#include "editor/TmainWindow.h"
#include "editor/TwTips.h"
#include "platform/AppPaths.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

// The program's start in a folder of its own, with or without a tips file.
class TwTipsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appDir.isValid());
        // The tips file is looked up and renamed in this folder; TearDown resets it to empty.
        AppPaths::setAppFolder(appDir.path());
    }

    void TearDown() override
    {
        // The windows are destroyed first, while the app folder is still set and the directory
        // still exists.
        window.reset();
        AppPaths::setAppFolder(QString());
    }

    void writeTips(const QString &name, const QByteArray &bytes)
    {
        // Overwrites any earlier file of that name; tests use several spellings of the name in
        // upper and lower case, and each one is found.
        QFile file(appDir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The tips window, or nullptr when there was nothing to show.
    TwTips *start()
    {
        // Each call builds a new set of windows and destroys the previous main window, so one test
        // can act out several program starts.
        window.reset(EditorStart::createWindows(dialogs));
        EXPECT_NE(window, nullptr);
        return window->tipsWindow;
    }

    // Short-circuits, so a missing tips window counts as not shown.
    bool startShowsTips() { return start() && window->tipsWindow->isVisible(); }

    // File names only, sorted by name, to see which name the tips file has after closing.
    QStringList files() const { return QDir(appDir.path()).entryList(QDir::Files, QDir::Name); }
    QString shown() const { return window->tipsWindow->tipLabel->text(); }

    QTemporaryDir appDir;
    ScriptedDialogs dialogs;
    std::unique_ptr<TmainWindow> window;
};

} // namespace

TEST_F(TwTipsTest, NoTipsNoWindow)
{
    // With no file there is no window and the action is unticked; with an empty file it is ticked
    // though nothing shows, so the tick follows the file being present, not its lines.
    EXPECT_FALSE(startShowsTips());
    EXPECT_FALSE(window->showTipsAction->isChecked());
    writeTips(QStringLiteral("TIPS.TXT"), "");
    EXPECT_FALSE(startShowsTips()) << "a file without lines shows nothing";
    EXPECT_TRUE(window->showTipsAction->isChecked());
    writeTips(QStringLiteral("TIPS.TXT"), "\n");
    EXPECT_FALSE(startShowsTips()) << "nor does a lone line break";
    EXPECT_TRUE(window->showTipsAction->isChecked());
}

TEST_F(TwTipsTest, OneLineStaysOnItsOnlyTip)
{
    // The CRLF ending is dropped from the shown text.
    writeTips(QStringLiteral("tips.txt"), "Only tip\r\n");
    ASSERT_TRUE(startShowsTips());
    TwTips &tips = *window->tipsWindow;
    EXPECT_EQ(tips.windowTitle(), "Quick Tips");
    EXPECT_EQ(shown(), "Only tip");
    // With one line, Next and Previous both stay on it.
    tips.nextButton->click();
    EXPECT_EQ(shown(), "Only tip");
    tips.previousButton->click();
    EXPECT_EQ(shown(), "Only tip");
}

TEST_F(TwTipsTest, ThreeLinesStartBeforeTheLastAndCycle)
{
    writeTips(QStringLiteral("Tips.Txt"), "A\nB\nC\n");
    // The first tip shown can be A or B and can differ from one start to the next, so several
    // starts are tried.
    for (int run = 0; run < 8; ++run) {
        ASSERT_TRUE(startShowsTips());
        TwTips &tips = *window->tipsWindow;
        EXPECT_TRUE(shown() == "A" || shown() == "B") << shown().toStdString();
        // Forward cycles A, B, A; backward from A reaches C.
        if (shown() == "A")
            tips.nextButton->click();
        EXPECT_EQ(shown(), "B");
        tips.nextButton->click();
        // Next from B wraps to A and skips C; C is reached only by going back from A.
        EXPECT_EQ(shown(), "A");
        tips.previousButton->click();
        EXPECT_EQ(shown(), "C");
        tips.previousButton->click();
        EXPECT_EQ(shown(), "B");
        tips.nextButton->click();
        EXPECT_EQ(shown(), "A") << "the last line is only reached backward";
    }
}

TEST_F(TwTipsTest, UntickingParksTheFileOnCloseAndTheNextStartShowsNone)
{
    writeTips(QStringLiteral("TIPS.TXT"), "A\nB\n");
    TwTips *tips = start();
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(window->showTipsAction->isChecked());
    // Unticked and ticked again before closing: the file stays.
    tips->showTipsBox->click();
    EXPECT_FALSE(window->showTipsAction->isChecked());
    tips->showTipsBox->click();
    EXPECT_TRUE(window->showTipsAction->isChecked());
    tips->closeButton->click();
    EXPECT_FALSE(tips->isVisible());
    EXPECT_EQ(files(), QStringList{"TIPS.TXT"});

    ASSERT_TRUE(startShowsTips());
    tips = window->tipsWindow;
    tips->showTipsBox->click();
    // Closing through close() parks the file just as the Close button does.
    tips->close(); // the close box
    // TIPS.TXT is renamed to tips2.txt in lower case.
    EXPECT_EQ(files(), QStringList{"tips2.txt"});

    // With only tips2.txt present, no tips file is found and the action starts unticked.
    EXPECT_FALSE(startShowsTips());
    EXPECT_FALSE(window->showTipsAction->isChecked());
}

TEST_F(TwTipsTest, FailedParkingGoesUnnoticed)
{
    writeTips(QStringLiteral("TIPS.TXT"), "A\nB\n");
    // A tips2.txt already exists, so the rename cannot take place; TIPS.TXT stays and the next
    // start shows tips again.
    writeTips(QStringLiteral("tips2.txt"), "older\n");
    TwTips *tips = start();
    ASSERT_NE(tips, nullptr);
    tips->showTipsBox->click();
    tips->closeButton->click(); // scripted dialogs fail on any message
    EXPECT_TRUE(startShowsTips()) << "the tips keep showing";
}

// The shipped tips show in the editor's language; a tips file the author
// has edited shows as it is, in any language.
TEST_F(TwTipsTest, StarterTipsInTheEditorsLanguageTheAuthorsOwnFileWins)
{
    // A separate data folder holds the shipped tips files.
    QTemporaryDir data;
    AppPaths::setDataFolder(data.path());
    const auto put = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // The shipped English file and a German one; the copy in the app folder has the same text as
    // the shipped English file.
    put(data.filePath(QStringLiteral("TIPS.TXT")), "Drag the edge.\nPress Ctrl+F.\n");
    put(data.filePath(QStringLiteral("TIPS.de.TXT")), "Ziehen Sie den Rand.\nDr\xfc" "cken Sie Strg+F.\n");
    writeTips(QStringLiteral("tips.txt"), "Drag the edge.\nPress Ctrl+F.\n");
    const QString own = appDir.filePath(QStringLiteral("tips.txt"));
    struct Case { const char *language; QString shown; };
    // German gets the shipped German file; English, French (none shipped) and an empty language
    // get the copy in the app folder.
    const Case starter[] = {
        {"de", data.filePath(QStringLiteral("TIPS.de.TXT"))},
        {"en", own},
        {"fr", own}, // no French file shipped here
        {"", own},
    };
    for (const Case &c : starter)
        EXPECT_EQ(TwTips::tipsFileFor(QString::fromLatin1(c.language)), c.shown) << c.language;

    // Once the app folder's copy differs from the shipped text, it is returned even for German.
    writeTips(QStringLiteral("tips.txt"), "Drag the edge.\nMy own tip.\n");
    EXPECT_EQ(TwTips::tipsFileFor(QStringLiteral("de")), own) << "the author's edited file wins";
    AppPaths::setDataFolder(QString());
}
