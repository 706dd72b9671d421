#include "GatewrightError.h"
#include "PictureLoader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class PictureLoaderTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The message of the error loading the file raises; empty when it loads.
    static QString loadError(const QString &file)
    {
        try {
            PictureLoader::load(file);
        } catch (const GatewrightError &e) {
            return e.message();
        }
        return {};
    }

    QTemporaryDir dir;
};

TEST_F(PictureLoaderTest, QtKindsLoadWithTheirSizeAndColour)
{
    QImage picture(7, 5, QImage::Format_RGB888);
    picture.fill(QColor(200, 30, 40));
    for (const char *suffix : {"png", "bmp", "ppm", "tif", "ico"}) {
        SCOPED_TRACE(suffix);
        const QString file = path(QStringLiteral("pic.") + QLatin1String(suffix));
        ASSERT_TRUE(picture.save(file));
        const QImage loaded = PictureLoader::load(file);
        EXPECT_EQ(loaded.size(), QSize(7, 5));
        EXPECT_EQ(loaded.pixelColor(3, 2), QColor(200, 30, 40));
    }
}

TEST_F(PictureLoaderTest, ContentWinsOverSuffix)
{
    QImage picture(4, 3, QImage::Format_RGB888);
    picture.fill(Qt::blue);
    const QString png = path(QStringLiteral("really.png"));
    ASSERT_TRUE(picture.save(png, "PNG"));
    const QString dib = path(QStringLiteral("named.dib"));
    ASSERT_TRUE(QFile::copy(png, dib));
    EXPECT_EQ(PictureLoader::load(dib).size(), QSize(4, 3));
}

TEST_F(PictureLoaderTest, BadFilesNameTheFileAndTheReason)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *reason;
    } cases[] = {
        {"empty.png", QByteArray(), "the file is empty"},
        {"text.png", QByteArray("just some words, no picture\n"), "not a PNG picture"},
        {"notes.txt", QByteArray("just some words\n"), "not a picture of a kind"},
        {"cut.png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0", 18), "PNG"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(QLatin1String(c.name), c.bytes);
        const QString message = loadError(file);
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
    }
    EXPECT_TRUE(loadError(path(QStringLiteral("missing.png"))).contains(QLatin1String("does not exist")));
    EXPECT_TRUE(loadError(dir.path()).contains(QLatin1String("not a regular file")));
}

TEST_F(PictureLoaderTest, TooLargeForAMovieIsRefused)
{
    // A 9000 x 2 PBM is tiny on disk.
    QByteArray pbm("P4\n9000 2\n");
    pbm += QByteArray(2 * (9000 / 8), '\0');
    const QString message = loadError(write(QStringLiteral("wide.pbm"), pbm));
    EXPECT_TRUE(message.contains(QLatin1String("9000 x 2 pixels, too large"))) << message.toStdString();
}

TEST_F(PictureLoaderTest, FilterListsAllGraphicsFirstAndOnlyReadableKinds)
{
    const QStringList parts = PictureLoader::dialogFilter().split(QLatin1Char('|'));
    ASSERT_GE(parts.size(), 4);
    ASSERT_EQ(parts.size() % 2, 0);
    EXPECT_EQ(parts.at(0), QLatin1String("All graphics"));
    QStringList offered;
    for (qsizetype i = 3; i < parts.size(); i += 2)
        offered += parts.at(i).split(QLatin1Char(';'));
    EXPECT_EQ(parts.at(1).split(QLatin1Char(';')), offered);
    QStringList readable;
    for (const QString &suffix : PictureLoader::suffixes())
        readable << QStringLiteral("*.") + suffix;
    offered.sort();
    readable.sort();
    EXPECT_EQ(offered, readable);
}

} // namespace
