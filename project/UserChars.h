#pragma once

#include <QString>

class UserDialogs;

// The characters a user name, password, link or frame may hold. The login
// table and the project file keep these texts as they are, so the editor
// admits only characters that survive both unchanged.
class UserChars
{
public:
    // Letters, digits, "@" and ".": user names and passwords.
    static const QString kUserSet;
    // The user set plus "~%_-|\/:" : links and frames.
    static const QString kLinkSet;

    // Position of the first character of text that set lacks, or -1.
    static qsizetype firstRefused(const QString &text, const QString &set);
    // You cannot use the "X" character.
    static QString refusalMessage(QChar refused);

    // Whether a link may be followed from a login: a web page (http:,
    // https:), an e-mail address (mailto:) or a page of the site (relative).
    // Every other kind could run script in the page (javascript:, data:) or
    // reach into the visitor's computer (file:, ms-msdt:, "\\host\share").
    // Read as browsers read it: blanks and control characters anywhere and
    // letter case do not hide the scheme.
    static bool linkAllowed(const QString &link);
    static QString refusedLinkMessage();

    // True when every character of text is in the set (the empty text
    // passes); otherwise tells the user about the first refused character
    // and returns false.
    static bool CheckUserChars(const QString &text, UserDialogs &dialogs);
    // Links and frames: the link set.
    static bool CheckLinkChars(const QString &text, UserDialogs &dialogs);
    // A link: the link set, and a kind linkAllowed takes.
    static bool CheckLink(const QString &text, UserDialogs &dialogs);

private:
    static bool Check(const QString &text, const QString &set, UserDialogs &dialogs);
};
