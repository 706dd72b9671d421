/*
 * Checks that HtmlGenerator turns a Bmovie into embed code and a full page that match, byte for
 * byte, text rebuilt here from a table of documents. setUp copies one table row into a movie, and
 * embedLines and pageLines build the expected markup from the same row. joinCrLf ends every line
 * with CRLF, so each comparison is against one exact string. Further tests cover the player
 * variant, which needs AppPaths' data folder set and then reset, a null movie, writing the page to
 * disk, failed writes, and hostile SWF names parsed back with HtmlOutline.
 */
#include "output/HtmlGenerator.h"
#include "output/RuffleBundle.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "platform/GatewrightError.h"
#include "tests/support/HtmlOutline.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

// Every line, the last one included, gets a CRLF, so n lines give n terminators and an empty list
// gives an empty string.
QString joinCrLf(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// One row of expectations: the SWF name handed to the movie, the ID the markup must show, the
// stage size, and whether a wmode param is expected.
struct Document
{
    const char *swfName;
    const char *id;
    int width;
    int height;
    bool transparent;
    // When null, the markup shows swfName unchanged; the fourth row needs it because its '&'
    // appears as &amp;.
    const char *written = nullptr; // the name as the page holds it, when not as given
};

// The rows cover both transparency settings, a dotted name whose id keeps the inner dot, a name
// with spaces and '&' whose id is quoted, and a name without an extension whose id is the whole
// name.
const Document kDocuments[] = {
    {"login.swf", "login", 120, 100, true},
    {"login.swf", "login", 360, 40, false},
    {"a.b.swf", "a.b", 470, 70, true},
    // Values that are no plain word are quoted and escaped.
    {"My Movie & Co.swf", "\"My Movie &amp; Co\"", 1, 2, false, "My Movie &amp; Co.swf"},
    {"noextension", "noextension", 120, 105, true},
};

// Expected embed code is an OBJECT with movie, quality and loop params, then a wmode param only
// when transparent, then EMBED; that gives 11 lines, or 12 with wmode, as the first test asserts.
QStringList embedLines(const Document &d)
{
    const QString name = QString::fromLatin1(d.written ? d.written : d.swfName);
    QStringList lines = {
        "<OBJECT classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\"",
        "        codebase=\"http://download.macromedia.com/flash2/cabs/swflash.cab#version=5,0,0,0\"",
        QStringLiteral("        ID=%1 WIDTH=%2 HEIGHT=%3>").arg(QString::fromLatin1(d.id)).arg(d.width).arg(d.height),
        "        <PARAM NAME=movie VALUE=\"" + name + "\">",
        "        <PARAM NAME=quality VALUE=high>",
        "        <PARAM NAME=loop VALUE=false>",
    };
    // The wmode param goes after loop and before EMBED; since whole strings are compared, the
    // order matters.
    if (d.transparent)
        lines << "        <PARAM NAME=wmode VALUE=transparent>";
    lines << "        <EMBED src=\"" + name + "\" loop=false quality=high"
          << QStringLiteral("         WIDTH=%1 HEIGHT=%2 TYPE=\"application/x-shockwave-flash\"").arg(d.width).arg(d.height)
          << "         PLUGINSPAGE=\"http://www.macromedia.com/shockwave/download/index.cgi?P1_Prod_Version=ShockwaveFlash\">"
          << "        </EMBED>"
          << "</OBJECT>";
    return lines;
}

// Expected standalone page: the embed markup indented two more spaces, wrapped in HTML, a HEAD
// whose title is the file name, a BODY and a centered div; 21 lines, or 22 with wmode.
QStringList pageLines(const Document &d)
{
    const QString name = QString::fromLatin1(d.written ? d.written : d.swfName);
    QStringList lines = {
        "<HTML>",
        "  <HEAD>",
        "    <TITLE>" + name + "</TITLE>",
        "  </HEAD>",
        "  <BODY bgcolor=\"#FFFFFF\" link=\"#0000FF\" vlink=\"#FFFF00\">",
        "  <!-- Created with Vellumark Tallowick http://www.vellumark.com -->",
        "  <div align=\"center\">",
        "  <OBJECT classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\"",
        "          codebase=\"http://download.macromedia.com/flash2/cabs/swflash.cab#version=5,0,0,0\"",
        QStringLiteral("          ID=%1 WIDTH=%2 HEIGHT=%3>").arg(QString::fromLatin1(d.id)).arg(d.width).arg(d.height),
        "          <PARAM NAME=movie VALUE=\"" + name + "\">",
        "          <PARAM NAME=quality VALUE=high>",
        "          <PARAM NAME=loop VALUE=false>",
    };
    // Unlike its neighbours, this line keeps the embed code's indentation instead of gaining two
    // spaces.
    if (d.transparent)
        lines << "        <PARAM NAME=wmode VALUE=transparent>"; // eight spaces in the page too
    lines << "          <EMBED src=\"" + name + "\" loop=false quality=high"
          << QStringLiteral("           WIDTH=%1 HEIGHT=%2 TYPE=\"application/x-shockwave-flash\"").arg(d.width).arg(d.height)
          << "           PLUGINSPAGE=\"http://www.macromedia.com/shockwave/download/index.cgi?P1_Prod_Version=ShockwaveFlash\">"
          << "          </EMBED>"
          << "  </OBJECT>"
          << "  </DIV>"
          << "  </BODY>"
          << "</HTML>";
    return lines;
}

// The folder string never appears in the expected markup, which names the file alone, so any
// folder gives the same text; the default "/x/" is only a location for the movie.
void setUp(Bmovie &movie, const Document &d, const QString &folder = QStringLiteral("/x/"))
{
    movie.SetSwfLocation(folder, QString::fromLatin1(d.swfName));
    movie.SetSize(d.width, d.height);
    movie.transparent = d.transparent;
}

} // namespace

// The size checks guard the two helpers, so a helper that loses a line fails here instead of
// matching a generator changed the same way.
TEST(HtmlGenerator, EmbedCodeAndPageByteForByte)
{
    for (const Document &d : kDocuments) {
        Bmovie movie;
        setUp(movie, d);
        const QStringList embed = embedLines(d);
        const QStringList page = pageLines(d);
        EXPECT_EQ(embed.size(), d.transparent ? 12 : 11);
        EXPECT_EQ(page.size(), d.transparent ? 22 : 21);
        // The streamed swfName names the failing row.
        EXPECT_EQ(HtmlGenerator::MakeEmbedCode(&movie), joinCrLf(embed)) << d.swfName;
        EXPECT_EQ(HtmlGenerator::MakeHtmlPage(&movie), joinCrLf(page)) << d.swfName;
    }
}

// With the player for browsers without Flash, each text gains one line
// loading the player and the login script relative to the page, and the
// movie may call the page's script from the same site only; the page also
// gains its lines for phones and screen readers; the rest stays as it was.
TEST(HtmlGenerator, RufflePlayerAddsOneLineLoadingThePlayerBesideThePage)
{
    // The login script by the name of its content.
    QTemporaryDir data;
    // The player's login script lives under ruffle/ in the data folder, and the file must exist so
    // that loginScriptPath can name it after its content.
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("ruffle")));
    QFile shipped(data.filePath(QStringLiteral("ruffle/gatewright-login.js")));
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.write("// the login script\n");
    shipped.close();
    AppPaths::setDataFolder(data.path());
    // Only the form is checked: ruffle/gatewright-login., twenty lowercase hex digits, then .js.
    const QString loginScript = RuffleBundle::loginScriptPath();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ruffle/gatewright-login\\.[0-9a-f]{20}\\.js$")).match(loginScript).hasMatch())
        << qPrintable(loginScript);
    // Line that both texts gain: a player config whose defaults are merged under any config
    // already on window (the existing one is assigned last, so its values win), then the player
    // script, then the login script at its hashed path.
    const QString script = QStringLiteral(
        "<script>window.RufflePlayer=window.RufflePlayer||{};window.RufflePlayer.config=Object.assign("
        "{autoplay:\"on\",unmuteOverlay:\"hidden\",preferredRenderer:\"webgl\"},window.RufflePlayer.config);</script>"
        "<script src=\"ruffle/ruffle.js\"></script><script src=\"") + loginScript + QStringLiteral("\"></script>");
    // Rebuilds what the player option changes in the classic markup: a sameDomain
    // allowScriptAccess param copied in after the loop param, and the same attribute appended to
    // the EMBED opening line.
    const auto allowScripts = [](QStringList &lines) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].endsWith(QStringLiteral("<PARAM NAME=loop VALUE=false>"))) {
                QString param = lines[i];
                // QString::replace changes param in place and returns it, so only the copy gets
                // the new name; the ++i moves onto the inserted line so the next pass resumes
                // after it.
                lines.insert(++i, param.replace(QStringLiteral("loop VALUE=false"),
                                                QStringLiteral("allowScriptAccess VALUE=sameDomain")));
            } else if (lines[i].contains(QStringLiteral("<EMBED src="))) {
                lines[i] += QStringLiteral(" allowScriptAccess=sameDomain");
            }
        }
    };
    // Only the first two rows, one transparent and one opaque, with plain names.
    for (const Document &d : {kDocuments[0], kDocuments[1]}) {
        Bmovie movie;
        setUp(movie, d);
        QStringList embed = embedLines(d);
        allowScripts(embed);
        // In the embed code the script line comes before OBJECT.
        embed.prepend(script);
        QStringList page = pageLines(d);
        allowScripts(page);
        // The page is also made for phones and screen readers (the browser
        // tests check what the head does there).
        page[0] = QStringLiteral("<HTML lang=\"en\">");
        // The TITLE line sits at index 2, so the player head goes in at 3 and the script at 4,
        // each indented four spaces; the head's text comes from the generator itself, so only its
        // position is checked.
        page.insert(3, QStringLiteral("    ") + HtmlGenerator::playerPageHead(movie));
        page.insert(4, QStringLiteral("    ") + script);
        // indexOf runs after the earlier inserts, so the main element opens just before the
        // centered div and closes just before </BODY>.
        page.insert(page.indexOf(QStringLiteral("  <div align=\"center\">")),
                    QStringLiteral("  <main><h1 class=\"gw-v\">Login</h1>"));
        page.insert(page.indexOf(QStringLiteral("  </BODY>")), QStringLiteral("  </main>"));
        EXPECT_EQ(HtmlGenerator::MakeEmbedCode(&movie, true), joinCrLf(embed)) << d.swfName;
        EXPECT_EQ(HtmlGenerator::MakeHtmlPage(&movie, true), joinCrLf(page)) << d.swfName;
    }
    // Clears the data folder so later tests do not look in this temporary directory, which is
    // deleted when data leaves scope.
    AppPaths::setDataFolder(QString());
}

// A null movie yields two empty strings, not an exception.
TEST(HtmlGenerator, NoDocumentGivesNoText)
{
    EXPECT_TRUE(HtmlGenerator::MakeEmbedCode(nullptr).isEmpty());
    EXPECT_TRUE(HtmlGenerator::MakeHtmlPage(nullptr).isEmpty());
}

// The generator reads size and transparency when called, so changes made after setUp show up, and
// turning transparency off drops the wmode param.
TEST(HtmlGenerator, CodeFollowsTheDocumentAsItIsNow)
{
    Bmovie movie;
    setUp(movie, kDocuments[0]);
    movie.SetSize(300, 200);
    movie.transparent = false;
    const QString code = HtmlGenerator::MakeEmbedCode(&movie);
    EXPECT_TRUE(code.contains(QStringLiteral("ID=login WIDTH=300 HEIGHT=200>")));
    EXPECT_FALSE(code.contains(QStringLiteral("wmode")));
}

TEST(HtmlGenerator, PageIsWrittenBesideTheSwfWithTwoFinalLineBreaks)
{
    QTemporaryDir dir;
    Bmovie movie;
    // fromLatin1 in setUp reads \xe9 as é, so the SWF is café.swf in the temporary folder.
    setUp(movie, {"caf\xe9.swf", "caf\xe9", 120, 100, true}, dir.path() + QLatin1Char('/'));
    // The page is named after the SWF with .swf replaced by .html, beside it in the same folder.
    const QString target = dir.filePath(QStringLiteral("caf\u00e9.html"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x')); // a longer old page is replaced, not overwritten in part
    }
    HtmlGenerator::WriteHtmlPage(movie);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Beyond ASCII a reference in the text and UTF-8 in the address: every
    // character set a server declares reads the same page.
    EXPECT_TRUE(bytes.startsWith("<HTML>\r\n  <HEAD>\r\n    <TITLE>caf&#233;.swf</TITLE>\r\n"));
    EXPECT_TRUE(bytes.contains("ID=caf&#233; WIDTH=120"));
    EXPECT_TRUE(bytes.contains("<EMBED src=\"caf%C3%A9.swf\""));
    // The file holds MakeHtmlPage's text plus one more CRLF, so it ends in a blank line.
    EXPECT_TRUE(bytes.endsWith("  </BODY>\r\n</HTML>\r\n\r\n"));
    // The text is all ASCII, so its character count equals its byte count, and the +2 is exactly
    // that extra CRLF.
    EXPECT_EQ(bytes.size(), HtmlGenerator::MakeHtmlPage(&movie).size() + 2);
    // No UTF-8 byte order mark is written anywhere in the file.
    EXPECT_FALSE(bytes.contains("\xef\xbb\xbf"));
}

TEST(HtmlGenerator, FailedWriteNamesTheFileAndKeepsTheOldPage)
{
    QTemporaryDir dir;
    Bmovie movie;
    // The target folder does not exist, so the write must throw an error whose message holds the
    // page path in native separators.
    setUp(movie, kDocuments[0], dir.filePath(QStringLiteral("missing")) + QLatin1Char('/'));
    try {
        HtmlGenerator::WriteHtmlPage(movie);
        ADD_FAILURE() << "no error";
    } catch (const GatewrightError &e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("missing/login.html")))))
            << e.what();
    }

    // A page whose name is taken by a folder cannot be replaced.
    QDir(dir.path()).mkpath(QStringLiteral("login.html/inner"));
    setUp(movie, kDocuments[0], dir.path() + QLatin1Char('/'));
    // A folder that holds the page's name makes the write throw, and that folder keeps its
    // contents.
    EXPECT_THROW(HtmlGenerator::WriteHtmlPage(movie), GatewrightError);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("login.html/inner"))).isDir());
}

// A shared project decides the SWF name; whatever it holds, the page and the
// embed code keep exactly their elements and attributes, the title shows the
// name, the id is the name without its extension, and both addresses load
// that very file beside the page.
TEST(HtmlGenerator, HostileNamesStayValuesOfTheirOwnAttributes)
{
    // The names try to close attributes or the title, open a comment, carry a scheme, query,
    // fragment, percent escape, entity, tab or backtick, have an empty stem, or use characters
    // beyond ASCII, one of them outside the BMP.
    const QString names[] = {
        QStringLiteral("x\"><img src=x onerror=\"fetch('members.gtw')\">.swf"),
        QStringLiteral("x' onload='go().swf"),
        QStringLiteral("a b=c onclick=go.swf"),
        QStringLiteral("</TITLE><script>alert(1)</script>.swf"),
        QStringLiteral("<!--.swf"),
        QStringLiteral("javascript:alert(1).swf"),
        QStringLiteral("a#b?c%41.swf"),
        QStringLiteral("&lt;&amp.swf"),
        QStringLiteral("tab\there`.swf"),
        QStringLiteral(".swf"),
        QStringLiteral("gr\u00fc\u00dfe & co \U0001F511.swf"),
    };
    // The player page's tags in document order: three scripts from the player line, and five
    // params because the movie is transparent (movie, quality, loop, allowScriptAccess, wmode).
    const QStringList pageTags = {"html", "head", "title", "meta", "style", "script", "script", "script", "body",
                                  "main", "h1", "div", "object", "param", "param", "param", "param", "param",
                                  "embed"};
    for (const QString &name : names) {
        Bmovie movie;
        movie.SetSwfLocation(QStringLiteral("/x/"), name);
        movie.transparent = true;
        for (const bool page : {true, false}) {
            const QString html = page ? HtmlGenerator::MakeHtmlPage(&movie, true) : HtmlGenerator::MakeEmbedCode(&movie, true);
            const HtmlOutline outline = HtmlOutline::parse(html);
            // Every character must be ASCII, so anything beyond it has to leave as a reference or
            // an escape.
            EXPECT_TRUE(std::all_of(html.cbegin(), html.cend(), [](QChar c) { return c.unicode() < 0x80; }))
                << qPrintable(html);
            // The embed code alone gets the parser's own html, head and body.
            QStringList expected = pageTags;
            // removeOne drops the first match, so the embed code keeps all three scripts and all
            // five params.
            if (!page) {
                for (const char *tag : {"title", "meta", "style", "main", "h1", "div"})
                    expected.removeOne(QLatin1String(tag));
            }
            EXPECT_EQ(outline.tags(), expected) << qPrintable(name) << "\n" << qPrintable(html);
            if (page)
                EXPECT_EQ(outline.title, name);

            const HtmlOutline::Element object = outline.first(QStringLiteral("object"));
            EXPECT_EQ(object.attributes.keys(), (QStringList{"classid", "codebase", "height", "id", "width"}));
            // chopped(4) drops ".swf", so the name ".swf" must give an empty id.
            EXPECT_EQ(object.attributes.value(QStringLiteral("id")), name.chopped(4)) << qPrintable(name);
            const HtmlOutline::Element embed = outline.first(QStringLiteral("embed"));
            EXPECT_EQ(embed.attributes.keys(),
                      (QStringList{"allowscriptaccess", "height", "loop", "pluginspage", "quality", "src", "type",
                                   "width"}));
            // Once the tag check has passed with this list, the first param's index in it is the
            // movie PARAM's index in elements.
            const HtmlOutline::Element movieParam = outline.elements.at(expected.indexOf(QStringLiteral("param")));
            for (const QString &address : {embed.attributes.value(QStringLiteral("src")),
                                           movieParam.attributes.value(QStringLiteral("value"))}) {
                // Each address is resolved against a page in /f/ and must stay http, have no query
                // or fragment, and decode to exactly /f/ plus the name, so '#', '?', '%' and a
                // leading scheme all have to be escaped as path text.
                const QUrl loaded = QUrl(QStringLiteral("http://127.0.0.1:8000/f/page.html")).resolved(QUrl(address));
                EXPECT_EQ(loaded.scheme(), QStringLiteral("http")) << qPrintable(address);
                EXPECT_FALSE(loaded.hasQuery() || loaded.hasFragment()) << qPrintable(address);
                EXPECT_EQ(loaded.path(QUrl::FullyDecoded), QStringLiteral("/f/") + name) << qPrintable(address);
            }
        }
    }
}
