// "gatewright-cli upload" against real servers on 127.0.0.1.
#include "passObjects/Bmovie.h"
#include "project/ProjectFile.h"
#include "publish/ProfileStore.h"
#include "publish/ProxySettings.h"
#include "tests/publish/TestServers.h"
#include "tests/support/CliRunner.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <utility>

namespace {

// Result of one CLI run: its exit code (-1 until a run fills it) and its standard error decoded as
// UTF-8, which carries both the protocol transcript and the final error line.
struct UploadRun
{
    int exitCode = -1;
    QString err;
};

class CliUploadTest : public ::testing::Test
{
protected:
    // Every test uploads this one project: a movie with one user, saved as site.gtw in the
    // temporary directory. The SWF name holds a space, so every remote path the tests check
    // carries it too.
    void SetUp() override
    {
        Bmovie movie;
        movie.SetSwfLocation(dir.path() + QLatin1Char('/'), QStringLiteral("members login.swf"));
        movie.AddUser(QStringLiteral("ann"), QStringLiteral("pw"), QString(), QString(), true);
        project = dir.filePath(QStringLiteral("site.gtw"));
        ProjectFile::SaveProject(movie, project);
    }

    // Runs "upload <project>" followed by the given options, with the temporary directory as
    // working directory. A null password leaves GATEWRIGHT_PASSWORD unset, while an empty but
    // non-null string would still set it. The null case is how the usage-error cases and the
    // stored-profile cases provide no password.
    UploadRun upload(const QStringList &options, const QString &password)
    {
        // Starts as an empty environment; the password is the only variable this method adds.
        QProcessEnvironment env;
        if (!password.isNull())
            env.insert(QStringLiteral("GATEWRIGHT_PASSWORD"), password);
        // Goes through the cli member rather than GW_CLI_PATH directly, so a test that points cli
        // at a copy runs that copy.
        const CliRun run = runCli(QStringList{QStringLiteral("upload"), project} + options, dir.path(), env, cli);
        return {run.exitCode, QString::fromUtf8(run.err)};
    }

    // Reads the SWF the upload wrote beside the project, so it is only meaningful after a
    // successful run; the tests compare it byte for byte with the remote copy.
    QByteArray localSwf() const { return fileBytes(dir.filePath(QStringLiteral("members login.swf"))); }

    // Trims first, so a trailing newline does not make the last line empty. For example, "USER
    // x\nerror\n" gives "error", and an empty err gives an empty string.
    static QString lastLine(const QString &err) { return err.trimmed().split(QLatin1Char('\n')).last(); }

    QTemporaryDir dir;
    QString project;
    // Not const: the Ruffle test points it at a copy of the program placed next to its own player
    // folder.
    QString cli = QStringLiteral(GW_CLI_PATH);
};

TEST_F(CliUploadTest, WritesTheSwfAndPutsItIntoTheFolder)
{
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    QDir(server.root()).mkdir(QStringLiteral("www"));
    // Plain FTP in active mode into an existing "www" folder; the password travels only through
    // the environment.
    const UploadRun r = upload({QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(server.port()),
                             QStringLiteral("--user"), server.user(), QStringLiteral("--folder"), QStringLiteral("www"), QStringLiteral("--active")},
                            server.password());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile remote(server.root() + QStringLiteral("/www/members login.swf"));
    ASSERT_TRUE(remote.open(QIODevice::ReadOnly));
    // Guards the next comparison, which would also pass if both sides were empty.
    EXPECT_FALSE(localSwf().isEmpty());
    EXPECT_EQ(remote.readAll(), localSwf());
    // The transcript shows the PASS command masked, and the next check makes sure the real
    // password appears nowhere in it.
    EXPECT_TRUE(r.err.contains(QStringLiteral("\nPASS ****\n")));
    EXPECT_FALSE(r.err.contains(server.password()));
}

// An untrusted certificate or host key ends with its fingerprint; --trust
// with it, as printed or in another spelling, connects.
TEST_F(CliUploadTest, UntrustedPeerPrintsItsFingerprintAndTrustConnects)
{
    FtpTestServer ftps(FtpTestServer::Mode::ExplicitData);
    ASSERT_TRUE(ftps.isRunning());
    const QStringList tls{QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(ftps.port()),
                          QStringLiteral("--user"), ftps.user(), QStringLiteral("--protocol"), QStringLiteral("ftp-ssl-data")};
    UploadRun r = upload(tls, ftps.password());
    // The first attempt, with no --trust, must fail with exit code 1.
    EXPECT_EQ(r.exitCode, 1);
    const QString fingerprint = certificateFingerprint(testCertificate());
    EXPECT_EQ(lastLine(r.err), QStringLiteral("gatewright-cli: 127.0.0.1: not trusted: certificate SHA-256 ") + fingerprint);
    // No USER line means the peer was rejected before any credentials were sent.
    EXPECT_FALSE(r.err.contains(QStringLiteral("USER")));
    // The fingerprint is lower-cased and its colons removed, yet it must still match; for example
    // "AB:CD:…" becomes "abcd…".
    r = upload(tls + QStringList{QStringLiteral("--trust"), fingerprint.toLower().remove(QLatin1Char(':'))}, ftps.password());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(ftps.root() + QStringLiteral("/members login.swf")));

    SftpTestServer sftp;
    // The FTPS half has already run by now, so a skip here only drops the SFTP half.
    if (!sftp.isRunning())
        GTEST_SKIP() << sftp.reason().toStdString();
    // Clears any copy left over from an earlier run, so the later read proves this upload wrote
    // the file.
    QFile::remove(sftp.home() + QStringLiteral("/members login.swf"));
    const QStringList ssh{QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(sftp.port()),
                          QStringLiteral("--user"), sftp.user(), QStringLiteral("--protocol"), QStringLiteral("sftp")};
    r = upload(ssh, sftp.password());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(lastLine(r.err), QStringLiteral("gatewright-cli: 127.0.0.1: not trusted: host key ") + sftp.fingerprint());
    r = upload(ssh + QStringList{QStringLiteral("--trust"), sftp.fingerprint()}, sftp.password());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile remote(sftp.home() + QStringLiteral("/members login.swf"));
    ASSERT_TRUE(remote.open(QIODevice::ReadOnly));
    EXPECT_EQ(remote.readAll(), localSwf());
    // Removes the file again, since the SFTP home outlives this test.
    remote.remove();
}

TEST_F(CliUploadTest, FailuresAndBadUsage)
{
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    const QString port = QString::number(server.port());
    // Both line-break cases must end with this same refusal, raised before the login is sent.
    const QString kLoginRefused = QStringLiteral("gatewright-cli: 127.0.0.1: The user name or password holds control characters; it is not sent to the server.");
    struct Case
    {
        const char *name;
        QStringList options;
        QString password;
        int exitCode;
        QString lastLine;
    } cases[] = {
        {"unknown host", {QStringLiteral("--host"), QStringLiteral("no-such-host.invalid"), QStringLiteral("--user"), QStringLiteral("x")},
         QStringLiteral("pw"), 1, QStringLiteral("gatewright-cli: no-such-host.invalid: host not found")},
        {"refused", {QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(freeLocalPort()), QStringLiteral("--user"), QStringLiteral("x")},
         QStringLiteral("pw"), 1, QStringLiteral("gatewright-cli: 127.0.0.1: connection refused")},
        {"wrong password", {QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), port, QStringLiteral("--user"), server.user()},
         QStringLiteral("wrong"), 1, QStringLiteral("gatewright-cli: 127.0.0.1: login incorrect")},
        {"missing folder", {QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), port, QStringLiteral("--user"), server.user(), QStringLiteral("--folder"), QStringLiteral("nowhere")},
         server.password(), 1, QStringLiteral("gatewright-cli: 127.0.0.1: the folder \"nowhere\" is not on the server")},
        // A line break would send the rest as a command of its own.
        {"line break in the password", {QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), port, QStringLiteral("--user"), server.user()},
         server.password() + QStringLiteral("\r\nMKD /injected"), 1, kLoginRefused},
        {"line break in the user name", {QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), port, QStringLiteral("--user"), server.user() + QStringLiteral("\nMKD /injected")},
         server.password(), 1, kLoginRefused},
        {"password as an argument", {QStringLiteral("--host"), QStringLiteral("h"), QStringLiteral("--password"), QStringLiteral("pw")}, QString(), 2, QString()},
        {"no password", {QStringLiteral("--host"), QStringLiteral("h"), QStringLiteral("--user"), QStringLiteral("x")}, QString(), 2, QString()},
        {"unknown protocol", {QStringLiteral("--host"), QStringLiteral("h"), QStringLiteral("--protocol"), QStringLiteral("scp")}, QString(), 2, QString()},
        {"no host", {}, QString(), 2, QString()},
    };
    // Each case runs against the same server, so a stray upload from any one of them would show up
    // in the checks after the loop.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const UploadRun r = upload(c.options, c.password);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        // Usage errors (exit code 2) leave lastLine empty, so only their exit code is checked.
        if (!c.lastLine.isEmpty()) {
            EXPECT_EQ(lastLine(r.err), c.lastLine) << r.err.toStdString();
        }
    }
    // None of the cases may leave a file in the server root, not even the cases that log in
    // successfully.
    EXPECT_EQ(QDir(server.root()).entryList(QDir::Files), QStringList());
    // Proves neither injected MKD command reached the server as a command of its own.
    EXPECT_FALSE(QFileInfo::exists(server.root() + QStringLiteral("/injected")));
}

// A site kept in the editor deploys from a script: the profile gives the
// connection, options given beside it win.
TEST_F(CliUploadTest, SiteProfileGivesTheConnectionAndOptionsOverrideIt)
{
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    QDir(server.root()).mkpath(QStringLiteral("www"));
    QDir(server.root()).mkpath(QStringLiteral("other"));

    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // The profiles are saved under a config directory inside the temporary directory. The variable
    // is restored right after saving, but the files stay there.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    ServerData kept;
    kept.ItemName = QStringLiteral("Members site");
    // The host is padded with spaces; "the profile alone" still expects exit code 0, so the padded
    // host must still reach the server.
    kept.HostName = QStringLiteral(" 127.0.0.1 ");
    kept.Port = server.port();
    kept.Username = server.user();
    kept.Password = server.password();
    kept.SavePassword = true;
    kept.HostDirName = QStringLiteral("www");
    kept.PassiveMode = true;
    // Same connection as kept, but it keeps no password, so a run with it needs one from the
    // environment.
    ServerData unsaved = kept;
    unsaved.ItemName = QStringLiteral("No password");
    unsaved.SavePassword = false;
    // Same connection and password as kept, but marked anonymous.
    ServerData anonymous = kept;
    anonymous.ItemName = QStringLiteral("Public");
    anonymous.Anonymous = true;
    ScriptedDialogs dialogs;
    ProfileStore profiles;
    for (const ServerData &record : {kept, unsaved, anonymous})
        profiles.append(record);
    // ScriptedDialogs stands in for any dialog the save might raise; the test stops here if the
    // save fails.
    ASSERT_TRUE(profiles.SaveProfiles(dialogs));
    qputenv("XDG_CONFIG_HOME", oldConfig);

    const QString site = QStringLiteral("--site");
    struct Case
    {
        const char *name;
        QStringList options;
        QString password;
        int exitCode;
        QString arrivesIn; // server folder, empty: nowhere
    } cases[] = {
        {"the profile alone", {site, kept.ItemName}, QString(), 0, QStringLiteral("www")},
        {"its folder overridden", {site, kept.ItemName, QStringLiteral("--folder"), QStringLiteral("other")}, QString(), 0,
         QStringLiteral("other")},
        {"a wrong password from the environment wins", {site, kept.ItemName}, QStringLiteral("wrong"), 1, QString()},
        {"its port overridden", {site, kept.ItemName, QStringLiteral("--port"), QString::number(freeLocalPort())}, QString(), 1,
         QString()},
        {"no stored password, none given", {site, unsaved.ItemName}, QString(), 2, QString()},
        {"no stored password, one from the environment", {site, unsaved.ItemName}, server.password(), 0,
         QStringLiteral("www")},
        {"names are matched exactly", {site, QStringLiteral("members site")}, QString(), 2, QString()},
    };
    const QString swf = QStringLiteral("/members login.swf");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both target folders are emptied before each case, so only that case's upload can be
        // found.
        QFile::remove(server.root() + QStringLiteral("/www") + swf);
        QFile::remove(server.root() + QStringLiteral("/other") + swf);
        const UploadRun r = upload(c.options, c.password);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        // Exactly the folder named in arrivesIn must hold the SWF. For example, "its folder
        // overridden" expects it in "other" and not in "www"; an empty arrivesIn expects it in
        // neither.
        for (const QString &folder : {QStringLiteral("www"), QStringLiteral("other")})
            EXPECT_EQ(QFile::exists(server.root() + QLatin1Char('/') + folder + swf), folder == c.arrivesIn) << qPrintable(folder);
    }

    // An anonymous profile logs in as anonymous, whatever login it keeps.
    const UploadRun r = upload({site, anonymous.ItemName}, QString());
    // Exit code 1 is expected because the server refuses anonymous logins; the point of the check
    // is the login name that was sent.
    EXPECT_EQ(r.exitCode, 1) << "the test server takes no anonymous logins";
    EXPECT_TRUE(r.err.contains(QStringLiteral("USER anonymous"))) << r.err.toStdString();
}

// The proxy kept by the editor carries the upload too, unless --no-proxy.
TEST_F(CliUploadTest, StoredProxyIsUsedUnlessTurnedOff)
{
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ProxyTestServer proxyServer;
    ASSERT_TRUE(server.isRunning());
    // A port of zero would mean the proxy server never started listening.
    ASSERT_GT(proxyServer.port(), 0);
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    ProxySettings proxy;
    proxy.proxyhostname = QStringLiteral("127.0.0.1");
    proxy.proxyport = QString::number(proxyServer.port());
    proxy.proxytype = QStringLiteral("Socks5");
    ScriptedDialogs dialogs;
    // Saved the same way as the profiles above: under the temporary config directory, with the
    // variable restored afterwards.
    ASSERT_TRUE(proxy.SaveProxySettings(dialogs));
    qputenv("XDG_CONFIG_HOME", oldConfig);

    const QStringList options{QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(server.port()),
                              QStringLiteral("--user"), server.user()};
    for (const bool noProxy : {false, true}) {
        SCOPED_TRACE(noProxy ? "--no-proxy" : "stored proxy");
        // The proxy log is shared by both runs, so only the entries added after this point belong
        // to this run.
        const qsizetype before = proxyServer.log().size();
        QFile::remove(server.root() + QStringLiteral("/members login.swf"));
        const UploadRun r = upload(noProxy ? options + QStringList{QStringLiteral("--no-proxy")} : options, server.password());
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(fileBytes(server.root() + QStringLiteral("/members login.swf")), localSwf());
        const QStringList tunnels = proxyServer.log().mid(before);
        // The stored proxy must have carried at least one tunnel, and with --no-proxy it must have
        // carried none.
        EXPECT_EQ(tunnels.isEmpty(), noProxy) << tunnels.join('\n').toStdString();
    }
}

// --ruffle puts the player into the folder's "ruffle" subfolder where the
// server lacks a file or holds another version; without it the SWF goes alone.
TEST_F(CliUploadTest, RuffleSendsThePlayerWhereMissingOrDifferent)
{
    // A program of its own beside a small stand-in for the player it ships.
    QTemporaryDir program;
    // The Ruffle player is looked up beside the program itself, so a copy of the program is placed
    // in a directory this test controls.
    cli = program.filePath(QStringLiteral("gatewright-cli"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GW_CLI_PATH), cli));
    QDir(program.path()).mkdir(QStringLiteral("ruffle"));
    // Small byte strings stand in for the player's files; the "server holds another version" step
    // changes only ruffle.js.
    const std::pair<const char *, const char *> shipped[] = {
        {"ruffle.js", "js version 2"}, {"core.ruffle.a.js", "core"}, {"a.wasm", "wasm bytes"}, {"gatewright-login.js", "login"}};
    for (const auto &[name, bytes] : shipped) {
        QFile f(program.filePath(QStringLiteral("ruffle/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    FtpTestServer server(FtpTestServer::Mode::Plain);
    ASSERT_TRUE(server.isRunning());
    QDir(server.root()).mkdir(QStringLiteral("www"));
    const QString remotePlayer = server.root() + QStringLiteral("/www/ruffle/");
    const QStringList options{QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(server.port()),
                              QStringLiteral("--user"), server.user(), QStringLiteral("--folder"), QStringLiteral("www")};
    struct Step
    {
        const char *what;
        std::function<void()> before;
        bool ruffle;
        QStringList sent;
    } steps[] = {
        {"first upload", [] {}, true,
         {"members login.swf", "ruffle/a.wasm", "ruffle/core.ruffle.a.js", "ruffle/gatewright-login.js", "ruffle/ruffle.js"}},
        {"player unchanged", [] {}, true, {"members login.swf"}},
        {"server holds another version",
         [&] {
             QFile old(remotePlayer + QStringLiteral("ruffle.js"));
             ASSERT_TRUE(old.open(QIODevice::WriteOnly));
             old.write("js v1");
         },
         true, {"members login.swf", "ruffle/ruffle.js"}},
        {"without --ruffle",
         [&] {
             // Checks that the third step really replaced "js v1" with the shipped bytes, then
             // removes the remote player so the last step can show that nothing recreates it.
             QFile resent(remotePlayer + QStringLiteral("ruffle.js"));
             ASSERT_TRUE(resent.open(QIODevice::ReadOnly));
             EXPECT_EQ(resent.readAll(), "js version 2");
             QDir(remotePlayer).removeRecursively();
         },
         false, {"members login.swf"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // Runs the step's setup before its upload.
        step.before();
        const UploadRun r = upload(step.ruffle ? options + QStringList{QStringLiteral("--ruffle")} : options, server.password());
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        QStringList sent;
        // Each "UPLOADING: " line names a local file; mid(11) skips exactly that 11-character
        // prefix. Paths under the program directory are made relative to it, giving
        // "ruffle/a.wasm", and the others relative to the project directory, giving "members
        // login.swf".
        for (const QString &line : r.err.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("UPLOADING: ")))
                sent << QDir(line.contains(program.path()) ? program.path() : dir.path()).relativeFilePath(line.mid(11));
        }
        // The comparison is order-sensitive: player files must be reported after the SWF and in
        // name order.
        EXPECT_EQ(sent, step.sent);
    }
    // After the run without --ruffle, the player folder removed in the fourth step must still be
    // absent.
    EXPECT_FALSE(QFileInfo::exists(remotePlayer));

    // Asked for, a player that is not there is an error, not an upload without it.
    QDir(program.filePath(QStringLiteral("ruffle"))).removeRecursively();
    const UploadRun missing = upload(options + QStringList{QStringLiteral("--ruffle")}, server.password());
    // With the shipped player deleted, --ruffle must fail with exit code 1 rather than upload the
    // SWF on its own.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(lastLine(missing.err).contains(QStringLiteral("Ruffle player is missing"))) << missing.err.toStdString();
}

} // namespace
