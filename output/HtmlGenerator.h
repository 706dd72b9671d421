#pragma once

#include <QByteArray>
#include <QString>

class Bmovie;

// The embed code and the preview page of a movie, from fixed templates.
//
// withRuffle adds one line that loads the self-hosted Ruffle player from
// "ruffle/ruffle.js" beside the page, so browsers without a Flash plug-in
// play the movie, and the login script beside it that derives the movie's
// login keys: the first line of the embed code, and in the page the line
// after the title. The movie may then call the page's script (same site
// only: allowScriptAccess). The page with the player is also made for phones
// and screen readers (viewport, a style line, a language, a main landmark
// and a heading). Without the player the texts are the classic ones, byte
// for byte.
class HtmlGenerator
{
public:
    // The added line, without indentation or line break. It names the
    // login script by the hash of the one the program ships.
    static QString ruffleScriptLine();
    // The page's lines before it with the player: viewport and style (two
    // lines, the second indented, without the last line break).
    static QString playerPageHead(const Bmovie &movie);

    // Empty text without a document.
    static QString MakeEmbedCode(const Bmovie *movie, bool withRuffle = false);
    static QString MakeHtmlPage(const Bmovie *movie, bool withRuffle = false);
    // Writes MakeHtmlPage plus one more line break to swfFolder + htmlName as
    // Windows-1252 bytes. Throws GatewrightError on a file-system failure.
    static void WriteHtmlPage(const Bmovie &movie, bool withRuffle = false);
};
