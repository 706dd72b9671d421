// Writes the HTML5 login page of the default movie with 1 and 100 users as
// the editor does, prints its weight beside the player's (the "ruffle"
// folder the build puts beside this program, which Upload sends with the
// movie), and has chromium measure the first paint of the login and the
// time from Enter to the request for the user's page (html5-bench.mjs next
// to this file).
//
//   bench_html5 [ROUNDS]   (needs node and scripts/setup.sh's node packages)
#include "output/Html5PageExporter.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "platform/DesignFonts.h"
#include "platform/GatewrightError.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

qint64 folderSize(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    DesignFonts::installSubstitutes();
    const QString rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("9");
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "Cannot create a temporary folder\n");
        return 1;
    }
    AppPaths::setAppFolder(dir.path());
    try {
        for (int users : {1, 100}) {
            Bmovie movie;
            movie.defaultUrl = QStringLiteral("target-default.html");
            for (int i = 0; i < users; ++i)
                movie.AddUser(QStringLiteral("user%1").arg(i), QStringLiteral("pass%1word").arg(i),
                              QStringLiteral("target-user%1.html").arg(i), QStringLiteral("_self"), false);
            const QString path = dir.filePath(QStringLiteral("users%1.html").arg(users));
            QElapsedTimer timer;
            timer.start();
            Html5PageExporter().WritePage(movie, path);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            std::printf("html5 page %3d users: written in %8.1f ms, page %lld bytes, picture %lld bytes\n", users, ms,
                        QFileInfo(path).size(),
                        QFileInfo(dir.filePath(Html5PageExporter::pictureNameFor(QFileInfo(path).fileName()))).size());
        }
    } catch (const GatewrightError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    // What a visitor of the movie loads: the player's scripts and one of its
    // WebAssembly builds (the browser picks one).
    const QString player = QCoreApplication::applicationDirPath() + QStringLiteral("/ruffle");
    qint64 scripts = 0;
    QList<qint64> builds;
    for (const QFileInfo &file : QDir(player).entryInfoList(QDir::Files)) {
        if (file.suffix() == QLatin1String("wasm"))
            builds << file.size();
        else if (file.fileName().startsWith(QLatin1String("ruffle.js")) || file.fileName().startsWith(QLatin1String("core.ruffle.")))
            scripts += file.size();
    }
    std::sort(builds.begin(), builds.end());
    std::printf("player folder (what Upload sends with the movie): %lld bytes%s\n", folderSize(player),
                builds.isEmpty() ? " (not built)" : "");
    if (!builds.isEmpty())
        std::printf("player a visitor loads: scripts %lld bytes + one WebAssembly build %lld..%lld bytes\n", scripts,
                    builds.first(), builds.last());
    std::fflush(stdout);

    QProcess node;
    node.setProcessChannelMode(QProcess::ForwardedChannels);
    node.start(QStringLiteral("node"), {QStringLiteral(GW_SOURCE_DIR "/bench/html5/html5-bench.mjs"), dir.path(), rounds});
    if (!node.waitForFinished(-1) || node.exitCode() != 0) {
        std::fprintf(stderr, "the browser part failed\n");
        return 1;
    }
    return 0;
}
