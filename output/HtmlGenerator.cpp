#include "HtmlGenerator.h"
#include "HtmlText.h"
#include "RuffleBundle.h"

#include "passObjects/Bmovie.h"
#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "platform/GatewrightError.h"
#include "platform/SafeFile.h"

#include <QDir>

namespace {

const QString kClassId = QStringLiteral("clsid:D27CDB6E-AE6D-11cf-96B8-444553540000");
const QString kCodebase = QStringLiteral("http://download.macromedia.com/flash2/cabs/swflash.cab#version=5,0,0,0");
const QString kPluginsPage = QStringLiteral("http://www.macromedia.com/shockwave/download/index.cgi?P1_Prod_Version=ShockwaveFlash");
const QString kMakerAddress = QStringLiteral("http://www.vellumark.com");
const QString kEol = QStringLiteral("\r\n");

// The OBJECT element with its nested EMBED. The page indents the element by
// two more spaces than the embed code, except the wmode line, which both
// write with the same eight spaces. With the player the movie may call the
// page's script (for its login key), from the page's own site only.
QString objectLines(const Bmovie &movie, const QString &outer, bool withRuffle)
{
    const QString inner = outer + QStringLiteral("        ");
    const QString size = QStringLiteral(" WIDTH=%1 HEIGHT=%2").arg(movie.width).arg(movie.height);
    QString text;
    text += outer + QStringLiteral("<OBJECT classid=\"") + kClassId + QStringLiteral("\"") + kEol;
    text += inner + QStringLiteral("codebase=\"") + kCodebase + QStringLiteral("\"") + kEol;
    const QString source = HtmlText::relativeUrl(movie.swfName);
    text += inner + QStringLiteral("ID=") + HtmlText::attribute(FileNames::withoutExtension(movie.swfName)) + size
            + QStringLiteral(">") + kEol;
    text += inner + QStringLiteral("<PARAM NAME=movie VALUE=\"") + source + QStringLiteral("\">") + kEol;
    text += inner + QStringLiteral("<PARAM NAME=quality VALUE=high>") + kEol;
    text += inner + QStringLiteral("<PARAM NAME=loop VALUE=false>") + kEol;
    if (withRuffle)
        text += inner + QStringLiteral("<PARAM NAME=allowScriptAccess VALUE=sameDomain>") + kEol;
    if (movie.transparent)
        text += QStringLiteral("        <PARAM NAME=wmode VALUE=transparent>") + kEol;
    text += inner + QStringLiteral("<EMBED src=\"") + source + QStringLiteral("\" loop=false quality=high")
            + (withRuffle ? QStringLiteral(" allowScriptAccess=sameDomain") : QString()) + kEol;
    text += inner + QStringLiteral(" ") + size.mid(1) + QStringLiteral(" TYPE=\"application/x-shockwave-flash\"") + kEol;
    text += inner + QStringLiteral(" PLUGINSPAGE=\"") + kPluginsPage + QStringLiteral("\">") + kEol;
    text += inner + QStringLiteral("</EMBED>") + kEol;
    text += outer + QStringLiteral("</OBJECT>") + kEol;
    return text;
}

} // namespace

// Ruffle shows a play button instead of the movie unless told to start on
// its own. Its WebGPU renderer on a machine without graphics acceleration
// pops a notice over the login at the first mouse move; WebGL does not.
// A page's own player settings win over these. The login script beside the
// player derives the movie's login keys.
QString HtmlGenerator::ruffleScriptLine()
{
    return QStringLiteral("<script>window.RufflePlayer=window.RufflePlayer||{};"
                          "window.RufflePlayer.config=Object.assign({autoplay:\"on\",unmuteOverlay:\"hidden\","
                          "preferredRenderer:\"webgl\"},window.RufflePlayer.config);</script>"
                          "<script src=\"%1\"></script><script src=\"%2\"></script>")
        .arg(RuffleBundle::scriptPath, RuffleBundle::loginScriptPath());
}

QString HtmlGenerator::MakeEmbedCode(const Bmovie *movie, bool withRuffle)
{
    if (!movie)
        return QString();
    return HtmlText::ascii((withRuffle ? ruffleScriptLine() + kEol : QString()) + objectLines(*movie, QString(), withRuffle));
}

// The page with the player is also made for phones and screen readers: a
// viewport, so a phone lays it out at its own width, where the player grows
// evenly to most of the width (at least the movie's size, no more than fits
// without scrolling; the player draws at its size, so the movie stays sharp);
// a language, a main landmark and a heading. Desktops see it as before.
QString HtmlGenerator::playerPageHead(const Bmovie &movie)
{
    const QString w = QString::number(movie.width), h = QString::number(movie.height);
    return QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">") + kEol
           + QStringLiteral("    <style>.gw-v{position:absolute;width:1px;height:1px;margin:-1px;overflow:hidden;"
                            "clip:rect(0 0 0 0);white-space:nowrap}"
                            "@media (pointer:coarse) and (max-width:767px){ruffle-object,ruffle-embed{")
           + QStringLiteral("width:max(%1px,min(92vw,calc((100vh - 16px) * %1 / %2)));height:auto;aspect-ratio:%1/%2}}"
                            "</style>")
                 .arg(w, h);
}

QString HtmlGenerator::MakeHtmlPage(const Bmovie *movie, bool withRuffle)
{
    if (!movie)
        return QString();
    QString text;
    text += (withRuffle ? QStringLiteral("<HTML lang=\"en\">") : QStringLiteral("<HTML>")) + kEol;
    text += QStringLiteral("  <HEAD>") + kEol;
    text += QStringLiteral("    <TITLE>") + HtmlText::escape(movie->swfName) + QStringLiteral("</TITLE>") + kEol;
    if (withRuffle) {
        text += QStringLiteral("    ") + playerPageHead(*movie) + kEol;
        text += QStringLiteral("    ") + ruffleScriptLine() + kEol;
    }
    text += QStringLiteral("  </HEAD>") + kEol;
    text += QStringLiteral("  <BODY bgcolor=\"#FFFFFF\" link=\"#0000FF\" vlink=\"#FFFF00\">") + kEol;
    text += QStringLiteral("  <!-- Created with Vellumark Tallowick ") + kMakerAddress + QStringLiteral(" -->") + kEol;
    if (withRuffle)
        text += QStringLiteral("  <main><h1 class=\"gw-v\">Login</h1>") + kEol;
    text += QStringLiteral("  <div align=\"center\">") + kEol;
    text += objectLines(*movie, QStringLiteral("  "), withRuffle);
    text += QStringLiteral("  </DIV>") + kEol;
    if (withRuffle)
        text += QStringLiteral("  </main>") + kEol;
    text += QStringLiteral("  </BODY>") + kEol;
    text += QStringLiteral("</HTML>") + kEol;
    return HtmlText::ascii(text);
}

void HtmlGenerator::WriteHtmlPage(const Bmovie &movie, bool withRuffle)
{
    const QString target = movie.swfFolder + movie.htmlName;
    SafeFile::write(target, Cp1252::encode(MakeHtmlPage(&movie, withRuffle) + kEol));
}
