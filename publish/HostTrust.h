#pragma once

#include <QString>

// Peers the user chose to trust beyond the system's trust store: TLS
// certificates remembered per host and port in the settings store, SSH host
// keys in a known-hosts file of our own (OpenSSH format).
namespace HostTrust {

// The hex SHA-256 remembered for host:port, or empty.
QString rememberedCertificate(const QString &host, int port);
bool rememberCertificate(const QString &host, int port, const QString &fingerprint);

// Our known-hosts file; its folder is created when missing.
QString knownHostsFile();

// Whether two TLS fingerprints name the same certificate (colons, blanks and
// letter case ignored).
bool sameCertificate(const QString &a, const QString &b);

} // namespace HostTrust
