#include "PreviewServer.h"

#include "platform/GatewrightError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Requests larger than this are no browser's GET.
constexpr qsizetype kMaxRequestHead = 16 * 1024;

QByteArray contentType(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // The pages are written in Windows-1252 and declare no character set.
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return "text/html; charset=windows-1252";
    if (suffix == QLatin1String("js"))
        return "text/javascript";
    if (suffix == QLatin1String("wasm"))
        return "application/wasm";
    if (suffix == QLatin1String("swf"))
        return "application/x-shockwave-flash";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    if (suffix == QLatin1String("gif"))
        return "image/gif";
    if (suffix == QLatin1String("css"))
        return "text/css";
    if (suffix == QLatin1String("txt"))
        return "text/plain";
    return "application/octet-stream";
}

void reply(QTcpSocket *socket, const QByteArray &status, const QByteArray &type, const QByteArray &body,
           bool withBody)
{
    QByteArray head = "HTTP/1.1 " + status + "\r\n";
    head += "Content-Type: " + type + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n";
    socket->write(head);
    if (withBody)
        socket->write(body);
    socket->disconnectFromHost();
}

QString randomSegment()
{
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < 24; ++i)
        text += QLatin1Char(digits[QRandomGenerator::system()->bounded(int(sizeof(digits) - 1))]);
    return text;
}

} // namespace

PreviewServer::PreviewServer(QObject *parent)
    : QObject(parent)
{
}

PreviewServer::~PreviewServer() = default;

quint16 PreviewServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QUrl PreviewServer::urlFor(const QString &folder, const QString &fileName)
{
    if (!m_server) {
        auto *server = new QTcpServer(this);
        if (!server->listen(QHostAddress::LocalHost, 0)) {
            const QString reason = server->errorString();
            delete server;
            throw GatewrightError(QStringLiteral("Cannot start the local web server for the preview. %1").arg(reason));
        }
        m_server = server;
        connect(m_server, &QTcpServer::newConnection, this, &PreviewServer::accept);
    }
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        throw GatewrightError(QStringLiteral("Cannot find the folder \"%1\".").arg(QDir::toNativeSeparators(folder)));
    QString segment = m_folders.key(canonical);
    if (segment.isEmpty()) {
        segment = randomSegment();
        m_folders.insert(segment, canonical);
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server->serverPort());
    url.setPath(QLatin1Char('/') + segment + QLatin1Char('/') + fileName);
    return url;
}

void PreviewServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
    }
}

// The file a request path names, or empty when it names none we serve.
QString PreviewServer::resolve(const QString &path) const
{
    if (!path.startsWith(QLatin1Char('/')))
        return QString();
    const qsizetype slash = path.indexOf(QLatin1Char('/'), 1);
    if (slash < 0)
        return QString();
    const QString root = m_folders.value(path.mid(1, slash - 1));
    if (root.isEmpty())
        return QString();
    const QString rest = path.mid(slash + 1);
    if (rest.isEmpty() || rest.contains(QLatin1Char('\\')) || rest.contains(QChar(0)))
        return QString();
    for (const QString &part : rest.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QString();
    }
    // A link inside the folder may not lead out of it.
    const QFileInfo file(root + QLatin1Char('/') + rest);
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')) || !QFileInfo(canonical).isFile())
        return QString();
    return canonical;
}

void PreviewServer::answer(QTcpSocket *socket)
{
    if (socket->property("answered").toBool())
        return;
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > kMaxRequestHead) {
            socket->setProperty("answered", true);
            reply(socket, "431 Request Header Fields Too Large", "text/plain", "too large\n", true);
        } else {
            socket->setProperty("head", head);
        }
        return;
    }
    socket->setProperty("answered", true);
    const QList<QByteArray> request = head.left(head.indexOf("\r\n")).split(' ');
    if (request.size() != 3 || !request.at(2).startsWith("HTTP/1.")) {
        reply(socket, "400 Bad Request", "text/plain", "bad request\n", true);
        return;
    }
    const QByteArray &method = request.at(0);
    const bool get = method == "GET";
    if (!get && method != "HEAD") {
        reply(socket, "405 Method Not Allowed", "text/plain", "method not allowed\n", true);
        return;
    }
    QByteArray target = request.at(1);
    if (const qsizetype query = target.indexOf('?'); query >= 0)
        target.truncate(query);
    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(target));
    const QString file = resolve(path);
    QFile content(file);
    if (file.isEmpty() || !content.open(QIODevice::ReadOnly)) {
        reply(socket, "404 Not Found", "text/plain", "not found\n", get);
        return;
    }
    reply(socket, "200 OK", contentType(file), content.readAll(), get);
}
