#pragma once

#include <QByteArray>

#include <optional>

// AES-256-GCM for the locked pages: what the loader page's script decrypts
// with the browser's Web Crypto. A sealed page is the 12-byte IV, the cipher
// text and the 16-byte tag, one after the other.
class PageCipher
{
public:
    static constexpr int kKeySize = 32;
    static constexpr int kIvSize = 12;
    static constexpr int kTagSize = 16;

    // A fresh random key from the system's generator.
    static QByteArray newKey();
    // Seals plain under key (kKeySize bytes) with a fresh random IV.
    static QByteArray seal(const QByteArray &key, const QByteArray &plain);
    // The plain text, or nothing when the key is wrong or the bytes were changed.
    static std::optional<QByteArray> open(const QByteArray &key, const QByteArray &sealed);
};
