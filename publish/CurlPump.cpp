#include "CurlPump.h"

#include <QSocketNotifier>
#include <QTimer>

#include <curl/curl.h>

namespace {

// curl_global_init once per process, before the first handle.
void initCurl()
{
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

} // namespace

struct CurlPump::SocketWatch
{
    QSocketNotifier *read = nullptr;
    QSocketNotifier *write = nullptr;
};

CurlPump::CurlPump(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
    , m_heartbeat(new QTimer(this))
{
    initCurl();
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { drive(CURL_SOCKET_TIMEOUT, 0); });
    // libcurl 7.88 can leave an FTP data connection that it set up inside
    // one call without a socket or a near timeout to wait on (when the
    // server's passive reply came at once); a steady tick while a transfer
    // runs keeps it moving.
    m_heartbeat->setInterval(20);
    connect(m_heartbeat, &QTimer::timeout, this, [this] { drive(kRunAll, 0); });
}

CurlPump::~CurlPump()
{
    reset();
}

void CurlPump::ensureHandles()
{
    if (m_multi)
        return;
    m_multi = curl_multi_init();
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlPump::socketCallback);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlPump::timerCallback);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    // One connection at a time: the transfers are one conversation.
    curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, 1L);
    if (!m_share) {
        m_share = curl_share_init();
        curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
}

void *CurlPump::share()
{
    ensureHandles();
    return m_share;
}

void CurlPump::add(void *easy)
{
    ensureHandles();
    curl_easy_setopt(easy, CURLOPT_SHARE, m_share);
    curl_multi_add_handle(m_multi, easy);
    m_easies.insert(easy);
    m_heartbeat->start();
}

void CurlPump::remove(void *easy)
{
    if (!m_multi || !m_easies.remove(easy))
        return;
    curl_multi_remove_handle(m_multi, easy);
    if (m_easies.isEmpty())
        m_heartbeat->stop();
}

void CurlPump::reset()
{
    if (m_multi) {
        // Cleaning the multi handle closes the connections it keeps (QUIT for FTP).
        curl_multi_cleanup(m_multi);
        m_multi = nullptr;
    }
    // Every easy handle that used the share is gone by now.
    if (m_share) {
        curl_share_cleanup(m_share);
        m_share = nullptr;
    }
    for (SocketWatch *watch : std::as_const(m_sockets)) {
        delete watch->read;
        delete watch->write;
        delete watch;
    }
    m_sockets.clear();
    m_easies.clear();
    m_timer->stop();
    m_heartbeat->stop();
}

void CurlPump::drive(long fd, int events)
{
    if (!m_multi || m_working)
        return;
    m_working = true;
    int running = 0;
    if (fd == kRunAll)
        curl_multi_perform(m_multi, &running);
    else
        curl_multi_socket_action(m_multi, static_cast<curl_socket_t>(fd), events, &running);
    m_working = false;
    readMessages();
    if (afterRound)
        afterRound();
}

void CurlPump::readMessages()
{
    int left = 0;
    while (m_multi) {
        CURLMsg *msg = curl_multi_info_read(m_multi, &left);
        if (!msg)
            break;
        if (msg->msg != CURLMSG_DONE)
            continue;
        CURL *easy = msg->easy_handle;
        const int result = msg->data.result;
        remove(easy);
        // The callback may reset the pump; the loop then ends.
        if (onFinished)
            onFinished(easy, result);
    }
}

int CurlPump::socketCallback(void *, long fd, int what, void *selfPtr, void *)
{
    auto *self = static_cast<CurlPump *>(selfPtr);
    SocketWatch *watch = self->m_sockets.value(fd);
    if (what == CURL_POLL_REMOVE) {
        if (watch) {
            for (QSocketNotifier *n : {watch->read, watch->write}) {
                if (n) {
                    n->setEnabled(false);
                    n->deleteLater();
                }
            }
            delete watch;
            self->m_sockets.remove(fd);
        }
        return 0;
    }
    if (!watch) {
        watch = new SocketWatch;
        watch->read = new QSocketNotifier(fd, QSocketNotifier::Read, self);
        watch->write = new QSocketNotifier(fd, QSocketNotifier::Write, self);
        connect(watch->read, &QSocketNotifier::activated, self, [self, fd] { self->drive(fd, CURL_CSELECT_IN); });
        connect(watch->write, &QSocketNotifier::activated, self, [self, fd] { self->drive(fd, CURL_CSELECT_OUT); });
        self->m_sockets.insert(fd, watch);
    }
    watch->read->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    watch->write->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    return 0;
}

int CurlPump::timerCallback(void *, long timeoutMs, void *selfPtr)
{
    auto *self = static_cast<CurlPump *>(selfPtr);
    if (timeoutMs < 0)
        self->m_timer->stop();
    else
        self->m_timer->start(int(timeoutMs));
    return 0;
}
