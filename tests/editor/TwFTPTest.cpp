// The upload window against real servers on 127.0.0.1, offscreen, with the
// message boxes answered through the dialog interface.
#include "editor/TwFTP.h"
#include "output/Publication.h"
#include "output/PublishedOutput.h"
#include "output/RuffleBundle.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "publish/HostTrust.h"
#include "tests/publish/TestServers.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>

#include <functional>

namespace {

// Each test gets two fresh temporary folders, a Bmovie whose SWF is login.swf in the first, and
// one ScriptedDialogs that every window shares. The folders are `local`, which holds what is
// published, and `data`, which is the program's data folder holding the shipped player.
class TwFTPTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        movie.SetSwfLocation(local.path() + QLatin1Char('/'), QStringLiteral("login.swf"));
        // The SWF is 150 * 1024 = 153600 bytes of 'x' plus "end", 153603 in all, so a copy that
        // loses its tail compares unequal to swfData.
        swfData = QByteArray(150 * 1024, 'x') + QByteArray("end");
        writeSwf(swfData);
        // No player unless a test ships one and turns it on: the SWF goes alone.
        AppPaths::setDataFolder(data.path());
        // setEnabled reports success as a bool, so a failure to store the setting stops the test
        // here rather than producing a misleading upload list later.
        ASSERT_TRUE(RuffleBundle::setEnabled(false));
    }
    void TearDown() override
    {
        // The data folder is set back to empty because `data` is deleted with the fixture; the
        // scripted dialogs are then checked with verifyDone at the end of every test.
        AppPaths::setDataFolder(QString());
        dialogs.verifyDone();
    }

    // A small stand-in for the player the program ships.
    void shipPlayer(const QString &name, const QByteArray &bytes)
    {
        // QFile does not create missing folders, so the player folder below the data folder is
        // made first; the file then lands at data/<folderName>/<name>.
        QDir(data.path()).mkpath(RuffleBundle::folderName);
        QFile f(data.filePath(RuffleBundle::folderName + QLatin1Char('/') + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Replaces the whole of login.swf in `local`; tests call it again to make the movie larger or
    // leave it out entirely.
    void writeSwf(const QByteArray &data)
    {
        QFile f(local.filePath(QStringLiteral("login.swf")));
        f.open(QIODevice::WriteOnly);
        f.write(data);
    }

    // Builds the upload window with no parent, the shared scripted dialogs and a Publication made
    // from the movie and the current publishing choices. Tests therefore change RuffleBundle or
    // PublishedOutput before calling this. It is shown because several assertions use isHidden or
    // isVisible.
    std::unique_ptr<TwFTP> window()
    {
        auto w = std::make_unique<TwFTP>(nullptr, dialogs, Publication::of(movie, Publication::currentChoices()));
        w->show();
        return w;
    }

    // Tests pair protocol 0 with the plain FTP server, 3 with the TLS server and 1 with the SFTP
    // server. An empty folder keeps the server's login folder, which shows as "/" on the FTP
    // server and as the home folder over SFTP.
    static ServerData profile(int protocol, const QString &folder = QString())
    {
        ServerData p;
        p.ItemName = QStringLiteral("My Site");
        p.HostDirName = folder;
        p.Protocol = protocol;
        p.PassiveMode = true;
        return p;
    }

    // Connects as the site manager does and waits for the outcome.
    static bool connectTo(TwFTP &w, const QString &host, const QString &user, const QString &password,
                          const ServerData &p, int port)
    {
        // The slot is connected before ConnectToSite, so a siteConnected emitted during the call
        // itself is still seen; finished and result are read only through the wait below.
        bool finished = false;
        bool result = false;
        QObject::connect(&w, &TwFTP::siteConnected, &w, [&](bool ok) {
            finished = true;
            result = ok;
        });
        w.ConnectToSite(host, user, password, p, port);
        // Each wait gives up after 20000 ms. A timeout is recorded as a test failure, and
        // connectTo then returns false.
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 20000));
        // The folder listing follows the connect.
        if (result) {
            // Success alone is not enough for the callers, which read pathLine and the log
            // straight away, so this also waits until the session is idle again after the listing.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !w.session->isBusy(); }, 20000));
        }
        return result;
    }

    static QString logText(const TwFTP &w) { return w.loglistview->toPlainText(); }

    // The colour of the first log line that starts with text.
    static QColor lineColor(const TwFTP &w, const QString &text)
    {
        // Walks the log document block by block and takes the foreground of the first fragment, so
        // only the colour at the start of the line is checked. When no line matches, an invalid
        // QColor is returned, which equals none of the expected colours.
        for (QTextBlock b = w.loglistview->document()->begin(); b.isValid(); b = b.next())
            if (b.text().startsWith(text))
                return b.begin().fragment().charFormat().foreground().color();
        return QColor();
    }

    // Folder the movie is published from; the SWF and, in the HTML5 test, the page and its picture
    // are written here.
    QTemporaryDir local;
    QTemporaryDir data;
    Bmovie movie;
    QByteArray swfData;
    // Answers the window's message boxes in order: tests queue an answer or an expected error
    // before the action that raises it, and read the shown text through last().
    ScriptedDialogs dialogs;
};

TEST_F(TwFTPTest, ConnectsToTheProfileFolderUploadsTheMovieAndCloses)
{
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    // The profile folder is created on the server beforehand; otherwise the window would report it
    // missing, as in MissingFolderIsNamedAndNothingIsUploaded.
    QDir(server.root()).mkpath(QStringLiteral("www/members"));
    auto w = window();
    // The title carries the site's name only after connecting, as checked further down.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Remote Server"));
    EXPECT_GE(w->minimumWidth(), 400);
    EXPECT_GE(w->minimumHeight(), 300);

    // Blanks around the host name are not part of it.
    ASSERT_TRUE(connectTo(*w, QStringLiteral("  127.0.0.1 \t"), server.user(), server.password(),
                          profile(0, QStringLiteral("www/members")), server.port()));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Remote Server - My Site"));
    EXPECT_EQ(w->statusLine->text(), QStringLiteral("Connected"));
    EXPECT_EQ(w->pathLine->text(), QStringLiteral("Remote Path: /www/members"));
    // The log echoes the host exactly as given, blanks and tab included, followed by padding, even
    // though the connection itself uses the trimmed name.
    EXPECT_TRUE(logText(*w).startsWith(QStringLiteral("Connecting to   127.0.0.1 \t         ")));

    w->uploadButton->click();
    // A successful upload hides the window. The log is streamed on failure so a timeout shows how
    // far the exchange got.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isHidden(); }, 20000)) << logText(*w).toStdString();
    EXPECT_EQ(w->statusLine->text(), QStringLiteral("Disconnected"));
    QFile remote(server.root() + QStringLiteral("/www/members/login.swf"));
    ASSERT_TRUE(remote.open(QIODevice::ReadOnly));
    EXPECT_EQ(remote.readAll(), swfData);

    const QString log = logText(*w);
    // The password command is logged with the password masked as "****", and the real password
    // appears nowhere in the log.
    EXPECT_TRUE(log.contains(QStringLiteral("\nPASS ****\n")));
    EXPECT_FALSE(log.contains(server.password()));
    // The log colours lines by kind: the command sent in blue, the server's 230 reply in black,
    // and the UPLOADING line in green.
    EXPECT_EQ(lineColor(*w, QStringLiteral("PASS ****")), QColor(0, 0, 255));
    EXPECT_EQ(lineColor(*w, QStringLiteral("230 ")), QColor(0, 0, 0));
    EXPECT_EQ(lineColor(*w, QStringLiteral("UPLOADING: ") + movie.swfFolder + movie.swfName), QColor(0, 128, 0));
}

// Anonymous profiles log in as "anonymous" with our own address; a user
// name without a password sets neither, so the server's default login is used.
TEST_F(TwFTPTest, LoginNameAndPasswordFollowTheProfile)
{
    FtpTestServer server(FtpTestServer::Mode::Plain, QString(), 0, true);
    ASSERT_TRUE(server.isRunning());
    struct Case
    {
        bool anonymous;
        QString user;
        QString password;
        QString expectedUser;
    } cases[] = {
        {true, QStringLiteral("tester"), QStringLiteral("s3cret-pw"), QStringLiteral("CMD USER anonymous")},
        {false, QStringLiteral("tester"), QString(), QStringLiteral("CMD USER anonymous")},
        {false, QStringLiteral(" tester "), QStringLiteral(" s3cret-pw "), QStringLiteral("CMD USER tester")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user.toStdString());
        // The server log is shared across cases, so only the lines added after this index belong
        // to the current case.
        const qsizetype before = server.log().size();
        auto w = window();
        // Each case gets a fresh window and a profile with an empty folder, so the path is always
        // "/" in the check below.
        ServerData p = profile(0);
        p.Anonymous = c.anonymous;
        ASSERT_TRUE(connectTo(*w, QStringLiteral("127.0.0.1"), c.user, c.password, p, server.port())) << logText(*w).toStdString();
        const QStringList seen = server.log().mid(before);
        EXPECT_TRUE(seen.contains(c.expectedUser)) << seen.join('\n').toStdString();
        if (c.anonymous) {
            // An anonymous login sends TwFTP::anonymousAddress() as its password instead of the
            // password typed in the case.
            EXPECT_TRUE(seen.contains(QStringLiteral("CMD PASS ") + TwFTP::anonymousAddress()));
        }
        EXPECT_EQ(w->pathLine->text(), QStringLiteral("Remote Path: /"));
        // Close ends the session and hides the window before the next case opens another.
        w->closeButton->click();
        EXPECT_TRUE(w->isHidden());
    }
}

TEST_F(TwFTPTest, ConnectFailuresShowTheirMessages)
{
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    {
        auto w = window();
        dialogs.expectError();
        // Host names under .invalid never resolve, so port 21 is never tried; the window shows the
        // "Site not found" box, which must be scripted first.
        EXPECT_FALSE(connectTo(*w, QStringLiteral("no-such-host.invalid"), server.user(), server.password(), profile(0), 21));
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Site not found. Make sure you are connected to the internet and "
                                                      "your hostname is spelled correctly."));
        EXPECT_EQ(w->statusLine->text(), QStringLiteral("Error Connecting"));
        EXPECT_TRUE(logText(*w).endsWith(QStringLiteral("\nHost not found.")));
        // Nothing to upload over no connection: "Done." and the window goes.
        w->uploadButton->click();
        EXPECT_EQ(w->statusLine->text(), QStringLiteral("Done."));
        EXPECT_TRUE(w->isHidden());
        EXPECT_FALSE(QFile::exists(server.root() + QStringLiteral("/login.swf")));
    }
    {
        auto w = window();
        dialogs.expectError();
        // The right user with a wrong password gets the login error box. Its text uses "\n\r" as
        // the line break.
        EXPECT_FALSE(connectTo(*w, QStringLiteral("127.0.0.1"), server.user(), QStringLiteral("wrong"), profile(0), server.port()));
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Login Error: The Username and/or Password supplied are incorrect.\n\r"
                                                      "Please check your server settings and try again."));
        EXPECT_EQ(w->statusLine->text(), QStringLiteral("Error Connecting"));
    }
    {
        auto w = window();
        // Nothing listens on freeLocalPort(), so the connection is refused. No dialog is scripted
        // for this case, and only the status line is checked.
        EXPECT_FALSE(connectTo(*w, QStringLiteral("127.0.0.1"), server.user(), server.password(), profile(0), freeLocalPort()));
        EXPECT_EQ(w->statusLine->text(), QStringLiteral("Error Connecting"));
    }
}

// An unknown certificate is shown and, once trusted, remembered for the
// host; a certificate other than the remembered one is refused.
TEST_F(TwFTPTest, CertificateTrustIsAskedOnceAndAChangedCertificateIsRefused)
{
    // ExplicitData mode serves the test certificate, and profile 3 selects it. The same
    // certificate's fingerprint is computed here to compare against the question box and the
    // stored trust.
    FtpTestServer server(FtpTestServer::Mode::ExplicitData);
    ASSERT_TRUE(server.isRunning());
    const QString fingerprint = certificateFingerprint(testCertificate());
    {
        auto w = window();
        // Answering Yes to the certificate question both lets the connection go on and stores the
        // certificate for this host and port.
        dialogs.answerQuestion(UserDialogs::Answer::Yes, UserDialogs::Buttons::YesNo);
        ASSERT_TRUE(connectTo(*w, QStringLiteral("127.0.0.1"), server.user(), server.password(), profile(3), server.port()))
            << logText(*w).toStdString();
        EXPECT_TRUE(dialogs.last().text.contains(fingerprint)) << dialogs.last().text.toStdString();
        EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("gatewright test server")));
    }
    // Trust is kept per host and port, so the same server port must be used to look it up.
    EXPECT_TRUE(HostTrust::sameCertificate(HostTrust::rememberedCertificate(QStringLiteral("127.0.0.1"), server.port()), fingerprint));
    {
        auto w = window();
        // No dialog is scripted this time: a remembered certificate that matches connects without
        // asking.
        ASSERT_TRUE(connectTo(*w, QStringLiteral("127.0.0.1"), server.user(), server.password(), profile(3), server.port()));
        w->uploadButton->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->isHidden(); }, 20000)) << logText(*w).toStdString();
        QFile remote(server.root() + QStringLiteral("/login.swf"));
        ASSERT_TRUE(remote.open(QIODevice::ReadOnly));
        EXPECT_EQ(remote.readAll(), swfData);
    }
    // The remembered fingerprint is replaced with that of a different certificate, so the server's
    // real one no longer matches and the connect is refused with an error box rather than a
    // question.
    HostTrust::rememberCertificate(QStringLiteral("127.0.0.1"), server.port(), certificateFingerprint(testCertificate(QStringLiteral("old one"))));
    {
        auto w = window();
        dialogs.expectError();
        EXPECT_FALSE(connectTo(*w, QStringLiteral("127.0.0.1"), server.user(), server.password(), profile(3), server.port()));
        EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("has changed"))) << dialogs.last().text.toStdString();
        EXPECT_EQ(w->statusLine->text(), QStringLiteral("Error Connecting"));
    }
}

TEST_F(TwFTPTest, SftpAsksForAnUnknownHostKeyAndUploadsToTheLoginFolder)
{
    SftpTestServer server;
    // The SFTP server may be unavailable on the machine; the test is then skipped, with the
    // server's reason attached.
    if (!server.isRunning())
        GTEST_SKIP() << server.reason().toStdString();
    // Any login.swf already in the home folder is removed first, so only a file sent in this test
    // can pass the byte check.
    QFile::remove(server.home() + QStringLiteral("/login.swf"));
    auto w = window();
    dialogs.answerQuestion(UserDialogs::Answer::Yes, UserDialogs::Buttons::YesNo);
    ASSERT_TRUE(connectTo(*w, QStringLiteral("127.0.0.1"), server.user(), server.password(), profile(1), server.port()))
        << logText(*w).toStdString();
    EXPECT_TRUE(dialogs.last().text.contains(server.fingerprint()));
    // With no profile folder the remote path is the SFTP login folder, which is the server's home.
    EXPECT_EQ(w->pathLine->text(), QStringLiteral("Remote Path: ") + server.home());
    w->uploadButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isHidden(); }, 20000)) << logText(*w).toStdString();
    QFile remote(server.home() + QStringLiteral("/login.swf"));
    ASSERT_TRUE(remote.open(QIODevice::ReadOnly));
    EXPECT_EQ(remote.readAll(), swfData);
    // The uploaded file is removed again because the home folder is not a temporary one.
    remote.remove();
}

// Every file on the server, by path below root (the upload's leftovers included).
QStringList filesBelow(const QString &root)
{
    // Hidden files are included so a partial upload under a temporary name still counts. Paths are
    // made relative to root and sorted, so the result compares equal to a sorted literal list
    // whatever order the server wrote the files in.
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Stopping a running upload in a folder, by Cancel or by closing the window
// in any way, asks first (except Cancel) and leaves nothing on the server;
// declining lets the upload finish.
TEST_F(TwFTPTest, StoppingAnUploadInAFolderLeavesNothingOnTheServer)
{
    // A 1.5 MiB SWF (1572864 bytes) keeps the upload running long enough for each case to stop it
    // part way.
    writeSwf(QByteArray(1536 * 1024, 'y'));
    FtpTestServer server(FtpTestServer::Mode::Plain, QString(), 256 * 1024);
    ASSERT_TRUE(server.isRunning());
    QDir(server.root()).mkpath(QStringLiteral("www"));
    // The windows in this test are children of mainWindow, so the quitting case can close them
    // through their parent.
    QWidget mainWindow;
    mainWindow.show();
    enum class Answer { None, Yes, No };
    // Each case says how the upload is stopped, which answer the "still running" question gets,
    // and whether the window should end up hidden. Cancel asks nothing, hence Answer::None.
    // Answer::No keeps the upload going to the end.
    struct Case
    {
        const char *name;
        Answer answer;
        std::function<void(TwFTP &)> stop;
        bool closes;
    } cases[] = {
        {"Cancel", Answer::None, [](TwFTP &w) { w.cancelButton->click(); }, false},
        {"Close, then Yes", Answer::Yes, [](TwFTP &w) { w.closeButton->click(); }, true},
        {"close box, then Yes", Answer::Yes, [](TwFTP &w) { w.close(); }, true},
        {"Escape, then Yes", Answer::Yes, [](TwFTP &w) { QTest::keyClick(&w, Qt::Key_Escape); }, true},
        // The program ends with the main window; its windows go with it.
        {"quitting, then Yes", Answer::Yes, [&](TwFTP &) { EXPECT_TRUE(mainWindow.close()); }, false},
        {"Close, then No", Answer::No, [](TwFTP &w) { w.closeButton->click(); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // mainWindow is shown again for every case because the quitting case closes it.
        mainWindow.show();
        auto w = std::make_unique<TwFTP>(&mainWindow, dialogs, Publication::of(movie, Publication::currentChoices()));
        w->show();
        ASSERT_TRUE(connectTo(*w, QStringLiteral("127.0.0.1"), server.user(), server.password(),
                              profile(0, QStringLiteral("www")), server.port()));
        w->uploadButton->click();
        // Part of the file is on the server, under its temporary name.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !filesBelow(server.root()).isEmpty() && w->progressBar->value() > 0; }, 10000));
        // The answer is queued before stopping because the question is raised from inside the stop
        // action itself.
        if (c.answer != Answer::None)
            dialogs.answerQuestion(c.answer == Answer::Yes ? UserDialogs::Answer::Yes : UserDialogs::Answer::No, UserDialogs::Buttons::YesNo);
        c.stop(*w);
        if (c.answer != Answer::None) {
            EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("upload is still running"))) << dialogs.last().text.toStdString();
        }
        if (c.answer == Answer::No) {
            // The upload goes on and ends as usual.
            EXPECT_TRUE(w->isUploading());
            ASSERT_TRUE(QTest::qWaitFor([&] { return w->isHidden(); }, 30000)) << logText(*w).toStdString();
            EXPECT_EQ(filesBelow(server.root()), QStringList{QStringLiteral("www/login.swf")});
            // The finished file is removed so the next case starts with only the empty www folder.
            QFile::remove(server.root() + QStringLiteral("/www/login.swf"));
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isUploading(); }, 20000));
        // After a stopped upload not even the temporarily named partial file may be left on the
        // server.
        EXPECT_EQ(filesBelow(server.root()), QStringList()) << logText(*w).toStdString();
        // Cancel and the quitting case leave isHidden false, while the other close routes hide the
        // window, as set in the case table.
        EXPECT_EQ(w->isHidden(), c.closes);
        if (c.answer == Answer::None) {
            EXPECT_EQ(w->statusLine->text(), QStringLiteral("Upload cancelled."));
        }
    }
}

// A server that goes away ends the transfer without "Done."; the window
// stays open with what happened in the log.
TEST_F(TwFTPTest, DroppedConnectionKeepsTheWindowOpen)
{
    // A 3 MiB SWF with the same server settings as the stop test, so the transfer is still under
    // way when the server is killed.
    writeSwf(QByteArray(3 * 1024 * 1024, 'y'));
    FtpTestServer server(FtpTestServer::Mode::Plain, QString(), 256 * 1024);
    ASSERT_TRUE(server.isRunning());
    auto w = window();
    ASSERT_TRUE(connectTo(*w, QStringLiteral("127.0.0.1"), server.user(), server.password(), profile(0), server.port()));
    w->uploadButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->progressBar->value() > 0; }, 10000));
    server.kill();
    // The upload ends on its own once the server has gone, without a hang or a "Done." status.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isUploading(); }, 30000)) << logText(*w).toStdString();
    EXPECT_EQ(w->statusLine->text(), QStringLiteral("Disconnected"));
    // Unlike a successful upload, a failed one leaves the window open, with "Upload failed" in its
    // log.
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(logText(*w).contains(QStringLiteral("Upload failed")));
}

// "Upload Files Here" pressed before the connection stands, or while the
// folder is still being listed, waits for them: every file arrives, and
// "Done." comes only then.
TEST_F(TwFTPTest, UploadPressedWhileConnectingOrListingSendsEveryFile)
{
    // Three player files, one of them 64 KiB, give the upload several transfers to wait through.
    shipPlayer(QStringLiteral("ruffle.js"), "js");
    shipPlayer(QStringLiteral("a.wasm"), QByteArray(64 * 1024, 'w'));
    shipPlayer(RuffleBundle::loginScriptName, "login");
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    QDir(server.root()).mkpath(QStringLiteral("www"));
    ASSERT_TRUE(RuffleBundle::setEnabled(true));
    for (const bool whileConnecting : {true, false}) {
        SCOPED_TRACE(whileConnecting ? "while connecting" : "while listing");
        // www is emptied and made again each pass, so the file list checked below holds only what
        // this pass sent.
        QDir(server.root() + QStringLiteral("/www")).removeRecursively();
        QDir(server.root()).mkpath(QStringLiteral("www"));
        auto w = window();
        QString statusAtDone;
        // The status is captured when uploadFinished fires because, once the window hides, the
        // status line moves on to "Disconnected".
        QObject::connect(w.get(), &TwFTP::uploadFinished, w.get(), [&](bool) { statusAtDone = w->statusLine->text(); });
        if (!whileConnecting) {
            // Right after "Connected", while the folder's listing runs.
            QObject::connect(w.get(), &TwFTP::siteConnected, w.get(), [&](bool ok) {
                ASSERT_TRUE(ok);
                ASSERT_TRUE(w->session->isBusy());
                w->uploadButton->click();
            });
        }
        w->ConnectToSite(QStringLiteral("127.0.0.1"), server.user(), server.password(), profile(0, QStringLiteral("www")), server.port());
        if (whileConnecting) {
            // The status still reading "Connecting to" shows that the click comes before the
            // connection stands.
            ASSERT_TRUE(w->statusLine->text().startsWith(QStringLiteral("Connecting to ")));
            w->uploadButton->click();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->isHidden(); }, 20000)) << logText(*w).toStdString();
        EXPECT_EQ(statusAtDone, QStringLiteral("Done."));
        // All four files are expected, in filesBelow's sorted order: the SWF in www and the player
        // files in www/ruffle.
        EXPECT_EQ(filesBelow(server.root()),
                  (QStringList{QStringLiteral("www/login.swf"), QStringLiteral("www/ruffle/a.wasm"),
                               QStringLiteral("www/") + RuffleBundle::loginScriptPath(), QStringLiteral("www/ruffle/ruffle.js")}))
            << logText(*w).toStdString();
        EXPECT_EQ(fileBytes(server.root() + QStringLiteral("/www/login.swf")), swfData);
    }
}

// A profile folder that is not on the server: said at once, and the upload
// fails naming it, with nothing sent anywhere.
TEST_F(TwFTPTest, MissingFolderIsNamedAndNothingIsUploaded)
{
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    auto w = window();
    ASSERT_TRUE(connectTo(*w, QStringLiteral("127.0.0.1"), server.user(), server.password(), profile(0, QStringLiteral("nowhere")),
                          server.port()));
    // The missing folder is logged as soon as the connection and listing are done, before any
    // upload is tried.
    EXPECT_TRUE(logText(*w).contains(QStringLiteral("\nThe folder \"nowhere\" is not on the server."))) << logText(*w).toStdString();
    w->uploadButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isUploading(); }, 20000));
    // A failed upload leaves the window open, and the status names the folder.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->statusLine->text(),
              QStringLiteral("Upload failed: the folder \"nowhere\" is not on the server; nothing was uploaded."));
    EXPECT_EQ(filesBelow(server.root()), QStringList());
}

// Without the SWF on disk nothing at all goes, not even the player.
TEST_F(TwFTPTest, WithoutTheMovieNothingIsSent)
{
    // The player is shipped and enabled, but the SWF is deleted, so nothing qualifies to be sent.
    shipPlayer(QStringLiteral("ruffle.js"), "js");
    shipPlayer(RuffleBundle::loginScriptName, "login");
    ASSERT_TRUE(RuffleBundle::setEnabled(true));
    QFile::remove(local.filePath(QStringLiteral("login.swf")));
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    auto w = window();
    ASSERT_TRUE(connectTo(*w, QStringLiteral("127.0.0.1"), server.user(), server.password(), profile(0), server.port()));
    w->uploadButton->click();
    // The window still hides and disconnects as after a normal upload; it is the empty log and the
    // empty server that show nothing was sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isHidden(); }, 20000));
    EXPECT_EQ(w->statusLine->text(), QStringLiteral("Disconnected"));
    EXPECT_FALSE(logText(*w).contains(QStringLiteral("UPLOADING")));
    EXPECT_EQ(filesBelow(server.root()), QStringList());
}

// A proxy needs a type and a host: with the host cleared the connection
// goes direct instead of failing; with both it goes through the proxy.
TEST_F(TwFTPTest, ProxyIsUsedOnlyWithAHost)
{
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ProxyTestServer proxyServer;
    ASSERT_TRUE(server.isRunning());
    // A nonzero port is the only check that the proxy server started.
    ASSERT_GT(proxyServer.port(), 0);
    for (const bool withHost : {false, true}) {
        SCOPED_TRACE(withHost ? "type and host" : "type, no host");
        const qsizetype before = proxyServer.log().size();
        ProxySettings proxy;
        // The proxy type and port are always set; only the host differs between the two passes.
        proxy.proxytype = QStringLiteral("Socks5");
        proxy.proxyhostname = withHost ? QStringLiteral("127.0.0.1") : QString();
        proxy.proxyport = QString::number(proxyServer.port());
        auto w = window();
        // The proxy is set on the window before connecting, so it applies to this connection.
        w->setProxy(proxy);
        ASSERT_TRUE(connectTo(*w, QStringLiteral("127.0.0.1"), server.user(), server.password(), profile(0), server.port()))
            << logText(*w).toStdString();
        // The proxy's log grows only when a host was given, which shows whether the connection
        // went through it.
        EXPECT_EQ(proxyServer.log().size() > before, withHost);
        w->closeButton->click();
    }
}

// The player goes beside the SWF where the server lacks it or holds another
// version of a file; with playback without Flash off the SWF goes alone.
TEST_F(TwFTPTest, PlayerGoesBesideTheMovieWhereMissingOrDifferent)
{
    shipPlayer(QStringLiteral("ruffle.js"), "js version 2");
    shipPlayer(QStringLiteral("core.ruffle.a.js"), "core");
    shipPlayer(QStringLiteral("a.wasm"), "wasm bytes");
    shipPlayer(RuffleBundle::loginScriptName, "login v1");
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    // Where the player files land on the server, beside www/login.swf.
    const QString remotePlayer = server.root() + QStringLiteral("/www/ruffle/");
    QDir(server.root()).mkpath(QStringLiteral("www"));
    // Each step runs before(), sets the player option, uploads, and compares the UPLOADING lines
    // in log order with `sent`. The comparison is not sorted, so the SWF must be logged first and
    // the player files in the listed order.
    struct Step
    {
        const char *what;
        std::function<void()> before;
        bool enabled;
        QStringList sent;
    } steps[] = {
        {"first upload", [] {}, true,
         {"login.swf", "ruffle/a.wasm", "ruffle/core.ruffle.a.js", "ruffle/gatewright-login.js", "ruffle/ruffle.js"}},
        {"player unchanged", [] {}, true, {"login.swf"}},
        {"server holds another version",
         [&] {
             QFile old(remotePlayer + QStringLiteral("ruffle.js"));
             ASSERT_TRUE(old.open(QIODevice::WriteOnly));
             old.write("js v1");
         },
         true, {"login.swf", "ruffle/ruffle.js"}},
        {"option off",
         [&] {
             QFile resent(remotePlayer + QStringLiteral("ruffle.js"));
             ASSERT_TRUE(resent.open(QIODevice::ReadOnly));
             // This first confirms that the previous step restored the shipped ruffle.js. It then
             // removes the player from the server, so the check after the loop shows that the
             // disabled option sends none of it.
             EXPECT_EQ(resent.readAll(), "js version 2");
             QDir(remotePlayer).removeRecursively();
         },
         false, {"login.swf"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.before();
        ASSERT_TRUE(RuffleBundle::setEnabled(step.enabled));
        auto w = window();
        ASSERT_TRUE(connectTo(*w, QStringLiteral("127.0.0.1"), server.user(), server.password(),
                              profile(0, QStringLiteral("www")), server.port()));
        w->uploadButton->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->isHidden(); }, 20000)) << logText(*w).toStdString();
        QStringList sent;
        for (const QString &line : logText(*w).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("UPLOADING: ")))
                sent << QDir(line.contains(data.path()) ? data.path() : local.path()).relativeFilePath(line.mid(11));
        }
        EXPECT_EQ(sent, step.sent);
        // The SWF's folder is the one shown while and after the player is checked.
        EXPECT_EQ(w->pathLine->text(), QStringLiteral("Remote Path: /www"));
    }
    EXPECT_FALSE(QFileInfo::exists(remotePlayer));
    // The player setting is left enabled once the steps end.
    ASSERT_TRUE(RuffleBundle::setEnabled(true));
}

// Publishing the HTML5 page, Upload sends the page and its picture: no
// movie, no player.
TEST_F(TwFTPTest, Html5PageGoesWithItsPictureAndNoPlayer)
{
    shipPlayer(QStringLiteral("ruffle.js"), "js");
    ASSERT_TRUE(RuffleBundle::setEnabled(true));
    // Each file's content is just its own name; only whether it arrives is checked.
    for (const char *name : {"login.html", "login-button.png"}) {
        QFile f(local.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name);
    }
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    QDir(server.root()).mkpath(QStringLiteral("www"));
    // The published kind is switched before window(), so the Publication built there describes the
    // HTML5 page.
    ASSERT_TRUE(PublishedOutput::setCurrent(PublishedOutput::Kind::Html5Page));
    auto w = window();
    ASSERT_TRUE(connectTo(*w, QStringLiteral("127.0.0.1"), server.user(), server.password(),
                          profile(0, QStringLiteral("www")), server.port()));
    w->uploadButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isHidden(); }, 20000)) << logText(*w).toStdString();
    // Only the page and its picture arrive: neither the login.swf that SetUp wrote nor the enabled
    // player is sent.
    EXPECT_EQ(filesBelow(server.root()), (QStringList{QStringLiteral("www/login-button.png"), QStringLiteral("www/login.html")}));
    // The kind is set back to Movie, which the other tests' SWF uploads depend on.
    ASSERT_TRUE(PublishedOutput::setCurrent(PublishedOutput::Kind::Movie));
}

} // namespace
