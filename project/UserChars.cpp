/*
 * Checks text typed for a login against fixed character sets and, for a link, against the kinds
 * allowed. Check uses firstRefused to find the first character the set lacks, shows refusalMessage
 * for it through the dialogs and returns false. The public checks differ only in their set, and
 * CheckLink also runs linkAllowed after the character check, showing refusedLinkMessage when it
 * fails.
 */
#include "UserChars.h"

#include "platform/UserDialogs.h"

#include <QCoreApplication>

#include <algorithm>

const QString UserChars::kUserSet =
    QStringLiteral("@.qwertyuioplkjhgfdsazxcvbnmQWERTYUIOPLKJHGFDSAZXCVBNM1234567890");
const QString UserChars::kLinkSet =
    QStringLiteral("~@%_-|\\/.:qwertyuioplkjhgfdsazxcvbnmQWERTYUIOPLKJHGFDSAZXCVBNM1234567890");

qsizetype UserChars::firstRefused(const QString &text, const QString &set)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!set.contains(text.at(i)))
            return i;
    }
    // Empty text also gives -1, so Check lets it pass.
    return -1;
}

QString UserChars::refusalMessage(QChar refused)
{
    // Quoted, so a space or a dot is seen for what it is.
    return QCoreApplication::translate("UserChars", "You cannot use the \"%1\" character.").arg(refused);
}

bool UserChars::Check(const QString &text, const QString &set, UserDialogs &dialogs)
{
    const qsizetype at = firstRefused(text, set);
    if (at < 0)
        return true;
    dialogs.information(refusalMessage(text.at(at)));
    return false;
}

bool UserChars::CheckUserChars(const QString &text, UserDialogs &dialogs)
{
    return Check(text, kUserSet, dialogs);
}

QString UserChars::refusedLinkMessage()
{
    return QCoreApplication::translate("UserChars",
                                       "A link may only lead to a web page (http: or https:), an e-mail address "
                                       "(mailto:) or a page of the site; other kinds, such as javascript: or file:, "
                                       "could run in the page or reach into the visitor's computer.");
}

bool UserChars::linkAllowed(const QString &link)
{
    QString plain;
    // Every character at or below U+0020 is dropped before the scheme is read, so "java script:x"
    // with a blank or tab inside it is read as "javascript:x".
    for (const QChar c : link) {
        if (c.unicode() > 0x20)
            plain += c;
    }
    // Browsers read "\\" as "//": another host, by file sharing from a page
    // on disk.
    const auto slash = [](QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); };
    // Two leading slashes of either kind point to another host whatever follows, so "//host/x" and
    // "\\host\share" are refused before any scheme is looked for.
    if (plain.size() >= 2 && slash(plain.at(0)) && slash(plain.at(1)))
        return false;
    // A scheme is a letter, then letters, digits, "+", "-" or ".", up to the
    // first colon; anything else before it makes the link relative.
    const qsizetype colon = plain.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return true;
    const auto schemeChar = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('-')
            || c == QLatin1Char('.');
    };
    const QString scheme = plain.left(colon);
    // Text before the colon that cannot be a scheme makes the link relative, and it is allowed:
    // "a/b:c" fails schemeChar at "/", and "1x:y" begins with a digit.
    if (scheme.isEmpty() || !scheme.at(0).isLetter() || !std::all_of(scheme.cbegin(), scheme.cend(), schemeChar))
        return true;
    const QString lower = scheme.toLower();
    // Letter case is ignored, so "HTTPS:" gives "https" and passes.
    return lower == QLatin1String("http") || lower == QLatin1String("https") || lower == QLatin1String("mailto");
}

bool UserChars::CheckLinkChars(const QString &text, UserDialogs &dialogs)
{
    return Check(text, kLinkSet, dialogs);
}

bool UserChars::CheckLink(const QString &text, UserDialogs &dialogs)
{
    if (!Check(text, kLinkSet, dialogs))
        return false;
    if (linkAllowed(text))
        return true;
    dialogs.information(refusedLinkMessage());
    return false;
}
