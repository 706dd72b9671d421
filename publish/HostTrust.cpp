/*
 * Keeps TLS certificate fingerprints the user trusted, keyed by host and port in a settings store,
 * puts the known-hosts file beside the settings file, and compares fingerprints ignoring colons,
 * blanks and case.
 */
#include "HostTrust.h"

#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

SettingsStore certificates()
{
    return SettingsStore(QStringLiteral("Software\\Vellumark Software\\Internet\\Certificates"));
}

QString peerName(const QString &host, int port)
{
    // Host is trimmed and lower-cased, so " Example.COM" with port 990 gives "example.com:990".
    return host.trimmed().toLower() + QLatin1Char(':') + QString::number(port);
}

QString normalised(const QString &fingerprint)
{
    QString out;
    for (QChar c : fingerprint)
        if (c != QLatin1Char(':') && !c.isSpace())
            out += c.toLower();
    return out;
}

} // namespace

QString HostTrust::rememberedCertificate(const QString &host, int port)
{
    return certificates().value(peerName(host, port));
}

bool HostTrust::rememberCertificate(const QString &host, int port, const QString &fingerprint)
{
    SettingsStore store = certificates();
    return store.setValue(peerName(host, port), fingerprint);
}

QString HostTrust::knownHostsFile()
{
    // The folder is created so a later append to known_hosts can succeed.
    const QString folder = QFileInfo(SettingsStore::storeFile()).absolutePath();
    QDir().mkpath(folder);
    return folder + QStringLiteral("/known_hosts");
}

bool HostTrust::sameCertificate(const QString &a, const QString &b)
{
    // An empty fingerprint never matches, not even another empty one.
    return !normalised(a).isEmpty() && normalised(a) == normalised(b);
}
