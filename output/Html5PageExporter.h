#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class Bmovie;

// The login as an HTML5 page that needs no player: the movie's two frames
// drawn with HTML and CSS at the movie's places, and a script that checks
// logins as the page-derived movie does (same salt size, PBKDF2-HMAC-SHA256
// at HashedLoginTable::kPageIterations, the same check values and encrypted
// destinations, gatewright-login.js for the derivation).
//
// The page is one file, all ASCII (other characters as references), so it
// reads the same whatever character set a server declares; the button
// picture (a PNG, transparent where the button's transparent colour is)
// goes beside it. The page's one script
// is inline and allowed by its hash in a Content-Security-Policy that
// allows nothing else: no other script, no request but the picture, no form
// submission. Its login data is a JSON block the script reads, so nothing of
// the logins is code.
class Html5PageExporter
{
public:
    // (done, total) login keys derived; false cancels (OperationCancelled).
    using Progress = std::function<bool(qsizetype done, qsizetype total)>;

    explicit Html5PageExporter(Progress progress = {});

    struct Page
    {
        QByteArray html;
        QString pictureName; // beside the page
        QByteArray picture;  // PNG
    };
    // The page that will be written as pagePath. Keys are derived on every
    // core and kept for the next export of the same page for the run.
    Page MakePage(const Bmovie &movie, const QString &pagePath) const;
    // Writes the page to pagePath and the button picture beside it. Throws
    // GatewrightError when a file cannot be written.
    void WritePage(const Bmovie &movie, const QString &pagePath) const;

    // The page a document publishes: swfFolder + htmlName.
    static QString pagePathOf(const Bmovie &movie);
    // "login.html" -> "login-button.png".
    static QString pictureNameFor(const QString &pageName);
    // The code that shows the page inside another one: an iframe of the
    // page's size. Empty without a document.
    static QString MakeEmbedCode(const Bmovie *movie);

private:
    Progress m_progress;
};
