#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class Bmovie;
class Publication;
class QWidget;
class UserDialogs;

// What the main window asks of the publishing side: the Upload command's
// windows and the local web server of the previews. Both live in the
// publishing module with the network stack (libcurl, Qt Network, the
// keyring), which the program loads on the first Upload or Preview so that
// a start pays nothing for them. One object serves one main window.
class PublishingWindows
{
public:
    // The main window the windows belong to and what they use of it.
    struct Host
    {
        QWidget *mainWindow = nullptr;
        UserDialogs *dialogs = nullptr;
        std::function<const Bmovie *()> currentMovie;
    };

    virtual ~PublishingWindows() = default;

    // The Upload command once the movie is written (or its file dialog was
    // cancelled): fresh upload, proxy and site manager windows, the site
    // manager shown modally, then the upload window, which sends what the
    // publication names as it is now. An upload window of an earlier
    // command that is still at work is left alone.
    virtual void upload(const Publication &publication) = 0;

    // The address at which the desktop's browser opens folder + fileName,
    // serving the publication's files beside it (and the pages the current
    // movie links to); the local server starts listening at the first call.
    // Throws GatewrightError when it cannot.
    virtual QUrl previewUrl(const QString &folder, const QString &fileName, const Publication &publication) = 0;
};
