// The yardstick for the editor's start: a Qt Widgets program that shows one
// empty window of the editor's size and reports its first paint the same way.
// With --text the window shows one line of text, so the figure includes what
// any text costs a start (the font configuration, one font loaded).
#include "platform/ProcessMemory.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

double msSinceLaunch()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double nowNs = double(now.tv_sec) * 1e9 + double(now.tv_nsec);
    return (nowNs - qgetenv("GW_LAUNCH_NS").toDouble()) / 1e6;
}

class Window : public QWidget
{
protected:
    bool event(QEvent *e) override
    {
        const bool result = QWidget::event(e);
        if (e->type() == QEvent::Paint && !m_done) {
            m_done = true;
            const double ms = msSinceLaunch();
            QTimer::singleShot(0, this, [ms] {
                std::printf("first_paint_ms=%.1f frame_ms=%.1f rss_kb=%ld\n", ms, msSinceLaunch(), ProcessMemory::residentKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return result;
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char **argv)
{
    const double atMain = msSinceLaunch();
    QApplication app(argc, argv);
    std::printf("main_ms=%.1f app_ms=%.1f\n", atMain, msSinceLaunch());
    Window window;
    window.resize(693, 510);
    if (app.arguments().contains(QStringLiteral("--text")))
        (new QLabel(QStringLiteral("Vellumark Flash Gatewright"), &window))->move(10, 10);
    window.show();
    return app.exec();
}
