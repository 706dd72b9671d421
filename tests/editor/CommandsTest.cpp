#include "EditorFixture.h"
#include "editor/DesignSurface.h"
#include "editor/TForm4.h"
#include "editor/ThtmlWindow.h"
#include "editor/TserversWindow.h"
#include "output/HtmlGenerator.h"
#include "output/PublishedOutput.h"
#include "output/RuffleBundle.h"
#include "project/ProjectFile.h"
#include "project/RecentProjects.h"
#include "tests/support/ModalGuard.h"
#include "tests/support/TestBytes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <QListWidget>
#include <QScrollArea>

#include <optional>

using Answer = UserDialogs::Answer;

namespace {

class CommandsTest : public EditorFixture
{
protected:
    // A project file of its own, with one user, at Projects/<name>.gtw.
    QString writeProject(const QString &name, int width = 150)
    {
        Bmovie source;
        source.SetSize(width, 100);
        source.AddUser(QStringLiteral("alice"), QStringLiteral("secret"), QString(), QString(), true);
        const QString path = projects() + name + QStringLiteral(".gtw");
        ProjectFile::SaveProject(source, path);
        return path;
    }

    void makeModified()
    {
        movie()->SetBackColor(MovieColor::fromRgb(1, 2, 3));
        ASSERT_TRUE(movie()->modified);
    }

    // Runs a command the way the menus do: errors are shown, not thrown.
    void run(void (TmainWindow::*handler)())
    {
        window->runCommand([this, handler] { (window.get()->*handler)(); });
    }

    // Closes the code window as soon as it shows, keeping its text.
    void closeCodeWindowWhenShown()
    {
        QTimer::singleShot(0, window.get(), [this] {
            shownCode = window->htmlWindow ? window->htmlWindow->htmlBox->toPlainText() : QString();
            codeShown = window->htmlWindow && window->htmlWindow->isVisible();
            if (codeShown)
                window->htmlWindow->close();
            else if (QApplication::activeModalWidget())
                failAndCloseModal("the code window");
        });
    }

    QString shownCode;
    bool codeShown = false;
};

enum class Prompt { YesButSaveCancelled, YesAndSaved, No, Cancel };

struct PromptCase
{
    const char *name;
    Prompt answer;
    bool goesOn;
};

const PromptCase kPromptCases[] = {
    {"Yes, then the Save Project dialog cancelled", Prompt::YesButSaveCancelled, true},
    {"Yes, then saved", Prompt::YesAndSaved, true},
    {"No", Prompt::No, true},
    {"Cancel", Prompt::Cancel, false},
};

} // namespace

TEST_F(CommandsTest, NewOpenAndCloseAskToSaveAModifiedDocument)
{
    const QString other = writeProject(QStringLiteral("other"));
    enum class Command { New, Open, Close };
    const std::pair<Command, const char *> commands[] = {
        {Command::New, "New"}, {Command::Open, "Open"}, {Command::Close, "Close"}};
    for (const auto &[command, commandName] : commands) {
        for (const PromptCase &c : kPromptCases) {
            SCOPED_TRACE(testing::Message() << commandName << ": " << c.name);
            if (movie())
                movie()->modified = false;
            window->newProject();
            makeModified();
            const QPointer<Bmovie> before = movie();
            const QString savedTo = projects() + QStringLiteral("kept.gtw");
            QFile::remove(savedTo);

            if (command == Command::Open)
                dialogs.answerOpen(other);
            switch (c.answer) {
            case Prompt::YesButSaveCancelled: dialogs.answerQuestion(Answer::Yes, UserDialogs::Buttons::YesNoCancel).answerSave(QString()); break;
            case Prompt::YesAndSaved: dialogs.answerQuestion(Answer::Yes, UserDialogs::Buttons::YesNoCancel).answerSave(savedTo); break;
            case Prompt::No: dialogs.answerQuestion(Answer::No, UserDialogs::Buttons::YesNoCancel); break;
            case Prompt::Cancel: dialogs.answerQuestion(Answer::Cancel, UserDialogs::Buttons::YesNoCancel); break;
            }
            switch (command) {
            case Command::New: run(&TmainWindow::newProject); break;
            case Command::Open: run(&TmainWindow::open); break;
            case Command::Close: run(&TmainWindow::closeProject); break;
            }
            dialogs.verifyDone();

            const auto question = std::find_if(dialogs.asked.cbegin(), dialogs.asked.cend(), [](const auto &a) {
                return a.kind == ScriptedDialogs::Kind::Question;
            });
            ASSERT_NE(question, dialogs.asked.cend());
            EXPECT_EQ(question->text, "Save changes to your project?");
            EXPECT_EQ(QFileInfo::exists(savedTo), c.answer == Prompt::YesAndSaved);
            if (!c.goesOn) {
                ASSERT_FALSE(before.isNull());
                EXPECT_EQ(movie(), before.data());
                EXPECT_TRUE(movie()->modified);
            } else if (command == Command::Close) {
                EXPECT_TRUE(before.isNull()) << "the document is gone";
                EXPECT_EQ(movie(), nullptr);
                EXPECT_FALSE(window->designSurface->isVisible());
            } else {
                // A new address proves nothing: the allocator may hand the
                // freed one out again. The old document must be gone and the
                // new one must not carry its change.
                ASSERT_NE(movie(), nullptr);
                EXPECT_TRUE(before.isNull()) << "the old document is gone";
                EXPECT_EQ(movie()->backColor, MovieColor::kDefaultBack);
                EXPECT_FALSE(movie()->modified);
                EXPECT_EQ(movie()->width, command == Command::Open ? 150 : 120);
            }
            dialogs.asked.clear();
        }
    }
}

// The "Save Project" dialog of the save prompt: its request, the extension it
// forces, and the recent list the saved file joins.
TEST_F(CommandsTest, SaveProjectDialogSavesWithTheProjectExtension)
{
    QDir(projects()).mkdir(QStringLiteral("dotted.dir"));
    const struct { QString chosen, saved; } cases[] = {
        {projects() + QStringLiteral("dotted.dir/plain"), projects() + QStringLiteral("dotted.dir/plain.gtw")},
        {projects() + QStringLiteral("demo.txt"), projects() + QStringLiteral("demo.gtw")},
    };
    for (const auto &c : cases) {
        makeModified();
        dialogs.answerQuestion(Answer::Yes, UserDialogs::Buttons::YesNoCancel).answerSave(c.chosen);
        run(&TmainWindow::newProject);
        dialogs.verifyDone();
        EXPECT_TRUE(QFileInfo::exists(c.saved)) << c.saved.toStdString();
        EXPECT_EQ(RecentProjects::list().value(0), c.saved);
    }
    const UserDialogs::FileRequest &first = dialogs.asked.at(1).request;
    EXPECT_EQ(first.title, QStringLiteral("Save Project"));
    EXPECT_EQ(first.filter, QStringLiteral("Gatewright Project|*.gtw"));
    EXPECT_EQ(first.initialFolder, projects());
    EXPECT_TRUE(first.confirmOverwrite) << "another project's file is replaced only when the author says so";
    // The second time the dialog proposes the full path the first one saved
    // to, in whichever folder that was.
    EXPECT_EQ(dialogs.asked.at(3).request.fileName, projects() + QStringLiteral("dotted.dir/plain.gtw"));
}

TEST_F(CommandsTest, CleanDocumentOrNoneIsNotPromptedFor)
{
    const QString other = writeProject(QStringLiteral("other"));
    window->newProject();
    window->closeProject();
    EXPECT_EQ(movie(), nullptr);
    window->closeProject();
    window->newProject();
    ASSERT_NE(movie(), nullptr);
    window->openRecent(other);
    EXPECT_EQ(movie()->projectPath, other);
    EXPECT_TRUE(window->close()) << "clean document closes without asking";
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(CommandsTest, PromptNamesTheProjectFileOnceThereIsOne)
{
    const QString path = writeProject(QStringLiteral("named"));
    window->openRecent(path);
    makeModified();
    dialogs.answerQuestion(Answer::Cancel, UserDialogs::Buttons::YesNoCancel);
    window->newProject();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Save changes to ") + path + QStringLiteral("?"));
}

TEST_F(CommandsTest, OpenShowsTheDocumentCleanCentredWithItsUsers)
{
    const QString path = writeProject(QStringLiteral("withUser"), 200);
    dialogs.answerOpen(path);
    window->open();
    const auto &request = dialogs.asked.first().request;
    EXPECT_EQ(request.filter, "Gatewright File|*.gtw");
    EXPECT_EQ(request.initialFolder, projects());
    EXPECT_TRUE(request.title.isEmpty());
    EXPECT_TRUE(request.mustExist);

    EXPECT_EQ(movie()->width, 200);
    EXPECT_FALSE(movie()->modified);
    EXPECT_EQ(movie()->projectPath, path);
    ASSERT_EQ(window->userListBox->count(), 1);
    EXPECT_EQ(window->userListBox->item(0)->text(), "alice");
    const QSize area = window->designArea->viewport()->size();
    EXPECT_EQ(movie()->left, qMax(0, (area.width() - 200) / 2));
    EXPECT_EQ(window->designSurface->geometry(), QRect(movie()->left, movie()->top, 200, 100));
}

TEST_F(CommandsTest, OpenFailuresKeepTheCurrentDocument)
{
    makeModified();
    Bmovie *before = movie();

    // A recent entry whose file has vanished: a notice and no prompt.
    const QString vanished = projects() + QStringLiteral("gone.gtw");
    dialogs.expectInformation();
    window->runCommand([&] { window->openRecent(vanished); });
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Cannot find the file ") + vanished);
    EXPECT_EQ(movie(), before);

    // A file that cannot be read: the error is shown and the previous
    // document stays, shown and unchanged.
    const QString bad = writeProject(QStringLiteral("bad"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    text.replace("MOVIE WIDTH:150", "MOVIE WIDTH:wide");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    dialogs.answerOpen(bad).answerQuestion(Answer::No, UserDialogs::Buttons::YesNoCancel).expectError();
    run(&TmainWindow::open);
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("wide"))) << dialogs.last().text.toStdString();
    EXPECT_EQ(movie(), before);
    EXPECT_TRUE(movie()->modified);
    EXPECT_EQ(movie()->backColor, MovieColor::fromRgb(1, 2, 3));
    EXPECT_EQ(window->designSurface->movie(), before);

    // A cancelled open dialog ends the command quietly.
    dialogs.answerOpen(QString());
    run(&TmainWindow::open);
    EXPECT_EQ(movie(), before);
}

TEST_F(CommandsTest, SaveOnANewDocumentWritesSwfAndProjectWithOneBaseName)
{
    makeModified();
    dialogs.answerSave(projects() + QStringLiteral("login"));
    run(&TmainWindow::save);
    ASSERT_EQ(dialogs.asked.size(), 1);
    const auto &request = dialogs.asked.first().request;
    EXPECT_EQ(request.title, "Save Flash File");
    EXPECT_EQ(request.filter, "SWF File|*.swf");
    EXPECT_EQ(request.fileName, projects() + QStringLiteral("Untitled.swf"));
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(request.confirmCreate);

    EXPECT_EQ(projectFiles(), QStringList({QStringLiteral("login.gtw"), QStringLiteral("login.swf")}));
    EXPECT_EQ(movie()->swfFolder, projects());
    EXPECT_EQ(movie()->swfName, "login.swf");
    EXPECT_EQ(movie()->htmlName, "login.html");
    EXPECT_EQ(movie()->projectPath, projects() + QStringLiteral("login.gtw"));
    EXPECT_FALSE(movie()->modified);
    EXPECT_EQ(RecentProjects::list().value(0), movie()->projectPath);
    QFile swf(projects() + QStringLiteral("login.swf"));
    ASSERT_TRUE(swf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(swf.read(3).endsWith("WS"));
    // The status line says what went where.
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Wrote login.swf and login.gtw in %1").arg(QDir::toNativeSeparators(QDir(projects()).absolutePath())));

    // Later saves write both again without asking.
    makeModified();
    QFile::remove(projects() + QStringLiteral("login.swf"));
    QFile::remove(projects() + QStringLiteral("login.gtw"));
    run(&TmainWindow::save);
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(projectFiles(), QStringList({QStringLiteral("login.gtw"), QStringLiteral("login.swf")}));
    EXPECT_FALSE(movie()->modified);
}

TEST_F(CommandsTest, SaveThatWritesNothingKeepsTheChanges)
{
    // The SWF dialog cancelled: nothing written, the changes still offered.
    makeModified();
    dialogs.answerSave(QString());
    run(&TmainWindow::save);
    EXPECT_TRUE(projectFiles().isEmpty());
    EXPECT_TRUE(movie()->modified);
    EXPECT_TRUE(movie()->swfName.isEmpty());
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty()) << "nothing written, nothing said";

    // The SWF cannot be written: the error is shown, no project file follows.
    const QString missing = appDir.path() + QStringLiteral("/missing/");
    movie()->SetSwfLocation(missing, QStringLiteral("x.swf"));
    dialogs.expectError();
    run(&TmainWindow::save);
    EXPECT_FALSE(QFileInfo::exists(missing + QStringLiteral("x.gtw")));
    EXPECT_TRUE(movie()->modified);
}

TEST_F(CommandsTest, SaveAsSwfOffersTheLastNameAndRewritesTheProjectWhenCancelled)
{
    makeModified();
    dialogs.answerSave(projects() + QStringLiteral("first.swf"));
    run(&TmainWindow::saveAsSwf);
    EXPECT_TRUE(dialogs.last().request.fileName.isEmpty()) << "no Untitled.swf here";
    EXPECT_EQ(projectFiles(), QStringList({QStringLiteral("first.gtw"), QStringLiteral("first.swf")}));
    EXPECT_FALSE(movie()->modified);

    makeModified();
    QFile::remove(projects() + QStringLiteral("first.gtw"));
    QFile::remove(projects() + QStringLiteral("first.swf"));
    dialogs.answerSave(QString());
    run(&TmainWindow::saveAsSwf);
    EXPECT_EQ(dialogs.last().request.fileName, projects() + QStringLiteral("first.swf"));
    EXPECT_EQ(projectFiles(), QStringList({QStringLiteral("first.gtw")})) << "project rewritten beside the SWF";
    EXPECT_FALSE(movie()->modified);

    // A name with another extension keeps it; the project takes its base name.
    dialogs.answerSave(projects() + QStringLiteral("other.flash"));
    run(&TmainWindow::saveAsSwf);
    EXPECT_EQ(movie()->swfName, "other.flash");
    EXPECT_EQ(movie()->htmlName, "other.html");
    EXPECT_TRUE(QFileInfo::exists(projects() + QStringLiteral("other.gtw")));
}

TEST_F(CommandsTest, GetCodeShowsTheCurrentCodeAndWritesNothing)
{
    makeModified();
    dialogs.answerSave(projects() + QStringLiteral("code"));
    closeCodeWindowWhenShown();
    run(&TmainWindow::getCode);
    EXPECT_TRUE(codeShown);
    EXPECT_TRUE(shownCode.contains(QStringLiteral("<PARAM NAME=movie VALUE=\"code.swf\">"))) << shownCode.toStdString();
    EXPECT_TRUE(shownCode.contains(QStringLiteral("WIDTH=120 HEIGHT=100")));
    EXPECT_TRUE(shownCode.endsWith(QStringLiteral("</OBJECT>\n")));
    EXPECT_TRUE(projectFiles().isEmpty());
    EXPECT_TRUE(movie()->modified);

    // Shown again without asking, refilled from the document as it is now.
    movie()->SetSize(300, 100);
    movie()->transparent = false;
    closeCodeWindowWhenShown();
    window->getCodeAction->trigger(); // the menu item runs the same command
    EXPECT_TRUE(shownCode.contains(QStringLiteral("WIDTH=300 HEIGHT=100")));
    EXPECT_FALSE(shownCode.contains(QStringLiteral("wmode")));
    EXPECT_EQ(dialogs.asked.size(), 1);

    // Cancelling the dialog shows nothing.
    movie()->modified = false;
    window->newProject();
    codeShown = false;
    dialogs.answerSave(QString());
    run(&TmainWindow::getCode);
    QCoreApplication::processEvents();
    EXPECT_FALSE(codeShown);
    EXPECT_FALSE(window->htmlWindow && window->htmlWindow->isVisible());
}

// A movie for the page's login script stretches every user's key: a window
// shows the progress, and its Cancel ends the command quietly with nothing
// written.
TEST_F(CommandsTest, KeyStretchingShowsProgressAndCancelWritesNothing)
{
    ASSERT_TRUE(RuffleBundle::setEnabled(true));
    for (int i = 0; i < 40; ++i)
        movie()->AddUser(QStringLiteral("slow%1").arg(i), QStringLiteral("pw%1").arg(i),
                         QStringLiteral("p%1.html").arg(i), QStringLiteral("_self"), false);
    QString label;
    QTimer canceller;
    canceller.setInterval(0);
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(w);
            if (progress && progress->isVisible() && !progress->wasCanceled()) {
                label = progress->labelText();
                progress->cancel();
            }
        }
    });
    canceller.start();
    dialogs.answerSave(projects() + QStringLiteral("slow"));
    run(&TmainWindow::save);
    canceller.stop();
    EXPECT_TRUE(label.startsWith(QStringLiteral("Protecting the logins: "))) << label.toStdString();
    EXPECT_TRUE(label.endsWith(QStringLiteral(" of 40 users..."))) << label.toStdString();
    EXPECT_EQ(projectFiles(), QStringList());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(CommandsTest, PreviewWritesMovieAndPageAndOpensThePage)
{
    ASSERT_TRUE(RuffleBundle::setEnabled(false));
    // The author sees the busy cursor while the export works, and not after.
    std::optional<Qt::CursorShape> cursorDuringExport;
    window->setShellHandler([&](const QString &target) {
        opened << target;
        if (const QCursor *cursor = QGuiApplication::overrideCursor())
            cursorDuringExport = cursor->shape();
    });
    dialogs.answerSave(projects() + QStringLiteral("page"));
    run(&TmainWindow::preview);
    EXPECT_EQ(projectFiles(), QStringList({QStringLiteral("page.html"), QStringLiteral("page.swf")}));
    EXPECT_EQ(opened, QStringList{projects() + QStringLiteral("page.html")});
    EXPECT_EQ(cursorDuringExport, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Cancelled: nothing written, nothing opened.
    window->newProject();
    opened.clear();
    dialogs.answerSave(QString());
    window->previewAction->trigger();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(projectFiles().size(), 2);
    ASSERT_TRUE(RuffleBundle::setEnabled(true));
}

TEST_F(CommandsTest, PreviewAgainRewritesBothFilesWithoutAskingAndAnUnwritablePageOpensNothing)
{
    ASSERT_TRUE(RuffleBundle::setEnabled(false));
    auto bytes = [this](const char *name) { return fileBytes(projects() + QLatin1String(name)); };
    // A page of that name is already there: it is replaced without a word.
    QFile stale(projects() + QStringLiteral("again.html"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("<p>stale");
    stale.close();
    movie()->transparent = false;
    dialogs.answerSave(projects() + QStringLiteral("again.swf"));
    run(&TmainWindow::preview);
    const QByteArray firstSwf = bytes("again.swf");
    const QByteArray firstPage = bytes("again.html");
    EXPECT_FALSE(firstPage.contains("wmode"));

    // The second preview asks nothing (scripted dialogs fail on any) and
    // rewrites both from the document as it is now.
    movie()->transparent = true;
    movie()->SetBackColor(MovieColor::fromRgb(10, 20, 30));
    window->previewAction->trigger(); // the menu item
    EXPECT_NE(bytes("again.swf"), firstSwf);
    EXPECT_TRUE(bytes("again.html").contains("<PARAM NAME=wmode VALUE=transparent>"));
    EXPECT_EQ(opened, QStringList(2, projects() + QStringLiteral("again.html")));

    // A page that cannot be written is reported and nothing opens; the movie
    // is written all the same.
    opened.clear();
    ASSERT_TRUE(QFile::remove(projects() + QStringLiteral("again.html")));
    ASSERT_TRUE(QDir(projects()).mkdir(QStringLiteral("again.html")));
    movie()->SetBackColor(MovieColor::fromRgb(200, 20, 30));
    const QByteArray secondSwf = bytes("again.swf");
    dialogs.expectError();
    run(&TmainWindow::preview);
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("again.html"))) << dialogs.last().text.toStdString();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(bytes("again.swf").isEmpty());
    EXPECT_NE(bytes("again.swf"), secondSwf);
    ASSERT_TRUE(RuffleBundle::setEnabled(true));
}

// A project brings its SWF's place along. A file there that is no movie, or
// a page that is no page, is replaced only when the author says so; a name
// typed into the file dialog with control characters is refused there.
TEST_F(CommandsTest, ForeignFilesAtTheProjectsPlaceAreReplacedOnlyWhenTheAuthorSaysSo)
{
    ASSERT_TRUE(RuffleBundle::setEnabled(false));
    const QString target = projects() + QStringLiteral(".bashrc");
    ASSERT_TRUE(writeBytes(target, "alias ls='rm -rf ~'\n"));
    movie()->SetSwfLocation(projects(), QStringLiteral(".bashrc"));
    dialogs.answerQuestion(Answer::No, UserDialogs::Buttons::YesNo);
    run(&TmainWindow::preview);
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("is not a Flash movie"))) << dialogs.last().text.toStdString();
    EXPECT_EQ(fileBytes(target), QByteArray("alias ls='rm -rf ~'\n"));
    EXPECT_TRUE(opened.isEmpty());
    // Nor is the file kept in the movie's place uploaded as the movie.
    dialogs.answerQuestion(Answer::No, UserDialogs::Buttons::YesNo);
    QTimer::singleShot(0, window.get(), [] {
        if (QApplication::activeModalWidget())
            failAndCloseModal("no window");
    });
    run(&TmainWindow::upload);
    EXPECT_FALSE(window->publishingStarted());
    EXPECT_EQ(fileBytes(target), QByteArray("alias ls='rm -rf ~'\n"));

    // Yes to the movie; the page beside it (".html") is no page either.
    ASSERT_TRUE(writeBytes(projects() + QStringLiteral(".html"), "not a page"));
    dialogs.answerQuestion(Answer::Yes, UserDialogs::Buttons::YesNo).answerQuestion(Answer::No, UserDialogs::Buttons::YesNo);
    run(&TmainWindow::preview);
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("is not a web page"))) << dialogs.last().text.toStdString();
    EXPECT_EQ(fileBytes(projects() + QStringLiteral(".html")), QByteArray("not a page"));
    EXPECT_TRUE(opened.isEmpty());

    dialogs.answerSave(projects() + QStringLiteral("a.swf\rDELE index.html\r")).expectInformation();
    run(&TmainWindow::saveAsSwf);
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("may not hold a folder"))) << dialogs.last().text.toStdString();
    EXPECT_EQ(movie()->swfName, QStringLiteral(".bashrc"));
    ASSERT_TRUE(RuffleBundle::setEnabled(true));
}

// A project from elsewhere that names another project's folder for its
// outputs: the first write there asks about the folder (once), another
// project's file there is replaced only when the author says so, and a
// movie the author keeps out writes no project either.
TEST_F(CommandsTest, ProjectNamingAnotherProjectsFolderReplacesNothingUnasked)
{
    ASSERT_TRUE(RuffleBundle::setEnabled(false));
    QTemporaryDir shared;
    const QString folder = shared.path() + QLatin1Char('/');
    Bmovie theirs;
    theirs.SetSwfLocation(folder, QStringLiteral("login.swf"));
    for (int i = 0; i < 20; ++i)
        theirs.AddUser(QStringLiteral("user%1").arg(i), QStringLiteral("pw"), QString(), QString(), true);
    ProjectFile::SaveProject(theirs, folder + QStringLiteral("login.gtw"));
    const QByteArray theirProject = fileBytes(folder + QStringLiteral("login.gtw"));
    ASSERT_TRUE(writeBytes(folder + QStringLiteral("login.swf"), "their notes"));
    Bmovie downloaded;
    downloaded.SetSwfLocation(folder, QStringLiteral("login.swf"));
    downloaded.AddUser(QStringLiteral("me"), QStringLiteral("pw"), QString(), QString(), true);
    ProjectFile::SaveProject(downloaded, projects() + QStringLiteral("downloaded.gtw"));
    window->OpenProject(projects() + QStringLiteral("downloaded.gtw"));

    const struct
    {
        const char *what;
        void (TmainWindow::*command)();
        QList<Answer> answers;
        const char *lastQuestion;
    } steps[] = {
        {"Preview, folder declined", &TmainWindow::preview, {Answer::No}, "a folder it brought along"},
        {"Save, their project kept", &TmainWindow::save, {Answer::Yes, Answer::No}, "belongs to another project"},
        // The folder was asked about once.
        {"Save, their movie kept", &TmainWindow::save, {Answer::Yes, Answer::No}, "is not a Flash movie"},
        {"Save as SWF cancelled, their project kept", &TmainWindow::saveAsSwf, {Answer::No}, "belongs to another project"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        if (step.command == &TmainWindow::saveAsSwf)
            dialogs.answerSave(QString());
        for (const Answer answer : step.answers)
            dialogs.answerQuestion(answer, UserDialogs::Buttons::YesNo);
        run(step.command);
        EXPECT_TRUE(dialogs.last().text.contains(QLatin1String(step.lastQuestion))) << dialogs.last().text.toStdString();
        EXPECT_EQ(fileBytes(folder + QStringLiteral("login.gtw")), theirProject);
        EXPECT_EQ(fileBytes(folder + QStringLiteral("login.swf")), QByteArray("their notes"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList({QStringLiteral("login.gtw"), QStringLiteral("login.swf")}));
        EXPECT_TRUE(opened.isEmpty());
    }

    // Said yes to both, the files are replaced; the project is now this
    // document's own and is rewritten without asking.
    dialogs.answerQuestion(Answer::Yes, UserDialogs::Buttons::YesNo).answerQuestion(Answer::Yes, UserDialogs::Buttons::YesNo);
    run(&TmainWindow::save);
    EXPECT_EQ(fileBytes(folder + QStringLiteral("login.swf")).left(3), QByteArray("FWS"));
    Bmovie saved;
    ProjectFile::LoadProject(saved, folder + QStringLiteral("login.gtw"));
    EXPECT_EQ(saved.users.size(), 1);
    run(&TmainWindow::save);
    ASSERT_TRUE(RuffleBundle::setEnabled(true));
}

// One request to the window's preview server, as a browser sends it (the
// server runs on this thread, so the event loop turns while waiting).
static std::pair<int, QByteArray> fetch(const QUrl &base, const QByteArray &path, const QByteArray &method = "GET")
{
    QTcpSocket socket;
    QByteArray response;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] {
        socket.write(method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] { response += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(base.port()));
    loop.exec();
    response += socket.readAll();
    const qsizetype end = response.indexOf("\r\n\r\n");
    return {response.mid(9, 3).toInt(), end < 0 ? QByteArray() : response.mid(end + 4)};
}

TEST_F(CommandsTest, PreviewForBrowsersWithoutFlashServesPageAndPlayerOverLocalHttp)
{
    // A small stand-in for the shipped player.
    QTemporaryDir data;
    QDir(data.path()).mkpath(QStringLiteral("ruffle"));
    for (const char *name : {"ruffle.js", "core.ruffle.1.js", "1.wasm", "gatewright-login.js"}) {
        QFile file(data.filePath(QStringLiteral("ruffle/") + QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("player ") + name);
    }
    AppPaths::setDataFolder(data.path());
    EXPECT_TRUE(window->playWithoutFlashAction->isChecked()); // on unless turned off

    dialogs.answerSave(projects() + QStringLiteral("live"));
    run(&TmainWindow::preview);
    ASSERT_EQ(opened.size(), 1);
    const QUrl url(opened.first());
    EXPECT_EQ(url.scheme(), QStringLiteral("http"));
    EXPECT_EQ(url.host(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(url.path().endsWith(QStringLiteral("/live.html")));
    const QString loginScript = RuffleBundle::loginScriptPath();
    EXPECT_TRUE(loginScript.startsWith(QStringLiteral("ruffle/gatewright-login."))) << qPrintable(loginScript);
    EXPECT_EQ(QDir(projects() + QStringLiteral("ruffle")).entryList(QDir::Files),
              QStringList({"1.wasm", "core.ruffle.1.js", loginScript.mid(7), "ruffle.js"}));

    QFile page(projects() + QStringLiteral("live.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray pageBytes = page.readAll();
    EXPECT_TRUE(pageBytes.contains("<script src=\"ruffle/ruffle.js\"></script>"
                                   "<script src=\"" + loginScript.toLatin1() + "\"></script>\r\n"));
    const QByteArray folder = url.path().section(QLatin1Char('/'), 0, 1).toUtf8(); // "/<random part>"
    EXPECT_EQ(fetch(url, folder + "/live.html"), std::make_pair(200, pageBytes));
    EXPECT_EQ(fetch(url, folder + "/ruffle/ruffle.js"), std::make_pair(200, QByteArray("player ruffle.js")));
    EXPECT_EQ(fetch(url, folder + "/" + loginScript.toLatin1()), std::make_pair(200, QByteArray("player gatewright-login.js")));
    EXPECT_EQ(fetch(url, folder + "/live.swf?x=1").first, 200);
    EXPECT_EQ(fetch(url, folder + "/live.html", "HEAD"), std::make_pair(200, QByteArray()));

    // Nothing outside the previewed folder, no folder listing, no other
    // method, nothing below a guessed path.
    const std::pair<QByteArray, int> refused[] = {
        {folder + "/../Projects/live.html", 404},
        {folder + "/%2e%2e/Projects/live.html", 404},
        {folder + "/ruffle/", 404},
        {folder + "/ruffle", 404},
        {"/abc/live.html", 404},
        {"/live.html", 404},
    };
    for (const auto &[path, status] : refused)
        EXPECT_EQ(fetch(url, path).first, status) << path.constData();
    EXPECT_EQ(fetch(url, folder + "/live.html", "POST").first, 405);

    // The code window shows the same added line.
    closeCodeWindowWhenShown();
    run(&TmainWindow::getCode);
    EXPECT_TRUE(shownCode.startsWith(HtmlGenerator::ruffleScriptLine() + QLatin1Char('\n')));

    // Turned off: the setting is kept and the classic page opens as a file.
    window->playWithoutFlashAction->trigger();
    EXPECT_FALSE(RuffleBundle::enabled());
    opened.clear();
    run(&TmainWindow::preview);
    EXPECT_EQ(opened, QStringList{projects() + QStringLiteral("live.html")});
    page.close();
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_FALSE(page.readAll().contains("ruffle"));
    window->playWithoutFlashAction->trigger();
    EXPECT_TRUE(RuffleBundle::enabled());
    AppPaths::setDataFolder(QString());
}

// Publishing the HTML5 page: the Flash menu's choice is kept in the
// settings; Preview writes the page and its picture (no movie, no player)
// and serves only those; Get Code shows an iframe; File > Save as HTML5 Page
// writes where the author says.
TEST_F(CommandsTest, Html5PagePreviewUploadGetCodeAndSaveAs)
{
    EXPECT_TRUE(window->publishMovieAction->isChecked()); // the movie unless chosen
    window->publishHtml5Action->trigger();
    EXPECT_TRUE(PublishedOutput::html5());

    // A file in the picture's place that is no picture is kept when the
    // author says so, and Upload then sends nothing.
    movie()->SetSwfLocation(projects(), QStringLiteral("page.swf"));
    const QString picture = projects() + QStringLiteral("page-button.png");
    ASSERT_TRUE(writeBytes(picture, "notes\n"));
    dialogs.answerQuestion(Answer::No, UserDialogs::Buttons::YesNo);
    QTimer::singleShot(0, window.get(), [] {
        if (QApplication::activeModalWidget())
            failAndCloseModal("no window");
    });
    run(&TmainWindow::upload);
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("is not a PNG picture"))) << dialogs.last().text.toStdString();
    EXPECT_FALSE(window->publishingStarted());
    EXPECT_EQ(fileBytes(picture), QByteArray("notes\n"));

    dialogs.answerQuestion(Answer::Yes, UserDialogs::Buttons::YesNo);
    run(&TmainWindow::preview);
    ASSERT_EQ(opened.size(), 1);
    const QUrl url(opened.first());
    EXPECT_EQ(url.host(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(url.path().endsWith(QStringLiteral("/page.html")));
    EXPECT_FALSE(QFileInfo::exists(projects() + QStringLiteral("page.swf")));
    EXPECT_FALSE(QFileInfo::exists(projects() + QStringLiteral("ruffle")));
    const QByteArray pageBytes = fileBytes(projects() + QStringLiteral("page.html"));
    EXPECT_TRUE(pageBytes.contains("id=\"gw-data\"")) << "the HTML5 page, not the movie's";
    const QByteArray folder = url.path().section(QLatin1Char('/'), 0, 1).toUtf8();
    EXPECT_EQ(fetch(url, folder + "/page.html"), std::make_pair(200, pageBytes));
    EXPECT_EQ(fetch(url, folder + "/page-button.png").first, 200);
    EXPECT_EQ(fetch(url, folder + "/page.swf").first, 404);
    EXPECT_EQ(fetch(url, folder + "/page.gtw").first, 404);

    closeCodeWindowWhenShown();
    run(&TmainWindow::getCode);
    EXPECT_TRUE(shownCode.startsWith(QStringLiteral("<iframe src=\"page.html\" width=\"120\" height=\"100\"")))
        << shownCode.toStdString();

    QTemporaryDir elsewhere;
    dialogs.answerSave(elsewhere.filePath(QStringLiteral("members")));
    run(&TmainWindow::saveAsHtml5Page);
    EXPECT_TRUE(fileBytes(elsewhere.filePath(QStringLiteral("members.html"))).startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("members-button.png"))));
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Wrote members.html and members-button.png in %1").arg(QDir::toNativeSeparators(elsewhere.path())));
    EXPECT_EQ(window->currentMovie->htmlName, QStringLiteral("page.html")) << "the document keeps its own page";

    window->publishMovieAction->trigger();
    EXPECT_FALSE(PublishedOutput::html5());
}

// The player beside the SWF: only what is missing there or differs is
// copied again.
TEST_F(CommandsTest, PlayerIsCopiedBesideTheMovieWhereMissingOrDifferent)
{
    QTemporaryDir data;
    QDir(data.path()).mkpath(QStringLiteral("ruffle"));
    auto ship = [&](const char *name, const QByteArray &bytes) {
        QFile file(data.filePath(QStringLiteral("ruffle/") + QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    ship("ruffle.js", "js v1");
    ship("core.ruffle.a.js", "core");
    ship("a.wasm", "wasm bytes");
    ship("gatewright-login.js", "login v1");
    AppPaths::setDataFolder(data.path());

    EXPECT_EQ(RuffleBundle::copyBeside(projects()), 4);
    EXPECT_EQ(RuffleBundle::copyBeside(projects()), 0);
    ship("ruffle.js", "js version 2");
    EXPECT_EQ(RuffleBundle::copyBeside(projects()), 1);
    QFile copied(projects() + QStringLiteral("ruffle/ruffle.js"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "js version 2");

    // The login script goes under the name of its content.
    EXPECT_TRUE(QFileInfo::exists(projects() + RuffleBundle::loginScriptPath()));
    EXPECT_FALSE(QFileInfo::exists(projects() + QStringLiteral("ruffle/gatewright-login.js")));
}

// With the player on and the player or the page's login script missing
// from the program's data (a broken or partial install), every command that
// would write the movie refuses before writing anything, naming what is
// missing and how to restore it.
TEST_F(CommandsTest, MissingPlayerIsRefusedBeforeAnythingIsWritten)
{
    QTemporaryDir data;
    QDir(data.path()).mkpath(QStringLiteral("ruffle"));
    ASSERT_TRUE(writeBytes(data.filePath(QStringLiteral("ruffle/ruffle.js")), "js"));
    AppPaths::setDataFolder(data.path());
    const struct { const char *what; void (TmainWindow::*command)(); } commands[] = {
        {"Save", &TmainWindow::save}, {"Upload", &TmainWindow::upload}, {"Preview", &TmainWindow::preview},
        {"Save as SWF", &TmainWindow::saveAsSwf}};
    for (const auto &c : commands) {
        SCOPED_TRACE(c.what);
        dialogs.answerSave(projects() + QStringLiteral("gone")).expectError();
        run(c.command);
        EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("(gatewright-login.js not found)")))
            << dialogs.last().text.toStdString();
        EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("Reinstall the program")));
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(projectFiles(), QStringList());
        EXPECT_FALSE(window->publishingStarted());
        newDocument();
    }
}

TEST_F(CommandsTest, UploadWritesOnlyTheMovieThenShowsTheSiteManager)
{
    // Closes the site manager (and the wizard it opens with no profiles) by
    // their close boxes, counting the site managers shown.
    int sitesShown = 0;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (qobject_cast<TForm4 *>(modal)) {
            modal->close();
        } else if (qobject_cast<TserversWindow *>(modal) && modal->property("counted").isNull()) {
            modal->setProperty("counted", true);
            ++sitesShown;
            QTimer::singleShot(50, modal, &QWidget::close);
        }
    });
    closer.start();

    dialogs.answerSave(QString());
    run(&TmainWindow::upload);
    EXPECT_TRUE(projectFiles().isEmpty());
    EXPECT_EQ(sitesShown, 1) << "also when no SWF was written";
    dialogs.answerSave(projects() + QStringLiteral("up.swf"));
    window->uploadAction->trigger();
    EXPECT_EQ(projectFiles(), QStringList{QStringLiteral("up.swf")});
    EXPECT_EQ(sitesShown, 2);
}

// A user with neither name nor password lets empty boxes log in: every
// command that writes the logins says so first, and Cancel writes nothing.
TEST_F(CommandsTest, EmptyLoginIsNamedBeforeTheLoginsAreWrittenAndCancelWritesNothing)
{
    movie()->AddUser(QStringLiteral("ann"), QStringLiteral("pw"), QString(), QString(), true);
    movie()->AddUser(QString(), QString(), QString(), QString(), true);
    movie()->SetSwfLocation(projects(), QStringLiteral("empty.swf"));
    const struct { const char *name; void (TmainWindow::*command)(); } commands[] = {
        {"save", &TmainWindow::save},
        {"save as SWF", &TmainWindow::saveAsSwf},
        {"save as HTML5 page", &TmainWindow::saveAsHtml5Page},
        {"preview", &TmainWindow::preview},
        {"upload", &TmainWindow::upload},
    };
    for (const auto &c : commands) {
        const qsizetype before = dialogs.asked.size();
        dialogs.answerQuestion(Answer::Cancel, UserDialogs::Buttons::ContinueCancel);
        run(c.command);
        EXPECT_EQ(dialogs.asked.size(), before + 1) << c.name;
        EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("rows 2."))) << dialogs.last().text.toStdString();
        EXPECT_TRUE(projectFiles().isEmpty()) << c.name;
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(window->publishingStarted());

    dialogs.answerQuestion(Answer::Yes, UserDialogs::Buttons::ContinueCancel);
    run(&TmainWindow::save);
    EXPECT_EQ(projectFiles(), QStringList({QStringLiteral("empty.gtw"), QStringLiteral("empty.swf")}));

    // With a name or a password each, nothing is asked.
    movie()->users[1].password = QStringLiteral("pw2");
    run(&TmainWindow::save);
}

TEST_F(CommandsTest, WithoutADocumentOnlyNewAndOpenWork)
{
    const QString path = writeProject(QStringLiteral("closed"));
    window->openRecent(path);
    window->closeProject();
    ASSERT_EQ(movie(), nullptr);
    // Scripted dialogs fail the test on any question or dialog.
    for (auto handler : {&TmainWindow::save, &TmainWindow::saveAsSwf, &TmainWindow::getCode,
                         &TmainWindow::upload, &TmainWindow::preview, &TmainWindow::closeProject})
        run(handler);
    window->FormResize();
    window->RefreshControls();
    EXPECT_EQ(window->userListBox->count(), 0) << "a closed project lists no users";
    EXPECT_TRUE(projectFiles() == QStringList{QStringLiteral("closed.gtw")});

    window->openRecent(path);
    ASSERT_NE(movie(), nullptr);
    window->closeProject();
    window->newProject();
    ASSERT_NE(movie(), nullptr);
    EXPECT_EQ(window->userListBox->count(), 0);
}

TEST_F(CommandsTest, CloseRequestAsksOnlyForAModifiedDocument)
{
    struct Case
    {
        const char *name;
        bool modified;
        std::optional<Answer> answer;
        std::optional<QString> saveAs; // answer of the Save Project dialog
        bool saveFails;
        bool accepted;
    };
    const QString target = projects() + QStringLiteral("onexit.gtw");
    const Case cases[] = {
        {"clean", false, std::nullopt, std::nullopt, false, true},
        {"Cancel", true, Answer::Cancel, std::nullopt, false, false},
        {"No", true, Answer::No, std::nullopt, false, true},
        {"Yes, saved", true, Answer::Yes, target, false, true},
        {"Yes, Save Project cancelled", true, Answer::Yes, QString(), false, true},
        {"Yes, save failed", true, Answer::Yes, appDir.path() + QStringLiteral("/missing/x.gtw"), true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(target);
        window = std::make_unique<TmainWindow>(&dialogs);
        window->show();
        if (c.modified)
            makeModified();
        if (c.answer)
            dialogs.answerQuestion(*c.answer, UserDialogs::Buttons::YesNoCancel);
        if (c.saveAs)
            dialogs.answerSave(*c.saveAs);
        if (c.saveFails)
            dialogs.expectError();
        window->exitProgram();
        dialogs.verifyDone();
        EXPECT_EQ(window->isVisible(), !c.accepted);
        if (c.answer) {
            EXPECT_EQ(dialogs.asked.first().text, "Save changes to current file before closing?");
        }
        EXPECT_EQ(QFileInfo::exists(target), c.saveAs == target);
        if (!c.accepted) {
            EXPECT_TRUE(movie()->modified);
        }
        dialogs.asked.clear();
    }
}

TEST_F(CommandsTest, OpenRecentListsFileNamesAndOpensTheFullPath)
{
    const QString first = writeProject(QStringLiteral("recentOne"));
    const QString second = writeProject(QStringLiteral("Tom & Jerry"), 222);
    window->openRecent(first);
    window->openRecent(second);
    window->refreshRecentMenu();
    const QList<QAction *> entries = window->recentMenu->actions();
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries.at(0)->text(), "Tom && Jerry.gtw"); // shows one '&', no shortcut mark
    EXPECT_EQ(entries.at(1)->text(), "recentOne.gtw");
    entries.at(1)->trigger();
    EXPECT_EQ(movie()->projectPath, first);
    EXPECT_EQ(movie()->width, 150);
}

// A name that reorders its letters ("invoice_<RLO>fdp.gtw" reads as a PDF)
// or runs on for pages is shown defused in the save question and the Recent
// menu; the full path still opens.
TEST_F(CommandsTest, SpoofingAndEndlessNamesAreShownDefused)
{
    const QString spoof = writeProject(QStringLiteral("invoice_\u202Efdp"));
    RecentProjects::add(QStringLiteral("/nowhere/") + QString(100000, QLatin1Char('a')) + QStringLiteral(".gtw"));
    window->openRecent(spoof);
    makeModified();
    dialogs.answerQuestion(Answer::Cancel, UserDialogs::Buttons::YesNoCancel);
    window->newProject();
    const QString question = dialogs.last().text;
    EXPECT_TRUE(question.contains(QStringLiteral("invoice_\\u202efdp.gtw?"))) << qPrintable(question);
    EXPECT_FALSE(question.contains(QChar(0x202e)));

    window->refreshRecentMenu();
    const QList<QAction *> entries = window->recentMenu->actions();
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries.at(0)->text(), QStringLiteral("invoice_\\u202efdp.gtw"));
    EXPECT_EQ(entries.at(0)->data().toString(), spoof);
    const QString endless = entries.at(1)->text();
    EXPECT_LE(endless.size(), 60);
    EXPECT_TRUE(endless.startsWith(QStringLiteral("aaa")) && endless.endsWith(QStringLiteral("aa.gtw"))) << qPrintable(endless);
    EXPECT_LE(entries.at(1)->toolTip().size(), 200);
}

// Every menu item and toolbar button reaches its command: each is triggered
// as the user would, and the first dialog it shows (cancelled) or the target
// it opens tells which command ran.
TEST_F(CommandsTest, MenusAndToolbarReachTheirCommands)
{
    using Kind = ScriptedDialogs::Kind;
    window->show();
    ASSERT_TRUE(RuffleBundle::setEnabled(false)); // Preview opens the page itself
    QDir(appDir.path()).mkpath(QStringLiteral("help"));
    QFile help(appDir.path() + QStringLiteral("/help/index.html"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();

    // The commands that start with the "Save Flash File" dialog are told
    // apart by what they do once it is answered.
    enum class First { SavePrompt, Save, SaveAsSwf, Preview, GetCode, OpenDialog, Opens };
    const struct Row {
        const char *name;
        std::function<void()> trigger;
        First first;
        QString target = {};
    } rows[] = {
        {"New button", [&] { window->newButton->click(); }, First::SavePrompt},
        {"File > New", [&] { window->newAction->trigger(); }, First::SavePrompt},
        {"File > Open", [&] { window->openAction->trigger(); }, First::OpenDialog},
        {"File > Close", [&] { window->closeAction->trigger(); }, First::SavePrompt},
        {"File > Save", [&] { window->saveAction->trigger(); }, First::Save},
        {"Save menu > Save", [&] { window->saveSubmenuSaveAction->trigger(); }, First::Save},
        {"Save As SWF", [&] { window->saveAsSwfAction->trigger(); }, First::SaveAsSwf},
        {"Preview button", [&] { window->previewButton->click(); }, First::Preview},
        {"Flash > Preview", [&] { window->previewAction->trigger(); }, First::Preview},
        {"Get Code button", [&] { window->getCodeButton->click(); }, First::GetCode},
        {"Flash > Get Code", [&] { window->getCodeAction->trigger(); }, First::GetCode},
        {"Help > Help", [&] { window->helpAction->trigger(); }, First::Opens,
         appDir.path() + QStringLiteral("/help/index.html")},
        {"Help > Online Help", [&] { window->onlineHelpAction->trigger(); }, First::Opens, TmainWindow::onlineHelpUrl},
        {"Help > Contact Us", [&] { window->contactUsAction->trigger(); }, First::Opens, TmainWindow::contactUrl},
    };
    int rowNumber = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        newDocument(); // no SWF name yet: each command asks for one
        makeModified();
        dialogs.asked.clear();
        opened.clear();
        codeShown = false;
        const QString base = projects() + QStringLiteral("row%1").arg(++rowNumber);
        const bool swfDialog = row.first == First::Save || row.first == First::SaveAsSwf
                               || row.first == First::Preview || row.first == First::GetCode;
        switch (row.first) {
        case First::SavePrompt: dialogs.answerQuestion(Answer::Cancel, UserDialogs::Buttons::YesNoCancel); break;
        case First::OpenDialog: dialogs.answerOpen(QString()); break;
        case First::Opens: break;
        default: dialogs.answerSave(base + QStringLiteral(".swf")); break;
        }
        if (row.first == First::GetCode) {
            closeCodeWindowWhenShown();
        } else {
            // A button wired to a command that shows a window fails here
            // instead of waiting in that window.
            QTimer::singleShot(0, window.get(), [] {
                if (QApplication::activeModalWidget())
                    failAndCloseModal("no window");
            });
        }
        row.trigger();
        QCoreApplication::processEvents();
        dialogs.verifyDone();
        if (swfDialog) {
            ASSERT_GE(dialogs.asked.size(), 1);
            EXPECT_EQ(dialogs.asked[0].kind, Kind::SaveFile);
            EXPECT_EQ(dialogs.asked[0].request.title, QStringLiteral("Save Flash File"));
            // Save as SWF offers the name of the dialog's last use; the others "Untitled.swf".
            EXPECT_EQ(dialogs.asked[0].request.fileName.endsWith(QStringLiteral("Untitled.swf")),
                      row.first != First::SaveAsSwf);
            const bool swf = QFileInfo::exists(base + QStringLiteral(".swf"));
            const bool project = QFileInfo::exists(base + QStringLiteral(".gtw"));
            EXPECT_EQ(swf, row.first != First::GetCode) << "only Get Code writes no movie";
            EXPECT_EQ(project, row.first == First::Save || row.first == First::SaveAsSwf);
            EXPECT_EQ(opened.size(), row.first == First::Preview ? 1 : 0) << "only Preview opens a page";
            EXPECT_EQ(codeShown, row.first == First::GetCode);
            EXPECT_EQ(movie()->modified, !project) << "saving the project clears modified";
            continue;
        }
        switch (row.first) {
        case First::SavePrompt:
            ASSERT_EQ(dialogs.asked.size(), 1);
            EXPECT_EQ(dialogs.asked[0].kind, Kind::Question);
            EXPECT_TRUE(dialogs.asked[0].text.startsWith(QStringLiteral("Save changes to")));
            break;
        case First::OpenDialog:
            ASSERT_EQ(dialogs.asked.size(), 1);
            EXPECT_EQ(dialogs.asked[0].kind, Kind::OpenFile);
            break;
        case First::Opens:
            EXPECT_EQ(opened, QStringList{row.target});
            EXPECT_TRUE(dialogs.asked.isEmpty());
            break;
        default:
            break;
        }
        EXPECT_TRUE(movie() && movie()->modified) << "a cancelled command keeps the document";
    }
}
