#include "Keyring.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#ifdef GW_KEYRING_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#endif

namespace {

const QString kService = QStringLiteral("Vellumark Flash Gatewright");

int timeoutMs = 5000;
// Set when a job did not finish in time. QtKeychain runs its jobs one after
// another, so every later job would wait behind the stuck one.
bool unresponsive = false;

// Runs the job and waits for its end; false when it timed out. onFinished
// sees the job while it still exists (jobs delete themselves afterwards).
template <typename JobType, typename OnFinished>
bool runJob(JobType *job, OnFinished onFinished)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *) {
        finished = true;
        onFinished(job);
        loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->start();
    deadline.start(timeoutMs);
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished)
        unresponsive = true;
    return finished;
}

} // namespace

bool Keyring::available()
{
    if (unresponsive)
        return false;
#ifdef GW_KEYRING_DBUS
    // Asking the bus who owns the name, rather than talking to the service,
    // keeps an activatable but absent daemon from being started here.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("/org/freedesktop/DBus"),
                                                      QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("NameHasOwner"));
    ask << QStringLiteral("org.freedesktop.secrets");
    const QDBusMessage reply = bus.call(ask, QDBus::Block, 2000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().toBool();
#else
    return true;
#endif
}

QString Keyring::noKeyringNotice()
{
    return QCoreApplication::translate("Keyring", "No keyring: the password is stored scrambled, not encrypted");
}

std::optional<QString> Keyring::readPassword(const QString &key)
{
    if (unresponsive)
        return std::nullopt;
    std::optional<QString> password;
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key);
    runJob(job, [&](QKeychain::ReadPasswordJob *done) {
        if (done->error() == QKeychain::NoError)
            password = done->textData();
    });
    return password;
}

bool Keyring::writePassword(const QString &key, const QString &password)
{
    if (unresponsive)
        return false;
    bool written = false;
    auto *job = new QKeychain::WritePasswordJob(kService);
    job->setKey(key);
    job->setTextData(password);
    runJob(job, [&](QKeychain::WritePasswordJob *done) { written = done->error() == QKeychain::NoError; });
    return written;
}

bool Keyring::deletePassword(const QString &key)
{
    if (unresponsive)
        return false;
    bool gone = false;
    auto *job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(key);
    runJob(job, [&](QKeychain::DeletePasswordJob *done) {
        gone = done->error() == QKeychain::NoError || done->error() == QKeychain::EntryNotFound;
    });
    return gone;
}

void Keyring::setTimeout(int milliseconds)
{
    timeoutMs = milliseconds;
}
