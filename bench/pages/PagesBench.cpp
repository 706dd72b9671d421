// Locked pages: sealing a 1 MB page (target: at most 20 ms), and what 100
// locked pages for 1,000 users add to an export beyond the key derivation
// (target: at most 1 s): the plan, each user's destination with its key and
// the 100 loaders. Then, with node, the same 1 MB page opened in chromium
// as it is and locked (locked-pages-bench.mjs).
#include "output/LoaderPage.h"
#include "output/PageCipher.h"
#include "output/PageLocks.h"
#include "passObjects/Bmovie.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QByteArray pageOfSize(qsizetype size)
{
    QByteArray page = "<!DOCTYPE html><html><head><title>Members</title></head><body>";
    while (page.size() < size)
        page += "<p>Members' news, figures and plans for the coming season.</p>\n";
    return page.left(size - 14) + "</body></html>";
}

void sealOneMegabyte(benchmark::State &state)
{
    const QByteArray key = PageCipher::newKey();
    const QByteArray page = pageOfSize(1024 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(PageCipher::seal(key, page));
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(sealOneMegabyte)->Unit(benchmark::kMillisecond);

void loaderOfOneMegabyte(benchmark::State &state)
{
    const QByteArray key = PageCipher::newKey();
    const QByteArray page = pageOfSize(1024 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoaderPage::make(page, key, QStringLiteral("login.html"), QStringLiteral("area")));
}
BENCHMARK(loaderOfOneMegabyte)->Unit(benchmark::kMillisecond);

// 100 pages of 20 KB in 10 areas and at the top, 1,000 users spread over them.
void hundredPagesThousandUsers(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString site = dir.path() + QLatin1Char('/');
    const QByteArray page = pageOfSize(20 * 1024);
    QStringList pages;
    for (int i = 0; i < 100; ++i) {
        const QString name = i < 90 ? QStringLiteral("area%1/page%2.html").arg(i / 9).arg(i)
                                    : QStringLiteral("top%1.html").arg(i);
        QDir().mkpath(QFileInfo(site + name).path());
        QFile file(site + name);
        if (!file.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write the site");
        file.write(page);
        pages << name;
    }
    Bmovie movie;
    movie.SetSwfLocation(site, QStringLiteral("login.swf"));
    for (int i = 0; i < 1000; ++i)
        movie.AddUser(QStringLiteral("member%1").arg(i), QStringLiteral("secret%1").arg(i), pages.at(i % 100),
                      QStringLiteral("_self"), false);
    for (auto _ : state) {
        const PageLocks locks = PageLocks::plan(movie);
        for (const userData &user : movie.users)
            benchmark::DoNotOptimize(locks.destinationFor(user.link));
        benchmark::DoNotOptimize(locks.loaders());
    }
}
BENCHMARK(hundredPagesThousandUsers)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The page the browser part opens: one that marks when its script ran.
    QTemporaryDir dir;
    const QByteArray key = PageCipher::newKey();
    QByteArray original = pageOfSize(1024 * 1024);
    original.replace("</body>", "<script>document.documentElement.setAttribute('data-ran', 'yes');</script></body>");
    const QList<QPair<QString, QByteArray>> files = {
        {QStringLiteral("original.html"), original},
        {QStringLiteral("locked.html"), LoaderPage::make(original, key, QStringLiteral("login.html"), QStringLiteral("area"))},
        {QStringLiteral("key.txt"), key.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)},
    };
    for (const auto &[name, content] : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    std::fflush(stdout);
    QProcess node;
    node.setProcessChannelMode(QProcess::ForwardedChannels);
    node.start(QStringLiteral("node"), {QStringLiteral(GW_SOURCE_DIR "/bench/pages/locked-pages-bench.mjs"), dir.path()});
    if (!node.waitForFinished(-1) || node.exitCode() != 0) {
        std::fprintf(stderr, "the browser part failed\n");
        return 1;
    }
    return 0;
}
