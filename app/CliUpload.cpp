/*
 * Runs the upload command. It reads the options, fills a ServerData from an optional stored site
 * profile with the options laid over it, and takes the password from the environment, the profile
 * or a terminal prompt without echo. It then writes the SWF or the HTML5 page to the project's own
 * location and drives UploadEngine: connectToSite, then upload of the Publication's files, inside
 * the Qt event loop until uploadFinished stops it. Bad usage is thrown as UsageProblem, which
 * runUpload turns into status 2; GatewrightError passes on to the caller. Server traffic and
 * progress go to standard error through PrintableText.
 */
#include "CliUpload.h"

#include "output/Html5PageExporter.h"
#include "output/PageLocks.h"
#include "output/Publication.h"
#include "output/RuffleBundle.h"
#include "output/SwfExporter.h"
#include "passObjects/Bmovie.h"
#include "passObjects/EmptyLogins.h"
#include "platform/GatewrightError.h"
#include "platform/PrintableText.h"
#include "platform/UserDialogs.h"
#include "project/ProjectFile.h"
#include "publish/HostTrust.h"
#include "publish/ProfileStore.h"
#include "publish/ProxySettings.h"
#include "publish/UploadEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>
#include <optional>

#include <termios.h>
#include <unistd.h>

namespace {

// Only runUpload catches this; file and server errors are GatewrightError and pass through it.
struct UsageProblem
{
    QString message;
};

// A name's position here is the protocol number written into ServerData.Protocol, and a profile's
// number is range-checked against this list, so the order matters.
const QStringList kProtocols = {QStringLiteral("ftp"), QStringLiteral("sftp"), QStringLiteral("ftp-ssl"),
                                QStringLiteral("ftp-ssl-data"), QStringLiteral("ftps-implicit")};

// What the profile store has to report goes to standard error; it asks nothing.
class StandardErrorReports : public UserDialogs
{
public:
    // Any question is printed and answered No, so loading the profiles never waits for input.
    Answer question(const QString &text, Buttons) override
    {
        report(text);
        return Answer::No;
    }
    void information(const QString &text) override { report(text); }
    void error(const QString &text) override { report(text); }
    // File requests get an empty name, the answer for a cancelled request.
    QString saveFileName(const FileRequest &) override { return QString(); }
    QString openFileName(const FileRequest &) override { return QString(); }

private:
    // Text is made printable before it reaches the terminal.
    static void report(const QString &text) { std::fprintf(stderr, "gatewright-cli: %s\n", qPrintable(PrintableText::forTerminal(text))); }
};

// The stored site profile of that name, as the editor's "My Sites" keeps it.
ServerData storedSite(const QString &name)
{
    StandardErrorReports reports;
    ProfileStore profiles;
    // Any notes from loading the profiles are printed through reports.
    profiles.LoadProfiles(reports);
    // Names are compared exactly, case included; the first matching record is taken.
    for (const ServerData &record : profiles.records()) {
        if (record.ItemName == name)
            return record;
    }
    // An unknown site is a usage error (status 2), not a failure.
    throw UsageProblem{QStringLiteral("no site profile named '%1'").arg(name)};
}

// The password without echo when standard input is a terminal.
std::optional<QString> promptPassword(const QString &user, const QString &host)
{
    // Without a terminal there is no prompt; the caller then stops with a usage error instead of
    // reading a line from a pipe.
    if (!isatty(STDIN_FILENO))
        return std::nullopt;
    // The prompt goes to standard error, so standard output stays free of it.
    std::fprintf(stderr, "Password for %s@%s: ", qPrintable(PrintableText::forTerminal(user)), qPrintable(PrintableText::forTerminal(host)));
    std::fflush(stderr);
    termios old {};
    tcgetattr(STDIN_FILENO, &old);
    termios quiet = old;
    // Only echo is switched off; line editing stays, so the user ends the entry with Enter.
    quiet.c_lflag &= ~tcflag_t(ECHO);
    // TCSAFLUSH drops input typed before the prompt, so it cannot become part of the password.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    char buffer[1024];
    // fgets keeps at most 1023 bytes plus the terminator, so longer input is cut off at that
    // length.
    const bool read = std::fgets(buffer, sizeof buffer, stdin) != nullptr;
    // The old mode is restored before any return, including end of input.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
    // With echo off, the user's Enter printed no line break, so one is written here.
    std::fputc('\n', stderr);
    // End of input (Ctrl-D at an empty prompt) counts as no password.
    if (!read)
        return std::nullopt;
    QString password = QString::fromLocal8Bit(buffer);
    // The line end is stripped: "secret\r\n" gives "secret". Other spaces stay part of the
    // password.
    while (password.endsWith(QLatin1Char('\n')) || password.endsWith(QLatin1Char('\r')))
        password.chop(1);
    return password;
}

int upload(const QStringList &args)
{
    QString project;
    QString host;
    std::optional<QString> user;
    std::optional<QString> folder;
    std::optional<QString> site;
    QString trust;
    std::optional<int> protocol;
    std::optional<int> port;
    bool active = false;
    bool ruffle = false;
    bool html5 = false;
    bool noProxy = false;
    std::optional<bool> lockPages;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // Takes the option's value by advancing i past it; an option given as the last argument is
        // a usage error.
        auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                throw UsageProblem{arg + QStringLiteral(" needs a value")};
            return args.at(++i);
        };
        if (arg == QLatin1String("--host")) {
            host = value().trimmed();
        } else if (arg == QLatin1String("--port")) {
            bool ok = false;
            const int p = value().toInt(&ok);
            // toInt fails on text such as "21x"; 0 and anything above 65535 are refused.
            if (!ok || p < 1 || p > 65535)
                throw UsageProblem{QStringLiteral("--port needs a number from 1 to 65535")};
            port = p;
        } else if (arg == QLatin1String("--user")) {
            user = value();
        } else if (arg == QLatin1String("--protocol")) {
            // indexOf is case-sensitive and gives -1 for an unknown name, which is refused just
            // below.
            protocol = int(kProtocols.indexOf(value()));
            if (protocol < 0)
                throw UsageProblem{QStringLiteral("--protocol is one of ") + kProtocols.join(QStringLiteral(", "))};
        } else if (arg == QLatin1String("--folder")) {
            folder = value();
        } else if (arg == QLatin1String("--active")) {
            active = true;
        } else if (arg == QLatin1String("--trust")) {
            trust = value();
        } else if (arg == QLatin1String("--site")) {
            site = value();
        } else if (arg == QLatin1String("--ruffle")) {
            ruffle = true;
        } else if (arg == QLatin1String("--html5")) {
            html5 = true;
        } else if (arg == QLatin1String("--no-proxy")) {
            noProxy = true;
        } else if (arg == QLatin1String("--lock-pages") || arg == QLatin1String("--no-lock-pages")) {
            const bool lock = arg == QLatin1String("--lock-pages");
            if (lockPages && *lockPages != lock)
                throw UsageProblem{QStringLiteral("--lock-pages and --no-lock-pages exclude each other")};
            lockPages = lock;
        } else if (arg.startsWith(QLatin1Char('-'))) {
            throw UsageProblem{QStringLiteral("unknown option '%1' for 'upload' (the password comes from "
                                              "GATEWRIGHT_PASSWORD or a prompt)").arg(arg)};
        } else if (project.isEmpty()) {
            project = arg;
        } else {
            throw UsageProblem{QStringLiteral("'upload' takes one project")};
        }
    }
    if (project.isEmpty())
        throw UsageProblem{QStringLiteral("'upload' needs a project")};
    if (ruffle && html5)
        throw UsageProblem{QStringLiteral("--html5 publishes the page that needs no player; leave out --ruffle")};

    // A stored profile gives whatever the options leave open.
    std::optional<ServerData> profile;
    // The profile fills only what the options left open: host if no --host, type, port and folder
    // likewise.
    if (site) {
        profile = storedSite(*site);
        if (host.isEmpty())
            host = profile->HostName.trimmed();
        if (!protocol) {
            // A stored number outside the list is refused rather than guessed.
            if (profile->Protocol < 0 || profile->Protocol >= kProtocols.size())
                throw UsageProblem{QStringLiteral("site profile '%1' has no known connection type").arg(*site)};
            protocol = profile->Protocol;
        }
        // A stored port outside 1 to 65535 (such as 0) leaves the choice to the protocol's default
        // below.
        if (!port && profile->Port >= 1 && profile->Port <= 65535)
            port = profile->Port;
        if (!folder)
            folder = profile->HostDirName;
    }
    if (host.isEmpty())
        throw UsageProblem{QStringLiteral("'upload' needs --host or --site")};

    // The same profile the window would use, with the options written in.
    ServerData siteData = profile.value_or(ServerData());
    siteData.HostName = host;
    siteData.Protocol = protocol.value_or(FtpConnection::Ftp);
    // No port from --port or the profile: the protocol's own port.
    siteData.Port = port.value_or(FtpConnection::defaultPort(siteData.Protocol));
    // Passive unless --active is given or the profile is set to active mode; without a profile,
    // passive.
    siteData.PassiveMode = !active && (!profile || profile->PassiveMode);
    // The profile's login unless --user names another one.
    const bool profileLogin = profile && !user;
    // With a profile and no --user, the login is anonymous when the profile says so or has no user
    // name. Otherwise it is anonymous only when the --user name is empty or absent: no profile and
    // no --user gives an anonymous login.
    siteData.Anonymous = profileLogin ? profile->Anonymous || profile->Username.isEmpty() : user.value_or(QString()).isEmpty();
    if (!siteData.Anonymous) {
        siteData.Username = profileLogin ? profile->Username : *user;
        // Order: the environment variable, even when set to an empty value, then the profile's
        // stored password when the profile's own login is used, then the terminal prompt, else a
        // usage error.
        if (qEnvironmentVariableIsSet("GATEWRIGHT_PASSWORD")) {
            siteData.Password = qEnvironmentVariable("GATEWRIGHT_PASSWORD");
        } else if (profileLogin && !profile->Password.isEmpty()) {
            siteData.Password = profile->Password;
        } else if (auto typed = promptPassword(siteData.Username, host)) {
            siteData.Password = *typed;
        } else {
            throw UsageProblem{QStringLiteral("no password: set GATEWRIGHT_PASSWORD or run on a terminal")};
        }
    }
    // The proxy the editor keeps, unless told to go direct.
    ProxySettings proxy;
    // --no-proxy leaves the default ProxySettings, which are not loaded from the settings.
    if (!noProxy) {
        StandardErrorReports reports;
        proxy.LoadProxySettings(reports);
    }
    FtpConnection c = UploadEngine::connectionFor(siteData, proxy);
    // Set after connectionFor so the fingerprint is kept whatever the connection was built with.
    if (!trust.isEmpty())
        c.trustedFingerprint = trust;

    // The SWF (or the HTML5 page) as the Upload command writes it: to the
    // project's own file.
    Bmovie movie;
    if (!QFileInfo(project).isFile())
        throw GatewrightError(QStringLiteral("Cannot find the file ") + QDir::toNativeSeparators(project));
    ProjectFile::LoadProject(movie, project);
    // Only an explicit option overrides the project's own lock setting.
    if (lockPages)
        movie.lockPages = *lockPages;
    // Only an explicit --lock-pages is checked here; the output kind follows --html5, and for the
    // movie --ruffle decides.
    if (lockPages.value_or(false) && !PageLocks::canLock(html5 ? PublishedOutput::Kind::Html5Page : PublishedOutput::Kind::Movie, ruffle))
        throw UsageProblem{QStringLiteral("the classic movie cannot lock pages; add --ruffle or --html5")};
    if (const QString warning = EmptyLogins::warning(movie); !warning.isEmpty())
        std::fprintf(stderr, "gatewright-cli: warning: %s\n", qPrintable(warning));
    // The file is written to the project's own location, so a project never saved as SWF is
    // refused, even with --html5.
    if (movie.swfName.isEmpty())
        throw GatewrightError(QStringLiteral("%1 names no SWF file; save it as SWF once (gatewright-cli export)")
                                  .arg(QDir::toNativeSeparators(project)));
    // The player asked for here whatever the editor's setting, checked
    // before anything is written.
    if (ruffle && !RuffleBundle::missingFiles().isEmpty())
        throw GatewrightError(QStringLiteral("The Ruffle player is missing from \"%1\" (%2 not found); reinstall the "
                                             "program or upload without --ruffle")
                                  .arg(QDir::toNativeSeparators(RuffleBundle::sourceFolder()),
                                       RuffleBundle::missingFiles().join(QStringLiteral(", "))));
    // Built before the files are written; it supplies both the list of files to send and the
    // locked pages logged below.
    const Publication publication = Publication::of(
        movie, {html5 ? PublishedOutput::Kind::Html5Page : PublishedOutput::Kind::Movie, ruffle});
    if (html5)
        Html5PageExporter().WritePage(movie, Html5PageExporter::pagePathOf(movie));
    else
        SwfExporter(ruffle ? SwfExporter::Logins::PageDerived : SwfExporter::Logins::Classic).ExportSwf(movie);

    // Progress overwrites itself with '\r', which suits only a terminal; logs get no progress
    // lines.
    const bool terminal = isatty(STDERR_FILENO);
    UploadEngine engine;
    FtpSession &session = engine.session();
    QElapsedTimer clock;
    bool progressShown = false;
    // A pending progress line is ended first, so a log line never writes over it.
    auto logLine = [&](const QString &line) {
        if (progressShown) {
            std::fputc('\n', stderr);
            progressShown = false;
        }
        // Server replies and names from the profile: nothing drives the terminal.
        std::fprintf(stderr, "%s\n", qPrintable(PrintableText::forTerminal(line)));
    };
    QObject::connect(&session, &FtpSession::PreTranslateCommand, logLine);
    QObject::connect(&session, &FtpSession::FTPReply, [&](const QString &, int, const QString &text) { logLine(text); });
    QObject::connect(&session, &FtpSession::Notice, logLine);
    QObject::connect(&engine, &UploadEngine::notice, logLine);
    // The clock restarts for each file, so the rate shown is per file.
    QObject::connect(&engine, &UploadEngine::fileStarted, [&](const QString &localPath, const QString &) {
        logLine(QStringLiteral("UPLOADING: ") + localPath);
        clock.start();
    });
    QObject::connect(&engine, &UploadEngine::progress, [&](const QString &file, qint64 sent, qint64 total) {
        if (!terminal)
            return;
        // At least 1 ms, so the division cannot be by zero. The rate is bytes per second: 500,000
        // bytes after 250 ms gives 2,000,000.
        const qint64 ms = qMax<qint64>(1, clock.elapsed());
        const QLocale locale;
        std::fprintf(stderr, "\r%s: %s of %s, %s/s   ", qPrintable(file), qPrintable(locale.formattedDataSize(sent, 1)),
                     qPrintable(locale.formattedDataSize(total, 1)), qPrintable(locale.formattedDataSize(sent * 1000 / ms, 1)));
        progressShown = true;
    });
    // Stays Failed unless uploadFinished reports otherwise, so a run that never finishes counts as
    // a failure.
    UploadEngine::Outcome outcome = UploadEngine::Outcome::Failed;
    QString reason;
    // Records the outcome, then ends the event loop that exec below runs.
    auto finish = [&](UploadEngine::Outcome o, const QString &r) {
        outcome = o;
        reason = r;
        QCoreApplication::exit(0);
    };
    // The application object is the receiver's context, so the slot runs only while it exists.
    QObject::connect(&engine, &UploadEngine::uploadFinished, QCoreApplication::instance(), finish);
    QObject::connect(&engine, &UploadEngine::connected, [&](UploadEngine::Outcome o) {
        if (o == UploadEngine::Outcome::Ok)
            logLine(QStringLiteral("Connected."));
    });
    // Connecting and the upload as the window runs them: the upload waits
    // for the connection and ends with one outcome.
    engine.connectToSite(c, folder.value_or(QString()));
    if (const QStringList locked = publication.lockedPages(); !locked.isEmpty())
        logLine(QStringLiteral("Sending the locked copies of %1 protected page%2: %3")
                    .arg(QString::number(locked.size()), QLatin1String(locked.size() == 1 ? "" : "s"),
                         locked.join(QStringLiteral(", "))));
    // Queued behind the connection, as in the window; the engine reports one outcome for both.
    engine.upload(publication.files());
    // The loop runs only while the engine is still uploading; otherwise the recorded outcome
    // stands as it is.
    if (engine.isUploading())
        QCoreApplication::exec();
    engine.disconnectFromSite();
    if (progressShown)
        std::fputc('\n', stderr);
    // One line naming the host and the reason, then status 1.
    if (outcome != UploadEngine::Outcome::Ok) {
        std::fprintf(stderr, "gatewright-cli: %s: %s\n", qPrintable(PrintableText::forTerminal(host)),
                     qPrintable(PrintableText::forTerminal(reason)));
        return 1;
    }
    return 0;
}

} // namespace

// Turns a UsageProblem into status 2 with its message in usageError; every other exception passes
// on to the caller.
int runUpload(const QStringList &args, QString *usageError)
{
    try {
        return upload(args);
    } catch (const UsageProblem &problem) {
        *usageError = problem.message;
        return 2;
    }
}
