#include "PublishingDesk.h"

#include "PublishingModule.h"
#include "TserversWindow.h"
#include "TwFTP.h"
#include "TwProxy.h"
#include "output/PreviewServer.h"
#include "output/Publication.h"
#include "passObjects/Bmovie.h"

#include <QCoreApplication>

PublishingDesk::PublishingDesk(const Host &host)
    : m_host(host)
{
}

PublishingDesk::~PublishingDesk() = default;

PublishingWindows *PublishingDesk::create(int interfaceVersion, const Host &host)
{
    if (interfaceVersion != PublishingModule::kInterfaceVersion)
        return nullptr;
    return new PublishingDesk(host);
}

void PublishingDesk::upload(const Publication &publication)
{
    // Fresh publishing windows for every upload. The upload window outlives
    // the command while it connects and uploads; an earlier one still at
    // work is left alone.
    if (m_uploadWindow && !m_uploadWindow->isVisible())
        delete m_uploadWindow;
    UserDialogs &dialogs = *m_host.dialogs;
    auto *uploadWindow = new TwFTP(m_host.mainWindow, dialogs, publication);
    m_uploadWindow = uploadWindow;
    TwProxy proxyWindow(m_host.mainWindow, dialogs);
    TserversWindow sites(dialogs, &proxyWindow, m_host.mainWindow);
    QObject::connect(&sites, &TserversWindow::connectRequested, uploadWindow,
                     [uploadWindow, &proxyWindow](const ServerData &profile) {
                         uploadWindow->setProxy(proxyWindow.proxy);
                         // Modal, as the site manager before it: the document
                         // cannot change under an upload of it.
                         uploadWindow->setWindowModality(Qt::ApplicationModal);
                         uploadWindow->show();
                         QCoreApplication::processEvents(); // the window is drawn before the connection starts
                         uploadWindow->ConnectToSite(profile.HostName, profile.Username, profile.Password, profile,
                                                     profile.Port);
                     });
    sites.exec();
}

QUrl PublishingDesk::previewUrl(const QString &folder, const QString &fileName, const Publication &publication)
{
    if (!m_previewServer)
        m_previewServer = std::make_unique<PreviewServer>();
    const Bmovie *movie = m_host.currentMovie();
    return m_previewServer->urlFor(folder, fileName,
                                   movie ? PreviewServer::servedFiles(*movie, publication) : publication.remoteNames(),
                                   publication);
}
