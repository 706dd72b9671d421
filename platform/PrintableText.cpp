/*
 * Shows text from files with its control characters as visible escapes and shortens it: of cuts at
 * the end, name cuts in the middle, and forTerminal does not cut. isControl is the one test they
 * all share: C0 controls, DEL and the C1 range.
 */
#include "PrintableText.h"

#include <QStringList>

#include <algorithm>
#include <limits>

bool PrintableText::isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f);
}

bool PrintableText::holdsControl(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), isControl);
}

QString PrintableText::of(const QString &text, qsizetype maxLength)
{
    QString shown;
    qsizetype used = 0;
    // The limit is checked before each character, so one escape can push shown past maxLength; at
    // 79 characters, for example, an escape char 0x1b (shown as \x1b) makes 83.
    for (; used < text.size() && shown.size() < maxLength; ++used) {
        const QChar c = text.at(used);
        if (!isControl(c)) {
            shown += c;
            continue;
        }
        switch (c.unicode()) {
        case '\r': shown += QStringLiteral("\\r"); break;
        case '\n': shown += QStringLiteral("\\n"); break;
        case '\t': shown += QStringLiteral("\\t"); break;
        default: shown += QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
        }
    }
    // Cut when input is left over or an escape overshot; the result is then exactly maxLength
    // characters ending in the three-dot mark, or just the mark when maxLength is below 3.
    if (used < text.size() || shown.size() > maxLength) {
        // Room for the mark of the cut.
        shown.truncate(std::max<qsizetype>(0, maxLength - 3));
        shown += QStringLiteral("...");
    }
    return shown;
}

QString PrintableText::forTerminal(const QString &text)
{
    // Each CRLF first becomes one line feed, so only a lone '\r' is left to be escaped.
    QStringList lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = of(line, std::numeric_limits<qsizetype>::max());
    return lines.join(QLatin1Char('\n'));
}

QString PrintableText::name(const QString &text, qsizetype maxLength)
{
    QString shown;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool reorders = u == 0x061c || u == 0x200e || u == 0x200f || (u >= 0x202a && u <= 0x202e)
            || (u >= 0x2066 && u <= 0x2069);
        if (reorders)
            shown += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else if (isControl(c))
            shown += of(QString(c));
        else
            shown += c;
    }
    if (shown.size() <= maxLength)
        return shown;
    const QChar ellipsis(0x2026);
    // With maxLength 60 the two halves are 29 and 30 characters around the one-character ellipsis.
    qsizetype head = (maxLength - 1) / 2;
    qsizetype tail = maxLength - 1 - head;
    // Never half a surrogate pair at either cut.
    if (head > 0 && shown.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && shown.at(shown.size() - tail).isLowSurrogate())
        --tail;
    return shown.left(head) + ellipsis + shown.right(tail);
}
