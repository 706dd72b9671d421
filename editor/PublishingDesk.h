#pragma once

#include "PublishingWindows.h"

#include <QPointer>

#include <memory>

class PreviewServer;
class TwFTP;

// The publishing side of one main window, as the publishing module hands it
// out: makes the Upload command's windows and runs the preview server.
class PublishingDesk : public PublishingWindows
{
public:
    explicit PublishingDesk(const Host &host);
    ~PublishingDesk() override;

    // The module's entry point (and the one programs that link the windows
    // hand to PublishingModule::useLinked).
    static PublishingWindows *create(int interfaceVersion, const Host &host);

    void upload(const Publication &publication) override;
    QUrl previewUrl(const QString &folder, const QString &fileName, const Publication &publication) override;

private:
    Host m_host;
    QPointer<TwFTP> m_uploadWindow; // the upload window of the last Upload command
    std::unique_ptr<PreviewServer> m_previewServer; // started by the first preview that plays in Ruffle
};
