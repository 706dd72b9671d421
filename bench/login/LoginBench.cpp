// Exports login movies as the editor does and plays them in Ruffle.
//
// Classic movies (the movie stretches the key, 700 iterations): export time
// and SWF size per user, then click-to-request time with 1 and 1,000 users.
// Strong movies (the page's script stretches it, 600,000 iterations): first
// export of 100 and 1,000 users, re-export of 10,000 unchanged users (keys
// from the in-memory cache), then click-to-request time with 1 and 1,000
// users on a secure (localhost) page and on a plain-http page, for a right
// and a wrong password. The browser part is node, login-bench.mjs next to
// this file.
//
//   bench_login [ROUNDS]   (needs node, scripts/setup.sh's node packages and
//                           the player folder the build puts beside this program)
#include "output/HtmlGenerator.h"
#include "output/SwfExporter.h"
#include "output/login/DerivedKeyCache.h"
#include "output/login/HashedLoginTable.h"
#include "output/login/LoginCrypto.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "platform/Cp1252.h"
#include "platform/DesignFonts.h"
#include "platform/GatewrightError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <thread>

namespace {

Bmovie *makeMovie(const QString &folder, const QString &name, int users)
{
    auto *movie = new Bmovie;
    movie->defaultUrl = QStringLiteral("target-default.html");
    movie->defaultFrame = QStringLiteral("_self");
    for (int i = 0; i < users; ++i) {
        movie->AddUser(QStringLiteral("user%1").arg(i), QStringLiteral("pass%1word").arg(i),
                       QStringLiteral("target-user%1.html").arg(i), QStringLiteral("_self"), false);
    }
    movie->SetSwfLocation(folder + QLatin1Char('/'), name + QStringLiteral(".swf"));
    return movie;
}

double timedExport(const Bmovie &movie, SwfExporter::Logins logins)
{
    QElapsedTimer timer;
    timer.start();
    SwfExporter(logins).ExportSwf(movie);
    return double(timer.nsecsElapsed()) / 1e6;
}

qint64 exportClassic(const QString &folder, const QString &name, int users, double *ms)
{
    std::unique_ptr<Bmovie> movie(makeMovie(folder, name, users));
    *ms = timedExport(*movie, SwfExporter::Logins::Classic);
    return QFileInfo(folder + QLatin1Char('/') + name + QStringLiteral(".swf")).size();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    DesignFonts::installSubstitutes();
    const QString rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("3");
    const QString player = QCoreApplication::applicationDirPath() + QStringLiteral("/ruffle");
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "Cannot create a temporary folder\n");
        return 1;
    }
    AppPaths::setAppFolder(dir.path());
    std::printf("classic: %d iterations, strong: %d iterations, %u cores\n", HashedLoginTable::kIterations,
                HashedLoginTable::kPageIterations, std::thread::hardware_concurrency());
    qint64 sizes[2] = {};
    try {
        const int counts[2] = {1, 1000};
        for (int i = 0; i < 2; ++i) {
            double ms = 0;
            sizes[i] = exportClassic(dir.path(), QStringLiteral("users%1").arg(counts[i]), counts[i], &ms);
            std::printf("classic export %5d users: %9.1f ms, SWF %lld bytes\n", counts[i], ms, sizes[i]);
        }
        std::printf("classic SWF size per user: %.1f bytes\n", double(sizes[1] - sizes[0]) / 999.0);
        std::fflush(stdout);

        // The strong movies the browser part plays, with their pages.
        for (int users : {1, 1000}) {
            std::unique_ptr<Bmovie> movie(makeMovie(dir.path(), QStringLiteral("strong%1").arg(users), users));
            const double first = timedExport(*movie, SwfExporter::Logins::PageDerived);
            const double again = timedExport(*movie, SwfExporter::Logins::PageDerived);
            HtmlGenerator::WriteHtmlPage(*movie, true);
            std::printf("strong export %5d users: first %9.1f ms, again %7.1f ms, SWF %lld bytes\n", users, first,
                        again, QFileInfo(movie->swfFolder + movie->swfName).size());
            std::fflush(stdout);
        }
        {
            std::unique_ptr<Bmovie> movie(makeMovie(dir.path(), QStringLiteral("strong100"), 100));
            std::printf("strong export   100 users: first %9.1f ms\n",
                        timedExport(*movie, SwfExporter::Logins::PageDerived));
            std::fflush(stdout);
        }
        {
            // Re-export of 10,000 unchanged users: every key is in the cache.
            // Deriving them first takes minutes, so unless GW_BENCH_10000 is
            // set the cache is filled with stand-in keys: the re-export's
            // cost does not depend on the keys' values.
            std::unique_ptr<Bmovie> movie(makeMovie(dir.path(), QStringLiteral("strong10000"), 10000));
            if (qEnvironmentVariableIsSet("GW_BENCH_10000")) {
                std::printf("strong export 10000 users: first %9.1f ms\n",
                            timedExport(*movie, SwfExporter::Logins::PageDerived));
            } else {
                DerivedKeyCache &cache = DerivedKeyCache::shared();
                const QByteArray salt = cache.saltFor(movie->swfFolder + movie->swfName, LoginCrypto::kSaltSize);
                for (const userData &user : movie->users)
                    cache.insert(salt, HashedLoginTable::kPageIterations, Cp1252::encode(user.userName + user.password),
                                 LoginCrypto::sha256(Cp1252::encode(user.userName)));
            }
            std::printf("strong re-export 10000 unchanged users: %7.1f ms\n",
                        timedExport(*movie, SwfExporter::Logins::PageDerived));
            std::fflush(stdout);
        }
    } catch (const GatewrightError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }

    QProcess node;
    node.setProcessChannelMode(QProcess::ForwardedChannels);
    node.start(QStringLiteral("node"), {QStringLiteral(GW_SOURCE_DIR "/bench/login/login-bench.mjs"),
                                        dir.path(), rounds, player});
    if (!node.waitForStarted() || !node.waitForFinished(30 * 60 * 1000)) {
        std::fprintf(stderr, "node did not run the browser part\n");
        return 1;
    }
    return node.exitCode();
}
