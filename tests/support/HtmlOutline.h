#pragma once

#include <QList>
#include <QMap>
#include <QString>

// What a browser makes of a page: its elements in document order with their
// attributes, as an HTML5 parser (gumbo) builds them, and the title's text.
struct HtmlOutline
{
    struct Element
    {
        QString tag; // lower case, "html" .. "embed"
        QMap<QString, QString> attributes; // names lower case, values decoded
        QString text; // its own text, without its children's
    };
    QList<Element> elements;
    QString title;

    static HtmlOutline parse(const QString &html);
    // The tag names in order, for comparing whole pages.
    QStringList tags() const;
    // The first element with this tag, or an empty one.
    Element first(const QString &tag) const;
};
