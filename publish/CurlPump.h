#pragma once

#include <QHash>
#include <QSet>
#include <QObject>

#include <functional>

class QSocketNotifier;
class QTimer;

// Runs libcurl transfers on the Qt event loop: curl's multi interface tells
// which sockets and which timeout to wait for, Qt's socket notifiers and a
// timer wake it. Holds the handles one connection's transfers share: the
// multi handle (with its connection cache) and a share handle for the TLS
// session cache. Every call returns at once; finished reports each
// transfer's end.
class CurlPump : public QObject
{
    Q_OBJECT

public:
    explicit CurlPump(QObject *parent = nullptr);
    ~CurlPump() override;

    // Called with the easy handle and curl's result when a transfer ends
    // (the handle is already taken out of the pump).
    std::function<void(void *easy, int result)> onFinished;
    // Called after every round of work, outside curl.
    std::function<void()> afterRound;

    // Starts the transfer of an easy handle (the pump's handles are created
    // on first use); the handle takes the share handle too.
    void add(void *easy);
    // Takes a running transfer out (its connection may stay for the next).
    void remove(void *easy);
    // The share handle that a handle used outside the pump may take.
    void *share();
    // Closes every connection and drops the handles.
    void reset();

    // Whether curl is inside one of our calls right now.
    bool isWorking() const { return m_working; }

private:
    struct SocketWatch;

    void ensureHandles();
    // fd: a socket, CURL_SOCKET_TIMEOUT, or kRunAll to let every transfer run.
    void drive(long fd, int events);
    static constexpr long kRunAll = -2;
    void readMessages();

    static int socketCallback(void *easy, long fd, int what, void *self, void *socketp);
    static int timerCallback(void *multi, long timeoutMs, void *self);

    void *m_multi = nullptr;
    // TLS sessions shared by every handle of the connection: servers that
    // require session reuse accept a data connection only when it resumes
    // the control connection's session.
    void *m_share = nullptr;
    QTimer *m_timer = nullptr;
    QTimer *m_heartbeat = nullptr;
    QHash<long, SocketWatch *> m_sockets;
    QSet<void *> m_easies;
    bool m_working = false;
};
