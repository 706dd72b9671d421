#include "EditorStart.h"

#include "TmainWindow.h"
#include "TwTips.h"
#include "platform/AppPaths.h"
#include "platform/DesignFonts.h"
#include "platform/UserDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QCoreApplication>
#include <QGuiApplication>

const char *const EditorStart::kTitle = "Vellumark Flash Gatewright";

TmainWindow *EditorStart::createWindows(UserDialogs &dialogs)
{
    // No application display name: X11 would append it to every window's title.
    DesignFonts::installSubstitutes();
    if (!AppPaths::ensureProjectsFolder()) {
        dialogs.error(QCoreApplication::translate("EditorStart", "I/O error: cannot create the folder %1.")
                          .arg(QDir::toNativeSeparators(AppPaths::projectsFolder())));
        return nullptr;
    }
    auto *mainWindow = new TmainWindow(&dialogs);
    // The code, user and transparency windows are made when first opened,
    // so the main window paints sooner. The tips window comes last, and
    // only when there are tips: it shows itself with the first one.
    if (TwTips::tipsWaiting())
        mainWindow->tipsWindow = new TwTips(mainWindow);
    return mainWindow;
}

bool EditorStart::openGivenProject(TmainWindow &window, const QStringList &arguments)
{
    QString path = arguments.value(1);
    if (path.isEmpty())
        return false;
    // Some file managers hand over a file URL rather than a path.
    if (path.startsWith(QLatin1String("file:")))
        path = QUrl(path).toLocalFile();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    window.runCommand([&window, absolute] { window.OpenProject(absolute); });
    return true;
}
