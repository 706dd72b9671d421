// Runs the editor's real Preview on a login movie with one user and keeps the
// window's preview server up for the browser test: prints one JSON line (the
// address the desktop would open and where the movie's parts are), then
// serves until its standard input closes.
#include "editor/TmainWindow.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "platform/DesignFonts.h"
#include "platform/GatewrightError.h"
#include "platform/UserDialogs.h"
#include "tests/support/MovieLayout.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

// Answers the SWF file dialog with one path; anything else is a failure.
class Answers : public UserDialogs
{
public:
    explicit Answers(QString swf) : m_swf(std::move(swf)) {}
    Answer question(const QString &text, Buttons) override { fail(text); return Answer::Cancel; }
    void information(const QString &text) override { fail(text); }
    void error(const QString &text) override { fail(text); }
    QString saveFileName(const FileRequest &) override { return m_swf; }
    QString openFileName(const FileRequest &) override { return QString(); }

private:
    static void fail(const QString &text)
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::exit(1);
    }
    QString m_swf;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gw_preview_host <folder>\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);
    AppPaths::setAppFolder(folder);
    DesignFonts::installSubstitutes();
    if (!AppPaths::ensureProjectsFolder())
        return 1;
    const QString projects = AppPaths::projectsFolder();
    QFile landing(projects + QStringLiteral("welcome-alice.html"));
    if (!landing.open(QIODevice::WriteOnly) || landing.write("<!doctype html><title>welcome alice</title>") < 0)
        return 1;
    landing.close();

    Answers answers(projects + QStringLiteral("preview.swf"));
    TmainWindow window(&answers);
    QString opened;
    window.setShellHandler([&opened](const QString &target) { opened = target; });
    Bmovie &movie = *window.currentMovie;
    movie.AddUser(QStringLiteral("alice"), QStringLiteral("wonderland"), QStringLiteral("welcome-alice.html"),
                  QStringLiteral("_self"), false);
    try {
        window.preview();
    } catch (const GatewrightError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }

    QJsonObject report = movieLayout(movie);
    report.insert("url", opened);
    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    return app.exec();
}
