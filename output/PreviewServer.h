#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

// Serves preview folders to the desktop's browser over http on 127.0.0.1.
// The Ruffle player cannot run from a file:// page (browsers block what it
// needs there), so a preview that uses it goes through this server.
//
// Each folder is served below a path of its own made of random characters,
// so other programs on the machine cannot guess where to read. Only GET and
// HEAD of plain files inside a served folder are answered; anything that
// leaves the folder, a folder itself and every other method are refused.
class PreviewServer : public QObject
{
    Q_OBJECT

public:
    explicit PreviewServer(QObject *parent = nullptr);
    ~PreviewServer() override;

    // The address of folder + fileName; starts listening on a free port at
    // first use. Throws GatewrightError when no port can be opened.
    QUrl urlFor(const QString &folder, const QString &fileName);

    quint16 port() const;

private:
    void accept();
    void answer(QTcpSocket *socket);
    QString resolve(const QString &path) const;

    QTcpServer *m_server = nullptr;
    QHash<QString, QString> m_folders; // random path part -> canonical folder
};
