/*
 * Turns document values into HTML text. escape replaces the five markup characters, attribute
 * leaves a value bare only when every character may stand unquoted, relativeUrl percent-encodes a
 * file name and then escapes it, and ascii writes non-ASCII as numeric references, so plain ASCII
 * names pass through unchanged.
 */
#include "HtmlText.h"

#include <QList>

#include <algorithm>

QString HtmlText::escape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Works per UTF-16 unit and changes only these five characters, so "a&b" becomes "a&amp;b".
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

QString HtmlText::attribute(const QString &value)
{
    // What an unquoted value may hold in HTML, less "&", which would need
    // escaping: anything else keeps its classic bare form.
    const auto bare = [](QChar c) {
        return !c.isSpace() && c.unicode() >= 0x20 && c.unicode() != 0x7f
            && !QStringLiteral("\"'=<>`&").contains(c);
    };
    // An empty value fails the first test and comes back as two quotes; "my movie" has a space and
    // comes back quoted.
    if (!value.isEmpty() && std::all_of(value.cbegin(), value.cend(), bare))
        return value;
    return QLatin1Char('"') + escape(value) + QLatin1Char('"');
}

QString HtmlText::relativeUrl(const QString &fileName)
{
    QString url;
    url.reserve(fileName.size() + 2);
    // Iterating code points keeps a surrogate pair together, so a character beyond U+FFFF becomes
    // one four-byte UTF-8 sequence, and "é" becomes %C3%A9.
    for (const char32_t c : fileName.toUcs4()) {
        switch (c) {
        case '%': url += QStringLiteral("%25"); break;
        case '#': url += QStringLiteral("%23"); break;
        case '?': url += QStringLiteral("%3F"); break;
        default:
            if (c < 0x80)
                url += QChar(c);
            else
                url += QString::fromLatin1(QString::fromUcs4(&c, 1).toUtf8().toPercentEncoding());
        }
    }
    // Checked after encoding, so "javascript:x" becomes "./javascript:x".
    if (url.contains(QLatin1Char(':')))
        url.prepend(QStringLiteral("./"));
    return escape(url);
}

QString HtmlText::ascii(const QString &html)
{
    QString out;
    out.reserve(html.size());
    // U+00E9 becomes &#233;, and a character beyond U+FFFF becomes one reference rather than one
    // per surrogate.
    for (const char32_t c : html.toUcs4()) {
        if (c < 0x80)
            out += QChar(c);
        else
            out += QStringLiteral("&#%1;").arg(uint(c));
    }
    return out;
}
