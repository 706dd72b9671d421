// Locked pages: sealing a 1 MB page (target: at most 20 ms), and what 100
// locked pages for 1,000 users add to an export beyond the key derivation
// (target: at most 1 s): the plan, each user's destination with its key and
// the 100 loaders.
#include "output/LoaderPage.h"
#include "output/PageCipher.h"
#include "output/PageLocks.h"
#include "passObjects/Bmovie.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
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
    return 0;
}
