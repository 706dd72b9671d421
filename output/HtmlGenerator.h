#pragma once

#include <QByteArray>
#include <QString>

class Bmovie;

// The embed code and the preview page of a movie, from fixed templates.
class HtmlGenerator
{
public:
    // Empty text without a document.
    static QString MakeEmbedCode(const Bmovie *movie);
    static QString MakeHtmlPage(const Bmovie *movie);
    // Writes MakeHtmlPage plus one more line break to swfFolder + htmlName as
    // Windows-1252 bytes. Throws GatewrightError on a file-system failure.
    static void WriteHtmlPage(const Bmovie &movie);
};
