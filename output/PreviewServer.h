#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class Bmovie;
class Publication;
class QTcpServer;
class QTcpSocket;

// Serves previews to the desktop's browser over http on 127.0.0.1.
// The Ruffle player cannot run from a file:// page (browsers block what it
// needs there), so a preview that uses it goes through this server.
//
// Each folder is served below a path of its own made of random characters,
// so other programs on the machine cannot guess where to read, and only the
// files the preview names are served from it: the page, the movie, the
// player and the pages the movie's links open beside it, never the project
// file or anything else the folder holds. Only GET and HEAD with our own
// Host are answered. The random path is no secret (it is on the browser's
// command line): what it reaches is what the site will publish anyway.
//
// Files are sent in pieces as the browser takes them. A connection may send
// only so much and live only so long, whatever it sends: its request must be
// whole within the idle time, a transfer that stops moving is closed, and so
// is every connection at the end of its lifetime. The number of open
// connections is capped; when full, a new connection takes the place of the
// oldest one still waiting for its request, so clients that send nothing or
// drip a byte at a time cannot keep a browser out.
class PreviewServer : public QObject
{
    Q_OBJECT

public:
    explicit PreviewServer(QObject *parent = nullptr);
    ~PreviewServer() override;

    // The address of folder + pageName; the server answers for pageName and
    // files (paths relative to folder, "/"-separated) there, and for nothing
    // else of the folder. Starts listening on a free port at first use.
    // Throws GatewrightError when no port can be opened.
    QUrl urlFor(const QString &folder, const QString &pageName, const QStringList &files);
    // The same for a publication: the loaders of its locked pages are served
    // at the pages' addresses in place of the author's own files, which
    // the browser never gets. The publication is kept while it is served.
    QUrl urlFor(const QString &folder, const QString &pageName, const QStringList &files,
                const Publication &publication);

    // What a preview page loads or opens beside it: the files of the
    // publication, and the pages that relative links of the movie's users
    // and its default page name. Project files are never among them.
    static QStringList servedFiles(const Bmovie &movie, const Publication &publication);

    quint16 port() const;

    // Limits, changed only by tests.
    void setIdleTimeout(int milliseconds) { m_idleMs = milliseconds; }
    void setConnectionLifetime(int milliseconds) { m_lifetimeMs = milliseconds; }
    void setConnectionLimit(int connections) { m_connectionLimit = connections; }
    void setReceiveLimit(qint64 bytes) { m_receiveLimit = bytes; }

private:
    struct Served
    {
        QString root; // canonical folder
        QSet<QString> files;
        QHash<QString, QString> replaced; // name -> the loader served in its place
        std::shared_ptr<const Publication> publication;
    };

    void accept();
    void dropConnection(QTcpSocket *socket);
    void answer(QTcpSocket *socket);
    void sendMore(QTcpSocket *socket);
    bool ownHost(const QByteArray &head) const;
    QString resolve(const QString &path) const;

    QTcpServer *m_server = nullptr;
    QHash<QString, Served> m_folders; // random path part -> folder and its files
    QList<QTcpSocket *> m_open;       // oldest first
    int m_idleMs = 20000;
    int m_lifetimeMs = 120000;
    int m_connectionLimit = 32;
    qint64 m_receiveLimit = 64 * 1024;
};
