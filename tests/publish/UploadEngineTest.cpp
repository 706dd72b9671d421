// The upload engine that the window and the command line drive, against
// real servers on 127.0.0.1.
#include "TestServers.h"
#include "publish/ProxySettings.h"
#include "publish/ServerData.h"
#include "publish/UploadEngine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Turns UploadEngine signals into flags, the latest outcomes and reason, and a list of server
// reply texts to print when a check fails. Its lambdas capture this, so it must stay alive while
// the engine can still emit.
struct EngineRecorder
{
    explicit EngineRecorder(UploadEngine &engine)
    {
        // Any folderOpened signal ends waitFolder; only its outcome is kept.
        QObject::connect(&engine, &UploadEngine::folderOpened, [this](UploadEngine::Outcome outcome, const QList<FtpItem> &, const QString &) {
            folderOpened = true;
            folderOutcome = outcome;
        });
        // A refused connection ends there: no folder follows.
        QObject::connect(&engine, &UploadEngine::connected, [this](UploadEngine::Outcome outcome, const QString &text) {
            if (outcome != UploadEngine::Outcome::Ok) {
                connectFailed = true;
                reason = text;
            }
        });
        // reason is shared with the connected handler, so after an upload it holds that upload's
        // text.
        QObject::connect(&engine, &UploadEngine::uploadFinished, [this](UploadEngine::Outcome outcome, const QString &text) {
            ++finished;
            uploadOutcome = outcome;
            reason = text;
        });
        // Reply texts come from the engine's session, not from the engine itself.
        QObject::connect(&engine.session(), &FtpSession::FTPReply, [this](const QString &, int, const QString &text) { log << text; });
    }
    // Also returns true when the connection was refused, so callers check connectFailed next.
    bool waitFolder() { return QTest::qWaitFor([this] { return folderOpened || connectFailed; }, 20000); }
    // finished counts every upload since construction, so callers pass the total they expect after
    // the current one.
    bool waitFinished(int count = 1) { return QTest::qWaitFor([this, count] { return finished >= count; }, 20000); }

    bool connectFailed = false;
    bool folderOpened = false;
    UploadEngine::Outcome folderOutcome = UploadEngine::Outcome::Failed;
    int finished = 0;
    UploadEngine::Outcome uploadOutcome = UploadEngine::Outcome::Failed;
    QString reason;
    QStringList log;
};

// Returns the full path whether or not the write succeeded.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &data)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return f.fileName();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // "<missing>" keeps a missing file from comparing equal to an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The most common Linux FTP server requires, by default, that a protected
// data connection resume the control connection's TLS session; listing and
// uploading (a new file, then its replacement) must work against it.
TEST(UploadEngineTls, ServerRequiringTlsSessionReuseListsAndTakesTheUpload)
{
    // Each case pairs a vsftpd mode with the client protocol that speaks it.
    struct Case
    {
        const char *name;
        VsftpdTestServer::Mode mode;
        int protocol;
    } cases[] = {
        {"explicit, data protected", VsftpdTestServer::Mode::Explicit, FtpConnection::FtpTlsData},
        {"implicit", VsftpdTestServer::Mode::Implicit, FtpConnection::FtpsImplicit},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same certificate is served and its fingerprint trusted, so the client accepts the
        // self-signed server.
        const QString cert = testCertificate();
        VsftpdTestServer server(c.mode, cert);
        if (!server.isRunning())
            GTEST_SKIP() << server.reason().toStdString();
        // The engine opens "site" under the anonymous root, so that folder must exist first.
        QDir(server.root()).mkdir(QStringLiteral("site"));
        QTemporaryDir local;

        FtpConnection connection;
        connection.host = QStringLiteral("127.0.0.1");
        connection.port = server.port();
        connection.user = QStringLiteral("anonymous");
        connection.password = UploadEngine::anonymousAddress();
        connection.protocol = c.protocol;
        connection.trustedFingerprint = certificateFingerprint(cert);

        UploadEngine engine;
        EngineRecorder rec(engine);
        engine.connectToSite(connection, QStringLiteral("site"));
        ASSERT_TRUE(rec.waitFolder());
        ASSERT_FALSE(rec.connectFailed) << rec.reason.toStdString() << '\n' << rec.log.join('\n').toStdString();
        EXPECT_EQ(rec.folderOutcome, UploadEngine::Outcome::Ok) << rec.log.join('\n').toStdString() << server.log().toStdString();

        // The second upload is larger than the first and the third smaller. A replacement that
        // kept old bytes or appended would therefore fail the readFile comparison.
        const QByteArray first(200 * 1024, 'a');
        const QByteArray second = QByteArray(300 * 1024, 'b') + "end";
        const QByteArray third(100 * 1024, 'c');
        for (const QByteArray &data : {first, second, third}) {
            // Counting from the current total makes waitFinished wait for this upload only.
            const int before = rec.finished;
            // Every upload uses the same remote name, so the second and third replace the file
            // already there.
            engine.upload({{QStringLiteral("movie.swf"), writeFile(local, QStringLiteral("movie.swf"), data)}});
            ASSERT_TRUE(rec.waitFinished(before + 1));
            EXPECT_EQ(rec.uploadOutcome, UploadEngine::Outcome::Ok) << rec.reason.toStdString() << '\n'
                                                                     << rec.log.join('\n').toStdString();
            EXPECT_EQ(readFile(server.root() + QStringLiteral("/site/movie.swf")), data);
        }
        // After three uploads only the one file exists; replacing left no extra file behind.
        EXPECT_EQ(QDir(server.root() + QStringLiteral("/site")).entryList(QDir::Files), QStringList{QStringLiteral("movie.swf")});
        engine.disconnectFromSite();
    }
}

// One place turns a profile and the proxy settings into a connection: a
// proxy needs a type and a host, so clearing either turns it off.
TEST(UploadEngineConnection, ProfileAndProxyBecomeOneConnection)
{
    ServerData site;
    // The whitespace around host, user and password, including tab and CRLF, is expected to be
    // trimmed.
    site.HostName = QStringLiteral(" \tftp.example\r\n");
    site.Username = QStringLiteral(" ann ");
    site.Password = QStringLiteral(" pw ");
    site.Port = 2121;
    site.Protocol = ServerData::Ftp;
    site.PassiveMode = false;
    const FtpConnection plain = UploadEngine::connectionFor(site, ProxySettings());
    EXPECT_EQ(plain.host, QStringLiteral("ftp.example"));
    EXPECT_EQ(plain.user, QStringLiteral("ann"));
    EXPECT_EQ(plain.password, QStringLiteral("pw"));
    EXPECT_EQ(plain.port, 2121);
    EXPECT_FALSE(plain.passive);
    // A known-hosts file is set even for a plain FTP profile.
    EXPECT_FALSE(plain.knownHostsFile.isEmpty());

    struct Case
    {
        const char *name;
        QString type;
        QString host;
        FtpConnection::ProxyType expected;
    } cases[] = {
        {"type and host", QStringLiteral("Socks5"), QStringLiteral(" proxy.example "), FtpConnection::ProxyType::Socks5},
        {"web proxy", QStringLiteral("Web Standard"), QStringLiteral("proxy.example"), FtpConnection::ProxyType::HttpTunnel},
        {"type without a host", QStringLiteral("Socks5"), QString(), FtpConnection::ProxyType::None},
        {"type with a blank host", QStringLiteral("Socks4"), QStringLiteral("  "), FtpConnection::ProxyType::None},
        {"host without a type", QString(), QStringLiteral("proxy.example"), FtpConnection::ProxyType::None},
    };
    // A proxy is used only when both a type and a non-blank host are given. The host is then
    // trimmed and the port text "1080" becomes 1080.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProxySettings proxy;
        proxy.proxytype = c.type;
        proxy.proxyhostname = c.host;
        proxy.proxyport = QStringLiteral("1080");
        const FtpConnection connection = UploadEngine::connectionFor(site, proxy);
        EXPECT_EQ(connection.proxyType, c.expected);
        if (c.expected != FtpConnection::ProxyType::None) {
            EXPECT_EQ(connection.proxyHost, QStringLiteral("proxy.example"));
            EXPECT_EQ(connection.proxyPort, 1080);
        }
    }

    // Anonymous profiles log in as anonymous with our address; a name
    // without a password sets neither.
    site.Anonymous = true;
    // With Anonymous set, the user becomes "anonymous" even though Username is "ann".
    EXPECT_EQ(UploadEngine::connectionFor(site, {}).user, QStringLiteral("anonymous"));
    EXPECT_EQ(UploadEngine::connectionFor(site, {}).password, UploadEngine::anonymousAddress());
    site.Anonymous = false;
    site.Password.clear();
    // With Anonymous off and no password, the user stays empty too, although Username is "ann".
    EXPECT_TRUE(UploadEngine::connectionFor(site, {}).user.isEmpty());
}

} // namespace
