#include "UserChars.h"

#include "platform/UserDialogs.h"

#include <QCoreApplication>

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
    return -1;
}

QString UserChars::refusalMessage(QChar refused)
{
    return QCoreApplication::translate("UserChars", "You cannot use the %1 character.").arg(refused);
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

QString UserChars::scriptLinkMessage()
{
    return QCoreApplication::translate("UserChars",
                                       "A link may not start with javascript:, vbscript: or data:, which would run in "
                                       "the page.");
}

bool UserChars::runsScript(const QString &link)
{
    QString scheme;
    for (const QChar c : link) {
        if (c == QLatin1Char(':'))
            break;
        if (c.unicode() > 0x20)
            scheme += c.toLower();
        if (scheme.size() > 10)
            return false;
    }
    return link.contains(QLatin1Char(':'))
        && (scheme == QLatin1String("javascript") || scheme == QLatin1String("vbscript")
            || scheme == QLatin1String("data"));
}

bool UserChars::CheckLinkChars(const QString &text, UserDialogs &dialogs)
{
    if (!Check(text, kLinkSet, dialogs))
        return false;
    if (!runsScript(text))
        return true;
    dialogs.information(scriptLinkMessage());
    return false;
}
