/*
 * Seals and opens locked pages with AES-256-GCM through OpenSSL's EVP interface. Each method
 * builds a fresh cipher context that frees itself when it leaves scope. Sealing draws a random IV
 * from the system generator, writes it first, then the cipher text (the same length as the plain
 * text), then the tag. Opening splits that layout back apart and lets the tag check decide whether
 * anything comes back.
 */
#include "PageCipher.h"

#include "platform/GatewrightError.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <openssl/evp.h>

#include <memory>

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Context newContext()
{
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // A null context means OpenSSL could not allocate one, so it is reported as an allocation
    // failure, not as the page error.
    if (!context)
        throw std::bad_alloc();
    return context;
}

[[noreturn]] void fail()
{
    throw GatewrightError(QCoreApplication::translate("PageCipher", "Cannot encrypt a protected page."));
}

const uchar *bytes(const QByteArray &b) { return reinterpret_cast<const uchar *>(b.constData()); }
uchar *bytes(QByteArray &b) { return reinterpret_cast<uchar *>(b.data()); }

} // namespace

QByteArray PageCipher::newKey()
{
    QByteArray key(kKeySize, Qt::Uninitialized);
    QRandomGenerator::system()->generate(key.begin(), key.end());
    return key;
}

QByteArray PageCipher::seal(const QByteArray &key, const QByteArray &plain)
{
    Q_ASSERT(key.size() == kKeySize);
    // Example: a 100-byte page gives 12 + 100 + 16 = 128 bytes; the first 12 are the IV, which the
    // second init call also reads as the nonce.
    QByteArray out(kIvSize + plain.size() + kTagSize, Qt::Uninitialized);
    QRandomGenerator::system()->generate(out.begin(), out.begin() + kIvSize);
    const Context context = newContext();
    int written = 0;
    int last = 0;
    // The IV length is set between the two init calls: the first picks the cipher and the second
    // supplies key and IV. GCM cipher text matches the plain text in length, so written + last
    // must equal plain.size(), and the tag then fills the last 16 bytes.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kIvSize, nullptr) != 1
        || EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(out)) != 1
        || EVP_EncryptUpdate(context.get(), bytes(out) + kIvSize, &written, bytes(plain), int(plain.size())) != 1
        || EVP_EncryptFinal_ex(context.get(), bytes(out) + kIvSize + written, &last) != 1
        || written + last != plain.size()
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, bytes(out) + kIvSize + plain.size()) != 1)
        fail();
    return out;
}

std::optional<QByteArray> PageCipher::open(const QByteArray &key, const QByteArray &sealed)
{
    // A wrong-sized key or input too short for an IV and tag gives nothing, like a wrong key,
    // rather than an exception.
    if (key.size() != kKeySize || sealed.size() < kIvSize + kTagSize)
        return std::nullopt;
    const qsizetype size = sealed.size() - kIvSize - kTagSize;
    QByteArray plain(size, Qt::Uninitialized);
    QByteArray tag = sealed.right(kTagSize);
    const Context context = newContext();
    int written = 0;
    int last = 0;
    // The expected tag is set after the cipher text is fed and before DecryptFinal, where GCM
    // compares it; a mismatch fails Final and returns nothing.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kIvSize, nullptr) != 1
        || EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(sealed)) != 1
        || EVP_DecryptUpdate(context.get(), bytes(plain), &written, bytes(sealed) + kIvSize, int(size)) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, bytes(tag)) != 1
        || EVP_DecryptFinal_ex(context.get(), bytes(plain) + written, &last) != 1)
        return std::nullopt;
    return plain;
}
