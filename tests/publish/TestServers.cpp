/*
 * Starts real servers for the upload tests as child processes: a Python FTP/FTPS script, a Python
 * proxy script, OpenSSH sshd with accounts from nss_wrapper files, and vsftpd. The Python servers
 * report their port on a "PORT n" line, which startPrinter reads. sshd and vsftpd get a port from
 * freeLocalPort written into a config file. listens() then confirms through /proc that the started
 * process owns a listening socket on that port, and the start is retried up to kStartAttempts
 * times. Each server keeps its files in QTemporaryDir folders, reports readiness through a
 * positive port, and is ended by its destructor or kill().
 */
#include "TestServers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <crypt.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// One fixed interpreter path is used for every Python script, including the certificate maker.
const char kPython[] = "/usr/bin/python3";

QString serverScript()
{
    // GW_PUBLISH_TEST_DIR is a string-literal macro, joined to the file name at compile time.
    return QStringLiteral(GW_PUBLISH_TEST_DIR "/ftp_server.py");
}

// Runs a program to the end, feeding input on stdin and capturing stdout when out is given. It
// returns true only for a normal exit with code 0.
bool run(const QString &program, const QStringList &args, const QByteArray &input = QByteArray(), QByteArray *out = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted())
        return false;
    if (!input.isEmpty())
        p.write(input);
    // Closing stdin even without input lets a program that reads it see end of file instead of
    // waiting.
    p.closeWriteChannel();
    p.waitForFinished(30000);
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Starts a Python server script and reads the "PORT n" line it prints.
int startPrinter(QProcess &process, const QStringList &args)
{
    process.start(QString::fromLatin1(kPython), args);
    if (!process.waitForStarted())
        return 0;
    QByteArray out;
    // Reads until a newline arrives or 15 s pass with no new output, so only the first line
    // matters. A process that did not start, or printed no port line, gives 0, which the server
    // classes treat as not running.
    while (!out.contains('\n') && process.waitForReadyRead(15000))
        out += process.readAllStandardOutput();
    // For example, output "PORT 40123\n" yields 40123.
    const auto m = QRegularExpression(QStringLiteral("PORT (\\d+)")).match(QString::fromLatin1(out));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QStringList logLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Used for the servers' logs and for the kernel's /proc/net tables alike. A file that cannot
    // be opened gives an empty list, and empty lines are dropped.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Whether the process itself listens on TCP port `port`: its open sockets
// against the kernel's socket table. A connection alone could reach a server
// of another test run that took the port between our choosing and binding it.
bool listensOn(qint64 pid, int port)
{
    QSet<QString> sockets;
    // Each entry in /proc/<pid>/fd is a symlink; for a socket its target ends in "socket:[inode]",
    // which is the part kept here.
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        sockets.insert(fd.symLinkTarget().section(QLatin1Char('/'), -1));
    for (const QString &table : {QStringLiteral("/proc/net/tcp"), QStringLiteral("/proc/net/tcp6")}) {
        for (const QString &line : logLines(table)) {
            // sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode
            const QStringList f = line.simplified().split(QLatin1Char(' '));
            // f[1] is the local "hex-ip:hex-port", state 0A is LISTEN, and f[9] is the socket's
            // inode. For example, "0100007F:1F90" gives port 0x1F90 = 8080. A line counts only
            // when that inode is one of the process's own sockets.
            if (f.size() > 9 && f[3] == QLatin1String("0A") && f[1].section(QLatin1Char(':'), 1).toInt(nullptr, 16) == port
                && sockets.contains(QStringLiteral("socket:[%1]").arg(f[9])))
                return true;
        }
    }
    return false;
}

// Waits until a server just started listens on its port; false once it has
// ended (the port was taken after all) or after about 15 s.
bool listens(const QProcess &process, int port)
{
    // 300 tries 50 ms apart make up the roughly 15 s named above.
    for (int i = 0; i < 300; ++i) {
        // A server that has already ended will not come up, so the caller can move on to another
        // port at once.
        if (process.state() == QProcess::NotRunning)
            return false;
        if (listensOn(process.processId(), port))
            return true;
        QThread::msleep(50);
    }
    return false;
}

// Servers that take their port from a configuration file get a free one
// chosen here; another program may take it before the server binds it, so a
// server that ends at once is started again on another.
constexpr int kStartAttempts = 5;

// nss_wrapper, which gives a program accounts from files of its own.
QString nssWrapperLibrary()
{
    // Looks in each folder directly under /usr/lib and takes the first one holding the library. An
    // empty result makes the sftp server give up with a reason.
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString &dir : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString candidate = lib.filePath(dir + QStringLiteral("/libnss_wrapper.so"));
        if (QFile::exists(candidate))
            return candidate;
    }
    return QString();
}

// Ends a server the test started: politely, then for good.
void stop(QProcess &process)
{
    // A process that never started or has already ended needs nothing.
    if (process.state() == QProcess::NotRunning)
        return;
    // terminate sends SIGTERM; if the process has not ended within 3 s, kill sends SIGKILL and
    // waits up to 3 s more.
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

// Binding port 0 lets the system pick a free port, which is released again when server goes out of
// scope. The port is only known to be free at that moment, hence the retries in the server
// constructors. If listen fails, serverPort gives 0.
int freeLocalPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

QString certificateFingerprint(const QString &pemFile)
{
    const auto certs = QSslCertificate::fromPath(pemFile);
    if (certs.isEmpty())
        return QString();
    // The SHA-256 digest as upper-case hex bytes joined by colons, like "AB:01:..."; a file with
    // no certificate gives an empty string.
    return QString::fromLatin1(certs.first().digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

QString testCertificate(const QString &commonName)
{
    // Static, so the folder and its certificates last for the whole test run and are shared by
    // every test.
    static QTemporaryDir dir;
    // The file name is the hex of the name's UTF-8 bytes, so any name gives a usable file name and
    // each name gets its own file; for example, "ab" becomes "6162.pem".
    const QString pemFile = dir.filePath(QString::fromLatin1(commonName.toUtf8().toHex()) + QStringLiteral(".pem"));
    // Made once per name; later calls reuse the existing file.
    if (QFile::exists(pemFile))
        return pemFile;
    // Loads the server script as a module and calls its make_certificate with the file path and
    // the common name.
    run(QString::fromLatin1(kPython), {QStringLiteral("-c"), QStringLiteral(
        "import sys, importlib.util\n"
        "found = importlib.util.spec_from_file_location('s', sys.argv[1])\n"
        "m = importlib.util.module_from_spec(found); found.loader.exec_module(m)\n"
        "m.make_certificate(sys.argv[2], sys.argv[3])\n"), serverScript(), pemFile, commonName});
    return pemFile;
}

FtpTestServer::FtpTestServer(Mode mode, const QString &certFile, int rate, bool anonymous, const QStringList &extraArgs)
{
    // Indexed by the Mode value, so this order must match Plain, Explicit, ExplicitData, Implicit.
    static const char *modes[] = {"plain", "explicit", "explicit-data", "implicit"};
    QStringList args{serverScript(), QStringLiteral("--mode"), QString::fromLatin1(modes[int(mode)]),
                     QStringLiteral("--root"), m_root.path(), QStringLiteral("--user"), user(),
                     QStringLiteral("--password"), password(), QStringLiteral("--log"), m_work.filePath(QStringLiteral("log"))};
    // Only the TLS modes get a certificate, and an empty certFile falls back to the shared default
    // one.
    if (mode != Mode::Plain)
        args << QStringLiteral("--cert") << (certFile.isEmpty() ? testCertificate() : certFile);
    if (anonymous)
        args << QStringLiteral("--anonymous");
    // A rate of 0 means no limit, so the option is left out.
    if (rate)
        args << QStringLiteral("--rate") << QString::number(rate);
    args << extraArgs;
    // Standard output stays a pipe so startPrinter can read the port line, while standard error
    // goes to a file in the work folder.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardErrorFile(m_work.filePath(QStringLiteral("stderr")));
    // m_port stays 0 when no port line arrives, which isRunning reports as false.
    m_port = startPrinter(m_process, args);
}

FtpTestServer::~FtpTestServer()
{
    kill();
}

void FtpTestServer::kill()
{
    // A process that has already stopped is left alone, so the destructor's call after an explicit
    // kill() does nothing more.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QStringList FtpTestServer::log() const
{
    return logLines(m_work.filePath(QStringLiteral("log")));
}

ProxyTestServer::ProxyTestServer()
{
    // The same port handshake as the FTP server; the proxy writes its tunnel log into the work
    // folder.
    m_port = startPrinter(m_process, {QStringLiteral(GW_PUBLISH_TEST_DIR "/proxy_server.py"), QStringLiteral("--log"), m_work.filePath(QStringLiteral("log"))});
}

ProxyTestServer::~ProxyTestServer()
{
    // Killed outright, without the running-state check that FtpTestServer::kill makes.
    m_process.kill();
    m_process.waitForFinished(5000);
}

QStringList ProxyTestServer::log() const
{
    return logLines(m_work.filePath(QStringLiteral("log")));
}

SftpTestServer::SftpTestServer(const QString &hostKeyType)
{
    // Each early return leaves m_port at 0 and a reason set, so a test can skip instead of
    // failing.
    if (!QFile::exists(QStringLiteral("/usr/sbin/sshd"))) {
        m_reason = QStringLiteral("/usr/sbin/sshd is not installed (scripts/setup.sh test installs it)");
        return;
    }
    // sshd takes its accounts from a passwd file of its own (nss_wrapper), so
    // the test user exists for this server only: it runs as whoever runs the
    // test, needs no root and leaves no account on the machine.
    const QString wrapper = nssWrapperLibrary();
    if (wrapper.isEmpty()) {
        m_reason = QStringLiteral("libnss_wrapper.so is not installed (scripts/setup.sh test installs it)");
        return;
    }
    // A new random password each run.
    m_password = QString::fromLatin1(QByteArray::number(quint64(QRandomGenerator::global()->generate64()), 36));
    // "$6$" selects SHA-512 crypt, and the 16 salt characters are drawn from the 64-character
    // alphabet crypt uses.
    QByteArray salt = "$6$";
    for (int i = 0; i < 16; ++i)
        salt += "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"[QRandomGenerator::global()->bounded(64)];
    crypt_data cryptData{};
    // crypt_r writes into its own crypt_data rather than a shared buffer. A null result, or one
    // not starting with '$', counts as failure.
    const char *hash = crypt_r(m_password.toLatin1().constData(), salt.constData(), &cryptData);
    if (!hash || hash[0] != '$') {
        m_reason = QStringLiteral("could not hash the test user's password");
        return;
    }
    m_home = m_work.filePath(QStringLiteral("home"));
    QDir().mkpath(m_home);
    // A passwd line of name:hash:uid:gid:gecos:home:shell. The uid and gid are the running
    // process's, so files the user creates belong to whoever runs the test.
    QByteArray entries = user().toLatin1() + ':' + hash + ':' + QByteArray::number(getuid()) + ':'
        + QByteArray::number(getgid()) + ":gatewright test:" + QFile::encodeName(m_home) + ":/bin/sh\n";
    // Run as root, sshd also looks up its privilege separation account.
    if (geteuid() == 0) {
        // The system's sshd account is copied with password field "x", an empty gecos, and its own
        // uid, gid, home and shell.
        if (const passwd *separation = getpwnam("sshd")) {
            entries += QByteArray(separation->pw_name) + ":x:" + QByteArray::number(separation->pw_uid) + ':'
                + QByteArray::number(separation->pw_gid) + "::" + separation->pw_dir + ':' + separation->pw_shell + '\n';
        }
        QDir().mkpath(QStringLiteral("/run/sshd"));
    }
    const QString passwdFile = m_work.filePath(QStringLiteral("passwd"));
    const QString groupFile = m_work.filePath(QStringLiteral("group"));
    QFile pf(passwdFile);
    QFile gf(groupFile);
    // Both files must be written. The group file holds one group, named after the user, with the
    // process's gid.
    if (!pf.open(QIODevice::WriteOnly) || pf.write(entries) != entries.size() || !gf.open(QIODevice::WriteOnly)
        || gf.write(user().toLatin1() + ":x:" + QByteArray::number(getgid()) + ":\n") <= 0) {
        m_reason = QStringLiteral("could not write the server's account files");
        return;
    }
    pf.close();
    gf.close();

    const QString key = m_work.filePath(QStringLiteral("host_key"));
    QByteArray out;
    // -N with an empty string leaves the host key without a passphrase, so sshd can load it
    // unattended.
    if (!run(QStringLiteral("ssh-keygen"), {QStringLiteral("-q"), QStringLiteral("-t"), hostKeyType, QStringLiteral("-N"), QString(), QStringLiteral("-f"), key})) {
        m_reason = QStringLiteral("ssh-keygen failed");
        return;
    }
    // -l prints "bits SHA256:... comment (type)", so the second space-separated field is the
    // fingerprint.
    run(QStringLiteral("ssh-keygen"), {QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"), QStringLiteral("-f"), key + QStringLiteral(".pub")}, {}, &out);
    m_fingerprint = QString::fromLatin1(out).section(QLatin1Char(' '), 1, 1);

    // Password login without PAM checks the hash in the passwd file above.
    // Root logins are allowed because a test run as root logs in as root.
    const QString config = m_work.filePath(QStringLiteral("sshd_config"));
    // The whole system environment is kept, plus LD_PRELOAD and the two file paths, so nss_wrapper
    // answers sshd's account lookups from those files.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), wrapper);
    env.insert(QStringLiteral("NSS_WRAPPER_PASSWD"), passwdFile);
    env.insert(QStringLiteral("NSS_WRAPPER_GROUP"), groupFile);
    m_process.setProcessEnvironment(env);
    // Both channels go to one file, which log() and the failure reason read.
    m_process.setStandardOutputFile(m_work.filePath(QStringLiteral("sshd.log")));
    m_process.setStandardErrorFile(m_work.filePath(QStringLiteral("sshd.log")));
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        // Each attempt takes a fresh port and rewrites the config before starting.
        const int port = freeLocalPort();
        QFile f(config);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral(
            "Port %1\nListenAddress 127.0.0.1\nHostKey %2\nPidFile %3\n"
            "UsePAM no\nPasswordAuthentication yes\nKbdInteractiveAuthentication no\n"
            "PubkeyAuthentication no\nAuthorizedKeysFile none\nPermitRootLogin yes\n"
            "StrictModes no\nAllowUsers %4\nSubsystem sftp internal-sftp\nLogLevel VERBOSE\n")
                    .arg(port).arg(key, m_work.filePath(QStringLiteral("sshd.pid")), user())
                    .toUtf8());
        f.close();
        // -D keeps sshd in the foreground so QProcess tracks it, and -e sends its log to standard
        // error, which lands in sshd.log.
        m_process.start(QStringLiteral("/usr/sbin/sshd"), {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config});
        // A failure to start ends the constructor; only a process that starts but does not listen
        // is retried.
        if (!m_process.waitForStarted()) {
            m_reason = QStringLiteral("sshd did not start");
            return;
        }
        if (listens(m_process, port)) {
            m_port = port;
            return;
        }
        // The failed process is stopped before the next attempt, so the object never holds two.
        stop(m_process);
    }
    QFile log(m_work.filePath(QStringLiteral("sshd.log")));
    log.open(QIODevice::ReadOnly);
    // Once every attempt has failed, sshd's own output becomes the reason.
    m_reason = QStringLiteral("sshd did not listen: ") + QString::fromLocal8Bit(log.readAll());
}

SftpTestServer::~SftpTestServer()
{
    kill();
}

void SftpTestServer::kill()
{
    stop(m_process);
}

QString SftpTestServer::makeFolder(const QString &name) const
{
    // Removing the folder first makes it empty even if an earlier test used the same name.
    const QString path = m_home + QLatin1Char('/') + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

QString SftpTestServer::log() const
{
    QFile f(m_work.filePath(QStringLiteral("sshd.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

VsftpdTestServer::VsftpdTestServer(Mode mode, const QString &certFile)
{
    const QString program = QStringLiteral("/usr/sbin/vsftpd");
    if (!QFile::exists(program)) {
        m_reason = QStringLiteral("vsftpd is not installed (scripts/setup.sh installs it)");
        return;
    }
    // Resolved once, before the loop, so every attempt serves the same certificate.
    const QString cert = certFile.isEmpty() ? testCertificate() : certFile;
    const QString config = m_work.filePath(QStringLiteral("vsftpd.conf"));
    // Both channels go to one file, which is read for the reason if vsftpd never listens.
    m_process.setStandardOutputFile(m_work.filePath(QStringLiteral("stderr")));
    m_process.setStandardErrorFile(m_work.filePath(QStringLiteral("stderr")));
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        const int port = freeLocalPort();
        QFile f(config);
        f.open(QIODevice::WriteOnly);
        // require_ssl_reuse is left at its default (YES), as hosts leave it. Both
        // logs go to the work folder: vsftpd refuses every login (500 OOPS) when
        // it cannot open one, as in /var/log for a user who is not root.
        f.write(QStringLiteral(
            "listen=YES\nlisten_address=127.0.0.1\nlisten_port=%1\nbackground=NO\n"
            "run_as_launching_user=YES\nseccomp_sandbox=NO\n"
            "anonymous_enable=YES\nlocal_enable=NO\nno_anon_password=YES\nanon_root=%2\n"
            "write_enable=YES\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\n"
            "anon_other_write_enable=YES\nanon_world_readable_only=NO\nanon_umask=022\n"
            "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=YES\nforce_anon_data_ssl=YES\n"
            "implicit_ssl=%3\nrsa_cert_file=%4\nrsa_private_key_file=%4\nssl_ciphers=HIGH\n"
            "log_ftp_protocol=YES\nvsftpd_log_file=%5\nxferlog_enable=YES\ndual_log_enable=YES\nxferlog_file=%6\n")
                    .arg(port)
                    .arg(m_root.path(), mode == Mode::Implicit ? QStringLiteral("YES") : QStringLiteral("NO"), cert,
                         m_work.filePath(QStringLiteral("vsftpd.log")), m_work.filePath(QStringLiteral("xferlog")))
                    .toUtf8());
        f.close();
        // The config file path is vsftpd's only argument.
        m_process.start(program, {config});
        if (!m_process.waitForStarted()) {
            m_reason = QStringLiteral("vsftpd did not start");
            return;
        }
        if (listens(m_process, port)) {
            m_port = port;
            return;
        }
        // Same retry rule as for sshd: stop the process that did not listen, then try a fresh
        // port.
        stop(m_process);
    }
    QFile err(m_work.filePath(QStringLiteral("stderr")));
    err.open(QIODevice::ReadOnly);
    m_reason = QStringLiteral("vsftpd did not listen: ") + QString::fromLocal8Bit(err.readAll());
}

VsftpdTestServer::~VsftpdTestServer()
{
    // Ends the process with stop(), which first sends a polite terminate.
    stop(m_process);
}

QString VsftpdTestServer::log() const
{
    // Reads the protocol log named in the config, not the stderr file.
    QFile f(m_work.filePath(QStringLiteral("vsftpd.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}
