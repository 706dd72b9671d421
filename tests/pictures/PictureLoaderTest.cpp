#include "PictureFixtures.h"
#include "passObjects/Bmovie.h"
#include "pictures/PictureFamily.h"
#include "pictures/PictureLimits.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureModule.h"
#include "platform/GatewrightError.h"

#include <gtest/gtest.h>

#include <QBuffer>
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

// A picture with transparent parts looks the same on the button whether it
// was just chosen or reloaded with its project.
TEST_F(PictureLoaderTest, AReloadedPictureLooksAsWhenChosen)
{
    QImage translucent(4, 4, QImage::Format_ARGB32);
    translucent.fill(Qt::transparent);
    translucent.setPixelColor(1, 1, QColor(255, 0, 0, 128));
    const QString file = path(QStringLiteral("alpha.png"));
    ASSERT_TRUE(translucent.save(file));
    Bmovie chosen;
    chosen.submitButton.SetImage(PictureLoader::load(file), file);
    Bmovie reloaded;
    reloaded.submitButton.imagePath = file;
    ASSERT_TRUE(reloaded.submitButton.ReloadImage());
    EXPECT_EQ(reloaded.submitButton.image, chosen.submitButton.image);
}

// A file that cannot serve as the button's picture gives one message naming
// the file and the reason, and the document keeps its picture, size and
// modified flag.
TEST_F(PictureLoaderTest, BadFilesNameTheFileAndTheReasonAndChangeNothing)
{
    QImage png(6, 4, QImage::Format_RGB888);
    png.fill(Qt::green);
    QByteArray pngBytes;
    {
        QBuffer buffer(&pngBytes);
        buffer.open(QIODevice::WriteOnly);
        png.save(&buffer, "PNG");
    }
    QByteArray damagedPng = pngBytes;
    damagedPng[damagedPng.indexOf("IDAT") + 6] ^= 0x55;
    QByteArray tiffBytes;
    {
        QBuffer buffer(&tiffBytes);
        buffer.open(QIODevice::WriteOnly);
        png.save(&buffer, "TIFF");
    }
    const QByteArray emf = PictureFixtures::emf(QSize(40, 24), Qt::red);
    const QByteArray avi = PictureFixtures::avi(QSize(16, 16));
    // A 9000 x 2 bitmap is tiny on disk.
    const QByteArray widePbm = QByteArray("P4\n9000 2\n") + QByteArray(2 * (9000 / 8), '\0');
    // A JPEG 2000 header promising 60000 x 60000 pixels with no data for
    // them: refused, not obeyed.
    const QByteArray bomb = QByteArray::fromHex("ff4f"                                  // start of codestream
                                                "ff51" "0029" "0000"                    // size: 41 bytes, profile 0
                                                "0000ea60" "0000ea60" "00000000" "00000000" // 60000 x 60000
                                                "0000ea60" "0000ea60" "00000000" "00000000" // one tile
                                                "0001" "07" "01" "01"                   // one 8-bit component
                                                "ff52" "000c" "00" "00000100" "0504040001" // coding style
                                                "ff5c" "0013" "40" "40404040404040404040404040404040" // quantisation
                                                "ff90" "000a" "0000" "00000000" "0001"  // tile part
                                                "ff93")
        + QByteArray(64, '\0') + QByteArray::fromHex("ffd9");
    // A PCX 9000 pixels wide: ImageMagick's own limits refuse it.
    QByteArray widePcx(128, '\0');
    widePcx[0] = 0x0A; widePcx[1] = 5; widePcx[2] = 1; widePcx[3] = 8;
    widePcx[8] = char(0x27); widePcx[9] = char(0x23); // right edge 8999
    widePcx[65] = 3;                                 // planes
    widePcx[66] = char(0x28); widePcx[67] = char(0x23); widePcx[68] = 1; // 9000 bytes a line
    for (int i = 0; i < 430; ++i)
        widePcx += QByteArray::fromHex("ff80");
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *reason;
    } cases[] = {
        {"empty.png", QByteArray(), "the file is empty"},
        {"text.png", QByteArray("just some words, no picture\n"), "not a PNG picture"},
        {"notes.txt", QByteArray("just some words\n"), "not a picture of a kind this program reads"},
        {"damaged.png", damagedPng, "damaged"},
        {"cut.png", pngBytes.left(pngBytes.size() / 2), "damaged"},
        {"cut.emf", emf.left(emf.size() - 30), "damaged or truncated"},
        {"cut.avi", avi.left(200), "AVI"},
        {"tiff.nef", tiffBytes, "not a camera raw file LibRaw knows"},
        {"noise.crw", QByteArray(4096, 'x'), "not a camera raw file LibRaw knows"},
        {"wide.pbm", widePbm, "9000 x 2 pixels, too large for a Flash movie"},
        {"bomb.j2k", bomb, "J2K"},
        {"wide.pcx", widePcx, "too large"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(QLatin1String(c.name), c.bytes);
        Bmovie movie;
        movie.modified = false;
        Pbutton &button = movie.submitButton;
        const QImage before = button.image;
        button.imagePath = file;
        QString message;
        EXPECT_FALSE(button.ReloadImage(&message));
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
        EXPECT_EQ(button.image, before);
        EXPECT_EQ(QSize(button.width, button.height), before.size());
        EXPECT_EQ(QSize(movie.width, movie.height), QSize(120, 100));
        EXPECT_FALSE(movie.modified);
    }
    EXPECT_TRUE(loadError(path(QStringLiteral("missing.png"))).contains(QLatin1String("does not exist")));
    EXPECT_TRUE(loadError(dir.path()).contains(QLatin1String("not a regular file")));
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

// A program without the codecs module refuses those kinds by the module's
// suffixes, which must be the ones its families really read.
TEST(PictureModuleTest, DeclaredSuffixesAreTheModulesOwn)
{
    ASSERT_TRUE(PictureModule::loadError().isEmpty()) << PictureModule::loadError().toStdString();
    QStringList read;
    for (const PictureFamily *family : PictureModule::families())
        read += family->suffixes();
    QStringList declared = PictureModule::suffixes();
    read.sort();
    declared.sort();
    EXPECT_EQ(read, declared);
}

// Decoders hand over rows of their own length: one that fits lands in its
// row, one longer than the image's row, or for a row the image lacks, stops
// the program rather than write past the pixels.
TEST(PictureLimitsTest, RowsAreCopiedOnlyWithinTheImage)
{
    QImage image(5, 2, QImage::Format_RGB888);
    image.fill(Qt::black);
    const QByteArray row(image.bytesPerLine(), '\x7f');
    PictureLimits::copyRow(image, 1, row.constData(), 15);
    EXPECT_EQ(image.pixelColor(4, 1), QColor(0x7f, 0x7f, 0x7f));
    EXPECT_EQ(image.pixelColor(4, 0), QColor(Qt::black));

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QByteArray longer(image.bytesPerLine() + 1, '\x7f');
    EXPECT_DEATH(PictureLimits::copyRow(image, 0, longer.constData(), longer.size()), "overflow");
    EXPECT_DEATH(PictureLimits::copyRow(image, 2, row.constData(), 15), "outside");
}

} // namespace
