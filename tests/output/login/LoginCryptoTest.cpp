/*
 * Checks the login cryptography helpers against fixed expected outputs and against each other:
 * hashing and HMAC, PBKDF2 of any output length, conversion of code-page text to key bytes, the
 * layout of a destination's plaintext, keystream encryption per entry index, and the one-pass hex
 * cells. Each test calls LoginCrypto's static functions directly on constant inputs, so the tests
 * share no state and may run in any order.
 */
#include "output/login/LoginCrypto.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace {

// Decoding the expected hex first lets its byte count decide how many PBKDF2 bytes to request.
QByteArray unhex(const char *text) { return QByteArray::fromHex(text); }

TEST(LoginCrypto, Sha256AndHmacMatchPublishedVectors)
{
    // FIPS 180-2 examples and RFC 4231 cases 2 and 6 (key longer than a block).
    EXPECT_EQ(LoginCrypto::sha256("").toHex(),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(LoginCrypto::sha256("abc").toHex(),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(LoginCrypto::sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq").toHex(),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(LoginCrypto::hmacSha256("Jefe", "what do ya want for nothing?").toHex(),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(LoginCrypto::hmacSha256(QByteArray(131, char(0xAA)),
                                      "Test Using Larger Than Block-Size Key - Hash Key First").toHex(),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(LoginCrypto, Pbkdf2MatchesPublishedVectors)
{
    // The iteration count is varied while password and salt stay fixed, so each iteration count is
    // checked on its own.
    struct Vector { QByteArray password; QByteArray salt; int iterations; const char *hex; };
    const Vector vectors[] = {
        {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        // More than one output block, and a cut inside the second.
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        {QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096, "89b69d0516f829893c696226650a8687"},
        // RFC 7914, section 11.
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    };
    for (const Vector &v : vectors) {
        const QByteArray expected = unhex(v.hex);
        // The requested length follows the expected value: 80 hex digits ask for 40 bytes, one
        // whole 32-byte block plus 8 bytes of the second, and 32 digits ask for a cut inside the
        // first block.
        EXPECT_EQ(LoginCrypto::pbkdf2Sha256(v.password, v.salt, v.iterations, int(expected.size())).toHex(),
                  expected.toHex())
            << v.password.constData() << " / " << v.iterations;
    }
}

TEST(LoginCrypto, KeyBytesAreUtf8OfTheWindows1252Text)
{
    // é and ü are single Latin-1 bytes; € is 0x80 in Windows-1252 but U+20AC typed.
    EXPECT_EQ(LoginCrypto::keyBytes("\xe9\xfc\x80z"), QByteArray("\xc3\xa9\xc3\xbc\xe2\x82\xac" "z"));
    // An empty text must map to empty key bytes, not to a terminator or a byte-order mark.
    EXPECT_EQ(LoginCrypto::keyBytes(""), QByteArray());
}

TEST(LoginCrypto, DestinationRoundTripsAndDiffersPerEntry)
{
    const QByteArray salt(LoginCrypto::kSaltSize, 's');
    const QByteArray dk = LoginCrypto::deriveKey("bobpw", salt, 3);
    ASSERT_EQ(dk.size(), LoginCrypto::kKeySize);
    // deriveKey is PBKDF2 with a 32-byte output, so any change to its output size breaks this
    // line.
    EXPECT_EQ(dk, LoginCrypto::pbkdf2Sha256("bobpw", salt, 3, 32));
    EXPECT_EQ(LoginCrypto::checkValue(dk).size(), LoginCrypto::kCheckSize);
    // The check value must depend on the iteration count, or a table derived with another count
    // would still match.
    EXPECT_NE(LoginCrypto::checkValue(dk), LoginCrypto::checkValue(LoginCrypto::deriveKey("bobpw", salt, 4)));

    // The URL is 19 ASCII characters followed by three code-page bytes, so é lands on UTF-16 unit
    // 19, the zero separator on unit 22, "_blank" on units 23 to 28, and the text ends at byte 58,
    // padded to 64.
    const QByteArray url = "http://example.com/\xe9t\xe9";
    const QByteArray plain = LoginCrypto::destinationPlaintext(url, "_blank");
    // Big-endian UTF-16 units, URL and target separated by a zero unit, padded to 16 bytes.
    EXPECT_EQ(plain.size() % 16, 0);
    EXPECT_EQ(plain.left(4), QByteArray("\0h\0t", 4));
    EXPECT_EQ(plain.mid(2 * 19, 4), QByteArray("\0\xe9\0t", 4));
    EXPECT_EQ(plain.mid(2 * 22, 4), QByteArray("\0\0\0_", 4));
    EXPECT_EQ(plain.mid(2 * 29), QByteArray(plain.size() - 58, '\0'));

    // The same key and destination under indexes 0 and 1 must give different cipher texts.
    const QByteArray first = LoginCrypto::encryptDestination(dk, 0, url, "_blank");
    const QByteArray second = LoginCrypto::encryptDestination(dk, 1, url, "_blank");
    EXPECT_NE(first, second);
    // XOR with keystream(dk, 1, n) undoes the encryption, so entry 1's cipher text is its
    // plaintext XOR its own index's keystream.
    const QByteArray stream = LoginCrypto::keystream(dk, 1, int(second.size()));
    QByteArray decrypted = second;
    for (qsizetype i = 0; i < decrypted.size(); ++i)
        decrypted[i] = char(decrypted[i] ^ stream[i]);
    EXPECT_EQ(decrypted, plain);
    // Keystream blocks continue, never repeat, past 32 bytes.
    EXPECT_EQ(LoginCrypto::keystream(dk, 1, 80).left(32), stream.left(32));
    EXPECT_NE(LoginCrypto::keystream(dk, 1, 64).mid(32), stream.left(32));
}

// The export's one-pass cells equal the separate functions' hex, across
// empty parts, letters outside ASCII and lengths around the 16-byte padding
// and the 32-byte keystream blocks.
TEST(LoginCrypto, HexCellsEqualCheckValueAndCipherText)
{
    const QByteArray dk = LoginCrypto::deriveKey("carol", QByteArray(LoginCrypto::kSaltSize, 't'), 2);
    struct Case { QByteArray url, target; };
    // Lengths straddle the padding: "1234567" with its separator gives 8 units, exactly 16 bytes,
    // and "12345678" gives 18 bytes and so a second 16-byte block; 40 plus 23 plus the separator
    // fills 128 bytes, four whole keystream blocks.
    const Case cases[] = {
        {"", ""}, {"a", ""}, {"", "_top"}, {"1234567", ""}, {"12345678", ""},
        {"http://example.com/\xe9t\xe9\x80\x9f\xff", "fr\x80me"},
        {QByteArray(15, 'u'), "_self"}, {QByteArray(40, 'u'), QByteArray(23, 't')},
    };
    for (const Case &c : cases) {
        // Index 9999 checks that a large entry index is carried into the keystream the same way in
        // both routes.
        for (int index : {0, 1, 9999}) {
            const auto cells = LoginCrypto::hexCells(dk, index, c.url, c.target);
            EXPECT_EQ(cells[0], LoginCrypto::checkValue(dk).toHex());
            EXPECT_EQ(cells[1], LoginCrypto::encryptDestination(dk, index, c.url, c.target).toHex())
                << c.url.size() << "+" << c.target.size() << " bytes, entry " << index;
        }
    }
}

} // namespace
