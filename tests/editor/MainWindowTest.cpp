/*
 * Checks the editor's main window from start-up on. It covers how `EditorStart` builds it and
 * opens a project named on the command line, the toolbar, menus and unique access keys, and the
 * layout and centring or scrolling of the movie in its design area. It also covers the guard held
 * during control refreshes, help, the About box, and the read-only HTML code window. Most tests
 * use the `EditorFixture`'s window, scripted dialogs and record of opened paths. The plain `TEST`s
 * build their own window and set `AppPaths`' app folder, clearing it again at the end. Modal
 * windows are driven from a zero-delay timer that fires inside their modal loop, calling
 * `failAndCloseModal` when the expected window is not showing.
 */
#include "EditorFixture.h"
#include "editor/DesignSurface.h"
#include "editor/EditorStart.h"
#include "editor/ThtmlWindow.h"
#include "editor/TwinAbout.h"
#include "output/HtmlGenerator.h"
#include "output/Publication.h"
#include "project/ProjectFile.h"
#include "tests/support/ModalGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

class MainWindowTest : public EditorFixture
{
};

// Creates an empty file at the path. A failed ASSERT here only leaves this helper, not the calling
// test.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(EditorStart, CreatesTheProjectsFolderAndStartsWithACleanDefaultDocument)
{
    QTemporaryDir dir;
    // A fresh temporary app folder, so the Projects folder is created there; it is cleared again
    // before the test ends so later tests start without it.
    AppPaths::setAppFolder(dir.path());
    ScriptedDialogs dialogs;
    std::unique_ptr<TmainWindow> window(EditorStart::createWindows(dialogs));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/Projects")).isDir());
    EXPECT_EQ(window->windowTitle(), "Vellumark Flash Gatewright");
    // Window titles are exactly what each window sets: with a display name
    // set, X11 would append it to every title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    // The default document is 120 wide and unmodified at start.
    ASSERT_NE(window->currentMovie, nullptr);
    EXPECT_EQ(window->currentMovie->width, 120);
    EXPECT_FALSE(window->currentMovie->modified);
    // Secondary windows wait until first opened; no tips file, no tips window.
    EXPECT_EQ(window->htmlWindow, nullptr);
    EXPECT_EQ(window->propertiesWindow, nullptr);
    EXPECT_EQ(window->tipsWindow, nullptr);
    EXPECT_FALSE(window->showTipsAction->isChecked()) << "no tips file";
    window.reset();
    AppPaths::setAppFolder(QString());
}

TEST(EditorStart, StopsWithAMessageWhenTheProjectsFolderCannotBeMade)
{
    QTemporaryDir dir;
    // The program's folder lies below a plain file, so nothing can be made there.
    touch(dir.path() + QStringLiteral("/file"));
    // The app folder is a plain file, so the Projects folder below it cannot be created.
    AppPaths::setAppFolder(dir.path() + QStringLiteral("/file"));
    ScriptedDialogs dialogs;
    dialogs.expectError();
    // Start-up fails with no window, after exactly one error dialog whose text names the Projects
    // folder.
    EXPECT_EQ(EditorStart::createWindows(dialogs), nullptr);
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("Projects"))) << dialogs.last().text.toStdString();
    // No `TmainWindow` may be left among the top-level widgets after a failed start.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                             [](QWidget *w) { return qobject_cast<TmainWindow *>(w) != nullptr; }));
    AppPaths::setAppFolder(QString());
}

TEST_F(MainWindowTest, LayoutSizesToolbarAndPanels)
{
    window->show();
    // The minimum is 693 by 483, while the opening height is 510; the later resize to 600 by 400
    // must be held at the minimum.
    EXPECT_EQ(window->minimumSize(), QSize(693, 483));
    EXPECT_EQ(window->size(), QSize(693, 510));
    window->resize(600, 400);
    EXPECT_GE(window->width(), 693);
    EXPECT_GE(window->height(), 483);

    struct Button { QToolButton *button; const char *caption; const char *tip; };
    const Button buttons[] = {
        {window->newButton, "&New Project", "New"},
        {window->saveButton, "&Save", "Save"},
        {window->previewButton, "Pre&view", "Play Flash in Browser"},
        {window->getCodeButton, "&Get Code", "View HTML"},
        {window->uploadButton, "&Upload", "Upload"},
    };
    // Each toolbar button shows its text under a non-null icon and is flat until hovered
    // (auto-raise).
    for (const Button &b : buttons) {
        EXPECT_EQ(b.button->text(), b.caption);
        EXPECT_EQ(b.button->toolTip(), b.tip);
        EXPECT_EQ(b.button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_TRUE(b.button->autoRaise());
        EXPECT_FALSE(b.button->icon().isNull()) << b.caption;
    }

    EXPECT_EQ(window->appearanceTabs->tabText(0), "Appearance");
    EXPECT_EQ(window->usersTabs->tabText(0), "Users");
    // The classic sizes (288 by 160, 287, the panel 299), grown where the
    // texts need more room, so nothing in the tabs is squeezed and cut.
    QTabWidget *appearance = window->appearanceTabs;
    EXPECT_GE(appearance->width(), 288);
    EXPECT_GE(appearance->height(), 160);
    EXPECT_GE(appearance->width(), appearance->minimumSizeHint().width());
    EXPECT_GE(appearance->height(), appearance->heightForWidth(appearance->width()));
    EXPECT_GE(window->usersTabs->width(), 287);
    EXPECT_GE(window->usersTabs->width(), window->usersTabs->minimumSizeHint().width());
    // The Users tabs are one pixel narrower than the Appearance tabs, and the movie panel is 11
    // wider, whatever width the texts forced.
    EXPECT_EQ(window->usersTabs->width(), appearance->width() - 1);
    EXPECT_EQ(window->moviePanel->width(), appearance->width() + 11);
    // The area behind the movie uses the palette's Dark colour, and the design surface sits
    // directly on it.
    EXPECT_EQ(window->bkPanel->palette().color(QPalette::Window), window->palette().color(QPalette::Dark));
    EXPECT_EQ(window->designSurface->parentWidget(), window->bkPanel);
}

TEST_F(MainWindowTest, MenusCarryTheirAccessKeysAndShortcuts)
{
    // Collects the menu bar's titles in their shown order.
    const QStringList menus = [this] {
        QStringList titles;
        for (QAction *a : window->menuBar()->actions())
            titles << a->text();
        return titles;
    }();
    EXPECT_EQ(menus, QStringList({QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("F&lash"),
                                  QStringLiteral("&Help")}));
    struct Item { QAction *action; const char *text; const char *shortcut; };
    const Item items[] = {
        {window->newAction, "&New", "Ctrl+N"},       {window->openAction, "&Open...", "Ctrl+O"},
        {window->closeAction, "&Close", ""},          {window->saveAction, "&Save", "Ctrl+S"},
        {window->exitAction, "E&xit", ""},           {window->previewAction, "&Preview", "Ctrl+F"},
        {window->undoAction, "&Undo", "Ctrl+Z"},     {window->redoAction, "&Redo", "Ctrl+Shift+Z"},
        {window->uploadAction, "&Upload", "Ctrl+U"},  {window->getCodeAction, "&Get Code", "Ctrl+G"},
        {window->helpAction, "&Help", "F1"},          {window->onlineHelpAction, "&Online Help", ""},
        {window->contactUsAction, "&Contact Us", ""}, {window->showTipsAction, "Show &Tips on Startup", ""},
        {window->aboutAction, "&About...", ""},
        {window->saveSubmenuSaveAction, "&Save...", ""},      {window->saveAsSwfAction, "Save As &Macromedia Flash (.swf)...", ""},
    };
    // An action with no shortcut gives an empty string from `toString`, matching the "" entries;
    // Redo, for example, reads "Ctrl+Shift+Z".
    for (const Item &i : items) {
        EXPECT_EQ(i.action->text(), i.text);
        EXPECT_EQ(i.action->shortcut().toString(), i.shortcut) << i.text;
    }
}

// Alt and a letter reach one control only: two buttons with the same access
// key (or a button and a menu) and the key triggers neither.
TEST_F(MainWindowTest, AccessKeysOfTheWindowAreUnique)
{
    // Returns the lowercased character after the first single ampersand, skipping each doubled
    // one. For example, "Pre&view" gives 'v' and "A && B" gives a null character. A trailing
    // ampersand is ignored because the loop stops one character short of the end.
    auto accessKey = [](const QString &text) -> QChar {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                continue;
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toLower();
            ++i; // "&&" is a shown ampersand
        }
        return {};
    };
    // Maps each access key to every text that uses it. Only menu bar titles are collected from the
    // menus, not the items inside them.
    QMap<QChar, QStringList> owners;
    for (QAction *menu : window->menuBar()->actions())
        if (const QChar key = accessKey(menu->text()); !key.isNull())
            owners[key] << menu->text();
    // `findChildren` walks every descendant, so buttons on hidden tabs count too.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (const QChar key = accessKey(button->text()); !key.isNull())
            owners[key] << button->text();
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << "Alt+" << QString(it.key()).toStdString() << ": "
                                         << it.value().join(QStringLiteral(", ")).toStdString();
    // The toolbar's "&New Project" button must own 'n', since the File menu's "&New" item is not
    // among the titles checked.
    EXPECT_TRUE(owners.contains(QLatin1Char('n'))) << "Alt+N stays with New Project";
}

TEST_F(MainWindowTest, SaveButtonPopsUpItsMenuBesideItsCorner)
{
    window->show();
    // Both a click and a context-menu request on the save button must open the same menu at the
    // same place.
    for (bool rightClick : {false, true}) {
        SCOPED_TRACE(rightClick ? "right-click" : "click");
        if (rightClick)
            emit window->saveButton->customContextMenuRequested(QPoint(3, 3));
        else
            window->saveButton->click();
        EXPECT_TRUE(window->SaveSubmenu->isVisible());
        // The menu's top-left is the button's point (30, 20) in screen coordinates.
        EXPECT_EQ(window->SaveSubmenu->pos(), window->saveButton->mapToGlobal(QPoint(30, 20)));
        // Hidden again so the next pass proves the menu opens anew.
        window->SaveSubmenu->hide();
    }
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(MainWindowTest, ResizingKeepsTheMovieCentred)
{
    window->show();
    // The middle size is the window's minimum, so centring is checked at the tightest fit as well.
    for (const QSize size : {QSize(900, 700), QSize(693, 483), QSize(1000, 520)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        const QSize area = window->designArea->viewport()->size();
        // Centring uses integer halves of the space left beside the 120 by 100 movie; for example,
        // a viewport 600 wide gives a left of (600 - 120) / 2 = 240.
        EXPECT_EQ(movie()->left, (area.width() - 120) / 2);
        EXPECT_EQ(movie()->top, (area.height() - 100) / 2);
        EXPECT_EQ(window->designSurface->pos(), QPoint(movie()->left, movie()->top));
    }
    // Repositioning the movie is layout only and never marks the document modified.
    EXPECT_FALSE(movie()->modified);
}

TEST_F(MainWindowTest, AMovieLargerThanTheAreaScrollsToEveryEdge)
{
    window->show();
    window->resize(693, 510);
    // A movie larger than the viewport; `FormResize` is called directly so the layout follows the
    // new size.
    movie()->SetSize(1600, 1200);
    window->FormResize();
    QCoreApplication::processEvents();

    // It starts at the area's corner, not outside it, and the panel holds all of it.
    EXPECT_EQ(QPoint(movie()->left, movie()->top), QPoint(0, 0));
    EXPECT_GE(window->bkPanel->width(), 1600);
    EXPECT_GE(window->bkPanel->height(), 1200);

    // Scrolled to the end, the bottom-right corner (a resize grip) is in view.
    QScrollBar *across = window->designArea->horizontalScrollBar();
    QScrollBar *down = window->designArea->verticalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    ASSERT_GT(down->maximum(), 0);
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    QCoreApplication::processEvents();
    // Maps the movie's last pixel (1599, 1199) into viewport coordinates to check it is reachable
    // by scrolling.
    const QPoint corner = window->designSurface->mapTo(window->designArea->viewport(), QPoint(1599, 1199));
    EXPECT_TRUE(window->designArea->viewport()->rect().contains(corner)) << corner.x() << "," << corner.y();

    // Back to a small movie: nothing left to scroll.
    movie()->SetSize(120, 100);
    window->FormResize();
    QCoreApplication::processEvents();
    EXPECT_EQ(across->maximum(), 0);
    EXPECT_EQ(down->maximum(), 0);
}

TEST_F(MainWindowTest, RefreshControlsChangesNothingInTheDocument)
{
    bool guardedDuringFill = false;
    // The signal fires while the refresh is filling controls, so the slot observes the guard from
    // inside.
    auto watch = QObject::connect(window.get(), &TmainWindow::controlsRefreshing,
                                  [&] { guardedDuringFill = bool(window->fillingControls); });
    // A cleared URL must stay cleared: filling the controls may not write values back into the
    // movie.
    movie()->defaultUrl.clear();
    window->RefreshControls();
    EXPECT_TRUE(guardedDuringFill);
    EXPECT_FALSE(window->fillingControls);
    EXPECT_FALSE(movie()->modified);
    EXPECT_TRUE(movie()->defaultUrl.isEmpty());
    QObject::disconnect(watch);

    // A refresh inside a refresh keeps the guard on until the outer one ends.
    bool guardedAfterNested = false;
    // The depth counter lets only the first signal start one nested refresh; without it each
    // refresh would start another.
    int depth = 0;
    watch = QObject::connect(window.get(), &TmainWindow::controlsRefreshing, [&] {
        if (++depth == 1) {
            window->RefreshControls();
            // Read after the inner refresh has returned, while the outer one is still running.
            guardedAfterNested = bool(window->fillingControls);
        }
    });
    window->RefreshControls();
    EXPECT_TRUE(guardedAfterNested);
    EXPECT_FALSE(window->fillingControls);
    QObject::disconnect(watch);

    // A refresh that fails half way does not leave every later edit ignored.
    watch = QObject::connect(window.get(), &TmainWindow::controlsRefreshing,
                             [] { throw std::runtime_error("a control refused its value"); });
    EXPECT_THROW(window->RefreshControls(), std::runtime_error);
    EXPECT_FALSE(window->fillingControls);
    QObject::disconnect(watch);
}

TEST_F(MainWindowTest, HelpOpensTheHelpFileThatIsThere)
{
    // With no help file at all, nothing is opened.
    window->showHelp();
    EXPECT_TRUE(opened.isEmpty()) << "no help at all: nothing to open";
    QDir(appDir.path()).mkdir(QStringLiteral("help"));
    touch(appDir.path() + QStringLiteral("/help/index.html"));
    // Only help/index.html exists yet, so that file is opened.
    window->showHelp();
    touch(appDir.path() + QStringLiteral("/HELP.CHM"));
    // With both files present, HELP.CHM is opened, so it is preferred over help/index.html.
    window->showHelp();
    window->openOnlineHelp();
    window->contactUs();
    EXPECT_EQ(opened, QStringList({AppPaths::appFolder() + QStringLiteral("help/index.html"),
                                   AppPaths::appFolder() + QStringLiteral("HELP.CHM"), TmainWindow::onlineHelpUrl,
                                   TmainWindow::contactUrl}));
}

TEST_F(MainWindowTest, HelpShippedWithTheProgramOpensWhenTheUsersFolderHasNone)
{
    QTemporaryDir data;
    QDir(data.path()).mkdir(QStringLiteral("help"));
    touch(data.filePath(QStringLiteral("help/index.html")));
    // The app folder has no help, so the copy in the data folder is opened instead.
    AppPaths::setDataFolder(data.path());
    window->showHelp();
    EXPECT_EQ(opened, QStringList{AppPaths::dataFolder() + QStringLiteral("help/index.html")});
}

// What a desktop does when the user opens a project file: the editor starts
// with the file's path (or a file URL) as its argument.
TEST_F(MainWindowTest, OpensTheProjectGivenOnTheCommandLine)
{
    Bmovie source;
    source.SetSize(200, 120);
    const QString path = projects() + QStringLiteral("given project.gtw");
    ProjectFile::SaveProject(source, path);

    // The list is read like the program's argument vector; with only the program name, there is
    // nothing to open and the document stays.
    EXPECT_FALSE(EditorStart::openGivenProject(*window, {QStringLiteral("gatewright")}));
    EXPECT_EQ(movie()->width, 120);
    EXPECT_TRUE(EditorStart::openGivenProject(*window, {QStringLiteral("gatewright"), path}));
    EXPECT_EQ(movie()->projectPath, path);
    EXPECT_EQ(movie()->width, 200);

    newDocument();
    // A file URL is turned back into the local path before opening.
    EXPECT_TRUE(EditorStart::openGivenProject(*window, {QStringLiteral("gatewright"), QUrl::fromLocalFile(path).toString()}));
    EXPECT_EQ(movie()->projectPath, path);

    dialogs.expectInformation();
    // A missing file still counts as handled. It shows a message starting "Cannot find the file "
    // and leaves the open project in place.
    EXPECT_TRUE(EditorStart::openGivenProject(*window, {QStringLiteral("gatewright"), projects() + QStringLiteral("none.gtw")}));
    EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("Cannot find the file "))) << dialogs.last().text.toStdString();
    EXPECT_EQ(movie()->projectPath, path);
}

TEST_F(MainWindowTest, ShowTipsMarkFollowsTheTipsFileAndIgnoresChoosing)
{
    touch(appDir.path() + QStringLiteral("/Tips.txt"));
    // The tips mark is taken from whether Tips.txt exists when the window is built.
    TmainWindow withTips(&dialogs);
    EXPECT_TRUE(withTips.showTipsAction->isChecked());
    // Triggering the action does not change the mark, and it never deletes the file.
    withTips.showTipsAction->trigger();
    EXPECT_TRUE(withTips.showTipsAction->isChecked());
    EXPECT_FALSE(window->showTipsAction->isChecked()) << "created before the file existed";
    window->showTipsAction->trigger();
    EXPECT_FALSE(window->showTipsAction->isChecked());
    EXPECT_TRUE(QFileInfo::exists(appDir.path() + QStringLiteral("/Tips.txt")));
}

TEST_F(MainWindowTest, EachAboutIsAFreshBoxFreedOnClose)
{
    window->show();
    QList<QPointer<TwinAbout>> seen;
    for (int i = 0; i < 2; ++i) {
        // Posted before `showAbout`, the timer fires inside the About box's modal loop.
        QTimer::singleShot(0, window.get(), [&] {
            auto *about = window->findChild<TwinAbout *>();
            if (!about || !about->isVisible())
                return failAndCloseModal("the About box");
            seen << about;
            EXPECT_EQ(about->windowTitle(), "About");
            EXPECT_TRUE(about->isModal());
            EXPECT_TRUE(about->versionLabel->text().contains(QStringLiteral("<b>5.0</b>")));
            about->openMakerLink();
            about->closeAbout();
        });
        window->showAbout();
        // Runs pending `deleteLater` calls so the `QPointer` checks can see each box freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].isNull());
    EXPECT_TRUE(seen[1].isNull());
    EXPECT_EQ(window->findChildren<TwinAbout *>().size(), 0);
    // Each box opened the maker's home page once, through its link.
    EXPECT_EQ(opened, QStringList({TwinAbout::makerHome, TwinAbout::makerHome}));
}

TEST(ThtmlWindow, ShowsTheCodeReadOnlyAndCopiesAllOfIt)
{
    ThtmlWindow codeWindow;
    EXPECT_EQ(codeWindow.windowTitle(), "HTML");
    EXPECT_EQ(codeWindow.size(), QSize(423, 357));
    // Equal minimum and maximum sizes fix the window at 423 by 357.
    EXPECT_EQ(codeWindow.minimumSize(), codeWindow.maximumSize());
    EXPECT_TRUE(codeWindow.htmlBox->isReadOnly());
    EXPECT_EQ(codeWindow.htmlBox->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(codeWindow.htmlBox->font().family(), "Courier New");
    EXPECT_EQ(codeWindow.copyButton->text(), "Copy HTM&L to Clipboard");
    EXPECT_EQ(codeWindow.closeButton->text(), "&Close");

    Bmovie movie;
    movie.SetSwfLocation(QStringLiteral("/tmp/"), QStringLiteral("a.b.swf"));
    QString shown;
    QTimer::singleShot(0, &codeWindow, [&] {
        if (!codeWindow.isVisible())
            return failAndCloseModal("the code window");
        shown = codeWindow.htmlBox->toPlainText();
        codeWindow.copyButton->click();
        codeWindow.closeButton->click();
    });
    // Blocks until the close button clicked from the timer ends the window.
    codeWindow.ShowCode(&movie, Publication::of(movie, {}));
    EXPECT_FALSE(codeWindow.isVisible());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("<OBJECT classid=")));
    EXPECT_TRUE(shown.contains(QStringLiteral("ID=a.b WIDTH=120 HEIGHT=100>")));
    // The box shows 12 line breaks as plain newlines, while the clipboard gets the generator's
    // CRLF pairs.
    EXPECT_EQ(shown.count(QLatin1Char('\n')), 12);
    // The copied code has the generator's line ends.
    EXPECT_EQ(QApplication::clipboard()->text(), HtmlGenerator::MakeEmbedCode(&movie, false));
    EXPECT_EQ(QApplication::clipboard()->text().count(QStringLiteral("\r\n")), 12);
}

// F10 opens the menu bar at its first menu, on any desktop.
TEST_F(MainWindowTest, F10OpensTheMenuBar)
{
    window->show();
    window->activateWindow();
    // Waits for activation so the key press reaches this window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F10);
    EXPECT_EQ(window->menuBar()->activeAction(), window->fileMenu->menuAction());
    EXPECT_TRUE(window->fileMenu->isVisible());
    // Closed again so the open menu does not outlive the test.
    window->fileMenu->hide();
}
