// The Upload command from end to end, on real windows against a real FTP
// server: a new movie with two users is written, the site manager's wizard
// makes a profile for the server, "Connect" and "Upload Files Here" put the
// movie there, and the file on the server equals the one written locally.
//
// Given a folder as its last argument, the test copies the server's folder
// there with a page for the movie and the places of its parts, for the
// browser test that plays the uploaded movie and logs in.
#include "SitesFixture.h"
#include "editor/TForm4.h"
#include "editor/TmainWindow.h"
#include "editor/TserversWindow.h"
#include "editor/TwFTP.h"
#include "output/HtmlGenerator.h"
#include "output/RuffleBundle.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "project/ProjectFile.h"
#include "tests/publish/TestServers.h"
#include "tests/support/MovieLayout.h"
#include "tests/support/TestBytes.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The folder named on the command line for the browser test, or none.
QString browserFolder()
{
    const QStringList args = QCoreApplication::arguments();
    return args.size() > 1 && !args.last().startsWith(QLatin1Char('-')) ? args.last() : QString();
}

class UploadRoadTest : public SitesFixture
{
protected:
    void SetUp() override
    {
        SitesFixture::SetUp();
        ASSERT_TRUE(appDir.isValid());
        AppPaths::setAppFolder(appDir.path());
        ASSERT_TRUE(AppPaths::ensureProjectsFolder());
    }

    void TearDown() override
    {
        AppPaths::setAppFolder(QString());
        SitesFixture::TearDown();
    }

    // What the browser test needs: the server's folder, a page that embeds
    // the movie with the player it was uploaded with, the users' pages, and
    // where the fields and the button are.
    void handToBrowser(const QString &serverFolder, const Bmovie &movie)
    {
        const QString out = browserFolder();
        if (out.isEmpty())
            return;
        QDir(out).removeRecursively();
        QDirIterator files(serverFolder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString from = files.next();
            const QString to = out + QLatin1Char('/') + QDir(serverFolder).relativeFilePath(from);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(to).absolutePath()));
            ASSERT_TRUE(QFile::copy(from, to)) << qPrintable(to);
        }
        ASSERT_TRUE(writeBytes(out + QStringLiteral("/index.html"), HtmlGenerator::MakeHtmlPage(&movie, true).toUtf8()));
        for (const userData &user : movie.users)
            ASSERT_TRUE(writeBytes(out + QLatin1Char('/') + user.link,
                                  "<!doctype html><title>welcome " + user.userName.toUtf8() + "</title>"));
        QJsonObject report = movieLayout(movie);
        report.insert("page", "index.html");
        report.insert("user", QJsonObject{{"name", movie.users.at(1).userName},
                                          {"password", movie.users.at(1).password},
                                          {"page", movie.users.at(1).link}});
        ASSERT_TRUE(writeBytes(out + QStringLiteral("/movie.json"), QJsonDocument(report).toJson()));
    }

    QTemporaryDir appDir;
};

} // namespace

TEST_F(UploadRoadTest, NewMovieGoesThroughTheWizardsProfileToTheServer)
{
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    ASSERT_TRUE(QDir(server.root()).mkpath(QStringLiteral("www")));

    TmainWindow window(&dialogs);
    window.setShellHandler([](const QString &) {});
    Bmovie &movie = *window.currentMovie;
    movie.AddUser(QStringLiteral("alice"), QStringLiteral("wonderland"), QStringLiteral("welcome-alice.html"),
                  QStringLiteral("_self"), false);
    movie.AddUser(QStringLiteral("bob"), QStringLiteral("builder"), QStringLiteral("welcome-bob.html"),
                  QStringLiteral("_self"), false);
    movie.lockPages = false; // the users' pages are not on this disk to lock
    const QString localSwf = AppPaths::projectsFolder() + QStringLiteral("members.swf");
    dialogs.answerSave(localSwf);

    // No profile yet: the wizard comes at once and makes one for the server.
    whenModal<TForm4>([&](TForm4 *wizard) {
        wizard->eNickname->setText(QStringLiteral("Test server"));
        wizard->goNext();
        wizard->eUser->setText(server.user());
        wizard->ePass->setText(server.password());
        wizard->goNext();
        wizard->eHost->setText(QStringLiteral("127.0.0.1"));
        wizard->eRemotePath->setText(QStringLiteral("www"));
        wizard->goNext();
        wizard->noProxyButton->click();
        wizard->finishButton->click();
    });
    // The new profile on port 21 is pointed at the server's port, then Connect.
    auto sites = [] { return qobject_cast<TserversWindow *>(QApplication::activeModalWidget()); };
    when([&] { return sites() && sites()->selectedIndex == 0; },
         [&] {
             sites()->txtPort->setText(QString::number(server.port()));
             sites()->btnOk->click();
         },
         "the wizard's profile in the site manager");
    window.upload();

    const QByteArray written = fileBytes(localSwf);
    ASSERT_FALSE(written.isEmpty()) << "the SWF was written before the site manager showed";
    auto *remote = window.findChild<TwFTP *>();
    ASSERT_TRUE(remote);
    ASSERT_TRUE(waitUntil([&] { return remote->statusLine->text() == QStringLiteral("Connected")
                                    && !remote->session->isBusy(); }, 20000))
        << qPrintable(remote->statusLine->text());
    EXPECT_EQ(remote->pathLine->text(), QStringLiteral("Remote Path: /www"));
    remote->uploadButton->click();
    ASSERT_TRUE(waitUntil([&] { return remote->isHidden(); }, 60000));

    const QString serverFolder = server.root() + QStringLiteral("/www");
    EXPECT_EQ(fileBytes(serverFolder + QStringLiteral("/members.swf")), written);
    // "Connect" kept the profile as it was used.
    const ProfileStore stored = storedProfiles();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].ItemName, QStringLiteral("Test server"));
    EXPECT_EQ(stored[0].Port, server.port());
    EXPECT_EQ(stored[0].HostDirName, QStringLiteral("www"));
    handToBrowser(serverFolder, movie);
}

// What the upload window sends is fixed when the Upload command opens it,
// and the window is modal: opening another project or switching what is
// published while it is open cannot send a file that was never written for
// this upload.
TEST_F(UploadRoadTest, UploadWindowSendsWhatItsCommandWroteAndIsModal)
{
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    ServerData site;
    site.ItemName = QStringLiteral("Test server");
    site.HostName = QStringLiteral("127.0.0.1");
    site.Username = server.user();
    site.Password = server.password();
    site.SavePassword = true;
    site.Port = server.port();
    site.PassiveMode = true;
    storeProfiles({site});
    ASSERT_TRUE(RuffleBundle::setEnabled(false)); // the movie alone, so the server holds one file
    // Another project with an old movie of its own beside it.
    Bmovie other;
    other.SetSwfLocation(AppPaths::projectsFolder(), QStringLiteral("login.swf"));
    ProjectFile::SaveProject(other, AppPaths::projectsFolder() + QStringLiteral("login.gtw"));
    ASSERT_TRUE(writeBytes(AppPaths::projectsFolder() + QStringLiteral("login.swf"), "FWS old movie"));

    TmainWindow window(&dialogs);
    window.setShellHandler([](const QString &) {});
    window.show();
    dialogs.answerSave(AppPaths::projectsFolder() + QStringLiteral("Untitled.swf"));
    auto sites = [] { return qobject_cast<TserversWindow *>(QApplication::activeModalWidget()); };
    when([&] { return sites() && sites()->tvServers->topLevelItemCount() == 1; },
         [&] {
             sites()->tvServers->setCurrentItem(sites()->tvServers->topLevelItem(0));
             sites()->btnOk->click();
         },
         "the site manager");
    window.upload();
    auto *remote = window.findChild<TwFTP *>();
    ASSERT_TRUE(remote);
    EXPECT_EQ(QApplication::activeModalWidget(), remote) << "the main window waits for the upload window";
    ASSERT_TRUE(waitUntil([&] { return remote->statusLine->text() == QStringLiteral("Connected")
                                    && !remote->session->isBusy(); }, 20000))
        << qPrintable(remote->statusLine->text());

    window.OpenProject(AppPaths::projectsFolder() + QStringLiteral("login.gtw"));
    ASSERT_EQ(window.currentMovie->swfName, QStringLiteral("login.swf"));
    window.publishHtml5Action->trigger();
    remote->uploadButton->click();
    ASSERT_TRUE(waitUntil([&] { return remote->isHidden(); }, 60000));
    window.publishMovieAction->trigger();

    QStringList onServer;
    QDirIterator it(server.root(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        onServer << QDir(server.root()).relativeFilePath(it.next());
    EXPECT_EQ(onServer, QStringList{QStringLiteral("Untitled.swf")});
    EXPECT_EQ(fileBytes(server.root() + QStringLiteral("/Untitled.swf")),
              fileBytes(AppPaths::projectsFolder() + QStringLiteral("Untitled.swf")));
    ASSERT_TRUE(RuffleBundle::setEnabled(true));
}
