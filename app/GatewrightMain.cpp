// The editor's entry point.
#include "editor/DeferredIconStyle.h"
#include "editor/EditorLanguage.h"
#include "editor/EditorStart.h"
#include "editor/GatewrightApplication.h"
#include "editor/TmainWindow.h"
#include "editor/WidgetDialogs.h"
#include "platform/AppPaths.h"
#include "platform/DesignFonts.h"
#include "platform/ProcessMemory.h"

#include <QEvent>
#include <QFile>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

// Milliseconds since the process started: from the launch time a script
// passes in GW_LAUNCH_NS (CLOCK_REALTIME), else from the kernel's start time.
double msSinceStart()
{
    timespec now{};
    const QByteArray launch = qgetenv("GW_LAUNCH_NS");
    if (!launch.isEmpty()) {
        clock_gettime(CLOCK_REALTIME, &now);
        const double nowNs = double(now.tv_sec) * 1e9 + double(now.tv_nsec);
        return (nowNs - launch.toDouble()) / 1e6;
    }
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the whole line
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// For measurements and the README's screenshot: reacts to the main window's
// first paint (GW_STARTUP_REPORT prints time and memory; GW_SCREENSHOT saves
// the window to a file), then ends the program. The paint event of the window
// itself comes first; the frame is whole once its children have painted too,
// when the event loop next turns.
class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(QWidget *window) : m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && watched == m_window && event->type() == QEvent::Paint) {
            m_done = true;
            const double ms = msSinceStart();
            QTimer::singleShot(qEnvironmentVariableIsSet("GW_SCREENSHOT") ? 500 : 0, this, [this, ms] { finish(ms); });
        }
        return false;
    }

private:
    void finish(double ms)
    {
        const double frameMs = msSinceStart();
        if (qEnvironmentVariableIsSet("GW_STARTUP_REPORT"))
            std::printf("first_paint_ms=%.1f frame_ms=%.1f rss_kb=%ld\n", ms, frameMs, ProcessMemory::residentKb());
        const QString shot = qEnvironmentVariable("GW_SCREENSHOT");
        if (!shot.isEmpty())
            m_window->grab().save(shot);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget *m_window;
    bool m_done = false;
};

} // namespace

int main(int argc, char **argv)
{
    const bool report = qEnvironmentVariableIsSet("GW_STARTUP_REPORT");
    const double atMain = report ? msSinceStart() : 0;
    // Reading the font configuration (a few dozen XML files) is the largest
    // single cost before the first paint. It runs on another core while the
    // application connects to the display; Qt's own FcInit then finds it done.
    std::thread fontConfig([] { FcInit(); });
    GatewrightApplication app(argc, argv);
    const double atApp = report ? msSinceStart() : 0;
    fontConfig.join();
    app.setStyle(new DeferredIconStyle);
    DesignFonts::installSubstitutes();
    app.setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Before any window exists, so every text is made in the user's language.
    EditorLanguage::install(app);
    WidgetDialogs dialogs;
    // An installed program's per-user folder gets its starter tips and
    // buttons; a copy that fails is tried again at the next start.
    AppPaths::seedAppFolder();

    std::unique_ptr<TmainWindow> window(EditorStart::createWindows(dialogs));
    if (!window)
        return 1;
    dialogs.setParent(window.get());
    if (report)
        std::printf("main_ms=%.1f app_ms=%.1f windows_ms=%.1f\n", atMain, atApp, msSinceStart());
    std::unique_ptr<FirstPaintProbe> probe;
    if (qEnvironmentVariableIsSet("GW_STARTUP_REPORT") || qEnvironmentVariableIsSet("GW_SCREENSHOT"))
        probe = std::make_unique<FirstPaintProbe>(window.get());
    window->show();
    // A project given on the command line opens once the window is up.
    QTimer::singleShot(0, window.get(), [&window] {
        EditorStart::openGivenProject(*window, QCoreApplication::arguments());
    });
    const int result = app.exec();
    probe.reset();
    window.reset();
    return result;
}
