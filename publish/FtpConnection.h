#pragma once

#include <QString>

// Everything one FTP session needs to reach a site: where, who, how. The
// session keeps its own copy; it never looks at profiles or settings.
struct FtpConnection
{
    // Connection types, in the order the site profiles number them.
    enum Protocol {
        Ftp = 0,
        Sftp = 1,
        FtpTlsControl = 2,   // explicit TLS on the control connection only
        FtpTlsData = 3,      // explicit TLS on control and data connections
        FtpsImplicit = 4,    // TLS from the first byte, control and data
    };

    enum class ProxyType { None, Socks4, Socks4a, Socks5, HttpTunnel, Relay };

    QString host;
    int port = 21;
    QString user;        // empty: the protocol's anonymous default
    QString password;
    int protocol = Ftp;
    bool passive = true;

    ProxyType proxyType = ProxyType::None;
    QString proxyHost;
    int proxyPort = 0;
    QString proxyUser;
    QString proxyPassword;

    // Trust the user gave this peer beyond the system's: a TLS certificate's
    // SHA-256 (hex, any case, colons allowed) or an SSH host key's
    // "SHA256:..." fingerprint. Empty: only what the system or the
    // known-hosts file already trusts.
    QString trustedFingerprint;
    // OpenSSH-format known-hosts file for SFTP host keys; a key the user
    // trusts is added to it.
    QString knownHostsFile;

    static int defaultPort(int protocol) { return protocol == Sftp ? 22 : protocol == FtpsImplicit ? 990 : 21; }
    bool usesTls() const { return protocol == FtpTlsControl || protocol == FtpTlsData || protocol == FtpsImplicit; }
    bool encryptsData() const { return protocol == FtpTlsData || protocol == FtpsImplicit; }
};
