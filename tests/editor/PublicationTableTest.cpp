// What a publication is, as every front end sees it: the upload window and
// the command line put it on a real server, the preview serves it, and Get
// Code names it, for the movie and the HTML5 page, with the player on and off.
#include "editor/ThtmlWindow.h"
#include "editor/TwFTP.h"
#include "output/PreviewServer.h"
#include "output/Publication.h"
#include "output/RuffleBundle.h"
#include "output/SwfExporter.h"
#include "output/Html5PageExporter.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "project/ProjectFile.h"
#include "tests/publish/TestServers.h"
#include "tests/support/CliRunner.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// Relative paths of every file under root, sorted, so an upload compares with the expected list
// whatever order the files were written in.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

TEST(PublicationTable, EveryFrontEndPublishesTheSameFiles)
{
    // A program of its own (the command line finds its player beside it)
    // with a small stand-in for the player and the login script.
    QTemporaryDir program;
    const QString cli = program.filePath(QStringLiteral("gatewright-cli"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GW_CLI_PATH), cli));
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("ruffle")));
    // Each file holds "shipped " followed by its own name, so no two files have the same content.
    for (const char *name : {"ruffle.js", "core.ruffle.a.js", "a.wasm", "gatewright-login.js"})
        ASSERT_TRUE(writeBytes(program.filePath(QStringLiteral("ruffle/") + QLatin1String(name)), QByteArray("shipped ") + name));
    // Points the data folder at the copy, so the player and login script are looked up there; it
    // is cleared again at the end.
    AppPaths::setDataFolder(program.path());
    const QString script = RuffleBundle::loginScriptPath();
    // The login script path is not the plain folder-and-name form, and the expected lists use this
    // returned path.
    ASSERT_NE(script, QStringLiteral("ruffle/gatewright-login.js"));

    QTemporaryDir site;
    Bmovie movie;
    movie.SetSwfLocation(site.path() + QLatin1Char('/'), QStringLiteral("login.swf"));
    const QString project = site.filePath(QStringLiteral("login.gtw"));
    ProjectFile::SaveProject(movie, project);
    // The movie and page are written beforehand, so preview, both uploads and Get Code all work
    // from files already on disk.
    SwfExporter(SwfExporter::Logins::PageDerived).ExportSwf(movie);
    Html5PageExporter().WritePage(movie, Html5PageExporter::pagePathOf(movie));

    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    using Kind = PublishedOutput::Kind;
    const QStringList movieAndPlayer = {"login.swf", "ruffle/a.wasm", "ruffle/core.ruffle.a.js", script, "ruffle/ruffle.js"};
    // One row per output and player setting: with the player the movie comes with four files of
    // the player folder, while the HTML5 page lists the same two files with the player on or off.
    // For Get Code, script.mid(7) drops the first seven characters, the length of "ruffle/".
    const struct
    {
        Kind output;
        bool player;
        const char *cliOption;
        QStringList files;
        QStringList named; // by Get Code
    } cases[] = {
        {Kind::Movie, false, nullptr, {"login.swf"}, {"login.swf"}},
        {Kind::Movie, true, "--ruffle", movieAndPlayer, {"login.swf", "ruffle/", script.mid(7)}},
        {Kind::Html5Page, false, "--html5", {"login-button.png", "login.html"}, {"login.html", "login-button.png"}},
        {Kind::Html5Page, true, "--html5", {"login-button.png", "login.html"}, {"login.html", "login-button.png"}},
    };
    // Numbers each round so the window and the command line upload into folders of their own: w1
    // and c1 in the first round up to w4 and c4 in the fourth.
    int run = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.output == Kind::Movie ? "movie" : "HTML5 page") + (c.player ? ", player" : ""));
        const Publication publication = Publication::of(movie, {c.output, c.player});
        QStringList expected = c.files;
        expected.sort();

        // Preview serves the files (and the page it opens).
        QStringList served = PreviewServer::servedFiles(movie, publication);
        served.sort();
        EXPECT_EQ(served, expected);

        // Upload, the window.
        ScriptedDialogs dialogs;
        const QString windowFolder = QStringLiteral("w%1").arg(++run);
        QDir(server.root()).mkpath(windowFolder);
        {
            // The window lives in a block so it is destroyed before its folder is read.
            TwFTP window(nullptr, dialogs, publication);
            window.show();
            bool connected = false;
            QObject::connect(&window, &TwFTP::siteConnected, &window, [&](bool ok) { connected = ok; });
            ServerData profile;
            profile.HostDirName = windowFolder;
            profile.PassiveMode = true;
            window.ConnectToSite(QStringLiteral("127.0.0.1"), server.user(), server.password(), profile, server.port());
            // Upload is only clicked after siteConnected has reported success; each wait gives up
            // after 20 seconds.
            ASSERT_TRUE(QTest::qWaitFor([&] { return connected; }, 20000));
            window.uploadButton->click();
            // The window hides itself when the upload ends; if it never does, its log goes into
            // the failure message.
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.isHidden(); }, 20000)) << window.loglistview->toPlainText().toStdString();
        }
        EXPECT_EQ(filesBelow(server.root() + QLatin1Char('/') + windowFolder), expected) << "upload window";

        // Upload, the command line.
        const QString cliFolder = QStringLiteral("c%1").arg(run);
        QDir(server.root()).mkpath(cliFolder);
        QStringList args = {QStringLiteral("upload"), project, QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                            QStringLiteral("--port"), QString::number(server.port()), QStringLiteral("--user"), server.user(),
                            QStringLiteral("--folder"), cliFolder, QStringLiteral("--no-proxy")};
        // The first row has no option and uploads the plain movie; the page rows pass --html5 with
        // the player on or off.
        if (c.cliOption && (c.player || c.output == Kind::Html5Page))
            args << QString::fromLatin1(c.cliOption);
        QProcessEnvironment env;
        // The password reaches the command line through the environment rather than its arguments.
        env.insert(QStringLiteral("GATEWRIGHT_PASSWORD"), server.password());
        // Runs the copied program from the site folder, so the project path and the player folder
        // beside the program are both found.
        const CliRun cliRun = runCli(args, site.path(), env, cli);
        EXPECT_EQ(cliRun.exitCode, 0) << cliRun.err.constData();
        EXPECT_EQ(filesBelow(server.root() + QLatin1Char('/') + cliFolder), expected) << "command line";

        // Get Code names every file and folder to upload.
        ThtmlWindow code;
        QString header;
        // The zero timer fires once the code window runs the event loop, reads the header and
        // clicks Close so ShowCode can return.
        QTimer::singleShot(0, &code, [&] {
            header = code.header->text();
            code.closeButton->click();
        });
        code.ShowCode(&movie, publication);
        for (const QString &name : c.named)
            EXPECT_TRUE(header.contains(name)) << qPrintable(name) << " in " << qPrintable(header);
        // "ruffle" may appear in the header only for the movie with the player on.
        EXPECT_EQ(header.contains(QStringLiteral("ruffle")), c.player && c.output == Kind::Movie);
        dialogs.verifyDone();
    }
    // Clears the data folder so later tests in the process do not use this test's folder.
    AppPaths::setDataFolder(QString());
}

} // namespace
