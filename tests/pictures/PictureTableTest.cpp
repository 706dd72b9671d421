/*
 * Writes every fixture into a temporary folder, loads each with PictureLoader::load and checks its
 * size and the probe pixel against the fixture's colour within its per-channel tolerance. It then
 * compares the covered suffixes with PictureLoader::suffixes(), so a kind offered without a
 * fixture fails, and so does a fixture of a kind not offered.
 */
#include "PictureFixtures.h"
#include "pictures/PictureLoader.h"

#include "platform/GatewrightError.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Every kind the open dialog offers loads with its size and colours.
TEST(PictureTableTest, EveryKindLoadsWithItsSizeAndColour)
{
    QTemporaryDir dir;
    const QList<PictureFixtures::Fixture> fixtures = PictureFixtures::writeAll(dir.path());
    QStringList covered;
    for (const PictureFixtures::Fixture &f : fixtures) {
        SCOPED_TRACE(f.file.toStdString());
        // The suffix is recorded before loading, so a fixture that fails to load is reported once,
        // not again as a gap in coverage. section(-1) keeps the text after the last dot, as "jpeg"
        // from "tiny.jpeg".
        covered << f.file.section(QLatin1Char('.'), -1);
        QImage image;
        try {
            image = PictureLoader::load(dir.filePath(f.file));
        } catch (const GatewrightError &e) {
            ADD_FAILURE() << e.message().toStdString();
            continue;
        }
        EXPECT_EQ(image.size(), f.size);
        const QColor got = image.pixelColor(f.probe);
        EXPECT_LE(qAbs(got.red() - f.colour.red()), f.tolerance) << got.name().toStdString();
        EXPECT_LE(qAbs(got.green() - f.colour.green()), f.tolerance) << got.name().toStdString();
        EXPECT_LE(qAbs(got.blue() - f.colour.blue()), f.tolerance) << got.name().toStdString();
    }
    QStringList offered = PictureLoader::suffixes();
    offered.sort();
    covered.sort();
    EXPECT_EQ(covered, offered);
}

} // namespace
