#include "PreviewServer.h"
#include "Publication.h"

#include "passObjects/Bmovie.h"
#include "platform/GatewrightError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

// Requests larger than this are no browser's GET.
constexpr qsizetype kMaxRequestHead = 16 * 1024;
// A file goes out in pieces of this size, at most a few of them waiting in
// the socket at once, so a large file never sits whole in memory.
constexpr qint64 kChunk = 64 * 1024;
constexpr qint64 kMaxQueued = 4 * kChunk;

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

QByteArray responseHead(const QByteArray &status, const QByteArray &type, qint64 length)
{
    QByteArray head = "HTTP/1.1 " + status + "\r\n";
    head += "Content-Type: " + type + "\r\n";
    head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n";
    return head;
}

void reply(QTcpSocket *socket, const QByteArray &status, const QByteArray &type, const QByteArray &body,
           bool withBody)
{
    socket->write(responseHead(status, type, body.size()));
    if (withBody)
        socket->write(body);
    socket->disconnectFromHost();
}

// The value of one header field of a request head, or empty.
QByteArray headerValue(const QByteArray &head, const QByteArray &name)
{
    const QList<QByteArray> lines = head.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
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

QUrl PreviewServer::urlFor(const QString &folder, const QString &pageName, const QStringList &files)
{
    if (!m_server) {
        auto *server = new QTcpServer(this);
        if (!server->listen(QHostAddress::LocalHost, 0)) {
            const QString reason = server->errorString();
            delete server;
            throw GatewrightError(tr("Cannot start the local web server for the preview. %1").arg(reason));
        }
        m_server = server;
        connect(m_server, &QTcpServer::newConnection, this, &PreviewServer::accept);
    }
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        throw GatewrightError(tr("Cannot find the folder \"%1\".").arg(QDir::toNativeSeparators(folder)));
    QString segment;
    for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it) {
        if (it->root == canonical)
            segment = it.key();
    }
    if (segment.isEmpty())
        segment = randomSegment();
    Served &served = m_folders[segment];
    served.root = canonical;
    served.files = QSet<QString>(files.cbegin(), files.cend());
    served.files.insert(pageName);
    served.replaced.clear();
    served.publication.reset();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server->serverPort());
    url.setPath(QLatin1Char('/') + segment + QLatin1Char('/') + pageName);
    return url;
}

QUrl PreviewServer::urlFor(const QString &folder, const QString &pageName, const QStringList &files,
                           const Publication &publication)
{
    const QUrl url = urlFor(folder, pageName, files);
    Served &served = m_folders[url.path().section(QLatin1Char('/'), 1, 1)];
    served.publication = std::make_shared<const Publication>(publication);
    for (const Publication::File &file : publication.files()) {
        if (file.locked) {
            served.files.insert(file.remoteName);
            served.replaced.insert(file.remoteName, file.localPath);
        }
    }
    return url;
}

QStringList PreviewServer::servedFiles(const Bmovie &movie, const Publication &publication)
{
    QStringList files = publication.remoteNames();
    // A login opens its page in the same browser: a relative link is a file
    // beside the page, and the preview shows it as the site would.
    QStringList links = {movie.defaultUrl};
    for (const userData &user : movie.users)
        links << user.link;
    for (const QString &link : links) {
        const QUrl url(link);
        if (link.isEmpty() || !url.isValid() || !url.scheme().isEmpty() || !url.host().isEmpty()
            || link.startsWith(QLatin1Char('/')))
            continue;
        QString path = url.path(QUrl::FullyDecoded);
        while (path.startsWith(QStringLiteral("./")))
            path.remove(0, 2);
        if (!path.isEmpty() && !path.endsWith(QStringLiteral(".gtw"), Qt::CaseInsensitive))
            files << path;
    }
    return files;
}

void PreviewServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        if (m_open.size() >= m_connectionLimit) {
            // A browser sends its request at once: the oldest connection
            // still without one gives way, or else the new one is refused.
            const auto waiting = std::find_if(m_open.cbegin(), m_open.cend(),
                                              [](QTcpSocket *open) { return !open->property("answered").toBool(); });
            if (waiting == m_open.cend()) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            dropConnection(*waiting);
        }
        m_open.append(socket);
        connect(socket, &QObject::destroyed, this, [this, socket] { m_open.removeOne(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { sendMore(socket); });
        // What the client sends is taken a piece at a time and counted.
        socket->setReadBufferSize(kChunk);
        // Only the browser taking our bytes counts as progress: what the
        // client sends restarts no clock, so its request must be whole within
        // the idle time, and every connection ends at its lifetime.
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setInterval(m_idleMs);
        connect(idle, &QTimer::timeout, this, [this, socket] { dropConnection(socket); });
        connect(socket, &QTcpSocket::bytesWritten, idle, qOverload<>(&QTimer::start));
        idle->start();
        QTimer::singleShot(m_lifetimeMs, socket, [this, socket] { dropConnection(socket); });
    }
}

void PreviewServer::dropConnection(QTcpSocket *socket)
{
    m_open.removeOne(socket);
    socket->abort();
    socket->deleteLater();
}

// Answers for our own address only: a page of another site that a name
// lookup points at 127.0.0.1 sends its own host name and gets nothing.
bool PreviewServer::ownHost(const QByteArray &head) const
{
    QByteArray host = headerValue(head, "host").toLower();
    const QByteArray port = ":" + QByteArray::number(m_server->serverPort());
    if (host.endsWith(port))
        host.chop(port.size());
    return host == "127.0.0.1" || host == "localhost";
}

// The file a request path names, or empty when it names none we serve.
QString PreviewServer::resolve(const QString &path) const
{
    if (!path.startsWith(QLatin1Char('/')))
        return QString();
    const qsizetype slash = path.indexOf(QLatin1Char('/'), 1);
    if (slash < 0)
        return QString();
    const auto served = m_folders.constFind(path.mid(1, slash - 1));
    if (served == m_folders.cend())
        return QString();
    const QString &root = served->root;
    const QString rest = path.mid(slash + 1);
    if (!served->files.contains(rest))
        return QString();
    if (rest.isEmpty() || rest.contains(QLatin1Char('\\')) || rest.contains(QChar(0)))
        return QString();
    for (const QString &part : rest.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QString();
    }
    // A locked page: its loader, never the author's file.
    if (const auto loader = served->replaced.constFind(rest); loader != served->replaced.cend())
        return *loader;
    // A link inside the folder may not lead out of it.
    const QFileInfo file(root + QLatin1Char('/') + rest);
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')) || !QFileInfo(canonical).isFile())
        return QString();
    return canonical;
}

void PreviewServer::answer(QTcpSocket *socket)
{
    // Read even after the answer, so nothing piles up unread; a client that
    // goes on sending past any request's size is cut off.
    const QByteArray incoming = socket->readAll();
    const qint64 received = socket->property("received").toLongLong() + incoming.size();
    socket->setProperty("received", received);
    if (received > m_receiveLimit) {
        dropConnection(socket);
        return;
    }
    if (socket->property("answered").toBool())
        return;
    QByteArray head = socket->property("head").toByteArray() + incoming;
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
    if (!ownHost(head)) {
        reply(socket, "403 Forbidden", "text/plain", "forbidden\n", true);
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
    auto *content = new QFile(file, socket);
    if (file.isEmpty() || !content->open(QIODevice::ReadOnly)) {
        delete content;
        reply(socket, "404 Not Found", "text/plain", "not found\n", get);
        return;
    }
    socket->write(responseHead("200 OK", contentType(file), content->size()));
    if (!get) {
        delete content;
        socket->disconnectFromHost();
        return;
    }
    content->setObjectName(QStringLiteral("content"));
    sendMore(socket);
}

// The next pieces of the file being sent, as the socket empties.
void PreviewServer::sendMore(QTcpSocket *socket)
{
    auto *content = socket->findChild<QFile *>(QStringLiteral("content"), Qt::FindDirectChildrenOnly);
    if (!content)
        return;
    while (socket->bytesToWrite() < kMaxQueued && !content->atEnd()) {
        const QByteArray piece = content->read(kChunk);
        if (piece.isEmpty())
            break;
        socket->write(piece);
    }
    if (content->atEnd() || content->error() != QFileDevice::NoError) {
        // A file that shrank while it was sent ends the connection short of
        // its length: the browser sees the error instead of wrong content.
        delete content;
        socket->disconnectFromHost();
    }
}
