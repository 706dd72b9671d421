#include "CryptoFix.h"

#include "platform/SettingsStore.h"

namespace {

// Seeds the chain so a one-character text does not show its key byte.
constexpr unsigned char kChainSeed = 0xA5;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

unsigned char keyByte(const QByteArray &key, qsizetype i)
{
    return key.isEmpty() ? 0 : static_cast<unsigned char>(key.at(i % key.size()));
}

} // namespace

const char *const kDefaultScrambleKey = "Qv7#Lm2!Rz9@Tw4$Yp8%Hs1^Nd6&Jf3*Gb5(Xc0)Ue-Ao_Ik+Ky=Ml[Zr]Qt;Wx:E";

// Each byte is mixed with a key byte and the previous scrambled byte, so
// equal characters do not scramble alike; the result is written as hex
// digits, which keeps it free of zero bytes and safe in any settings store.
QByteArray CryptoFix(const QByteArray &text, const QByteArray &key, bool direction)
{
    unsigned char chain = kChainSeed;
    if (direction) {
        QByteArray out;
        out.reserve(text.size() * 2);
        static const char digits[] = "0123456789ABCDEF";
        for (qsizetype i = 0; i < text.size(); ++i) {
            const auto mixed = static_cast<unsigned char>(static_cast<unsigned char>(text.at(i)) ^ keyByte(key, i)
                                                          ^ static_cast<unsigned char>(chain + i));
            out += digits[mixed >> 4];
            out += digits[mixed & 0x0F];
            chain = mixed;
        }
        return out;
    }

    if (text.size() % 2 != 0)
        return QByteArray();
    QByteArray out;
    out.reserve(text.size() / 2);
    for (qsizetype i = 0; i < text.size() / 2; ++i) {
        const int high = hexDigit(text.at(2 * i));
        const int low = hexDigit(text.at(2 * i + 1));
        if (high < 0 || low < 0)
            return QByteArray();
        const auto mixed = static_cast<unsigned char>(high << 4 | low);
        const auto plain = static_cast<unsigned char>(mixed ^ keyByte(key, i) ^ static_cast<unsigned char>(chain + i));
        if (plain == 0)
            return QByteArray(); // not a scrambled text: a text never holds a zero byte
        out += static_cast<char>(plain);
        chain = mixed;
    }
    return out;
}

QString ScrambleKeySettingsPath()
{
    return QStringLiteral("Software\\Vellumark Software\\Vellumark Tallowick\\Security");
}

QByteArray ScrambleKey()
{
    const QString key = SettingsStore(ScrambleKeySettingsPath()).value(QStringLiteral("ScrambleKey"));
    return key.isEmpty() ? QByteArray(kDefaultScrambleKey) : key.toUtf8();
}

QString ScramblePassword(const QString &password)
{
    return QString::fromLatin1(CryptoFix(password.toUtf8(), ScrambleKey(), true));
}

QString UnscramblePassword(const QString &scrambled)
{
    return QString::fromUtf8(CryptoFix(scrambled.toLatin1(), ScrambleKey(), false));
}
