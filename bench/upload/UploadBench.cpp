// Upload throughput: a 50 MB file to a local pyftpdlib server, once through
// the FTP session the upload window uses and once through the curl program,
// alternating over a few rounds in the same run. Goal: ours at least 0.9 of
// curl's.
#include "publish/FtpSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const qint64 kSize = 50LL * 1024 * 1024;
const int kRounds = 3;

double sessionUpload(int port, const QString &file, const QString &name)
{
    FtpSession session;
    FtpConnection c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = port;
    c.user = QStringLiteral("bench");
    c.password = QStringLiteral("bench");
    bool connected = false;
    int doneCode = -1;
    QObject::connect(&session, &FtpSession::Connected, [&](int code, const QString &) { connected = code == 0; QCoreApplication::exit(); });
    QObject::connect(&session, &FtpSession::Done, [&](int code, const QString &) { doneCode = code; QCoreApplication::exit(); });
    session.connectToServer(c);
    QCoreApplication::exec();
    if (!connected)
        return 0;
    QElapsedTimer clock;
    clock.start();
    session.sendFile(file, name);
    QCoreApplication::exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    return doneCode == 0 ? kSize / seconds : 0;
}

double curlUpload(int port, const QString &file, const QString &name)
{
    QProcess curl;
    // curl's own figure: bytes over its whole run, login included (a few
    // milliseconds on 127.0.0.1); ours times the transfer and its rename.
    curl.start(QStringLiteral("curl"), {QStringLiteral("-sS"), QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-w"),
                                        QStringLiteral("%{speed_upload}"), QStringLiteral("-T"), file,
                                        QStringLiteral("ftp://bench:bench@127.0.0.1:%1/%2").arg(port).arg(name)});
    curl.waitForFinished(300000);
    if (curl.exitCode() != 0)
        return 0;
    return QString::fromLatin1(curl.readAllStandardOutput()).toDouble();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("root")));
    const QString file = dir.filePath(QStringLiteral("upload.bin"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        QByteArray chunk(1024 * 1024, Qt::Uninitialized);
        for (qint64 written = 0; written < kSize; written += chunk.size()) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
            f.write(chunk);
        }
    }

    QProcess server;
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(GW_FTP_SERVER_SCRIPT), QStringLiteral("--root"), dir.filePath(QStringLiteral("root")),
                                                      QStringLiteral("--user"), QStringLiteral("bench"), QStringLiteral("--password"), QStringLiteral("bench")});
    QByteArray out;
    while (!out.contains('\n') && server.waitForReadyRead(15000))
        out += server.readAllStandardOutput();
    const auto m = QRegularExpression(QStringLiteral("PORT (\\d+)")).match(QString::fromLatin1(out));
    if (!m.hasMatch()) {
        std::fprintf(stderr, "bench_upload: the FTP server did not start\n");
        return 1;
    }
    const int port = m.captured(1).toInt();

    std::vector<double> ours, theirs;
    for (int round = 0; round < kRounds; ++round) {
        theirs.push_back(curlUpload(port, file, QStringLiteral("curl%1.bin").arg(round)));
        ours.push_back(sessionUpload(port, file, QStringLiteral("ours%1.bin").arg(round)));
    }
    server.kill();
    server.waitForFinished();

    const double a = median(ours) / 1e6;
    const double b = median(theirs) / 1e6;
    std::printf("upload of 50 MB to local FTP, median of %d rounds:\n", kRounds);
    std::printf("  FtpSession  %8.1f MB/s\n", a);
    std::printf("  curl        %8.1f MB/s\n", b);
    std::printf("  ratio       %8.2f (goal >= 0.90)\n", b > 0 ? a / b : 0.0);
    return a > 0 && b > 0 ? 0 : 1;
}
