// Random document values into the page and the embed code: as an HTML5
// parser reads them, the texts hold exactly the template's elements with
// exactly their attributes, whatever the SWF name holds.

#include "output/HtmlGenerator.h"
#include "passObjects/Bmovie.h"
#include "platform/Cp1252.h"
#include "platform/PrintableText.h"
#include "tests/support/HtmlOutline.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const QStringList kObjectAttributes = {"classid", "codebase", "height", "id", "width"};
const QStringList kEmbedAttributes = {"height", "loop", "pluginspage", "quality", "src", "type", "width"};
// With the player the movie may call the page's login script.
const QStringList kPlayerEmbedAttributes = {"allowscriptaccess", "height", "loop", "pluginspage", "quality",
                                            "src", "type", "width"};

void check(bool ok, const char *what, const QString &html)
{
    if (ok)
        return;
    std::fprintf(stderr, "%s\n%s\n", what, qPrintable(html));
    std::abort();
}

void checkText(const QString &html, bool page, bool transparent, bool ruffle, const QString &name)
{
    const HtmlOutline outline = HtmlOutline::parse(html);
    QStringList tags = {"html", "head"};
    if (page)
        tags << "title";
    if (ruffle)
        tags << "script" << "script" << "script";
    tags << "body";
    if (page)
        tags << "div";
    tags << "object" << "param" << "param" << "param";
    if (ruffle)
        tags << "param";
    if (transparent)
        tags << "param";
    tags << "embed";
    check(outline.tags() == tags, "unexpected elements", html);
    check(outline.first(QStringLiteral("object")).attributes.keys() == kObjectAttributes, "object attributes", html);
    check(outline.first(QStringLiteral("embed")).attributes.keys() == (ruffle ? kPlayerEmbedAttributes : kEmbedAttributes),
          "embed attributes", html);
    for (const HtmlOutline::Element &element : outline.elements) {
        if (element.tag == QLatin1String("param"))
            check(element.attributes.keys() == QStringList({"name", "value"}), "param attributes", html);
    }
    // Names with control characters never enter a document (the parser
    // changes some of them); any other name is shown as it is.
    if (page && !PrintableText::holdsControl(name))
        check(outline.title == name, "title", html);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

// Input: one byte of flags, four of width, four of height, then the SWF
// name in the project's single-byte code page.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 9)
        return 0;
    const bool transparent = data[0] & 1;
    const bool ruffle = data[0] & 2;
    std::int32_t width = 0, height = 0;
    std::memcpy(&width, data + 1, 4);
    std::memcpy(&height, data + 5, 4);
    const QString name = Cp1252::decode(QByteArray(reinterpret_cast<const char *>(data + 9), qsizetype(size - 9)));

    Bmovie movie;
    movie.SetSwfLocation(QStringLiteral("/x/"), name);
    movie.width = width;
    movie.height = height;
    movie.transparent = transparent;
    checkText(HtmlGenerator::MakeHtmlPage(&movie, ruffle), true, transparent, ruffle, name);
    checkText(HtmlGenerator::MakeEmbedCode(&movie, ruffle), false, transparent, ruffle, name);
    return 0;
}
