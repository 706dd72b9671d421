// Save and load of project files with growing user lists; a project of
// 10,000 users should save and load in well under 50 ms each.
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "platform/DesignFonts.h"
#include "project/ProjectFile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

QTemporaryDir *folder = nullptr;

void fillUsers(Bmovie &movie, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        movie.AddUser(QStringLiteral("member") + n, QStringLiteral("secret") + n,
                      i % 4 == 0 ? QString() : QStringLiteral("https://example.test/members/") + n + QStringLiteral(".html"),
                      i % 4 == 0 ? QString() : QStringLiteral("_self"), i % 4 == 0);
    }
    movie.defaultUrl = QStringLiteral("https://example.test/members/index.html");
    movie.defaultFrame = QStringLiteral("_top");
    movie.SetSwfLocation(folder->path() + QLatin1Char('/'), QStringLiteral("login.swf"));
}

QString projectPath(int users)
{
    return folder->filePath(QStringLiteral("bench%1.gtw").arg(users));
}

void BM_SaveProject(benchmark::State &state)
{
    const int users = int(state.range(0));
    Bmovie movie;
    fillUsers(movie, users);
    const QString path = projectPath(users);
    for (auto _ : state)
        ProjectFile::SaveProject(movie, path);
    state.counters["file_bytes"] = double(QFile(path).size());
    state.SetItemsProcessed(state.iterations() * users);
}

void BM_LoadProject(benchmark::State &state)
{
    const int users = int(state.range(0));
    const QString path = projectPath(users);
    {
        Bmovie movie;
        fillUsers(movie, users);
        ProjectFile::SaveProject(movie, path);
    }
    for (auto _ : state) {
        Bmovie movie; // a fresh document each time, as Open makes one
        ProjectFile::LoadProject(movie, path);
        benchmark::DoNotOptimize(movie.users.size());
    }
    state.SetItemsProcessed(state.iterations() * users);
}

BENCHMARK(BM_SaveProject)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    DesignFonts::installSubstitutes();
    QTemporaryDir dir;
    folder = &dir;
    // Saves and loads join the recent list: keep it, and the desktop's, in
    // the temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    AppPaths::setAppFolder(dir.path());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
