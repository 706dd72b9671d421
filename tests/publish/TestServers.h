#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Real servers for the upload tests, on free ports of 127.0.0.1, stopped
// when the object goes.

// pyftpdlib: plain FTP and the FTPS kinds. Logs each command it receives
// and whether each stored file came over TLS.
class FtpTestServer
{
public:
    enum class Mode { Plain, Explicit, ExplicitData, Implicit };

    // certFile: the certificate to serve (made when missing); rate: receive
    // limit in bytes per second (0: none).
    // extraArgs: more of ftp_server.py's options ("--no-replace", "--endless-list").
    explicit FtpTestServer(Mode mode, const QString &certFile = QString(), int rate = 0, bool anonymous = false,
                           const QStringList &extraArgs = {});
    ~FtpTestServer();

    bool isRunning() const { return m_port > 0; }
    int port() const { return m_port; }
    QString root() const { return m_root.path(); }
    QString user() const { return QStringLiteral("tester"); }
    QString password() const { return QStringLiteral("s3cret-pw"); }
    QStringList log() const;   // "CMD ..." and "STORED ..." lines so far
    void kill();

private:
    QTemporaryDir m_root;
    QTemporaryDir m_work;
    QProcess m_process;
    int m_port = 0;
};

// OpenSSH's sshd with a throw-away host key and password login for a test
// user that exists for this server only, run as whoever runs the test; the
// user's files are theirs. Unavailable (and reason() says why) when sshd or
// nss_wrapper is not installed.
class SftpTestServer
{
public:
    // hostKeyType: "ed25519" or "ecdsa" (a second type stands for a changed key).
    explicit SftpTestServer(const QString &hostKeyType = QStringLiteral("ed25519"));
    ~SftpTestServer();

    bool isRunning() const { return m_port > 0; }
    QString reason() const { return m_reason; }
    int port() const { return m_port; }
    QString user() const { return QStringLiteral("gwtester"); }
    QString password() const { return m_password; }
    QString home() const { return m_home; }
    // A fresh empty folder in the user's home, owned by the user.
    QString makeFolder(const QString &name) const;
    // "SHA256:..." of the host key, as OpenSSH prints it.
    QString fingerprint() const { return m_fingerprint; }
    QString log() const;
    void kill();

private:
    QTemporaryDir m_work;
    QProcess m_process;
    int m_port = 0;
    QString m_password;
    QString m_home;
    QString m_fingerprint;
    QString m_reason;
};

// Debian's vsftpd as shared hosts run it: TLS required for login and data,
// and (its default) data connections must resume the control connection's
// TLS session. Started as the launching user, which allows anonymous logins
// only; they may upload, rename and delete under root(). Unavailable (and
// reason() says why) when vsftpd is not installed or does not start.
class VsftpdTestServer
{
public:
    enum class Mode { Explicit, Implicit };

    explicit VsftpdTestServer(Mode mode, const QString &certFile = QString());
    ~VsftpdTestServer();

    bool isRunning() const { return m_port > 0; }
    QString reason() const { return m_reason; }
    int port() const { return m_port; }
    QString root() const { return m_root.path(); }
    QString log() const;

private:
    QTemporaryDir m_root;
    QTemporaryDir m_work;
    QProcess m_process;
    int m_port = 0;
    QString m_reason;
};

// A SOCKS4/4a/5 and HTTP CONNECT proxy; log() lists "kind host:port" per tunnel.
class ProxyTestServer
{
public:
    ProxyTestServer();
    ~ProxyTestServer();
    int port() const { return m_port; }
    QStringList log() const;

private:
    QTemporaryDir m_work;
    QProcess m_process;
    int m_port = 0;
};

// A free TCP port on 127.0.0.1 with nothing listening.
int freeLocalPort();
// The hex SHA-256 of the certificate in a PEM file, colon-separated.
QString certificateFingerprint(const QString &pemFile);
// A self-signed certificate (key and certificate in one PEM file) made once
// per test run for each name; "gatewright test server" is the servers' own.
QString testCertificate(const QString &commonName = QStringLiteral("gatewright test server"));
