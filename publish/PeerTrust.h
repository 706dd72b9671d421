#pragma once

#include "FtpConnection.h"

#include <QString>

// Whether the peer of a TLS handshake or an SSH key exchange may hear the
// login: a certificate must chain to the system's trust store and name the
// host, or be the one the connection's trustedFingerprint names; a host key
// must be in the known-hosts file, or be the trusted one (which is then
// added to the file, owner-only). Runs inside curl's handshake callbacks,
// before any login is sent.
class PeerTrust
{
public:
    // One transfer's verdict; each transfer gives its own to the checks.
    struct Check
    {
        PeerTrust *trust = nullptr;
        bool rejected = false;
        bool changed = false;   // differs from the one trusted before
    };

    // The peer as the connection names it, and the trust the user gave.
    void setConnection(const FtpConnection &connection);
    // What the last handshake showed.
    QString subject() const { return m_subject; }
    QString fingerprint() const { return m_fingerprint; }
    void clearSeen();

    // Makes curl's easy handle run the checks, with the verdict in check.
    void watch(void *easy, Check *check);

    // OpenSSL's verdict on a certificate, overridden only by the
    // fingerprint the user trusts.
    int checkCertificate(int preverifyOk, void *store, Check *check);

private:
    static int sslContextCallback(void *easy, void *sslCtx, void *check);
    static int sshKeyCallback(void *easy, const void *knownKey, const void *foundKey, int match, void *check);
    void addKnownHost(const QByteArray &blob) const;

    FtpConnection m_connection;
    QString m_subject;
    QString m_fingerprint;
};
