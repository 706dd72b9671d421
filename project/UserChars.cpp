#include "UserChars.h"

#include "platform/UserDialogs.h"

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
    return QStringLiteral("You cannot use the ") + refused + QStringLiteral(" character.");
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

bool UserChars::CheckLinkChars(const QString &text, UserDialogs &dialogs)
{
    return Check(text, kLinkSet, dialogs);
}
