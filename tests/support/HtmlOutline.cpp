/*
 * Parses HTML with gumbo and flattens the element tree into an HtmlOutline. collect walks the
 * elements depth first, appending a parent before its children, and records each element's tag,
 * its attributes and the text it contains directly. It also picks up the title along the way. tags
 * and first only read the flat list this builds.
 */
#include "HtmlOutline.h"

#include <gumbo.h>

namespace {

void collect(const GumboNode *node, HtmlOutline &outline)
{
    // Other node kinds are skipped here; text nodes are read by their parent's child loop below.
    if (node->type != GUMBO_NODE_ELEMENT)
        return;
    const GumboElement &element = node->v.element;
    HtmlOutline::Element out;
    // Unknown tags keep their own name, so nothing a value smuggles in hides.
    if (element.tag == GUMBO_TAG_UNKNOWN) {
        GumboStringPiece name = element.original_tag;
        // The original text still holds the brackets and attributes; this call narrows the piece
        // to the bare tag name.
        gumbo_tag_from_original_text(&name);
        out.tag = QString::fromUtf8(name.data, qsizetype(name.length)).toLower();
    } else {
        out.tag = QString::fromUtf8(gumbo_normalized_tagname(element.tag));
    }
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
        out.attributes.insert(QString::fromUtf8(attribute->name), QString::fromUtf8(attribute->value));
    }
    for (unsigned i = 0; i < element.children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(element.children.data[i]);
        // Only direct text and whitespace children count. For <p>a<b>c</b>d</p> the p gets "ad"
        // and the b gets "c".
        if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE)
            out.text += QString::fromUtf8(child->v.text.text);
    }
    // A later title element overwrites the text of an earlier one.
    if (element.tag == GUMBO_TAG_TITLE)
        outline.title = out.text;
    outline.elements.append(out);
    // Recursing after the append is what gives document order, with the parent first.
    for (unsigned i = 0; i < element.children.length; ++i)
        collect(static_cast<const GumboNode *>(element.children.data[i]), outline);
}

} // namespace

HtmlOutline HtmlOutline::parse(const QString &html)
{
    const QByteArray utf8 = html.toUtf8();
    GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), size_t(utf8.size()));
    HtmlOutline outline;
    collect(output->root, outline);
    // The gumbo tree can be freed here because everything kept has already been converted to
    // QString.
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return outline;
}

QStringList HtmlOutline::tags() const
{
    QStringList names;
    for (const Element &element : elements)
        names << element.tag;
    return names;
}

HtmlOutline::Element HtmlOutline::first(const QString &tag) const
{
    for (const Element &element : elements) {
        if (element.tag == tag)
            return element;
    }
    return {};
}
