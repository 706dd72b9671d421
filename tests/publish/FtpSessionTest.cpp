// The FTP session against real servers on 127.0.0.1: pyftpdlib for FTP and
// the FTPS kinds, OpenSSH's sshd for SFTP.
#include "SessionRecorder.h"
#include "TestServers.h"
#include "publish/FtpSession.h"
#include "publish/HostTrust.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <curl/curl.h>

#include <tuple>

namespace {

// A fixed seed makes every run repeatable. Two buffers of different sizes share their leading
// bytes, so the tests also tell uploads apart by their length.
QByteArray randomBytes(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator rng(1234);
    rng.fillRange(reinterpret_cast<quint32 *>(data.data()), size / 4);
    return data;
}

// Writes the data into the temporary folder and returns the full path for sendFile.
QString writeLocalFile(const QTemporaryDir &dir, const QString &name, const QByteArray &data)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return path;
}

// Returns "<missing>" when the file cannot be opened, so a comparison with the expected bytes
// fails and shows that text instead of matching an empty file.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Points the connection at the test server on the loopback address with the server's port and
// login; passive defaults to true.
FtpConnection connectionTo(const FtpTestServer &server, int protocol, bool passive = true)
{
    FtpConnection c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = server.port();
    c.user = server.user();
    c.password = server.password();
    c.protocol = protocol;
    c.passive = passive;
    return c;
}

// True when the server log shows a USER or PASS command. It is used to prove that a refused
// connect sent no login.
bool serverSawLogin(const FtpTestServer &server)
{
    for (const QString &line : server.log())
        if (line.startsWith(QLatin1String("CMD USER")) || line.startsWith(QLatin1String("CMD PASS")))
            return true;
    return false;
}

// One row of the parameterized test: the server mode, the protocol and transfer mode asked for,
// and what the server log must show afterwards.
struct FtpKind
{
    const char *name;
    FtpTestServer::Mode mode;
    int protocol;
    bool passive;
    // When set, the server log must show the stored file as having arrived over TLS.
    bool dataEncrypted;
    bool passiveForced;   // asked for active mode where that would leak
};

class FtpKinds : public ::testing::TestWithParam<FtpKind> {};

TEST_P(FtpKinds, LogsInOpensTheFolderAndUploadsTheFileWhole)
{
    const FtpKind kind = GetParam();
    QTemporaryDir local;
    const QString cert = testCertificate();
    FtpTestServer server(kind.mode, cert);
    ASSERT_TRUE(server.isRunning());
    QDir(server.root()).mkdir(QStringLiteral("site"));

    FtpSession session;
    SessionRecorder rec(session);
    FtpConnection c = connectionTo(server, kind.protocol, kind.passive);
    // Only the TLS modes present a certificate; pinning its own fingerprint lets the connect go
    // ahead.
    if (kind.mode != FtpTestServer::Mode::Plain)
        c.trustedFingerprint = certificateFingerprint(cert);
    session.connectToServer(c);
    ASSERT_TRUE(rec.waitConnected()) << rec.all().toStdString();
    ASSERT_EQ(rec.connectCode, 0) << rec.all().toStdString();
    // Right after the login, the remote path is the server root.
    EXPECT_EQ(session.RemotePath(), QStringLiteral("/"));

    // These calls are not awaited one by one: opening the folder, the upload and a second opening
    // run in order, so the last listing already holds the uploaded file. waitDone(3) waits for all
    // three.
    session.openFolder(QStringLiteral("site"));
    const QByteArray data = randomBytes(300 * 1024 + 7);
    session.sendFile(writeLocalFile(local, QStringLiteral("movie.swf"), data), QStringLiteral("movie.swf"));
    session.openFolder(QStringLiteral("site"));
    ASSERT_TRUE(rec.waitDone(3)) << rec.all().toStdString();
    EXPECT_EQ(rec.lastDoneCode, 0) << rec.all().toStdString();
    EXPECT_EQ(session.RemotePath(), QStringLiteral("/site"));

    EXPECT_EQ(readFile(server.root() + QStringLiteral("/site/movie.swf")), data);
    EXPECT_EQ(QDir(server.root() + QStringLiteral("/site")).entryList(QDir::Files), QStringList{QStringLiteral("movie.swf")});
    // items comes from the last listing, which holds only the new file at its full size.
    ASSERT_EQ(rec.items.size(), 1);
    EXPECT_EQ(rec.items[0].name, QStringLiteral("movie.swf"));
    EXPECT_EQ(rec.items[0].size, data.size());

    // What the user sees never holds the password.
    EXPECT_TRUE(rec.events.contains(QStringLiteral("CMD PASS ****"))) << rec.all().toStdString();
    EXPECT_FALSE(rec.all().contains(server.password()));

    const QStringList log = server.log();
    // The upload is stored under a .gwupload name first. Only movie.swf remains in the folder
    // afterwards, so the file is renamed once it is whole. The tls flag must match the kind.
    EXPECT_TRUE(log.contains(QStringLiteral("STORED movie.swf.gwupload tls=%1").arg(kind.dataEncrypted ? "yes" : "no")))
        << log.join('\n').toStdString();
    // Active mode shows in the server log as PORT or EPRT. It is expected only when active mode
    // was asked for and was not forced to passive.
    const bool sawActive = log.filter(QRegularExpression(QStringLiteral("^CMD (PORT|EPRT)"))).size() > 0;
    EXPECT_EQ(sawActive, !kind.passive && !kind.passiveForced);
    // The notice about switching to passive appears exactly for the kinds where passive is forced.
    EXPECT_EQ(rec.all().contains(QStringLiteral("NOTICE Using passive mode")), kind.passiveForced);
}

// Seven kinds: plain FTP and TLS on the control connection in both modes, TLS on the data
// connection in both modes, and implicit FTPS in active mode. The two active kinds with encrypted
// data are forced to passive, so they send no PORT.
INSTANTIATE_TEST_SUITE_P(
    Session, FtpKinds,
    ::testing::Values(
        FtpKind{"PlainPassive", FtpTestServer::Mode::Plain, FtpConnection::Ftp, true, false, false},
        FtpKind{"PlainActive", FtpTestServer::Mode::Plain, FtpConnection::Ftp, false, false, false},
        FtpKind{"TlsControlPassive", FtpTestServer::Mode::Explicit, FtpConnection::FtpTlsControl, true, false, false},
        FtpKind{"TlsControlActive", FtpTestServer::Mode::Explicit, FtpConnection::FtpTlsControl, false, false, false},
        FtpKind{"TlsDataPassive", FtpTestServer::Mode::ExplicitData, FtpConnection::FtpTlsData, true, true, false},
        FtpKind{"TlsDataActive", FtpTestServer::Mode::ExplicitData, FtpConnection::FtpTlsData, false, true, true},
        FtpKind{"ImplicitActive", FtpTestServer::Mode::Implicit, FtpConnection::FtpsImplicit, false, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

// An unknown or changed certificate ends the connect before the login: the
// server never sees the user name or the password.
TEST(FtpSessionTrust, UntrustedOrChangedCertificateIsRefusedBeforeLogin)
{
    // Both TLS kinds are tried: explicit mode switches to TLS after connecting, while implicit
    // mode starts in TLS.
    for (auto mode : {FtpTestServer::Mode::Explicit, FtpTestServer::Mode::Implicit}) {
        SCOPED_TRACE(int(mode));
        const QString cert = testCertificate();
        FtpTestServer server(mode, cert);
        ASSERT_TRUE(server.isRunning());
        const int protocol = mode == FtpTestServer::Mode::Implicit ? FtpConnection::FtpsImplicit : FtpConnection::FtpTlsControl;

        FtpSession session;
        // With no pinned fingerprint, the connect stops with HostNotTrusted, yet the peer's
        // fingerprint and subject are still available to show before trusting.
        SessionRecorder unknown(session);
        session.connectToServer(connectionTo(server, protocol));
        ASSERT_TRUE(unknown.waitConnected());
        EXPECT_EQ(unknown.connectCode, FtpSession::HostNotTrusted);
        EXPECT_EQ(session.peerFingerprint(), certificateFingerprint(cert));
        EXPECT_TRUE(session.peerSubject().contains(QStringLiteral("gatewright test server"))) << session.peerSubject().toStdString();
        EXPECT_FALSE(session.isConnected());

        // Pinning a different certificate's fingerprint makes the server's own certificate look
        // changed, which must give PeerChanged.
        const QString other = testCertificate(QStringLiteral("someone else"));
        FtpConnection pinned = connectionTo(server, protocol);
        pinned.trustedFingerprint = certificateFingerprint(other);
        FtpSession session2;
        SessionRecorder changed(session2);
        session2.connectToServer(pinned);
        ASSERT_TRUE(changed.waitConnected());
        EXPECT_EQ(changed.connectCode, FtpSession::PeerChanged);

        EXPECT_FALSE(serverSawLogin(server)) << server.log().join('\n').toStdString();
    }
}

TEST(FtpSessionFailures, ConnectFailuresAreReportedWithTheirText)
{
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    struct Case
    {
        const char *name;
        QString host;
        int port;
        QString password;
        int code;
    } cases[] = {
        {"unknown host", QStringLiteral("no-such-host.invalid"), 21, server.password(), CURLE_COULDNT_RESOLVE_HOST},
        {"refused port", QStringLiteral("127.0.0.1"), freeLocalPort(), server.password(), CURLE_COULDNT_CONNECT},
        {"wrong password", QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("wrong"), CURLE_LOGIN_DENIED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FtpSession session;
        SessionRecorder rec(session);
        FtpConnection conn = connectionTo(server, FtpConnection::Ftp);
        conn.host = c.host;
        conn.port = c.port;
        conn.password = c.password;
        session.connectToServer(conn);
        ASSERT_TRUE(rec.waitConnected());
        EXPECT_EQ(rec.connectCode, c.code) << rec.all().toStdString();
        // LastError keeps the connect code after the failed connect, and errorText turns it into
        // the text shown to the user.
        EXPECT_EQ(session.LastError(), c.code);
        EXPECT_FALSE(session.isConnected());
        if (c.code == CURLE_COULDNT_RESOLVE_HOST) {
            EXPECT_EQ(session.errorText(session.LastError()), QStringLiteral("Host not found."));
        }
        if (c.code == CURLE_LOGIN_DENIED) {
            // For the wrong password, the server's 530 reply must reach the recorder.
            EXPECT_TRUE(rec.replyCodes.contains(530));
        }
    }
}

// A transfer that ends early, by the user or by the server going away,
// reports a failure and leaves nothing in the folder, under the final name
// or the temporary one; a cancelled one also leaves the connection usable.
TEST(FtpSessionFailures, CancelDisconnectAndDroppedConnectionLeaveNothingBehind)
{
    QTemporaryDir local;
    const QByteArray data = randomBytes(2 * 1024 * 1024);
    const QString file = writeLocalFile(local, QStringLiteral("big.swf"), data);
    const QString cert = testCertificate();
    // Over TLS the removal after a disconnect needs a connection of its own,
    // with the same peer check.
    FtpTestServer tlsServer(FtpTestServer::Mode::ExplicitData, cert, 256 * 1024);
    ASSERT_TRUE(tlsServer.isRunning());
    FtpConnection tls = connectionTo(tlsServer, FtpConnection::FtpTlsData);
    tls.trustedFingerprint = certificateFingerprint(cert);
    QDir().mkpath(tlsServer.root() + QStringLiteral("/www/site"));
    FtpTestServer server(FtpTestServer::Mode::Plain, QString(), 256 * 1024);
    ASSERT_TRUE(server.isRunning());
    QDir().mkpath(server.root() + QStringLiteral("/www/site"));

    // Three ways to end an upload early: cancel on the plain server, disconnect on the plain
    // server, and disconnect on the TLS server.
    for (const auto &[name, byCancel, root, connection] :
         {std::tuple{"cancel", true, server.root(), connectionTo(server, FtpConnection::Ftp)},
          std::tuple{"disconnect", false, server.root(), connectionTo(server, FtpConnection::Ftp)},
          std::tuple{"disconnect, TLS", false, tlsServer.root(), tls}}) {
        SCOPED_TRACE(name);
        const QString site = root + QStringLiteral("/www/site");
        FtpSession session;
        SessionRecorder rec(session);
        session.connectToServer(connection);
        ASSERT_TRUE(rec.waitConnected());
        ASSERT_EQ(rec.connectCode, 0);
        session.openFolder(QStringLiteral("www/site"));
        // A code of -1 marks the outcome as not yet reported.
        FtpOutcome outcome{-1, {}, {}};
        session.sendFile(file, QStringLiteral("big.swf"), [&](const FtpOutcome &o) { outcome = o; });
        // The test waits until bytes are flowing and the partial file exists on the server, so the
        // clean-up removes a real partial file.
        ASSERT_TRUE(QTest::qWaitFor([&] { return rec.lastProgress > 0; }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QDir(site).entryList(QDir::Files).size() == 1; }, 10000));
        if (byCancel)
            session.cancel();
        else
            session.disconnectFromServer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.code != -1; }, 20000));
        // A disconnect is reported with the same Cancelled code as a cancel.
        EXPECT_EQ(outcome.code, int(FtpSession::Cancelled));
        // Only a cancel leaves the session connected.
        EXPECT_EQ(session.isConnected(), byCancel);
        // The clean-up is over when the operation reports its end.
        EXPECT_EQ(QDir(site).entryList(QDir::Files), QStringList()) << rec.all().toStdString();
    }

    FtpSession session;
    SessionRecorder rec(session);
    session.connectToServer(connectionTo(server, FtpConnection::Ftp));
    ASSERT_TRUE(rec.waitConnected());
    session.sendFile(file, QStringLiteral("big.swf"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.lastProgress > 0; }, 10000));
    // Killing the server mid-transfer: the upload must fail, exactly one disconnect must be
    // reported, and no file may appear under the final name.
    server.kill();
    ASSERT_TRUE(rec.waitDone(1, 30000)) << rec.all().toStdString();
    EXPECT_NE(rec.lastDoneCode, 0);
    EXPECT_EQ(rec.disconnects, 1);
    EXPECT_FALSE(session.isConnected());
    EXPECT_FALSE(QFile::exists(server.root() + QStringLiteral("/big.swf")));
}

// Windows FTP servers refuse by default to rename onto an existing file: a
// second upload of the same movie replaces it all the same, once the new
// file is whole, and says so.
TEST(FtpSessionFailures, ServerRefusingRenameOntoAFileStillGetsTheNewMovie)
{
    QTemporaryDir local;
    // With --no-replace, the test server refuses a rename onto an existing file.
    FtpTestServer server(FtpTestServer::Mode::Plain, QString(), 0, false, {QStringLiteral("--no-replace")});
    ASSERT_TRUE(server.isRunning());
    QDir(server.root()).mkdir(QStringLiteral("www"));
    FtpSession session;
    SessionRecorder rec(session);
    session.connectToServer(connectionTo(server, FtpConnection::Ftp));
    ASSERT_TRUE(rec.waitConnected());
    session.openFolder(QStringLiteral("www"));
    const QByteArray first = randomBytes(64 * 1024);
    const QByteArray second = randomBytes(96 * 1024 + 1);
    int failures = 0;
    // Both uploads go to the same remote name without waiting in between, so the second has to
    // replace the first.
    for (const QByteArray &data : {first, second}) {
        session.sendFile(writeLocalFile(local, QStringLiteral("m.swf"), data), QStringLiteral("login.swf"),
                         [&](const FtpOutcome &o) { failures += o.code != 0; });
    }
    // Three operations finish here: the folder opening and the two uploads.
    ASSERT_TRUE(rec.waitDone(3)) << rec.all().toStdString();
    EXPECT_EQ(failures, 0) << rec.all().toStdString();
    EXPECT_EQ(readFile(server.root() + QStringLiteral("/www/login.swf")), second);
    EXPECT_EQ(QDir(server.root() + QStringLiteral("/www")).entryList(QDir::Files), QStringList{QStringLiteral("login.swf")});
    EXPECT_TRUE(rec.all().contains(QStringLiteral("NOTICE The server would not rename onto the existing login.swf"))) << rec.all().toStdString();
    // The old file goes only after the new one arrived whole.
    const QStringList log = server.log();
    // lastIndexOf finds the second upload's temporary file; the DELE of the old login.swf must
    // come after it in the log.
    const qsizetype stored = log.lastIndexOf(QStringLiteral("STORED login.swf.gwupload tls=no"));
    const qsizetype deleted = log.indexOf(QRegularExpression(QStringLiteral("^CMD DELE .*/www/login.swf$")));
    EXPECT_GT(stored, 0);
    EXPECT_GT(deleted, stored) << log.join('\n').toStdString();
}

// A line break in a folder or file name would end one FTP command and start
// another: such names are refused before anything reaches the server.
TEST(FtpSessionFailures, NamesWithControlCharactersNeverReachTheServer)
{
    QTemporaryDir local;
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    QDir(server.root()).mkdir(QStringLiteral("www"));
    QFile::copy(writeLocalFile(local, QStringLiteral("keep.swf"), "keep"), server.root() + QStringLiteral("/www/keep.swf"));
    FtpSession session;
    SessionRecorder rec(session);
    session.connectToServer(connectionTo(server, FtpConnection::Ftp));
    ASSERT_TRUE(rec.waitConnected());
    QList<int> codes;
    const auto note = [&](const FtpOutcome &o) { codes << o.code; };
    // The first name carries CR LF and an injected DELE. The second is valid, which shows that the
    // session goes on after a refused name.
    session.openFolder(QStringLiteral("www\r\nDELE keep.swf"), note);
    session.openFolder(QStringLiteral("www"), note);
    session.sendFile(writeLocalFile(local, QStringLiteral("m.swf"), "movie"), QStringLiteral("a\nDELE keep.swf"), note);
    ASSERT_TRUE(QTest::qWaitFor([&] { return codes.size() == 3; }, 20000)) << rec.all().toStdString();
    const int refused = int(FtpSession::BadRemoteName);
    EXPECT_EQ(codes, (QList<int>{refused, 0, refused}));
    EXPECT_EQ(session.RemotePath(), QStringLiteral("/www"));
    EXPECT_TRUE(QFile::exists(server.root() + QStringLiteral("/www/keep.swf")));
    EXPECT_TRUE(server.log().filter(QStringLiteral("DELE")).isEmpty()) << server.log().join('\n').toStdString();
}

// The same for the login: a line break in the user name or password would
// send the rest as a command of its own, so nothing of such a login goes out.
TEST(FtpSessionFailures, LoginsWithControlCharactersNeverReachTheServer)
{
    QTemporaryDir local;
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    QFile::copy(writeLocalFile(local, QStringLiteral("keep.swf"), "keep"), server.root() + QStringLiteral("/keep.swf"));
    const QString injected = QStringLiteral("\r\nDELE /keep.swf");
    const struct
    {
        QString user;
        QString password;
    } logins[] = {
        {server.user(), server.password() + injected},
        {server.user() + injected, server.password()},
        {server.user(), server.password() + QStringLiteral("\nDELE /keep.swf")},
        {server.user(), QStringLiteral("pw\x1b")},
    };
    for (const auto &login : logins) {
        FtpSession session;
        SessionRecorder rec(session);
        FtpConnection c = connectionTo(server, FtpConnection::Ftp);
        c.user = login.user;
        c.password = login.password;
        session.connectToServer(c);
        ASSERT_TRUE(rec.waitConnected()) << rec.all().toStdString();
        // Each such login ends with BadCredentials and no connection.
        EXPECT_EQ(rec.connectCode, int(FtpSession::BadCredentials)) << rec.all().toStdString();
        EXPECT_FALSE(session.isConnected());
    }
    EXPECT_TRUE(QFile::exists(server.root() + QStringLiteral("/keep.swf")));
    EXPECT_FALSE(serverSawLogin(server)) << server.log().join('\n').toStdString();
}

// A server whose listing never ends gets a clear error once the listing
// passes its cap, not the memory of the machine.
TEST(FtpSessionFailures, EndlessListingEndsWithAnError)
{
    // With --endless-list, the server's listing never ends.
    FtpTestServer server(FtpTestServer::Mode::Plain, QString(), 0, false, {QStringLiteral("--endless-list")});
    ASSERT_TRUE(server.isRunning());
    FtpSession session;
    SessionRecorder rec(session);
    session.connectToServer(connectionTo(server, FtpConnection::Ftp));
    ASSERT_TRUE(rec.waitConnected());
    FtpOutcome outcome{-1, {}, {}};
    session.openFolder(QString(), [&](const FtpOutcome &o) { outcome = o; });
    // The wait of up to 60 s only bounds the test; the session itself must end the listing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.code != -1; }, 60000)) << "the listing is still running";
    EXPECT_EQ(outcome.code, int(FtpSession::ListingTooLarge));
    EXPECT_TRUE(outcome.items.isEmpty());
    EXPECT_EQ(outcome.text, session.errorText(FtpSession::ListingTooLarge));
    // The error text names the 8 MB cap so the user sees why the listing stopped.
    EXPECT_TRUE(outcome.text.contains(QStringLiteral("8 MB"))) << outcome.text.toStdString();
}

// Every proxy type reaches the server through the proxy, data connections
// included; "Relay" is refused before anything is sent.
TEST(FtpSessionProxy, UploadsGoThroughTheConfiguredProxy)
{
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ProxyTestServer proxy;
    ASSERT_TRUE(server.isRunning());
    ASSERT_GT(proxy.port(), 0);
    QTemporaryDir local;
    const QByteArray data = randomBytes(64 * 1024);
    const QString file = writeLocalFile(local, QStringLiteral("m.swf"), data);
    struct Case
    {
        FtpConnection::ProxyType type;
        const char *kind;
    } cases[] = {
        {FtpConnection::ProxyType::Socks4, "socks4"},
        {FtpConnection::ProxyType::Socks4a, "socks4a"},
        {FtpConnection::ProxyType::Socks5, "socks5"},
        {FtpConnection::ProxyType::HttpTunnel, "http"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // Proxy log entries from earlier cases are left out, so each case checks only its own
        // tunnels.
        const qsizetype before = proxy.log().size();
        FtpSession session;
        SessionRecorder rec(session);
        FtpConnection conn = connectionTo(server, FtpConnection::Ftp);
        conn.proxyType = c.type;
        conn.proxyHost = QStringLiteral("127.0.0.1");
        conn.proxyPort = proxy.port();
        session.connectToServer(conn);
        ASSERT_TRUE(rec.waitConnected());
        ASSERT_EQ(rec.connectCode, 0) << rec.all().toStdString();
        const QString name = QString::fromLatin1(c.kind) + QStringLiteral(".swf");
        session.sendFile(file, name);
        ASSERT_TRUE(rec.waitDone(1));
        EXPECT_EQ(rec.lastDoneCode, 0) << rec.all().toStdString();
        EXPECT_EQ(readFile(server.root() + QLatin1Char('/') + name), data);
        // The control connection and at least one data connection.
        const QStringList tunnels = proxy.log().mid(before);
        EXPECT_GE(tunnels.size(), 2) << tunnels.join('\n').toStdString();
        // Every tunnel opened in this case must be of the case's proxy kind, so no connection
        // skips the proxy or uses another proxy type.
        for (const QString &t : tunnels)
            EXPECT_TRUE(t.startsWith(QLatin1String(c.kind) + QLatin1Char(' '))) << t.toStdString();
    }

    FtpSession session;
    SessionRecorder rec(session);
    FtpConnection relay = connectionTo(server, FtpConnection::Ftp);
    relay.proxyType = FtpConnection::ProxyType::Relay;
    session.connectToServer(relay);
    ASSERT_TRUE(rec.waitConnected());
    EXPECT_EQ(rec.connectCode, FtpSession::ProxyNotSupported);
    EXPECT_EQ(session.errorText(rec.connectCode), QStringLiteral("Relay proxies are not supported."));
}

// The overload for the SFTP server: the same login fields, the SFTP protocol, and a known-hosts
// file in which host keys are checked and stored.
FtpConnection connectionTo(const SftpTestServer &server, const QString &knownHosts)
{
    FtpConnection c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = server.port();
    c.user = server.user();
    c.password = server.password();
    c.protocol = FtpConnection::Sftp;
    c.knownHostsFile = knownHosts;
    return c;
}

// Host keys: an unknown one is refused with its fingerprint until trusted,
// then remembered; a changed one is refused. Neither refusal sends the
// password.
TEST(FtpSessionSftp, HostKeysAreCheckedBeforeLoginAndTheUploadArrivesWhole)
{
    SftpTestServer server;
    // The test is skipped when the SSH server cannot be started, and the server's reason is
    // reported.
    if (!server.isRunning())
        GTEST_SKIP() << server.reason().toStdString();
    QTemporaryDir local;
    // The known-hosts file does not exist yet, so the key is unknown at the first connect.
    const QString knownHosts = local.filePath(QStringLiteral("known_hosts"));

    {
        FtpSession session;
        SessionRecorder rec(session);
        // Without a pinned fingerprint, the connect stops with HostNotTrusted and exposes the
        // server's fingerprint.
        session.connectToServer(connectionTo(server, knownHosts));
        ASSERT_TRUE(rec.waitConnected());
        EXPECT_EQ(rec.connectCode, FtpSession::HostNotTrusted) << rec.all().toStdString();
        EXPECT_EQ(session.peerFingerprint(), server.fingerprint());
    }

    const QString site = server.makeFolder(QStringLiteral("site"));
    FtpSession session;
    SessionRecorder rec(session);
    FtpConnection trusted = connectionTo(server, knownHosts);
    // Trusting the fingerprint lets the connect proceed and writes the key to the known-hosts
    // file.
    trusted.trustedFingerprint = server.fingerprint();
    session.connectToServer(trusted);
    ASSERT_TRUE(rec.waitConnected());
    ASSERT_EQ(rec.connectCode, 0) << rec.all().toStdString();
    // For SFTP the starting path is the user's home folder, not /.
    EXPECT_EQ(session.RemotePath(), server.home());
    EXPECT_TRUE(readFile(knownHosts).contains(QStringLiteral("[127.0.0.1]:%1").arg(server.port()).toLatin1())) << readFile(knownHosts).toStdString();
    // Apart from the owner's read and write bits, no permission may remain: neither group nor
    // others may read the file.
    EXPECT_EQ(QFile::permissions(knownHosts) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // The second upload replaces the first.
    session.openFolder(QStringLiteral("site"));
    const QByteArray first = randomBytes(100 * 1024);
    const QByteArray second = randomBytes(200 * 1024 + 3);
    session.sendFile(writeLocalFile(local, QStringLiteral("a.swf"), first), QStringLiteral("movie.swf"));
    session.sendFile(writeLocalFile(local, QStringLiteral("b.swf"), second), QStringLiteral("movie.swf"));
    session.openFolder(QStringLiteral("site"));
    // Four operations finish here: an opening, two uploads, and another opening.
    ASSERT_TRUE(rec.waitDone(4)) << rec.all().toStdString();
    EXPECT_EQ(rec.lastDoneCode, 0) << rec.all().toStdString();
    EXPECT_EQ(session.RemotePath(), site);
    EXPECT_EQ(readFile(site + QStringLiteral("/movie.swf")), second);
    EXPECT_EQ(QDir(site).entryList(QDir::Files), QStringList{QStringLiteral("movie.swf")});
    ASSERT_EQ(rec.items.size(), 1);
    EXPECT_EQ(rec.items[0].size, second.size());
    session.disconnectFromServer();

    // Another key at the address the known-hosts file names.
    SftpTestServer other;
    ASSERT_TRUE(other.isRunning());
    QByteArray hosts = readFile(knownHosts);
    // Rewrites the stored entry to the second server's port, so the file now holds, for that
    // address, a key the new server does not have.
    hosts.replace(QStringLiteral("]:%1 ").arg(server.port()).toLatin1(), QStringLiteral("]:%1 ").arg(other.port()).toLatin1());
    QFile f(knownHosts);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(hosts);
    f.close();
    FtpSession changedSession;
    SessionRecorder changed(changedSession);
    FtpConnection toOther = connectionTo(other, knownHosts);
    // Even with the first server's fingerprint pinned, the differing key gives PeerChanged.
    toOther.trustedFingerprint = server.fingerprint();
    changedSession.connectToServer(toOther);
    ASSERT_TRUE(changed.waitConnected());
    EXPECT_EQ(changed.connectCode, FtpSession::PeerChanged) << changed.all().toStdString();
    EXPECT_FALSE(other.log().contains(QStringLiteral("password"))) << other.log().toStdString();
}

TEST(FtpSessionSftp, WrongPasswordIsALoginFailureWithA530)
{
    SftpTestServer server;
    if (!server.isRunning())
        GTEST_SKIP() << server.reason().toStdString();
    QTemporaryDir local;
    FtpSession session;
    SessionRecorder rec(session);
    FtpConnection c = connectionTo(server, local.filePath(QStringLiteral("known_hosts")));
    c.trustedFingerprint = server.fingerprint();
    c.password = QStringLiteral("wrong");
    session.connectToServer(c);
    ASSERT_TRUE(rec.waitConnected());
    // A refused SFTP password gets the same login-denied code and a 530 reply as with FTP, so
    // callers can handle both the same way.
    EXPECT_EQ(rec.connectCode, CURLE_LOGIN_DENIED) << rec.all().toStdString();
    EXPECT_TRUE(rec.replyCodes.contains(530));
}

TEST(FtpListingTest, ReadsUnixAndDosListings)
{
    // The listing mixes Unix lines, a symbolic link, an entry named ".", DOS lines and a "total"
    // line. Five items come back, so "." and the total line are dropped.
    const QByteArray listing =
        "drwxr-xr-x   2 owner    group        4096 Mar 14 09:26 images\r\n"
        "-rw-r--r--   1 owner    group      123456 Dec 31  2023 login movie.swf\r\n"
        "lrwxrwxrwx   1 owner    group          11 Jan  2 10:00 current -> images\r\n"
        "-rw-r--r--   1 1000 1000 42 Mar 14 09:26 .\r\n"
        "03-14-24  09:26PM       <DIR>          Old Site\r\n"
        "03-14-24  12:05AM                  512 index.html\r\n"
        "total 12\r\n";
    // The reference date supplies the year for Unix dates that show a time instead of a year, so
    // Mar 14 09:26 becomes 2024-03-14.
    const QList<FtpItem> items = FtpListing::parse(listing, QDate(2024, 3, 20));
    ASSERT_EQ(items.size(), 5);
    EXPECT_TRUE(items[0].isFolder);
    EXPECT_EQ(items[0].modified, QDateTime(QDate(2024, 3, 14), QTime(9, 26)));
    // Names keep their inner spaces.
    EXPECT_EQ(items[1].name, QStringLiteral("login movie.swf"));
    EXPECT_EQ(items[1].size, 123456);
    EXPECT_EQ(items[1].modified.date(), QDate(2023, 12, 31));
    // For a link, only the part before " -> " is the name.
    EXPECT_EQ(items[2].name, QStringLiteral("current"));
    EXPECT_TRUE(items[2].isLink);
    EXPECT_EQ(items[3].name, QStringLiteral("Old Site"));
    // DOS lines use a 12-hour clock: 09:26PM becomes 21:26, and 12:05AM becomes 00:05.
    EXPECT_EQ(items[3].modified, QDateTime(QDate(2024, 3, 14), QTime(21, 26)));
    EXPECT_EQ(items[4].modified.time(), QTime(0, 5));
    EXPECT_EQ(items[4].size, 512);
    // A date later than tomorrow without a year is last year's.
    EXPECT_EQ(FtpListing::parse("-rw-r--r-- 1 a b 1 Dec 24 10:00 x\n", QDate(2024, 3, 20)).value(0).modified.date(), QDate(2023, 12, 24));
}

} // namespace
