// Exports login movies with 1 and 1,000 users as the editor does, reports
// export time and SWF size per user, then plays them in Ruffle (node,
// login-bench.mjs next to this file) and reports the time from the click on
// the submit button to the request for the user's page.
//
//   bench_login [ROUNDS]   (needs node and tests/e2e/node_modules)
#include "output/SwfExporter.h"
#include "output/login/HashedLoginTable.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "platform/DesignFonts.h"
#include "platform/GatewrightError.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

qint64 exportMovie(const QString &folder, const QString &name, int users, double *ms)
{
    Bmovie movie;
    movie.defaultUrl = QStringLiteral("target-default.html");
    movie.defaultFrame = QStringLiteral("_self");
    for (int i = 0; i < users; ++i) {
        movie.AddUser(QStringLiteral("user%1").arg(i), QStringLiteral("pass%1word").arg(i),
                      QStringLiteral("target-user%1.html").arg(i), QStringLiteral("_self"), false);
    }
    movie.SetSwfLocation(folder + QLatin1Char('/'), name + QStringLiteral(".swf"));
    QElapsedTimer timer;
    timer.start();
    SwfExporter().ExportSwf(movie);
    *ms = double(timer.nsecsElapsed()) / 1e6;
    return QFileInfo(folder + QLatin1Char('/') + name + QStringLiteral(".swf")).size();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    DesignFonts::installSubstitutes();
    const QString rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("3");
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "Cannot create a temporary folder\n");
        return 1;
    }
    AppPaths::setAppFolder(dir.path());
    std::printf("iterations: %d (HashedLoginTable::kIterations)\n", HashedLoginTable::kIterations);
    qint64 sizes[2] = {};
    try {
        const int counts[2] = {1, 1000};
        for (int i = 0; i < 2; ++i) {
            double ms = 0;
            sizes[i] = exportMovie(dir.path(), QStringLiteral("users%1").arg(counts[i]), counts[i], &ms);
            std::printf("export %4d users: %8.1f ms, SWF %lld bytes\n", counts[i], ms, sizes[i]);
        }
    } catch (const GatewrightError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    std::printf("SWF size per user: %.1f bytes\n", double(sizes[1] - sizes[0]) / 999.0);
    std::fflush(stdout);

    QProcess node;
    node.setProcessChannelMode(QProcess::ForwardedChannels);
    node.start(QStringLiteral("node"), {QStringLiteral(GW_SOURCE_DIR "/bench/login/login-bench.mjs"),
                                        dir.path(), rounds});
    if (!node.waitForStarted() || !node.waitForFinished(10 * 60 * 1000)) {
        std::fprintf(stderr, "node did not run the browser part\n");
        return 1;
    }
    return node.exitCode();
}
