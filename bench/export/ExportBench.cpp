// Export time and SWF size for the default movie and for growing user lists
// (growth should be linear in the users).
#include "output/SwfExporter.h"
#include "output/swf/MovieLibrary.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "platform/DesignFonts.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// main points this at its temporary folder before any benchmark runs; BM_ExportSwf writes its SWF
// files there.
QTemporaryDir *folder = nullptr;

void fillUsers(Bmovie &movie, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        // Every fourth user (indexes 0, 4, 8 and so on) gets true as the last argument, so 1000
        // users give 250 of them.
        const bool byDefault = i % 4 == 0;
        movie.AddUser(QStringLiteral("member") + n, QStringLiteral("secret") + n,
                      QStringLiteral("https://example.test/members/") + n + QStringLiteral(".html"),
                      QStringLiteral("_self"), byDefault);
    }
    movie.defaultUrl = QStringLiteral("https://example.test/members/index.html");
    movie.defaultFrame = QStringLiteral("_top");
}

void BM_ExportSwf(benchmark::State &state)
{
    const int users = int(state.range(0));
    Bmovie movie;
    fillUsers(movie, users);
    // The user count goes into the file name (bench1000.swf for 1000 users), so each size read
    // after the loop belongs to its own run.
    movie.SetSwfLocation(folder->path() + QLatin1Char('/'), QStringLiteral("bench%1.swf").arg(users));
    SwfExporter exporter;
    for (auto _ : state)
        exporter.ExportSwf(movie);
    // Every iteration writes the same path, so this is the size of the last export's file.
    const qint64 size = QFileInfo(movie.swfFolder + movie.swfName).size();
    state.counters["swf_bytes"] = double(size);
    state.counters["users"] = users;
    // With zero users one item per iteration is counted, so the items rate is not computed from
    // zero items.
    state.SetItemsProcessed(state.iterations() * (users > 0 ? users : 1));
}
BENCHMARK(BM_ExportSwf)->Arg(0)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A library that does nothing: what the export itself costs (measuring,
// pictures, the call sequence) apart from the encoder.
class NullLibrary : public MovieLibrary
{
public:
    void createMovie(int) override {}
    void setBkColor(int, int, int) override {}
    // Each add or make call returns the next id, counting up from 1, so the exporter gets distinct
    // ids.
    int addTextBox(int, int, int, int, int) override { return ++m_id; }
    int addTextBoxPassword(int, int, int, int, int) override { return ++m_id; }
    int makeShape(const QByteArray &, int, int, const Values &) override { return ++m_id; }
    int makeJpeg(const QString &, int, int, int, const QByteArray &) override { return ++m_id; }
    void transformObject(int, int, const Placement &) override {}
    void removeObject(int) override {}
    void initPasswordStuff() override {}
    void addUsePassURL(const QByteArray &key, const QByteArray &, const QByteArray &) override
    {
        // Touching the key keeps the compiler from dropping the per-user work that produces it.
        benchmark::DoNotOptimize(key.constData());
    }
    int makePasswordButton(int, int, int, int) override { return ++m_id; }
    int makeButton(int, int, int, int, int, int, const QByteArray &, const QByteArray &) override { return ++m_id; }
    void addActionStop() override {}
    void showFrame() override {}
    void writeMovie(const QString &, int, int, int, int) override {}

private:
    int m_id = 0;
};

void BM_ExportCallsOnly(benchmark::State &state)
{
    const int users = int(state.range(0));
    Bmovie movie;
    fillUsers(movie, users);
    NullLibrary library;
    // The exporter calls this library instead of the encoder; no SWF location is set because
    // writeMovie writes nothing.
    SwfExporter exporter(&library);
    for (auto _ : state)
        exporter.ExportSwf(movie);
    state.counters["users"] = users;
}
BENCHMARK(BM_ExportCallsOnly)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Set before the QGuiApplication is built, so the benchmark needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    DesignFonts::installSubstitutes();
    QTemporaryDir dir;
    // dir lives until main returns, after every benchmark has run, so this pointer stays valid
    // while they use it.
    folder = &dir;
    AppPaths::setAppFolder(dir.path());
    benchmark::Initialize(&argc, argv);
    // Unknown arguments end the run with 1 before any benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
