#include "Html5PageExporter.h"
#include "HtmlText.h"
#include "LoginLayout.h"
#include "PageLocks.h"
#include "PageScripts.h"

#include "output/login/DerivedKeyCache.h"
#include "output/login/HashedLoginTable.h"
#include "output/login/LoginCrypto.h"
#include "output/swf/GlyphOutliner.h"
#include "passObjects/Bmovie.h"
#include "passObjects/BuiltinPictures.h"
#include "passObjects/MovieColor.h"
#include "platform/Cp1252.h"
#include "platform/DesignFonts.h"
#include "platform/FileNames.h"
#include "platform/GatewrightError.h"
#include "platform/SafeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QRandomGenerator>
#include <QSet>

#include <cmath>

namespace {

QString px(qreal value)
{
    return QString::number(value, 'g', 6) + QStringLiteral("px");
}

// A field's border lies on the edges of its bounds, as the player draws it:
// the outer pixels of a box one pixel wider and taller.
QRect fieldBox(const QRect &bounds)
{
    return bounds.adjusted(0, 0, 1, 1);
}

QString rectCss(const QRect &r)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4")
        .arg(px(r.x()), px(r.y()), px(r.width()), px(r.height()));
}

QString colourCss(MovieColor::Value colour)
{
    return MovieColor::toQColor(MovieColor::resolve(colour)).name();
}

// A font family name inside a quoted CSS string: only the characters family
// names are made of, so no name can end the string or the style element;
// letters beyond ASCII as CSS escapes, so the style is ASCII.
QString familyCss(const QString &family)
{
    QString out;
    for (const char32_t c : family.toUcs4()) {
        if (!QChar::isLetterOrNumber(c) && c != ' ' && c != '-' && c != '_')
            continue;
        if (c < 0x80)
            out += QChar(c);
        else
            out += QStringLiteral("\\%1 ").arg(uint(c), 0, 16);
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// HTML text whose characters beyond ASCII are character references.
QByteArray asciiHtml(const QString &html)
{
    return HtmlText::ascii(html).toLatin1();
}

// A line of glyphs as the movie draws it: the outlines of the font at 48
// points scaled down, each glyph's text cell at its place, the baseline the
// font's ascent below the cell's top.
//
// Browsers lay a line out from the font's ascent and descent at the used
// size, each rounded to whole pixels, and put the baseline the rounded
// ascent below the line's top when the line is exactly as tall as both. So
// the line gets that height, and the cells move down by what the rounding
// took off the ascent: the baselines then lie where the movie's do.
struct GlyphFont
{
    QString css;
    qreal shift = 0;
};

GlyphFont glyphFont(const QString &family, bool bold, bool italic, bool underline, int percent)
{
    const QFont design = GlyphOutliner::designFont(family, bold, italic);
    const QFontMetricsF metrics(design, DesignFonts::measureDevice());
    const qreal designPixels = GlyphOutliner::kDesignPoints * 96.0 / 72;
    const qreal scale = percent / 100.0;
    const qreal size = designPixels * scale;
    const qreal ascent = metrics.ascent() * scale;
    const qreal roundedAscent = std::round(ascent);
    const qreal roundedDescent = std::round(metrics.descent() * scale);
    QStringList families{familyCss(QFontInfo(design).family())};
    if (familyCss(family) != families.first())
        families << familyCss(family);
    families << QStringLiteral("sans-serif");
    GlyphFont font;
    font.css = QStringLiteral("font-family:%1;font-size:%2;line-height:%3;font-weight:%4;font-style:%5;"
                              "text-decoration:%6")
                   .arg(families.join(QLatin1Char(',')), px(size), px(roundedAscent + roundedDescent),
                        bold ? QStringLiteral("bold") : QStringLiteral("normal"),
                        italic ? QStringLiteral("italic") : QStringLiteral("normal"),
                        underline ? QStringLiteral("underline") : QStringLiteral("none"));
    font.shift = std::round((ascent - roundedAscent) * 100) / 100;
    return font;
}

// One absolutely placed cell per character, as the movie places one shape
// per character (a short tag: there are many); the style rules go to css.
// id: the line's element id.
QString glyphSpans(const QString &id, const LoginLayout::Glyphs &glyphs, qreal shift, QString &css)
{
    QString spans;
    for (qsizetype i = 0; i < glyphs.text.size(); ++i) {
        const QChar c = glyphs.text[i];
        if (c.isSpace())
            continue;
        const QString spanId = id + QString::number(i);
        css += QStringLiteral("#%1{left:%2;top:%3}").arg(spanId, px(glyphs.at[i].x()), px(glyphs.at[i].y() + shift));
        spans += QStringLiteral("<i id=\"%1\">%2</i>").arg(spanId, HtmlText::escape(QString(c)));
    }
    return spans;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The button picture with its transparent colour cleared, as the movie's
// alpha mask clears it.
QImage buttonPicture(const Pbutton &button)
{
    QImage picture = button.image.convertToFormat(QImage::Format_ARGB32).copy(0, 0, button.width, button.height);
    if (button.alphaLength > 0 && button.alphaMask.size() >= qsizetype(button.width) * button.height) {
        for (int y = 0; y < picture.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if (button.alphaMask[qsizetype(y) * button.width + x] == 0)
                    row[x] = qRgba(0, 0, 0, 0);
        }
    }
    return picture;
}

// The login script of every page: the derivation and the page's own code.
const QByteArray &loginScript()
{
    static const QByteArray script =
        PageScripts::text(QStringLiteral("gatewright-login.js")) + PageScripts::text(QStringLiteral("gatewright-page.js"));
    return script;
}

QString cspHash(const QByteArray &text)
{
    return QStringLiteral("'sha256-%1'")
        .arg(QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64()));
}

// The logins as the page carries them: the first entry of each key, in
// random order, each encrypted with its place in that order.
QByteArray loginData(const Bmovie &movie, const QString &pagePath, const Html5PageExporter::Progress &progress)
{
    struct Entry { QByteArray key, url, target; };
    QList<Entry> entries;
    QSet<QByteArray> keys;
    const PageLocks locks = PageLocks::forPublication(movie, PublishedOutput::Kind::Html5Page, false);
    for (const userData &user : movie.users) {
        const QByteArray key = Cp1252::encode(user.userName + user.password);
        if (keys.contains(key))
            continue; // the first entry of a key wins, as in the movie
        keys.insert(key);
        const QString url = locks.destinationFor(user.useDefaultLink ? movie.defaultUrl : user.link);
        const QString &frame = user.useDefaultLink ? movie.defaultFrame : user.frame;
        entries.append({key, Cp1252::encode(url), Cp1252::encode(frame)});
    }
    QRandomGenerator *random = QRandomGenerator::system();
    for (qsizetype i = entries.size() - 1; i > 0; --i)
        std::swap(entries[i], entries[qsizetype(random->bounded(quint64(i + 1)))]);

    DerivedKeyCache &cache = DerivedKeyCache::shared();
    HashedLoginTable table(cache.saltFor(QStringLiteral("html5:") + pagePath, LoginCrypto::kSaltSize),
                           HashedLoginTable::kPageIterations, HashedLoginTable::Derivation::ByPage);
    table.setKeyCache(&cache);
    if (progress)
        table.setProgress(progress);
    for (const Entry &e : entries)
        table.addEntry(e.key, e.url, e.target);
    const QList<QByteArray> cells = table.cells();

    QByteArray json = "{\"salt\":\"" + table.salt().toHex() + "\",\"iterations\":"
                      + QByteArray::number(table.iterations()) + ",\"nonce\":\"" + table.nonce().toHex()
                      + "\",\"entries\":[";
    for (qsizetype i = 0; i + 1 < cells.size(); i += 2) {
        if (i > 0)
            json += ',';
        json += "[\"" + cells[i] + "\",\"" + cells[i + 1] + "\"]";
    }
    return json + "]}";
}

} // namespace

Html5PageExporter::Html5PageExporter(Progress progress)
    : m_progress(std::move(progress))
{
}

QString Html5PageExporter::pagePathOf(const Bmovie &movie)
{
    return movie.swfFolder + movie.htmlName;
}

QString Html5PageExporter::pictureNameFor(const QString &pageName)
{
    return FileNames::withoutExtension(pageName) + QStringLiteral("-button.png");
}

QString Html5PageExporter::MakeEmbedCode(const Bmovie *movie)
{
    if (!movie)
        return QString();
    return QStringLiteral("<iframe src=\"%1\" width=\"%2\" height=\"%3\" title=\"Login\" style=\"border:0\"></iframe>\r\n")
        .arg(HtmlText::relativeUrl(movie->htmlName), QString::number(movie->width), QString::number(movie->height));
}

Html5PageExporter::Page Html5PageExporter::MakePage(const Bmovie &movie, const QString &pagePath) const
{
    DesignFonts::installSubstitutes();
    Page page;
    const QString pageName = QFileInfo(pagePath).fileName();
    page.pictureName = pictureNameFor(pageName);
    page.picture = png(buttonPicture(movie.submitButton));

    QString css = QStringLiteral(
        "html,body{margin:0;padding:0;background:transparent}"
        // Centred as the movie's page centres the movie.
        "#gw-s{display:block;position:relative;overflow:hidden;margin:0 auto}"
        // Read by screen readers, never seen.
        ".gw-v{position:absolute;width:1px;height:1px;margin:-1px;padding:0;border:0;overflow:hidden;"
        "clip:rect(0 0 0 0);white-space:nowrap}"
        // A focus ring that shows on any background: white inside black.
        ":focus-visible{outline:2px solid #fff;outline-offset:0;box-shadow:0 0 0 4px #000}"
        "form,#gw-f2{margin:0}"
        "[hidden]{display:none!important}"
        "i{position:absolute;font-style:inherit;white-space:pre}"
        "label,.gw-t{position:absolute;left:0;top:0}"
        "input,output{position:absolute;box-sizing:border-box;margin:0;padding:0 2px;border:1px solid #000;"
        "border-radius:0;background:#fff;color:#000;font-family:sans-serif;line-height:1}"
        "output{display:flex;align-items:center;overflow:hidden;white-space:pre}"
        "button{position:absolute;margin:0;padding:0;border:0;background:none;cursor:pointer;line-height:0}"
        "button img{display:block}");
    // Centred on whole pixels, so borders and text stay as sharp as the
    // movie's (the page's script centres a login it scales).
    css += QStringLiteral("#gw-s{width:%1;height:%2;margin-left:max(0px,round(down,(100% - %1)/2,1px))%3}")
               .arg(px(movie.width), px(movie.height),
                    movie.transparent ? QString() : QStringLiteral(";background:") + colourCss(movie.backColor));

    QString body;
    const struct { const PtextBox &box; const char *id; const char *field; const char *type; const char *hint; }
        boxes[] = {{movie.userBox, "gw-cu", "gw-u", "text", "username"},
                   {movie.passwordBox, "gw-cp", "gw-p", "password", "current-password"}};
    for (const auto &b : boxes) {
        const LoginLayout::Glyphs caption = LoginLayout::caption(b.box);
        const CaptionFont &font = b.box.captionFont;
        const GlyphFont glyphs = glyphFont(font.family, font.bold, font.italic, font.underline, caption.percent);
        css += QStringLiteral("#%1{%2;color:%3}").arg(QLatin1String(b.id), glyphs.css, colourCss(b.box.captionColor));
        // The caption drawn glyph by glyph is hidden from screen readers,
        // which read it whole from the hidden text.
        body += QStringLiteral("<label for=\"%1\" id=\"%2\"><span class=\"gw-v\">%3</span><span aria-hidden=\"true\">%4"
                               "</span></label>")
                    .arg(QLatin1String(b.field), QLatin1String(b.id), HtmlText::escape(caption.text),
                         glyphSpans(QLatin1String(b.id), caption, glyphs.shift, css));
        const LoginLayout::Field field = LoginLayout::field(b.box);
        css += QStringLiteral("#%1{%2;font-size:%3}")
                   .arg(QLatin1String(b.field), rectCss(fieldBox(field.rect)), px(field.textPixels));
        // A phone's Enter key: on to the password, then log in.
        body += QStringLiteral("<input id=\"%1\" type=\"%2\" autocomplete=\"%3\" enterkeyhint=\"%4\"%5>")
                    .arg(QLatin1String(b.field), QLatin1String(b.type), QLatin1String(b.hint),
                         QLatin1String(b.box.isPassword ? "go" : "next"),
                         QString::fromLatin1(b.box.isPassword ? "" : " autocapitalize=\"off\" spellcheck=\"false\""));
    }
    const QPoint button = LoginLayout::button(movie);
    const Pbutton &picture = movie.submitButton;
    css += QStringLiteral("#gw-go{%1}").arg(rectCss(QRect(button, QSize(picture.width, picture.height))));
    body += QStringLiteral("<button id=\"gw-go\" type=\"submit\"><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\">"
                           "</button>")
                .arg(HtmlText::relativeUrl(page.pictureName), QString::number(picture.width),
                     QString::number(picture.height), HtmlText::escape(picture.caption));
    const LoginLayout::Field user = LoginLayout::field(movie.userBox);
    css += QStringLiteral("#gw-m{%1;font-size:%2}").arg(rectCss(fieldBox(LoginLayout::messageLine(movie))), px(user.textPixels));
    body += QStringLiteral("<output id=\"gw-m\" role=\"status\" hidden></output>");
    const QString first = QStringLiteral("<form id=\"gw-f1\">") + body + QStringLiteral("</form>");

    const LoginLayout::Glyphs message = LoginLayout::errorMessage(movie);
    const GlyphFont messageFont = glyphFont(QStringLiteral("Arial"), false, false, false, message.percent);
    css += QStringLiteral("#gw-e{%1;color:%2}").arg(messageFont.css, colourCss(movie.userBox.captionColor));
    const QRect back = LoginLayout::backButton(movie);
    css += QStringLiteral("#gw-k{%1}").arg(rectCss(back));
    const QString second =
        QStringLiteral("<div id=\"gw-f2\" hidden><div id=\"gw-e\" class=\"gw-t\" aria-hidden=\"true\" data-text=\"%1\">%2</div>"
                       "<button id=\"gw-k\" type=\"button\"><img src=\"data:image/png;base64,%3\" width=\"%4\" "
                       "height=\"%5\" alt=\"Back\"></button></div>"
                       // The failure is announced here, once, as one sentence.
                       "<p id=\"gw-a\" class=\"gw-v\" role=\"alert\"></p>")
            .arg(HtmlText::escape(message.text), glyphSpans(QStringLiteral("gw-e"), message, messageFont.shift, css),
                 QString::fromLatin1(png(BuiltinPictures::backPicture()).toBase64()), QString::number(back.width()),
                 QString::number(back.height()));

    // The visitor's settings last, over the rules above: no motion, and in
    // high contrast the fields keep their borders and the buttons get one.
    css += QStringLiteral("@media(prefers-reduced-motion:reduce){*{animation:none!important;transition:none!important}}"
                          "@media(forced-colors:active){button{border:1px solid ButtonText}}");

    const QByteArray script = loginScript();
    const QByteArray style = css.toLatin1(); // ASCII: family names are escaped
    const QString policy = QStringLiteral("default-src 'none'; script-src %1; style-src %2; img-src 'self' data:; "
                                          "base-uri 'none'; form-action 'none'")
                               .arg(cspHash(script), cspHash(style));
    QByteArray html;
    html += "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n";
    html += "<meta http-equiv=\"Content-Security-Policy\" content=\"" + policy.toUtf8() + "\">\n";
    html += "<meta name=\"referrer\" content=\"no-referrer\">\n";
    html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    html += "<title>Login</title>\n";
    html += "<style>" + style + "</style>\n</head><body>\n<main id=\"gw-s\"><h1 class=\"gw-v\">Login</h1>";
    html += asciiHtml(first + second) + "</main>\n";
    html += "<script type=\"application/json\" id=\"gw-data\">" + loginData(movie, pagePath, m_progress)
            + "</script>\n";
    html += "<script>" + script + "</script>\n</body></html>\n";
    page.html = html;
    return page;
}

void Html5PageExporter::WritePage(const Bmovie &movie, const QString &pagePath) const
{
    const QFileInfo info(pagePath);
    // The page is what was asked for: a folder that is not there is said of it.
    if (!info.dir().exists())
        SafeFile::fail(pagePath, QCoreApplication::translate("Html5PageExporter", "The folder does not exist."));
    const Page page = MakePage(movie, pagePath);
    SafeFile::write(info.path() + QLatin1Char('/') + page.pictureName, page.picture);
    SafeFile::write(pagePath, page.html);
}
