// Writes the movies the Ruffle checks of the login cryptography play
// (hashed-login.test.mjs beside this file):
// - probe.swf, one frame whose actions run the movie-side cryptography on a
//   table of inputs and trace each result, and expected.txt with the values
//   LoginCrypto computes for the same inputs, one "name=value" line each;
// - accents.swf, a login movie exported as the editor does, whose user has
//   letters outside ASCII, and accents.json telling where to type and click;
// - nousers.swf, the same movie without users.
//
//   gw_crypto_fixtures OUT_DIR [ITERATIONS]
// With ITERATIONS the probe also times one PBKDF2 run of that many rounds
// (traced as "time=<ms>"), for choosing the iteration count.

#include "output/SwfExporter.h"
#include "output/login/ActionAssembler.h"
#include "output/login/Avm1Crypto.h"
#include "output/login/Avm1Writer.h"
#include "output/login/LoginCrypto.h"
#include "passObjects/Bmovie.h"
#include "platform/AppPaths.h"
#include "platform/Cp1252.h"
#include "platform/DesignFonts.h"
#include "platform/GatewrightError.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

using Op = ActionAssembler::Op;
using Value = ActionAssembler::Value;
constexpr auto kGetTime = Op(0x34);

void putU16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void putU32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void putTag(QByteArray &out, int code, const QByteArray &body)
{
    if (body.size() < 63) {
        putU16(out, (code << 6) | int(body.size()));
    } else {
        putU16(out, (code << 6) | 0x3F);
        putU32(out, quint32(body.size()));
    }
    out.append(body);
}

QByteArray swfWithActions(const QByteArray &actions)
{
    QByteArray body;
    // RECT 0..2000 twips on both axes, 13 bits per value.
    const int nbits = 13;
    quint64 bits = nbits;
    int count = 5;
    for (int v : {0, 2000, 0, 2000}) {
        bits = (bits << nbits) | quint64(v);
        count += nbits;
    }
    const int bytes = (count + 7) / 8;
    bits <<= bytes * 8 - count;
    for (int i = bytes - 1; i >= 0; --i)
        body.append(char((bits >> (8 * i)) & 0xFF));
    putU16(body, 12 << 8); // 12 fps
    putU16(body, 1);
    putTag(body, 9, QByteArray("\xff\xff\xff", 3));
    putTag(body, 12, actions + QByteArray(1, '\0'));
    putTag(body, 1, {});
    putTag(body, 0, {});
    QByteArray swf("FWS\x05", 4);
    putU32(swf, quint32(8 + body.size()));
    return swf + body;
}

QByteArray hex(const QByteArray &b) { return b.toHex(); }

struct Probe
{
    ActionAssembler asmb;
    Avm1Writer w{asmb};
    QByteArray expected;

    void pushBytes(const QByteArray &bytes)
    {
        for (qsizetype i = bytes.size() - 1; i >= 0; --i)
            w.push(Value(std::int32_t(quint8(bytes[i]))));
        w.push(Value(std::int32_t(bytes.size())));
        w.op(Op::InitArray);
    }
    void call(const char *fn, int args)
    {
        w.push(Value(std::int32_t(args)));
        w.pushName(fn);
        w.op(Op::CallFunction);
    }
    // Traces name + "=" + the value on the stack.
    void trace(const QByteArray &name, const QByteArray &expectedValue)
    {
        w.push(Value(name + "="));
        w.op(Op::StackSwap);
        w.op(Op::Add2);
        w.op(Op::Trace);
        expected += name + "=" + expectedValue + "\n";
    }
};

QJsonArray rect(int x, int y, int w, int h)
{
    return {x, y, w, h};
}

// A default movie whose users type letters outside ASCII; the page each
// opens names the user.
QJsonObject writeAccentsMovie(const QString &folder)
{
    AppPaths::setAppFolder(folder);
    Bmovie movie;
    movie.defaultUrl = QStringLiteral("target-default.html");
    movie.defaultFrame = QStringLiteral("_self");
    struct User { QString name, password, page; };
    const User users[] = {
        {QStringLiteral("J\u00fcrgen"), QStringLiteral("p\u00e4ss\u20ac"), QStringLiteral("target-juergen.html")},
        {QStringLiteral("\u00c9lo\u00efse"), QStringLiteral("\u00df\u00f1\u00e7"), QStringLiteral("target-eloise.html")},
    };
    QJsonArray list;
    for (const User &u : users) {
        movie.AddUser(u.name, u.password, u.page, QStringLiteral("_self"), false);
        list.append(QJsonObject{{"name", u.name}, {"password", u.password}, {"url", u.page}});
    }
    movie.SetSwfLocation(folder + QLatin1Char('/'), QStringLiteral("accents.swf"));
    SwfExporter().ExportSwf(movie);
    // The same layout without users: every login fails.
    Bmovie empty;
    empty.SetSwfLocation(folder + QLatin1Char('/'), QStringLiteral("nousers.swf"));
    SwfExporter().ExportSwf(empty);
    QJsonArray fields;
    for (const PtextBox *box : {&movie.userBox, &movie.passwordBox}) {
        const int half = box->height / 2;
        fields.append(rect(box->left, box->top + half, box->width - 2, half));
    }
    const Pbutton &b = movie.submitButton;
    return QJsonObject{
        {"name", "accents"}, {"swf", "accents.swf"}, {"width", movie.width}, {"height", movie.height},
        {"fields", fields}, {"button", QJsonArray{b.left + b.width / 2, b.top - 1 + b.height / 2}},
        {"users", list},
        // The right letters without their accents must not log in.
        {"wrong", QJsonObject{{"name", "Jurgen"}, {"password", "pass\u20ac"}}},
    };
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: gw_crypto_fixtures OUT_DIR [ITERATIONS]\n");
        return 2;
    }
    DesignFonts::installSubstitutes();
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const int timedIterations = argc > 2 ? std::atoi(argv[2]) : 0;

    Probe p;
    Avm1Crypto::defineFunctions(p.w);

    // SHA-256 around every padding boundary.
    for (int len : {0, 3, 55, 56, 63, 64, 65, 119, 120, 200}) {
        QByteArray data;
        for (int i = 0; i < len; ++i)
            data.append(char((i * 37 + 11) & 0xFF));
        if (len == 3)
            data = "abc";
        p.w.push(Value(std::int32_t(0)));
        p.pushBytes(data);
        p.w.pushName(Avm1Crypto::kSha256Iv);
        p.w.op(Op::GetVariable);
        p.call(Avm1Crypto::kHash, 3);
        p.w.push(Value(std::int32_t(32)));
        p.w.op(Op::StackSwap);
        p.call(Avm1Crypto::kWordsToBytes, 1);
        p.call(Avm1Crypto::kHex, 2);
        p.trace("sha256_" + QByteArray::number(len), hex(LoginCrypto::sha256(data)));
    }

    // HMAC with short, block-size and longer-than-block keys.
    for (int keyLen : {4, 64, 65, 131}) {
        QByteArray key = keyLen == 4 ? QByteArray("Jefe") : QByteArray(keyLen, char(0xAA));
        const QByteArray msg = "what do ya want for nothing?";
        p.pushBytes(msg);
        p.pushBytes(key);
        p.call(Avm1Crypto::kHmacKey, 1);
        p.call(Avm1Crypto::kHmac, 2);
        p.w.push(Value(std::int32_t(32)));
        p.w.op(Op::StackSwap);
        p.call(Avm1Crypto::kWordsToBytes, 1);
        p.call(Avm1Crypto::kHex, 2);
        p.trace("hmac_" + QByteArray::number(keyLen), hex(LoginCrypto::hmacSha256(key, msg)));
    }

    // Login keys as the movie receives them (Windows-1252 texts) through the
    // whole derivation: UTF-8 bytes, derived key, check value, decryption.
    struct Case { const char *name; QByteArray key; QByteArray salt; int iterations; QByteArray url; QByteArray target; };
    const QByteArray longKey = QByteArray(40, 'x') + Cp1252::encode(QStringLiteral("\u00e9\u20ac")).repeated(12);
    const Case cases[] = {
        {"ascii", "alicesecret", "0123456789abcdef", 1, "http://example.com/a.html", "_self"},
        {"accents", Cp1252::encode(QStringLiteral("J\u00fcrgen\u00e9t\u00e9\u20ac")), "saltsaltsaltsalt", 3,
         Cp1252::encode(QStringLiteral("http://example.com/\u00e9t\u00e9?x=\u20ac")), "main"},
        {"empty", "", QByteArray(16, char(0xFF)), 2, "", ""},
        {"long", longKey, QByteArray("\x01\x80\x7f\x00zz", 6).repeated(3), 2,
         QByteArray("http://example.com/").append(QByteArray(90, 'q')), "_blank"},
    };
    int index = 0;
    for (const Case &c : cases) {
        const QByteArray name = c.name;
        // UTF-8 bytes of the key text
        p.w.push(Value(c.key));
        p.call(Avm1Crypto::kUtf8, 1);
        p.w.op(Op::PushDuplicate);
        p.w.push(Value(QByteArray("length")));
        p.w.op(Op::GetMember);
        p.w.op(Op::StackSwap);
        p.call(Avm1Crypto::kHex, 2);
        const QByteArray kb = LoginCrypto::keyBytes(c.key);
        p.trace("utf8_" + name, hex(kb));

        // derived key: gw$B(gw$P(gw$K(gw$U(key)), salt, iterations)) kept in variable dk
        p.w.pushName("dk");
        p.w.push(Value(std::int32_t(c.iterations)));
        p.pushBytes(c.salt);
        p.w.push(Value(c.key));
        p.call(Avm1Crypto::kUtf8, 1);
        p.call(Avm1Crypto::kHmacKey, 1);
        p.call(Avm1Crypto::kPbkdf2, 3);
        p.call(Avm1Crypto::kWordsToBytes, 1);
        p.w.op(Op::SetVariable);
        const QByteArray dk = LoginCrypto::deriveKey(c.key, c.salt, c.iterations);
        p.w.push(Value(std::int32_t(32)));
        p.w.pushName("dk");
        p.w.op(Op::GetVariable);
        p.call(Avm1Crypto::kHex, 2);
        p.trace("dk_" + name, hex(dk));

        // check value from the prepared derived key (variable dc)
        p.w.pushName("dc");
        p.w.pushName("dk");
        p.w.op(Op::GetVariable);
        p.call(Avm1Crypto::kHmacKey, 1);
        p.w.op(Op::SetVariable);
        p.w.push(Value(std::int32_t(LoginCrypto::kCheckSize)));
        p.pushBytes("check");
        p.w.pushName("dc");
        p.w.op(Op::GetVariable);
        p.call(Avm1Crypto::kHmac, 2);
        p.call(Avm1Crypto::kWordsToBytes, 1);
        p.call(Avm1Crypto::kHex, 2);
        p.trace("check_" + name, hex(LoginCrypto::checkValue(dk)));

        // decryption of this case's destination, stored as entry `index`
        const int entry = index * 1000 + 7;
        p.w.pushName("r");
        p.w.push(Value(hex(LoginCrypto::encryptDestination(dk, entry, c.url, c.target))));
        p.w.push(Value(std::int32_t(entry)));
        p.w.pushName("dc");
        p.w.op(Op::GetVariable);
        p.w.push(Value(std::int32_t(3)));
        p.w.pushName(Avm1Crypto::kDecrypt);
        p.w.op(Op::CallFunction);
        p.w.op(Op::SetVariable);
        p.w.pushName("r");
        p.w.op(Op::GetVariable);
        p.w.push(Value(std::int32_t(0)));
        p.w.op(Op::GetMember);
        p.w.push(Value(QByteArray("|")));
        p.w.op(Op::Add2);
        p.w.pushName("r");
        p.w.op(Op::GetVariable);
        p.w.push(Value(std::int32_t(1)));
        p.w.op(Op::GetMember);
        p.w.op(Op::Add2);
        // The expected text is what the player shows: Windows-1252 decoded.
        p.trace("dest_" + name, (Cp1252::decode(c.url) + "|" + Cp1252::decode(c.target)).toUtf8());
        ++index;
    }

    if (timedIterations > 0) {
        p.w.pushName("t0");
        p.w.op(kGetTime);
        p.w.op(Op::SetVariable);
        p.w.pushName("dk");
        p.w.push(Value(std::int32_t(timedIterations)));
        p.pushBytes(QByteArray(16, 's'));
        p.w.push(Value(QByteArray("someuserandpassword")));
        p.call(Avm1Crypto::kUtf8, 1);
        p.call(Avm1Crypto::kHmacKey, 1);
        p.call(Avm1Crypto::kPbkdf2, 3);
        p.w.op(Op::SetVariable);
        p.w.push(Value(QByteArray("time=")));
        p.w.op(kGetTime);
        p.w.pushName("t0");
        p.w.op(Op::GetVariable);
        p.w.op(Op::Subtract);
        p.w.op(Op::Add2);
        p.w.op(Op::Trace);
    }
    p.w.push(Value(QByteArray("done")));
    p.w.op(Op::Trace);
    p.w.flush();

    QDir().mkpath(outDir);
    QFile swf(outDir + "/probe.swf");
    QFile exp(outDir + "/expected.txt");
    if (!swf.open(QIODevice::WriteOnly) || !exp.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write into %s\n", argv[1]);
        return 1;
    }
    swf.write(swfWithActions(p.asmb.finish()));
    exp.write(p.expected);
    try {
        QFile manifest(outDir + "/accents.json");
        const QJsonObject accents = writeAccentsMovie(QDir(outDir).absolutePath());
        if (!manifest.open(QIODevice::WriteOnly) || manifest.write(QJsonDocument(accents).toJson()) < 0)
            throw GatewrightError(QStringLiteral("Cannot write %1").arg(manifest.fileName()));
    } catch (const GatewrightError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
