#include "PictureFixtures.h"
#include "passObjects/Bmovie.h"
#include "project/ProjectFile.h"
#include "tests/support/CliRunner.h"
#include "tests/support/SwfFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>

namespace {

// Leaks of the tool are the tool's own tests' business; here an occasional
// exit-time report from inside QtCore, with no frame of ours, would only make
// the table flaky.
CliRun exportProject(const QString &project, const QString &swf, const QString &home,
                     QProcessEnvironment env = {})
{
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return runCli({QStringLiteral("export"), project, QStringLiteral("-o"), swf}, home, env);
}

// The size of the first bitmap of a movie: the submit button's picture.
QSize firstBitmapSize(const QByteArray &swf)
{
    const ParsedMovie movie = parseMovie(swf);
    for (const ParsedTag &tag : movie.tags) {
        QByteArray jpeg;
        if (tag.code == 21)
            jpeg = tag.body.mid(2);
        else if (tag.code == 35)
            jpeg = tag.body.mid(6, qFromLittleEndian<quint32>(tag.body.constData() + 2));
        else
            continue;
        if (jpeg.startsWith("\xFF\xD9\xFF\xD8"))
            jpeg.remove(0, 4);
        return QImage::fromData(jpeg, "JPEG").size();
    }
    return {};
}

// A project whose button picture is the file, as the editor saves it after
// a browse: the movie sized to the picture.
void saveProject(const QString &project, const QString &picture, QSize size)
{
    Bmovie movie;
    QImage stand(size, QImage::Format_RGB888);
    stand.fill(Qt::gray);
    movie.submitButton.SetImage(stand, picture);
    movie.SetVertical(true);
    ProjectFile::SaveProject(movie, project);
}

// Every kind, exported by the command-line tool: the movie's button has the
// picture's size and nothing is reported.
TEST(PictureCliTest, EveryKindExportsIntoAMovieWithThatButtonSize)
{
    QTemporaryDir dir;
    const QList<PictureFixtures::Fixture> fixtures = PictureFixtures::writeAll(dir.path());
    for (const PictureFixtures::Fixture &f : fixtures) {
        SCOPED_TRACE(f.file.toStdString());
        const QString project = dir.filePath(f.file + QStringLiteral(".gtw"));
        const QString swf = dir.filePath(f.file + QStringLiteral(".swf"));
        saveProject(project, dir.filePath(f.file), f.size);
        const CliRun run = exportProject(project, swf, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        QFile out(swf);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        const QByteArray bytes = out.readAll();
        EXPECT_EQ(firstBitmapSize(bytes), f.size);
        const ParsedMovie movie = parseMovie(bytes);
        EXPECT_EQ(movie.xMax, 20 * qMax(120, f.size.width()));
        EXPECT_EQ(movie.yMax, 20 * (f.size.height() + 85));
    }
}

// Without ImageMagick's coder modules the tool names the picture and what
// is missing, and still writes the movie with the built-in picture.
TEST(PictureCliTest, AMissingDelegateIsNamed)
{
    QTemporaryDir dir;
    const QList<PictureFixtures::Fixture> fixtures = PictureFixtures::writeAll(dir.path());
    const QString picture = dir.filePath(QStringLiteral("pic.pcx"));
    const QString project = dir.filePath(QStringLiteral("pcx.gtw"));
    saveProject(project, picture, PictureFixtures::kSize);
    QProcessEnvironment env;
    QDir(dir.path()).mkpath(QStringLiteral("no-coders"));
    env.insert(QStringLiteral("MAGICK_CODER_MODULE_PATH"), dir.filePath(QStringLiteral("no-coders")));
    const QString swf = dir.filePath(QStringLiteral("pcx.swf"));
    const CliRun run = exportProject(project, swf, dir.path(), env);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QFile::encodeName(picture))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("ImageMagick support for PCX pictures is missing")) << run.err.toStdString();
    QFile out(swf);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(firstBitmapSize(out.readAll()), QSize(90, 20));
}

} // namespace
