#pragma once

#include <QString>

// Text from a file shown in a message or on a terminal: control characters
// become visible escapes ("\r", "\n", "\t", "\x1b"), so they can neither
// break the message's lines nor drive the terminal, and long text is cut.
class PrintableText
{
public:
    static bool isControl(QChar c);
    static bool holdsControl(const QString &text);
    // The escaped text, cut to maxLength characters with "..." at the end.
    static QString of(const QString &text, qsizetype maxLength = 80);
    // The whole text for a terminal: its line breaks stay line feeds, every
    // other control character is escaped.
    static QString forTerminal(const QString &text);
    // A name (a file, a site) for a menu or a question: control characters
    // and the characters that reorder text on screen (U+202E and its kin)
    // shown as escapes, so "invoice_\u202efdp.gtw" cannot pass for a PDF,
    // and cut in the middle to maxLength, so both ends stay in sight.
    static QString name(const QString &text, qsizetype maxLength = 60);
};
