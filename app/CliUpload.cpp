#include "CliUpload.h"

#include "Bmovie.h"
#include "GatewrightError.h"
#include "HostTrust.h"
#include "ProjectFile.h"
#include "SwfExporter.h"
#include "UploadJob.h"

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

struct UsageProblem
{
    QString message;
};

const QStringList kProtocols = {QStringLiteral("ftp"), QStringLiteral("sftp"), QStringLiteral("ftp-ssl"),
                                QStringLiteral("ftp-ssl-data"), QStringLiteral("ftps-implicit")};

// The password without echo when standard input is a terminal.
std::optional<QString> promptPassword(const QString &user, const QString &host)
{
    if (!isatty(STDIN_FILENO))
        return std::nullopt;
    std::fprintf(stderr, "Password for %s@%s: ", qPrintable(user), qPrintable(host));
    std::fflush(stderr);
    termios old {};
    tcgetattr(STDIN_FILENO, &old);
    termios quiet = old;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    char buffer[1024];
    const bool read = std::fgets(buffer, sizeof buffer, stdin) != nullptr;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
    std::fputc('\n', stderr);
    if (!read)
        return std::nullopt;
    QString password = QString::fromLocal8Bit(buffer);
    while (password.endsWith(QLatin1Char('\n')) || password.endsWith(QLatin1Char('\r')))
        password.chop(1);
    return password;
}

int upload(const QStringList &args)
{
    QString project;
    QString host;
    QString user;
    QString folder;
    QString trust;
    int protocol = FtpConnection::Ftp;
    std::optional<int> port;
    bool active = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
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
            if (!ok || p < 1 || p > 65535)
                throw UsageProblem{QStringLiteral("--port needs a number from 1 to 65535")};
            port = p;
        } else if (arg == QLatin1String("--user")) {
            user = value();
        } else if (arg == QLatin1String("--protocol")) {
            protocol = int(kProtocols.indexOf(value()));
            if (protocol < 0)
                throw UsageProblem{QStringLiteral("--protocol is one of ") + kProtocols.join(QStringLiteral(", "))};
        } else if (arg == QLatin1String("--folder")) {
            folder = value();
        } else if (arg == QLatin1String("--active")) {
            active = true;
        } else if (arg == QLatin1String("--trust")) {
            trust = value();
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
    if (host.isEmpty())
        throw UsageProblem{QStringLiteral("'upload' needs --host")};

    FtpConnection c;
    c.host = host;
    c.protocol = protocol;
    c.port = port.value_or(FtpConnection::defaultPort(protocol));
    c.passive = !active;
    if (user.isEmpty()) {
        c.user = QStringLiteral("anonymous");
        c.password = QStringLiteral("gatewright@vellumark.invalid");
    } else {
        c.user = user;
        if (qEnvironmentVariableIsSet("GATEWRIGHT_PASSWORD")) {
            c.password = qEnvironmentVariable("GATEWRIGHT_PASSWORD");
        } else if (auto typed = promptPassword(user, host)) {
            c.password = *typed;
        } else {
            throw UsageProblem{QStringLiteral("no password: set GATEWRIGHT_PASSWORD or run on a terminal")};
        }
    }
    c.knownHostsFile = HostTrust::knownHostsFile();
    c.trustedFingerprint = !trust.isEmpty() ? trust
        : c.usesTls()                       ? HostTrust::rememberedCertificate(c.host, c.port)
                                            : QString();

    // The SWF as the Upload command writes it: to the project's own file.
    Bmovie movie;
    if (!QFileInfo(project).isFile())
        throw GatewrightError(QStringLiteral("Cannot find the file ") + QDir::toNativeSeparators(project));
    ProjectFile::LoadProject(movie, project);
    if (movie.swfName.isEmpty())
        throw GatewrightError(QStringLiteral("%1 names no SWF file; save it as SWF once (gatewright-cli export)")
                                  .arg(QDir::toNativeSeparators(project)));
    SwfExporter(nullptr).ExportSwf(movie);
    const QList<UploadJob::File> files = UploadJob::filesFor(movie.UploadFileList());

    const bool terminal = isatty(STDERR_FILENO);
    UploadJob job;
    QElapsedTimer clock;
    bool progressShown = false;
    QObject::connect(&job, &UploadJob::logLine, [&](const QString &line) {
        if (progressShown) {
            std::fputc('\n', stderr);
            progressShown = false;
        }
        if (line.startsWith(QLatin1String("UPLOADING: ")))
            clock.start();
        std::fprintf(stderr, "%s\n", qPrintable(line));
    });
    QObject::connect(&job, &UploadJob::progress, [&](const QString &file, qint64 sent, qint64 total) {
        if (!terminal)
            return;
        const qint64 ms = qMax<qint64>(1, clock.elapsed());
        const QLocale locale;
        std::fprintf(stderr, "\r%s: %s of %s, %s/s   ", qPrintable(file), qPrintable(locale.formattedDataSize(sent, 1)),
                     qPrintable(locale.formattedDataSize(total, 1)), qPrintable(locale.formattedDataSize(sent * 1000 / ms, 1)));
        progressShown = true;
    });
    QObject::connect(&job, &UploadJob::finished, QCoreApplication::instance(), [](bool) { QCoreApplication::exit(0); });
    job.start(c, folder, files);
    QCoreApplication::exec();
    if (progressShown)
        std::fputc('\n', stderr);
    if (job.outcome() != UploadJob::Outcome::Uploaded) {
        std::fprintf(stderr, "gatewright-cli: %s: %s\n", qPrintable(host), qPrintable(job.reason()));
        return 1;
    }
    return 0;
}

} // namespace

int runUpload(const QStringList &args, QString *usageError)
{
    try {
        return upload(args);
    } catch (const UsageProblem &problem) {
        *usageError = problem.message;
        return 2;
    }
}
