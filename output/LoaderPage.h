#pragma once

#include <QByteArray>
#include <QString>

// The page published in place of a locked page: the original sealed with
// PageCipher under its area's key, and the script (gatewright-locked.js)
// that opens it in the browser with the key the login hands over. Nothing
// of the original is readable in it: not its text, title, links or size
// beyond a rough figure.
class LoaderPage
{
public:
    // The sentence a visitor without the key reads; "log in" links to the login page.
    static inline const QString kRefusal = QStringLiteral("This page is protected. Please log in first.");

    // loginLink: the login page, relative to where the loader is published.
    // areaName: the same for every page of one area (the sessionStorage
    // name its key is kept under).
    static QByteArray make(const QByteArray &original, const QByteArray &key, const QString &loginLink,
                           const QString &areaName);
    // Whether content is a page this class made: such a page is never sealed again.
    static bool isLoader(const QByteArray &content);
    // The character set the browser would read the original in: its byte
    // order mark or meta declaration, else UTF-8 when it is valid UTF-8,
    // else windows-1252 as browsers guess for western pages.
    static QByteArray charsetOf(const QByteArray &original);
    // The sealed original of a loader page, empty when content is none.
    static QByteArray sealedPart(const QByteArray &content);
};
