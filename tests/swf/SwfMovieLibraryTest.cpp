/*
 * Exports the default document with one user through a SwfMovieLibrary, reads the written file
 * back and checks that its headers parse cleanly and give two frames.
 */
#include "SwfMovieLibrary.h"
#include "SwfTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SwfMovieLibrary, WritesDefaultMovie)
{
    QTemporaryDir dir;
    SwfMovieLibrary lib;
    // When GW_SWF_OUT is set it names the output path, so the movie outlives the temporary folder.
    const QString out = qEnvironmentVariable("GW_SWF_OUT", dir.filePath("m.swf"));
    driveDefaultMovie(lib, dir.path(), {{"alicesecret", "https://example.org/a", "_self"}}, out);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const ParsedMovie m = parseMovie(f.readAll());
    EXPECT_TRUE(m.error.isEmpty()) << m.error.toStdString();
    EXPECT_EQ(m.frameCount, 2);
}
