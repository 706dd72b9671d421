#pragma once

#include <QString>

// Document values written into HTML. Names that need nothing special come
// out as they are, so ordinary pages keep their classic bytes; anything that
// could end an attribute, open an element or start a character reference is
// escaped.
class HtmlText
{
public:
    // Text content and quoted attribute values: & < > " ' as references.
    static QString escape(const QString &text);
    // A whole attribute value: bare when HTML reads it whole that way, as the
    // classic templates write ids; otherwise (spaces, quotes, "=", "<", ">",
    // "`", "&", control characters) in double quotes and escaped. An empty value is quoted too, so it cannot
    // take the next attribute as its value.
    static QString attribute(const QString &value);
    // A file name beside the page used as a relative address, escaped for a
    // quoted attribute: "%", "#" and "?" are percent-encoded so they cannot
    // cut the name into a query or fragment, and a name with a ":" gets "./"
    // in front so it cannot be read as a scheme ("javascript:"). Characters
    // beyond ASCII are percent-encoded UTF-8, as browsers ask for them.
    static QString relativeUrl(const QString &fileName);
    // Characters beyond ASCII as numeric character references: the page
    // reads the same whatever character set a server declares for it, and
    // an ASCII text stays as it is.
    static QString ascii(const QString &html);
};
