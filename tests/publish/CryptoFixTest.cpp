/*
 * Checks CryptoFix, which scrambles or unscrambles bytes with a key depending on its last
 * argument, and the password helpers built on it that take the key from the ScrambleKey setting.
 * The tests cover round trips over many texts, output free of zero bytes, an empty result for
 * input that was never scrambled, and the fallback to the built-in key when the setting is
 * emptied.
 */
#include "SettingsSandbox.h"
#include "publish/CryptoFix.h"

#include <gtest/gtest.h>

namespace {

class CryptoFixTest : public SettingsSandbox
{
};

// Every byte value except zero, 1 to 255, so each non-zero byte is scrambled at least once.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 1; b <= 255; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

} // namespace

TEST_F(CryptoFixTest, RoundTripsWithoutZeroBytes)
{
    const QByteArray key(kDefaultScrambleKey);
    ASSERT_EQ(key.size(), 65);
    QByteArray longText;
    for (int i = 0; i < 20000; ++i)
        longText += static_cast<char>('a' + i % 26);
    const QList<QByteArray> texts = {"a", "password", "aaaaaaaa", allBytes(), allBytes() + allBytes(), longText,
                                     QByteArray(key.size() + 1, 'x')};
    for (const QByteArray &text : texts) {
        const QByteArray scrambled = CryptoFix(text, key, true);
        EXPECT_FALSE(scrambled.contains('\0')) << text.left(20).toStdString();
        // The plain text must not appear unchanged anywhere inside the scrambled bytes.
        EXPECT_FALSE(scrambled.contains(text)) << text.left(20).toStdString();
        EXPECT_EQ(CryptoFix(scrambled, key, false), text) << text.left(20).toStdString();
    }
    EXPECT_EQ(CryptoFix(QByteArray(), key, true), QByteArray());
    EXPECT_EQ(CryptoFix(QByteArray(), key, false), QByteArray());
    // Repeated characters do not show as repeated output.
    const QByteArray repeated = CryptoFix(QByteArray(8, 'a'), key, true);
    // For eight 'a's, the first two output bytes must differ from the next two.
    EXPECT_NE(repeated.left(2), repeated.mid(2, 2));
}

TEST_F(CryptoFixTest, TextNotMadeByScramblingGivesNothing)
{
    const QByteArray key(kDefaultScrambleKey);
    // Unscrambling input that did not come from scrambling gives an empty array.
    for (const QByteArray &text : {QByteArray("abc"), QByteArray("zz"), QByteArray("0G"), QByteArray("plain text")})
        EXPECT_EQ(CryptoFix(text, key, false), QByteArray()) << text.toStdString();
}

TEST_F(CryptoFixTest, PasswordsUseTheKeyFromTheSettings)
{
    const QString password = QStringLiteral("p\u00e4ss w\u20acrd \u6f22");
    const QString withDefault = ScramblePassword(password);
    // The password is scrambled as UTF-8 bytes and the result is read back as Latin-1, so umlaut,
    // euro and CJK characters survive the round trip.
    EXPECT_EQ(withDefault, QString::fromLatin1(CryptoFix(password.toUtf8(), kDefaultScrambleKey, true)));
    EXPECT_EQ(UnscramblePassword(withDefault), password);
    EXPECT_EQ(ScramblePassword(QString()), QString());

    SettingsStore security(ScrambleKeySettingsPath());
    ASSERT_TRUE(security.setValue(QStringLiteral("ScrambleKey"), QStringLiteral("another-key")));
    // Another key changes the output, and output made with the old key no longer unscrambles to
    // the password, so stored passwords depend on the setting.
    EXPECT_NE(ScramblePassword(password), withDefault);
    EXPECT_EQ(UnscramblePassword(ScramblePassword(password)), password);
    EXPECT_NE(UnscramblePassword(withDefault), password);

    // An emptied setting falls back to the built-in key.
    ASSERT_TRUE(security.setValue(QStringLiteral("ScrambleKey"), QString()));
    EXPECT_EQ(ScramblePassword(password), withDefault);
}
