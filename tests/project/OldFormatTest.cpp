/*
 * Loads fixtures in the older one-value-per-line project format through ProjectFile::LoadProject
 * and checks the Bmovie that results. A successful load leaves the movie unmodified, with no
 * project path and no SWF or HTML name, so the next save asks for a name. It also adds nothing to
 * the recent projects list. Failures throw GatewrightError with a message naming the cause, and
 * the tests check which fields the movie still holds afterwards.
 */
#include "passObjects/Bmovie.h"
#include "platform/GatewrightError.h"
#include "project/ProjectFile.h"
#include "project/RecentProjects.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

namespace {

// Fixture names resolve under the folder given by the GW_PROJECT_FIXTURES build macro.
QString fixture(const QString &name)
{
    return QStringLiteral(GW_PROJECT_FIXTURES "/") + name;
}

class OldFormatTest : public ::testing::Test
{
protected:
    // Fresh settings for each test let the recent-list checks see only what that test's own load
    // did.
    void SetUp() override { TestHome::freshSettings(); }
};

} // namespace

TEST_F(OldFormatTest, ReadsOneValuePerLine)
{
    Bmovie movie;
    const ProjectFile::LoadResult result = ProjectFile::LoadProject(movie, fixture("old-three-users.gtw"));
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(movie.height, 150);
    EXPECT_EQ(movie.width, 200);
    EXPECT_EQ(movie.backColor, MovieColor::fromRgb(255, 255, 0));
    EXPECT_EQ(movie.userBox.captionColor, MovieColor::fromRgb(255, 0, 0));
    EXPECT_EQ(movie.passwordBox.captionColor, MovieColor::fromRgb(255, 0, 0));
    EXPECT_EQ(movie.userBox.captionFont, CaptionFont());
    EXPECT_EQ(movie.defaultUrl, QStringLiteral("http://example.com/home"));
    EXPECT_EQ(movie.defaultFrame, QStringLiteral("_top"));
    // Each user keeps its own link and frame; the default page's user (and
    // only when the frame matches too) takes the default link.
    const QList<userData> expected = {
        {true, "alice", "apw", "http://example.com/home", "_top"},
        {false, "bob", "bpw", "http://example.com/bob", "_blank"},
        {false, "carol", "cpw", "http://example.com/home", "_self"},
    };
    EXPECT_EQ(movie.users, expected);
    EXPECT_FALSE(movie.transparent);
    EXPECT_TRUE(movie.vertical);
    // The button is centred across the movie's width: (200 - 90) / 2 = 55.
    EXPECT_EQ(movie.submitButton.left, (200 - 90) / 2);
    EXPECT_FALSE(movie.modified);
    // Nothing says where it came from: the next save asks for a name.
    EXPECT_TRUE(movie.projectPath.isEmpty());
    EXPECT_TRUE(movie.swfName.isEmpty());
    EXPECT_TRUE(movie.htmlName.isEmpty());
    EXPECT_TRUE(RecentProjects::list().isEmpty());
}

TEST_F(OldFormatTest, NoUsers)
{
    Bmovie movie;
    ProjectFile::LoadProject(movie, fixture("old-no-users.gtw"));
    EXPECT_TRUE(movie.users.isEmpty());
    EXPECT_FALSE(movie.transparent);
    EXPECT_EQ(movie.backColor, MovieColor::kDefaultBack);
    EXPECT_FALSE(movie.modified);
}

TEST_F(OldFormatTest, FailuresNameTheCause)
{
    // The width is what the movie holds after the throw. 120 matches a new movie's width, so the
    // version check stops before any value is taken. 140 comes from the file, read before its bad
    // count.
    const struct { const char *file; const char *message; int width; } cases[] = {
        {"old-version-2.gtw", "Cannot open this file version... sorry!", 120},
        {"old-bad-count.gtw", "'two' is not a valid integer value", 140},
    };
    for (const auto &c : cases) {
        Bmovie movie;
        try {
            ProjectFile::LoadProject(movie, fixture(c.file));
            // Reached only when the load returns instead of throwing.
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const GatewrightError &e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
        }
        EXPECT_EQ(movie.width, c.width) << c.file;
        EXPECT_TRUE(movie.users.isEmpty());
    }
}

TEST_F(OldFormatTest, CountBeyondTheFileEndsWithTheFile)
{
    Bmovie movie;
    ProjectFile::LoadProject(movie, fixture("old-count-beyond-file.gtw"));
    // A count larger than the lines left ends at the file's end, keeping the users read so far.
    // This user has no link or frame.
    const QList<userData> expected = {{true, "only", "pw", {}, {}}};
    EXPECT_EQ(movie.users, expected);
    EXPECT_FALSE(movie.modified);
}
