#include "PeerTrust.h"

#include "HostTrust.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

int sslExDataIndex()
{
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

// OpenSSL calls this for every certificate of the chain (leaf last) with the
// verdict of the standard checks.
int verifyCertificate(int preverifyOk, X509_STORE_CTX *store)
{
    SSL *ssl = static_cast<SSL *>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    if (!ssl)
        return preverifyOk;
    auto *check = static_cast<PeerTrust::Check *>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), sslExDataIndex()));
    return check && check->trust ? check->trust->checkCertificate(preverifyOk, store, check) : 0;
}

} // namespace

void PeerTrust::setConnection(const FtpConnection &connection)
{
    m_connection = connection;
}

void PeerTrust::clearSeen()
{
    m_subject.clear();
    m_fingerprint.clear();
}

void PeerTrust::watch(void *easy, Check *check)
{
    check->trust = this;
    if (m_connection.protocol == FtpConnection::Sftp) {
        if (!m_connection.knownHostsFile.isEmpty())
            curl_easy_setopt(easy, CURLOPT_SSH_KNOWNHOSTS, QFile::encodeName(m_connection.knownHostsFile).constData());
        curl_easy_setopt(easy, CURLOPT_SSH_KEYFUNCTION, &PeerTrust::sshKeyCallback);
        curl_easy_setopt(easy, CURLOPT_SSH_KEYDATA, check);
    } else if (m_connection.usesTls()) {
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // With a trusted fingerprint our own check decides; the host name
        // is checked by OpenSSL inside the same verification.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, m_connection.trustedFingerprint.isEmpty() ? 2L : 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &PeerTrust::sslContextCallback);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, check);
    }
}

int PeerTrust::sslContextCallback(void *, void *sslCtx, void *checkPtr)
{
    auto *check = static_cast<Check *>(checkPtr);
    auto *ctx = static_cast<SSL_CTX *>(sslCtx);
    const QString &hostName = check->trust->m_connection.host;

    // The host name is part of the chain check, so a trusted fingerprint can
    // stand in for a failed name check as for any other failure.
    X509_VERIFY_PARAM *param = SSL_CTX_get0_param(ctx);
    const QByteArray host = hostName.toUtf8();
    if (QHostAddress(hostName).isNull())
        X509_VERIFY_PARAM_set1_host(param, host.constData(), 0);
    else
        X509_VERIFY_PARAM_set1_ip_asc(param, host.constData());

    SSL_CTX_set_ex_data(ctx, sslExDataIndex(), check);
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, &verifyCertificate);
    return CURLE_OK;
}

int PeerTrust::checkCertificate(int preverifyOk, void *storePtr, Check *check)
{
    auto *store = static_cast<X509_STORE_CTX *>(storePtr);
    X509 *leaf = X509_STORE_CTX_get0_cert(store);
    if (!leaf)
        return 0;
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    X509_digest(leaf, EVP_sha256(), md, &len);
    m_fingerprint = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(md), int(len)).toHex(':').toUpper());
    char subject[512] = {};
    X509_NAME_oneline(X509_get_subject_name(leaf), subject, sizeof subject);
    m_subject = QString::fromUtf8(subject);
    if (preverifyOk)
        return 1;
    if (!m_connection.trustedFingerprint.isEmpty()) {
        if (HostTrust::sameCertificate(m_fingerprint, m_connection.trustedFingerprint)) {
            X509_STORE_CTX_set_error(store, X509_V_OK);
            return 1;
        }
        check->changed = true;
    }
    check->rejected = true;
    return 0;
}

int PeerTrust::sshKeyCallback(void *, const void *, const void *foundKeyPtr, int match, void *checkPtr)
{
    auto *check = static_cast<Check *>(checkPtr);
    PeerTrust *self = check->trust;
    const auto *found = static_cast<const curl_khkey *>(foundKeyPtr);
    const QByteArray blob = found->len ? QByteArray(found->key, qsizetype(found->len))
                                       : QByteArray::fromBase64(QByteArray(found->key));
    const QByteArray digest = QCryptographicHash::hash(blob, QCryptographicHash::Sha256).toBase64(QByteArray::OmitTrailingEquals);
    self->m_fingerprint = QStringLiteral("SHA256:") + QString::fromLatin1(digest);
    self->m_subject = self->m_connection.host;

    switch (match) {
    case CURLKHMATCH_OK:
        return CURLKHSTAT_FINE;
    case CURLKHMATCH_MISMATCH:
        check->rejected = true;
        check->changed = true;
        return CURLKHSTAT_REJECT;
    default:
        if (!self->m_connection.trustedFingerprint.isEmpty() && self->m_connection.trustedFingerprint == self->m_fingerprint) {
            self->addKnownHost(blob);
            return CURLKHSTAT_FINE;
        }
        check->rejected = true;
        return CURLKHSTAT_REJECT;
    }
}

// Adds a trusted host key to the known-hosts file as OpenSSH writes it:
// "[host]:port" for ports other than 22 (libcurl's own writer drops the port).
void PeerTrust::addKnownHost(const QByteArray &blob) const
{
    const FtpConnection &c = m_connection;
    if (c.knownHostsFile.isEmpty() || blob.size() < 4)
        return;
    // A key blob starts with its type name as an SSH string.
    const quint32 len = (quint8(blob[0]) << 24) | (quint8(blob[1]) << 16) | (quint8(blob[2]) << 8) | quint8(blob[3]);
    if (len == 0 || len > quint32(blob.size() - 4))
        return;
    const QByteArray type = blob.mid(4, len);
    const QString host = c.port == 22 ? c.host : QStringLiteral("[%1]:%2").arg(c.host, QString::number(c.port));
    QDir().mkpath(QFileInfo(c.knownHostsFile).absolutePath());
    QFile file(c.knownHostsFile);
    if (!file.open(QIODevice::Append))
        return;
    // Which hosts the user trusts is nobody else's business.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.size() > 0) {
        // Start on a line of our own even when the file lacks a final line feed.
        QFile check(c.knownHostsFile);
        if (check.open(QIODevice::ReadOnly) && check.seek(check.size() - 1) && check.read(1) != "\n")
            file.write("\n");
    }
    file.write(host.toUtf8() + ' ' + type + ' ' + blob.toBase64() + '\n');
}
