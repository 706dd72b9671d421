// Takes the help's pictures from the real windows: each window is built as
// the program builds it, filled with a small sample, shown and grabbed.
// scripts/help-screenshots.sh runs it under Xvfb, so the pictures show the
// desktop style users see.
//
// usage: gw_help_shots IMAGE_FOLDER PROGRAM_FOLDER [TRANSLATION.qm]
// new-login.png is the README's picture (docs/screenshot.png).
// With a translation (a language's .qm or the tests' pseudo-translation) the
// windows show in it, and every page of the wizard is taken too: that is how
// layouts are checked for longer texts.
#include "editor/EditorLanguage.h"
#include "editor/EditorStart.h"
#include "editor/TForm4.h"
#include "editor/ThtmlWindow.h"
#include "output/Publication.h"
#include "editor/TmainWindow.h"
#include "editor/TpropertiesWindow.h"
#include "editor/TserversWindow.h"
#include "editor/TwFTP.h"
#include "editor/TwProxy.h"
#include "editor/TwTips.h"
#include "editor/TwinAbout.h"
#include "editor/TwinTransparancy.h"
#include "editor/WidgetDialogs.h"
#include "passObjects/Bmovie.h"
#include "passObjects/MovieColor.h"
#include "platform/AppPaths.h"
#include "publish/ProfileStore.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QLibraryInfo>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QStatusBar>

#include <cstdio>
#include <functional>

namespace {

QString g_folder;
int g_failures = 0;

// Lets the window lay itself out and paint, then saves it.
void shoot(QWidget *window, const QString &name)
{
    window->show();
    window->raise();
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    const QString file = g_folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!window->grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        ++g_failures;
        return;
    }
    std::printf("%s\n", qPrintable(file));
}

void sampleDocument(Bmovie &movie, const QString &buttonPicture)
{
    movie.SetBackColor(MovieColor::fromRgb(29, 59, 120));
    movie.userBox.SetCaptionColor(MovieColor::fromRgb(255, 215, 90));
    movie.passwordBox.SetCaptionColor(MovieColor::fromRgb(255, 215, 90));
    QImage picture(buttonPicture);
    if (!picture.isNull())
        movie.submitButton.SetImage(picture.convertToFormat(QImage::Format_RGB888), buttonPicture);
    movie.SetVertical(true);
    // Opaque: the blue shows on the page too, and the captions read well on it.
    movie.transparent = false;
    movie.defaultUrl = QStringLiteral("members/welcome.html");
    movie.defaultFrame = QStringLiteral("_self");
    movie.AddUser(QStringLiteral("alice"), QStringLiteral("wonderland"), QString(), QString(), true);
    movie.AddUser(QStringLiteral("bob"), QStringLiteral("builder"), QStringLiteral("members/bob.html"),
                  QStringLiteral("_blank"), false);
    movie.AddUser(QStringLiteral("carol"), QStringLiteral("singer"), QString(), QString(), true);
    movie.SetSwfLocation(AppPaths::projectsFolder(), QStringLiteral("members.swf"));
    movie.modified = false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setFont(QFont(QStringLiteral("Tahoma"), 8));
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: gw_help_shots IMAGE_FOLDER PROGRAM_FOLDER [TRANSLATION.qm]\n");
        return 2;
    }
    QTranslator translation;
    QTranslator qtTranslation;
    const bool translated = argc == 4;
    if (translated) {
        const QString file = QString::fromLocal8Bit(argv[3]);
        if (!translation.load(file)) {
            std::fprintf(stderr, "cannot load %s\n", argv[3]);
            return 1;
        }
        QCoreApplication::installTranslator(&translation);
        // gatewright_de.qm goes with Qt's qtbase_de.qm.
        const QString language = QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1);
        EditorLanguage::setInstalled(language); // the tips in that language too
        if (qtTranslation.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtTranslation);
    }
    g_folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // The program's data as the build leaves it beside the programs.
    AppPaths::setDataFolder(QString::fromLocal8Bit(argv[2]));
    const QString buttons = AppPaths::dataFolder() + QStringLiteral("buttons/");
    QDir().mkpath(g_folder);
    QTemporaryDir home;
    AppPaths::setAppFolder(home.path());
    // The shipped tips file, so the tips window shows at start as it does
    // for a new user.
    QFile::copy(AppPaths::dataFolder() + QStringLiteral("TIPS.TXT"), home.filePath(QStringLiteral("TIPS.TXT")));

    WidgetDialogs dialogs;
    std::unique_ptr<TmainWindow> window(EditorStart::createWindows(dialogs));
    if (!window)
        return 1;
    dialogs.setParent(window.get());
    window->setShellHandler([](const QString &) {});
    // The README's picture: a new login at the window's first size.
    window->show();
    shoot(window.get(), QStringLiteral("new-login"));
    window->resize(760, 540);
    sampleDocument(*window->currentMovie, buttons + QStringLiteral("login-blue.png"));
    window->RefreshControls();
    window->show();
    window->FormResize();
    shoot(window.get(), QStringLiteral("main-window"));
    shoot(window->appearanceTabs, QStringLiteral("appearance"));
    shoot(window->usersTabs, QStringLiteral("users"));
    if (translated) {
        // The least size the window allows, with the most it shows at once:
        // the contrast warning (white captions on a see-through movie) and a
        // status line.
        window->currentMovie->transparent = true;
        window->currentMovie->userBox.SetCaptionColor(MovieColor::fromRgb(255, 255, 255));
        window->currentMovie->passwordBox.SetCaptionColor(MovieColor::fromRgb(255, 255, 255));
        window->RefreshControls();
        window->statusBar()->showMessage(QCoreApplication::translate("TmainWindow", "Wrote %1", "what Save or an export wrote")
                                             .arg(QStringLiteral("members.gtw, members.swf")));
        const QSize size = window->size();
        window->resize(window->minimumSize());
        shoot(window.get(), QStringLiteral("main-window-minimum"));
        window->statusBar()->clearMessage();
        window->resize(size);
        window->currentMovie->transparent = false;
        window->currentMovie->userBox.SetCaptionColor(MovieColor::fromRgb(255, 215, 90));
        window->currentMovie->passwordBox.SetCaptionColor(MovieColor::fromRgb(255, 215, 90));
        window->RefreshControls();
    }
    if (window->tipsWindow && window->tipsWindow->isVisible()) {
        shoot(window->tipsWindow, QStringLiteral("quick-tips"));
        window->tipsWindow->hide();
    }

    // The secondary windows are made on first use; the pictures need them now.
    window->propertiesWindow = new TpropertiesWindow(window.get());
    window->transparencyWindow = new TwinTransparancy(window.get());
    window->htmlWindow = new ThtmlWindow(window.get());

    // User Properties as a double click on "bob" fills it, shown without its modal run.
    TpropertiesWindow *properties = window->propertiesWindow;
    properties->eUsername->setText(QStringLiteral("bob"));
    properties->ePassword->setText(QStringLiteral("builder"));
    properties->cDefault->setChecked(false);
    properties->eLink->setText(QStringLiteral("members/bob.html"));
    properties->eFrame->setCurrentText(QStringLiteral("_blank"));
    shoot(properties, QStringLiteral("user-properties"));
    properties->hide();

    // The transparency picker on the rounded button, a magenta corner picked.
    {
        const QString rounded = buttons + QStringLiteral("login-round-magenta-corners.png");
        window->currentMovie->submitButton.SetImage(QImage(rounded).convertToFormat(QImage::Format_RGB888), rounded);
        QTimer::singleShot(0, window->transparencyWindow, [&] {
            window->transparencyWindow->imageClicked(1, 1);
            shoot(window->transparencyWindow, QStringLiteral("transparency"));
            window->transparencyWindow->reject();
        });
        window->transparencyWindow->openFor(*window->currentMovie);
    }

    // The code window as Get Code shows it, without waiting in its modal run.
    QTimer::singleShot(0, window->htmlWindow, [&] {
        shoot(window->htmlWindow, QStringLiteral("code-window"));
        window->htmlWindow->close();
    });
    window->htmlWindow->ShowCode(window->currentMovie,
                                 Publication::of(*window->currentMovie, {PublishedOutput::Kind::Movie, true}));

    // The about box frees itself when closed.
    auto *about = new TwinAbout(window.get(), [](const QString &) {});
    shoot(about, QStringLiteral("about"));
    about->close();

    TwProxy proxy(window.get(), dialogs);
    shoot(&proxy, QStringLiteral("proxy"));
    proxy.close();

    ServerData site;
    site.ItemName = QStringLiteral("My Home Site");
    site.HostName = QStringLiteral("ftp.example.com");
    site.Username = QStringLiteral("webmaster");
    site.HostDirName = QStringLiteral("/public_html/members");
    site.Port = 21;
    site.Timeout = 60;
    {
        // The window loads the stored profiles when it shows.
        ProfileStore store;
        store.append(site);
        store.SaveProfiles(dialogs);
    }
    TserversWindow sites(dialogs, &proxy, window.get());
    shoot(&sites, QStringLiteral("site-manager"));
    if (sites.tvServers->topLevelItemCount() > 0) {
        sites.tvServers->setCurrentItem(sites.tvServers->topLevelItem(0));
        shoot(&sites, QStringLiteral("site-manager"));
    }
    sites.close();

    TForm4 wizard(sites.profiles, dialogs, &proxy, window.get());
    wizard.eNickname->setText(QStringLiteral("My Home Site"));
    shoot(&wizard, QStringLiteral("site-wizard"));
    for (int page = 1; translated && page < wizard.pages->count(); ++page) {
        wizard.pages->setCurrentIndex(page);
        shoot(&wizard, QStringLiteral("site-wizard-%1").arg(page + 1));
    }
    wizard.close();

    TwFTP upload(window.get(), dialogs, Publication::of(*window->currentMovie, Publication::currentChoices()));
    upload.resize(520, 380);
    shoot(&upload, QStringLiteral("upload"));
    upload.close();

    window->currentMovie->modified = false;
    window->close();
    AppPaths::setAppFolder(QString());
    return g_failures == 0 ? 0 : 1;
}
