// Time to load a 1000 x 1000 picture of each decoder family (the first load
// of a family also opens the codecs module; that is outside the timing).
#include "pictures/PictureLoader.h"
#include "tests/pictures/PictureFixtures.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <Magick++.h>

namespace {

QTemporaryDir *folder = nullptr;
const QSize kBenchSize(1000, 1000);

QImage photo()
{
    // Smooth gradients: a fair load for the compressing kinds.
    QImage image(kBenchSize, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 255 / 999, y * 255 / 999, (x + y) * 255 / 1998));
    return image;
}

QString write(const QString &name, const QByteArray &bytes)
{
    const QString path = folder->filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray magickBytes(const QImage &picture, const char *coder)
{
    Magick::Image image(size_t(picture.width()), size_t(picture.height()), "RGB", Magick::CharPixel,
                        picture.constBits());
    Magick::Blob blob;
    image.write(&blob, coder);
    return QByteArray(static_cast<const char *>(blob.data()), qsizetype(blob.length()));
}

void load(benchmark::State &state, const QString &path)
{
    PictureLoader::load(path); // opens the module when needed
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureLoader::load(path));
    state.SetLabel(path.section(QLatin1Char('.'), -1).toStdString());
}

void BM_Qt(benchmark::State &state)
{
    static const QString path = [] {
        const QString p = folder->filePath(QStringLiteral("photo.jpg"));
        photo().save(p, "JPEG", 90);
        return p;
    }();
    load(state, path);
}

void BM_ImageMagick(benchmark::State &state)
{
    static const QString path = write(QStringLiteral("photo.pcx"), magickBytes(photo(), "PCX"));
    load(state, path);
}

void BM_ImageMagickJpeg2000(benchmark::State &state)
{
    static const QString path = write(QStringLiteral("photo.jp2"), magickBytes(photo(), "JP2"));
    load(state, path);
}

void BM_LibRaw(benchmark::State &state)
{
    static const QString path = write(QStringLiteral("photo.nef"), PictureFixtures::linearRaw(kBenchSize));
    load(state, path);
}

void BM_FFmpeg(benchmark::State &state)
{
    static const QString path = write(QStringLiteral("photo.avi"), PictureFixtures::avi(kBenchSize));
    load(state, path);
}

void BM_Emf(benchmark::State &state)
{
    static const QString path = write(QStringLiteral("photo.emf"), PictureFixtures::emf(kBenchSize, Qt::red));
    load(state, path);
}

void BM_Wmf(benchmark::State &state)
{
    static const QString path = write(QStringLiteral("photo.wmf"), PictureFixtures::wmf(kBenchSize, Qt::red));
    load(state, path);
}

BENCHMARK(BM_Qt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageMagick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageMagickJpeg2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FFmpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Emf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wmf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Magick::InitializeMagick(nullptr);
    QTemporaryDir dir;
    folder = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
