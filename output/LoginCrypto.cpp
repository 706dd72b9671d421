#include "LoginCrypto.h"

#include "Cp1252.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace {

void appendU32(QByteArray &out, quint32 v)
{
    out.append(char(v >> 24));
    out.append(char(v >> 16));
    out.append(char(v >> 8));
    out.append(char(v));
}

} // namespace

QByteArray LoginCrypto::sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

QByteArray LoginCrypto::hmacSha256(const QByteArray &key, const QByteArray &message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray LoginCrypto::pbkdf2Sha256(const QByteArray &password, const QByteArray &salt,
                                     int iterations, int length)
{
    Q_ASSERT(iterations >= 1 && length >= 1);
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray out;
    for (quint32 block = 1; out.size() < length; ++block) {
        QByteArray first = salt;
        appendU32(first, block);
        mac.reset();
        mac.addData(first);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype j = 0; j < t.size(); ++j)
                t[j] = char(t[j] ^ u[j]);
        }
        out.append(t);
    }
    out.truncate(length);
    return out;
}

QByteArray LoginCrypto::keyBytes(const QByteArray &loginKeyCp1252)
{
    // Cp1252 never yields surrogates, so this equals the movie's per-unit UTF-8.
    return Cp1252::decode(loginKeyCp1252).toUtf8();
}

QByteArray LoginCrypto::deriveKey(const QByteArray &loginKeyCp1252, const QByteArray &salt,
                                  int iterations)
{
    return pbkdf2Sha256(keyBytes(loginKeyCp1252), salt, iterations, kKeySize);
}

QByteArray LoginCrypto::checkValue(const QByteArray &derivedKey)
{
    return hmacSha256(derivedKey, QByteArrayLiteral("check")).left(kCheckSize);
}

QByteArray LoginCrypto::keystream(const QByteArray &derivedKey, int index, int length)
{
    QByteArray out;
    for (quint32 block = 0; out.size() < length; ++block) {
        QByteArray msg = QByteArrayLiteral("enc");
        appendU32(msg, quint32(index));
        appendU32(msg, block);
        out.append(hmacSha256(derivedKey, msg));
    }
    out.truncate(length);
    return out;
}

QByteArray LoginCrypto::destinationPlaintext(const QByteArray &urlCp1252, const QByteArray &targetCp1252)
{
    const QString text = Cp1252::decode(urlCp1252) + QChar(0) + Cp1252::decode(targetCp1252);
    QByteArray out;
    for (QChar c : text) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xFF));
    }
    while (out.size() % 16 != 0)
        out.append('\0');
    return out;
}

QByteArray LoginCrypto::encryptDestination(const QByteArray &derivedKey, int index,
                                           const QByteArray &urlCp1252, const QByteArray &targetCp1252)
{
    QByteArray data = destinationPlaintext(urlCp1252, targetCp1252);
    const QByteArray stream = keystream(derivedKey, index, int(data.size()));
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(data[i] ^ stream[i]);
    return data;
}
