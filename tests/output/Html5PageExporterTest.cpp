/*
 * Each test builds a Bmovie, runs Html5PageExporter's MakePage, WritePage or MakeEmbedCode on it,
 * and inspects the result. Most tests read the output through HtmlOutline's parsed elements. The
 * policy and login-table tests also cut raw element text out with elementText, because hashes and
 * JSON must match the exact bytes written. Together they cover escaping of user-supplied text, the
 * Content-Security-Policy, the encrypted login table and its keystream, the files written beside
 * the page, and links built from names holding '%' or '?'.
 */
#include "output/Html5PageExporter.h"
#include "output/login/LoginCrypto.h"
#include "passObjects/Bmovie.h"
#include "platform/Cp1252.h"
#include "platform/GatewrightError.h"
#include "tests/support/HtmlOutline.h"
#include "tests/support/TestBytes.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// The text of the first element `open` starts ("<script>"), up to its end tag.
QByteArray elementText(const QByteArray &html, const QByteArray &open, const QByteArray &close)
{
    // For "a<script>x</script>" with open "<script>", from is 1 and to is 10, so mid(9, 1) returns
    // "x". If either tag is absent, the result is empty.
    const qsizetype from = html.indexOf(open);
    const qsizetype to = html.indexOf(close, from);
    return from < 0 || to < 0 ? QByteArray() : html.mid(from + open.size(), to - from - open.size());
}

// Removes every "i" element, so the expected tag list does not depend on how many of them a
// caption produces.
QStringList withoutGlyphs(QStringList tags)
{
    tags.removeAll(QStringLiteral("i"));
    return tags;
}

} // namespace

TEST(Html5PageExporter, HostileCaptionsFontsAndNamesStayText)
{
    // This is the same list for every caption below, so any text that slipped in as markup would
    // add, drop or reorder an element and fail the comparison.
    const QStringList expectedTags = {"html", "head", "meta", "meta", "meta", "meta", "title", "style", "body",
                                      "main", "h1", "form", "label", "span", "span", "input", "label", "span",
                                      "span", "input", "button", "img", "output", "div", "div", "button", "img",
                                      "p", "script", "script"};
    // The texts cover breaking out of an attribute, a label, a form and a style block; bare markup
    // characters; text that is already entity-escaped; and characters outside Latin-1, including
    // one outside the BMP.
    const QString hostile[] = {
        QStringLiteral("\"><script>alert(1)</script>"),
        QStringLiteral("</label></form><img src=x onerror=alert(1)>"),
        QStringLiteral("a & b < c > d ' e"),
        QStringLiteral("</style><script>alert(1)</script>"),
        QStringLiteral("&lt;&amp;&#39;"),
        QStringLiteral("Benutzername f\u00fcr \u20ac \U0001F511"),
    };
    for (const QString &text : hostile) {
        Bmovie movie;
        // One text goes into both captions, the caption font family and the button caption, so
        // every place user text reaches the page is exercised at once.
        movie.userBox.SetCaption(text);
        movie.passwordBox.SetCaption(text);
        CaptionFont font = movie.userBox.captionFont;
        font.family = text;
        movie.userBox.SetCaptionFont(font);
        movie.submitButton.caption = text;
        const QString name = QStringLiteral("x<y>&\"z");
        const QByteArray bytes =
            Html5PageExporter().MakePage(movie, QStringLiteral("/site/") + name + QStringLiteral(".html")).html;
        // All ASCII: a server that declares another character set changes nothing.
        EXPECT_TRUE(std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; }))
            << qPrintable(text);
        // Latin-1 decoding is exact here because the previous check requires every byte to be
        // below 0x80.
        const QString html = QString::fromLatin1(bytes);
        const HtmlOutline outline = HtmlOutline::parse(html);
        EXPECT_EQ(withoutGlyphs(outline.tags()), expectedTags) << qPrintable(text) << "\n" << qPrintable(html);
        EXPECT_EQ(outline.title, QStringLiteral("Login"));
        // The caption as the movie can show it (Windows-1252), whole, for
        // screen readers; the glyphs drawn one by one are hidden from them.
        const HtmlOutline::Element spoken = outline.elements.at(outline.tags().indexOf(QStringLiteral("span")));
        EXPECT_EQ(spoken.attributes.value(QStringLiteral("class")), QStringLiteral("gw-v"));
        // Round-tripping through Cp1252 gives the caption in the form the movie can show it, so
        // characters outside that code page are expected as that round trip leaves them.
        EXPECT_EQ(spoken.text, Cp1252::decode(Cp1252::encode(text)));
        EXPECT_EQ(outline.elements.at(outline.tags().indexOf(QStringLiteral("span")) + 1)
                      .attributes.value(QStringLiteral("aria-hidden")),
                  QStringLiteral("true"));
        // Unlike the spoken span, the button picture's alt text keeps the caption exactly as
        // given.
        EXPECT_EQ(outline.first(QStringLiteral("img")).attributes.value(QStringLiteral("alt")), text);
        EXPECT_EQ(outline.first(QStringLiteral("img")).attributes.value(QStringLiteral("src")),
                  name + QStringLiteral("-button.png"));
    }
}

TEST(Html5PageExporter, PolicyAllowsOnlyThePagesOwnScriptStyleAndPictures)
{
    Bmovie movie;
    const QByteArray html = Html5PageExporter().MakePage(movie, QStringLiteral("/site/login.html")).html;
    const HtmlOutline outline = HtmlOutline::parse(QString::fromUtf8(html));
    QString policy;
    // If several meta elements declare a policy, the last one found is kept.
    for (const HtmlOutline::Element &e : outline.elements)
        if (e.attributes.value(QStringLiteral("http-equiv")) == QLatin1String("Content-Security-Policy"))
            policy = e.attributes.value(QStringLiteral("content"));
    // The CSP source expression is "'sha256-" plus the base64 SHA-256 of the element's exact
    // bytes, so any byte that differs between the hashed text and the emitted text breaks the
    // match.
    const auto hash = [](const QByteArray &text) {
        return QStringLiteral("'sha256-%1'")
            .arg(QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64()));
    };
    // A plain "<script>" opening never matches the JSON data block, whose tag has attributes, so
    // this picks out the executable script.
    const QByteArray script = elementText(html, "<script>", "</script>");
    const QByteArray style = elementText(html, "<style>", "</style>");
    ASSERT_FALSE(script.isEmpty());
    // The policy allows nothing by default: only the hashed script and style, pictures from the
    // page's own origin or data: URLs, no base element and no form submission.
    EXPECT_EQ(policy, QStringLiteral("default-src 'none'; script-src %1; style-src %2; img-src 'self' data:; "
                                     "base-uri 'none'; form-action 'none'")
                          .arg(hash(script), hash(style)));
    // One script runs; the other is data. No element loads from elsewhere.
    for (const HtmlOutline::Element &e : outline.elements) {
        if (e.tag == QLatin1String("script"))
            EXPECT_FALSE(e.attributes.contains(QStringLiteral("src")));
        if (e.tag == QLatin1String("img")) {
            const QString src = e.attributes.value(QStringLiteral("src"));
            EXPECT_TRUE(src == QLatin1String("login-button.png") || src.startsWith(QLatin1String("data:image/png;")))
                << qPrintable(src);
        }
    }
    // The fields are not submitted anywhere, even without the script.
    for (const HtmlOutline::Element &e : outline.elements)
        if (e.tag == QLatin1String("input"))
            EXPECT_FALSE(e.attributes.contains(QStringLiteral("name")));
}

TEST(Html5PageExporter, LoginTableKeepsTheFirstEntryOfAKeyAndNothingInTheClear)
{
    Bmovie movie;
    // The default link and frame must not appear readably in the page either.
    movie.defaultUrl = QStringLiteral("https://example.org/default-members");
    movie.defaultFrame = QStringLiteral("mainframe");
    movie.AddUser(QStringLiteral("ab"), QStringLiteral("cdefgh"), QStringLiteral("first-secret-page.html"),
                  QStringLiteral("_blank"), false);
    movie.AddUser(QStringLiteral("abc"), QStringLiteral("defgh"), QStringLiteral("second-secret-page.html"),
                  QStringLiteral("_top"), false);
    // This third user is added with empty link and frame and the last argument set to true.
    movie.AddUser(QStringLiteral("zelda"), QStringLiteral("hunter22"), QString(), QString(), true);
    const QByteArray html = Html5PageExporter().MakePage(movie, QStringLiteral("/site/table.html")).html;

    const QJsonObject data = QJsonDocument::fromJson(
        elementText(html, "<script type=\"application/json\" id=\"gw-data\">", "</script>")).object();
    EXPECT_EQ(data.value(QStringLiteral("iterations")).toInt(), 600000);
    EXPECT_EQ(data.value(QStringLiteral("salt")).toString().size(), 32);
    // "ab"+"cdefgh" and "abc"+"defgh" are one key: only the first entry stays.
    EXPECT_EQ(data.value(QStringLiteral("entries")).toArray().size(), 2);

    for (const char *secret : {"cdefgh", "defgh", "hunter22", "zelda", "first-secret-page", "second-secret-page",
                               "default-members", "example.org", "mainframe"}) {
        const QByteArray plain(secret);
        QByteArray utf16;
        for (char c : plain)
            utf16 += QByteArray(1, '\0') + c;
        // Each secret is searched for as raw text, as hex, as UTF-16BE hex and as base64.
        for (const QByteArray &form : {plain, plain.toHex(), utf16.toHex(), plain.toBase64()})
            EXPECT_FALSE(html.contains(form)) << secret << " as " << form.constData();
    }
}

// The page keeps its salt between exports so that its slow keys are found
// again; each export's nonce still gives the same user at the same place a
// new keystream, and the page alone is all it takes to decrypt, given the login.
TEST(Html5PageExporter, TwoExportsNeverShareAKeystreamAndDecryptFromThePageAlone)
{
    Bmovie movie;
    movie.AddUser(QStringLiteral("ann"), QStringLiteral("pw1"), QStringLiteral("changed-after-a-leak.html"),
                  QStringLiteral("_self"), false);
    QJsonObject data[2];
    for (QJsonObject &d : data) {
        const QByteArray html = Html5PageExporter().MakePage(movie, QStringLiteral("/site/again.html")).html;
        d = QJsonDocument::fromJson(
            elementText(html, "<script type=\"application/json\" id=\"gw-data\">", "</script>")).object();
    }
    const auto entry = [](const QJsonObject &d, int cell) {
        return d.value(QStringLiteral("entries")).toArray().at(0).toArray().at(cell).toString().toLatin1();
    };
    // Both exports share the salt, so their slow key is the same, and so is the check value in
    // cell 0; cell 1 still differs because each export draws its own nonce.
    EXPECT_EQ(data[0].value(QStringLiteral("salt")), data[1].value(QStringLiteral("salt")));
    EXPECT_EQ(entry(data[0], 0), entry(data[1], 0));
    EXPECT_NE(entry(data[0], 1), entry(data[1], 1));

    // One derivation serves both: the salt is the same.
    const QByteArray key = LoginCrypto::deriveKey(
        "annpw1", QByteArray::fromHex(data[0].value(QStringLiteral("salt")).toString().toLatin1()),
        data[0].value(QStringLiteral("iterations")).toInt());
    for (const QJsonObject &d : data) {
        const QByteArray nonce = QByteArray::fromHex(d.value(QStringLiteral("nonce")).toString().toLatin1());
        ASSERT_EQ(nonce.size(), 16);
        EXPECT_EQ(entry(d, 0), LoginCrypto::checkValue(key).toHex());
        // 64 bytes of keystream cover the expected prefix: 25 + 1 + 5 = 31 UTF-16 units, or 62
        // bytes.
        const QByteArray stream = LoginCrypto::keystream(LoginCrypto::streamKey(key, nonce), 0, 64);
        const QByteArray cipher = QByteArray::fromHex(entry(d, 1));
        QString plain;
        for (qsizetype i = 0; i + 1 < cipher.size(); i += 2)
            plain += QChar(((uchar(cipher[i] ^ stream[i])) << 8) | uchar(cipher[i + 1] ^ stream[i + 1]));
        // The plaintext is the link, a NUL separator, then the frame; startsWith allows for
        // anything that follows.
        EXPECT_TRUE(plain.startsWith(QStringLiteral("changed-after-a-leak.html") + QChar(0) + QStringLiteral("_self")))
            << plain.toStdString();
    }
}

TEST(Html5PageExporter, WritesThePageAndATransparentPictureBesideIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Bmovie movie;
    movie.submitButton.SetTransparentPoint(0, 0); // the built-in picture's white corner
    const QString path = dir.filePath(QStringLiteral("login.html"));
    // WritePage writes the button picture as login-button.png, named after the page, next to the
    // page itself.
    Html5PageExporter().WritePage(movie, path);
    EXPECT_TRUE(fileBytes(path).startsWith("<!DOCTYPE html>"));
    const QImage picture(dir.filePath(QStringLiteral("login-button.png")));
    ASSERT_EQ(picture.size(), QSize(movie.submitButton.width, movie.submitButton.height));
    // The corner chosen as the transparent colour becomes fully transparent, while the centre
    // keeps full opacity.
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(movie.submitButton.width / 2, movie.submitButton.height / 2)), 255);

    // A target folder that does not exist makes WritePage throw rather than fail silently.
    EXPECT_THROW(Html5PageExporter().WritePage(movie, dir.filePath(QStringLiteral("missing/login.html"))),
                 GatewrightError);
}

TEST(Html5PageExporter, EmbedCodeIsAnIframeOfThePageAtTheMoviesSize)
{
    // A null movie gives empty embed code.
    EXPECT_EQ(Html5PageExporter::MakeEmbedCode(nullptr), QString());
    Bmovie movie;
    // The frame links to the SWF's base name with ".html"; the '&' is escaped in the markup, and
    // the parsed attribute value shows it plain.
    movie.SetSwfLocation(QStringLiteral("/site/"), QStringLiteral("a&b.swf"));
    movie.SetSize(300, 90);
    const HtmlOutline outline = HtmlOutline::parse(Html5PageExporter::MakeEmbedCode(&movie));
    const HtmlOutline::Element frame = outline.first(QStringLiteral("iframe"));
    EXPECT_EQ(frame.attributes.value(QStringLiteral("src")), QStringLiteral("a&b.html"));
    EXPECT_EQ(frame.attributes.value(QStringLiteral("width")), QStringLiteral("300"));
    EXPECT_EQ(frame.attributes.value(QStringLiteral("height")), QStringLiteral("90"));
}

// Names holding "%" and "?" keep their links as written: the page's
// picture, and the embed code's frame.
TEST(Html5PageExporter, NamesWithPercentSignsKeepTheirLinks)
{
    const struct
    {
        const char *name;
        const char *url;
    } cases[] = {{"shop?id", "shop%3Fid"}, {"50%2off%3", "50%252off%253"}, {"a%1b%4c", "a%251b%254c"}};
    for (const auto &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const QString url = QString::fromLatin1(c.url);
        Bmovie movie;
        movie.SetSwfLocation(QStringLiteral("/site/"), name + QStringLiteral(".swf"));
        movie.submitButton.caption = QStringLiteral("Go %1");
        movie.SetSize(300, 90);
        const HtmlOutline page = HtmlOutline::parse(
            QString::fromLatin1(Html5PageExporter().MakePage(movie, QStringLiteral("/site/") + name + QStringLiteral(".html")).html));
        const HtmlOutline::Element picture = page.first(QStringLiteral("img"));
        EXPECT_EQ(picture.attributes.value(QStringLiteral("src")), url + QStringLiteral("-button.png")) << c.name;
        EXPECT_EQ(picture.attributes.value(QStringLiteral("height")), QString::number(movie.submitButton.height)) << c.name;
        EXPECT_EQ(picture.attributes.value(QStringLiteral("alt")), QStringLiteral("Go %1")) << c.name;
        const HtmlOutline::Element frame = HtmlOutline::parse(Html5PageExporter::MakeEmbedCode(&movie)).first(QStringLiteral("iframe"));
        EXPECT_EQ(frame.attributes.value(QStringLiteral("src")), url + QStringLiteral(".html")) << c.name;
        EXPECT_EQ(frame.attributes.value(QStringLiteral("width")), QStringLiteral("300")) << c.name;
        EXPECT_EQ(frame.attributes.value(QStringLiteral("height")), QStringLiteral("90")) << c.name;
    }
}
