#include "output/LoaderPage.h"
#include "output/PreviewServer.h"
#include "output/Publication.h"
#include "passObjects/Bmovie.h"
#include "tests/support/TestBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A browser's request on a socket of its own; the server answers on this
// thread's event loop, so the client waits by running it.
class Client
{
public:
    // readLimit: what the client takes of the answer before it stops
    // reading (0: everything).
    explicit Client(quint16 port, qint64 readLimit = 0)
    {
        m_socket.setReadBufferSize(readLimit);
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, 5000);
    }
    void send(const QByteArray &bytes) { m_socket.write(bytes); }
    void waitWritten(int milliseconds)
    {
        (void)QTest::qWaitFor([this] { return m_socket.bytesToWrite() == 0 || closed(); }, milliseconds);
    }
    // Everything until the server closes, or what came within the time.
    QByteArray response(int milliseconds = 10000)
    {
        QTest::qWaitFor([this] {
            m_received += m_socket.readAll();
            return m_socket.state() == QAbstractSocket::UnconnectedState;
        }, milliseconds);
        m_received += m_socket.readAll();
        return m_received;
    }
    bool closed() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

QByteArray get(const QUrl &url, const QByteArray &host = QByteArray())
{
    Client client(quint16(url.port()));
    const QByteArray hostLine = host.isNull() ? "127.0.0.1:" + QByteArray::number(url.port()) : host;
    client.send("GET " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\nHost: " + hostLine
                + "\r\n\r\n");
    return client.response();
}

QByteArray status(const QByteArray &response)
{
    return response.left(response.indexOf("\r\n"));
}

QByteArray body(const QByteArray &response)
{
    return response.mid(response.indexOf("\r\n\r\n") + 4);
}

class PreviewServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QLatin1Char('/');
        for (const char *name : {"login.swf", "login.html", "members.gtw", "notes.txt", "welcome.html", "big.bin"})
            ASSERT_TRUE(writeBytes(folder + QLatin1String(name), QByteArray("content of ") + name));
    }
    QUrl pageUrl(PreviewServer &server, const QStringList &files = {QStringLiteral("login.swf")})
    {
        return server.urlFor(folder, QStringLiteral("login.html"), files);
    }
    QUrl sibling(const QUrl &page, const QString &name) { return page.resolved(QUrl(name)); }

    QTemporaryDir dir;
    QString folder;
};

} // namespace

// The page, its movie and the pages its links open are served; the project
// with its passwords and every other file of the folder are not.
TEST_F(PreviewServerTest, ServesOnlyWhatThePreviewNames)
{
    PreviewServer server;
    const QUrl page = pageUrl(server, {QStringLiteral("login.swf"), QStringLiteral("welcome.html")});
    EXPECT_EQ(body(get(page)), QByteArray("content of login.html"));
    const struct
    {
        const char *name;
        QByteArray status;
    } cases[] = {
        {"login.swf", "HTTP/1.1 200 OK"},
        {"welcome.html", "HTTP/1.1 200 OK"},
        {"members.gtw", "HTTP/1.1 404 Not Found"},
        {"notes.txt", "HTTP/1.1 404 Not Found"},
        {"./members.gtw", "HTTP/1.1 404 Not Found"},
        {"ruffle/../members.gtw", "HTTP/1.1 404 Not Found"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(status(get(sibling(page, QLatin1String(c.name)))), c.status) << c.name;
    // A later preview of the same folder names its own files.
    const QUrl again = pageUrl(server, {QStringLiteral("notes.txt")});
    EXPECT_EQ(again.path(), page.path());
    EXPECT_EQ(status(get(sibling(again, QStringLiteral("notes.txt")))), "HTTP/1.1 200 OK");
    EXPECT_EQ(status(get(sibling(again, QStringLiteral("welcome.html")))), "HTTP/1.1 404 Not Found");
}

TEST_F(PreviewServerTest, MovieNamesItsPlayerAndRelativeLinkPagesButNoProjectFile)
{
    Bmovie movie;
    movie.SetSwfLocation(folder, QStringLiteral("login.swf"));
    movie.defaultUrl = QStringLiteral("welcome.html");
    movie.AddUser(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("./members.gtw"), QString(), false);
    movie.AddUser(QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("http://example.com/x.html"), QString(), false);
    movie.AddUser(QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("sub/page%20two.html"), QString(), false);
    movie.lockPages = false; // the pages are not there to lock
    // The HTML5 page loads its picture and nothing of the movie.
    for (const auto output : {PublishedOutput::Kind::Movie, PublishedOutput::Kind::Html5Page}) {
        const bool html5 = output == PublishedOutput::Kind::Html5Page;
        const QStringList files = PreviewServer::servedFiles(movie, Publication::of(movie, {output, false}));
        EXPECT_EQ(files.contains(QStringLiteral("login.swf")), !html5);
        EXPECT_EQ(files.contains(QStringLiteral("login-button.png")), html5);
        EXPECT_TRUE(files.contains(QStringLiteral("welcome.html")));
        EXPECT_TRUE(files.contains(QStringLiteral("sub/page two.html")));
        EXPECT_FALSE(files.contains(QStringLiteral("members.gtw")));
        for (const QString &file : files) {
            EXPECT_FALSE(file.contains(QStringLiteral("example.com"))) << qPrintable(file);
            EXPECT_FALSE(html5 && file.startsWith(QStringLiteral("ruffle/"))) << qPrintable(file);
        }
    }
}

// A locked page's address gives its loader; the author's page never leaves.
TEST_F(PreviewServerTest, ServesTheLoaderOfALockedPageInItsPlace)
{
    Bmovie movie;
    movie.SetSwfLocation(folder, QStringLiteral("login.swf"));
    movie.AddUser(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("welcome.html"), QString(), false);
    const Publication publication = Publication::of(movie, {PublishedOutput::Kind::Html5Page, false});
    ASSERT_EQ(publication.lockedPages(), QStringList{"welcome.html"});
    PreviewServer server;
    const QUrl page = server.urlFor(folder, QStringLiteral("login.html"), PreviewServer::servedFiles(movie, publication),
                                    publication);
    const QByteArray served = get(sibling(page, QStringLiteral("welcome.html")));
    EXPECT_EQ(status(served), "HTTP/1.1 200 OK");
    EXPECT_TRUE(LoaderPage::isLoader(body(served)));
    EXPECT_FALSE(body(served).contains("content of welcome.html"));
    // A later preview without locking serves the page itself again.
    const QUrl plain = pageUrl(server, {QStringLiteral("welcome.html")});
    EXPECT_EQ(body(get(sibling(plain, QStringLiteral("welcome.html")))), QByteArray("content of welcome.html"));
}

// A page of another site whose name a lookup points at 127.0.0.1 sends its
// own Host and gets nothing.
TEST_F(PreviewServerTest, AnswersOnlyItsOwnHost)
{
    PreviewServer server;
    const QUrl page = pageUrl(server);
    const QByteArray port = QByteArray::number(page.port());
    const struct
    {
        QByteArray host;
        QByteArray status;
    } cases[] = {
        {"127.0.0.1:" + port, "HTTP/1.1 200 OK"},
        {"LOCALHOST:" + port, "HTTP/1.1 200 OK"},
        {"attacker.example:" + port, "HTTP/1.1 403 Forbidden"},
        {"127.0.0.1", "HTTP/1.1 200 OK"},
        {"127.0.0.1:1" + port, "HTTP/1.1 403 Forbidden"},
        {"", "HTTP/1.1 403 Forbidden"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(status(get(page, c.host)), c.status) << c.host.constData();
}

TEST_F(PreviewServerTest, IdleAndSurplusConnectionsAreClosed)
{
    PreviewServer server;
    server.setIdleTimeout(300);
    server.setConnectionLimit(2);
    const QUrl page = pageUrl(server);
    const quint16 port = quint16(page.port());

    // Half a request and then silence: closed after the idle time.
    auto first = std::make_unique<Client>(port);
    first->send("GET / HTTP/1.1\r\n");
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(first->response(5000).isEmpty());
    EXPECT_TRUE(first->closed());
    EXPECT_LT(clock.elapsed(), 4000);

    // Full of connections without a request: a new one takes the place of
    // the oldest.
    first = std::make_unique<Client>(port);
    auto second = std::make_unique<Client>(port);
    EXPECT_EQ(body(get(page)), QByteArray("content of login.html"));
    EXPECT_TRUE(first->closed());
    EXPECT_FALSE(second->closed());

    // Full of transfers under way (clients that take nothing): a new
    // connection is refused.
    const QByteArray large(32 * 1024 * 1024, 'x'); // beyond what the system buffers
    ASSERT_TRUE(writeBytes(folder + QStringLiteral("big.bin"), large));
    const QUrl big = sibling(pageUrl(server, {QStringLiteral("big.bin")}), QStringLiteral("big.bin"));
    const QByteArray request = "GET " + big.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    first = std::make_unique<Client>(port, 1024);
    second = std::make_unique<Client>(port, 1024);
    first->send(request);
    second->send(request);
    QTest::qWait(100);
    Client surplus(port);
    surplus.response(2000);
    EXPECT_TRUE(surplus.closed()) << "a third connection over the limit is refused";
    // The stalled transfers end after the idle time (their clients, reading
    // nothing, do not notice) and free their places.
    EXPECT_TRUE(QTest::qWaitFor([&] { return body(get(page)) == "content of login.html"; }, 5000));
}

// A client that goes on sending after its request is cut off instead of
// filling the editor's memory.
TEST_F(PreviewServerTest, ClientThatKeepsSendingIsCutOff)
{
    const QByteArray large(32 * 1024 * 1024, 'x'); // beyond what the system buffers
    ASSERT_TRUE(writeBytes(folder + QStringLiteral("big.bin"), large));
    PreviewServer server;
    const QUrl page = pageUrl(server, {QStringLiteral("big.bin")});
    const QUrl big = sibling(page, QStringLiteral("big.bin"));
    // It takes next to nothing of the answer, so the transfer stays open.
    Client flood(quint16(page.port()), 1024);
    flood.send("GET " + big.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const QByteArray junk(64 * 1024, 'j');
    const qint64 cap = 64 * 1024 * 1024;
    qint64 sent = 0;
    QElapsedTimer clock;
    clock.start();
    while (!flood.closed() && sent < cap && clock.elapsed() < 30000) {
        flood.send(junk);
        sent += junk.size();
        flood.waitWritten(2000);
    }
    EXPECT_TRUE(flood.closed()) << sent << " bytes sent";
    EXPECT_LT(sent, cap);
    EXPECT_EQ(body(get(page)), QByteArray("content of login.html"));
}

// Clients that drip a byte now and then neither keep their places beyond
// the idle time nor keep a browser's request out while they hold them.
TEST_F(PreviewServerTest, SlowClientsDoNotKeepRequestsOut)
{
    PreviewServer server;
    server.setIdleTimeout(1000);
    server.setConnectionLimit(4);
    const QUrl page = pageUrl(server);
    std::vector<std::unique_ptr<Client>> drips;
    for (int i = 0; i < 4; ++i)
        drips.push_back(std::make_unique<Client>(quint16(page.port())));
    const auto drip = [&] {
        for (const auto &client : drips)
            client->send("G");
        QTest::qWait(100);
    };
    drip();
    EXPECT_EQ(body(get(page)), QByteArray("content of login.html"));
    EXPECT_EQ(body(get(page)), QByteArray("content of login.html"));
    QElapsedTimer clock;
    clock.start();
    const auto allClosed = [&] {
        return std::all_of(drips.cbegin(), drips.cend(), [](const auto &client) { return client->closed(); });
    };
    while (!allClosed() && clock.elapsed() < 20000)
        drip();
    EXPECT_TRUE(allClosed()) << "a byte now and then does not keep a place";
}

// A large file arrives whole and exact, sent piece by piece.
TEST_F(PreviewServerTest, LargeFilesArriveWhole)
{
    QByteArray large(5 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char(i * 7 + i / 1024);
    ASSERT_TRUE(writeBytes(folder + QStringLiteral("big.bin"), large));
    PreviewServer server;
    const QUrl page = pageUrl(server, {QStringLiteral("big.bin")});
    const QByteArray response = get(sibling(page, QStringLiteral("big.bin")));
    EXPECT_EQ(status(response), "HTTP/1.1 200 OK");
    EXPECT_TRUE(response.contains("Content-Length: " + QByteArray::number(large.size()) + "\r\n"));
    EXPECT_TRUE(body(response) == large);
}
