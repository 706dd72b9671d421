#include "TwFTP.h"

#include "output/RuffleBundle.h"
#include "passObjects/Bmovie.h"
#include "platform/UserDialogs.h"
#include "publish/HostTrust.h"
#include "publish/UploadJob.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QColor kCommandColor(0, 0, 255);
const QColor kReplyColor(0, 0, 0);
const QColor kUploadColor(0, 128, 0);

// Blanks and control characters off both ends.
QString trimmedHost(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text.at(begin).isSpace() || text.at(begin).unicode() < 0x20))
        ++begin;
    while (end > begin && (text.at(end - 1).isSpace() || text.at(end - 1).unicode() < 0x20))
        --end;
    return text.mid(begin, end - begin);
}

QString byteText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1);
}

FtpConnection::ProxyType proxyTypeOf(const QString &caption)
{
    if (caption == QLatin1String("Socks4"))
        return FtpConnection::ProxyType::Socks4;
    if (caption == QLatin1String("Socks4a"))
        return FtpConnection::ProxyType::Socks4a;
    if (caption == QLatin1String("Socks5"))
        return FtpConnection::ProxyType::Socks5;
    if (caption == QLatin1String("Web Standard"))
        return FtpConnection::ProxyType::HttpTunnel;
    if (caption == QLatin1String("Relay"))
        return FtpConnection::ProxyType::Relay;
    return FtpConnection::ProxyType::None;
}

} // namespace

TwFTP::TwFTP(QWidget *parent, UserDialogs &dialogs, std::function<const Bmovie *()> movie)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_movie(std::move(movie))
{
    setWindowTitle(QStringLiteral("Remote Server"));
    setMinimumSize(400, 300);
    resize(620, 460);
    setSizeGripEnabled(true);

    session = new FtpSession(this);
    pathLine = new QLabel(QStringLiteral("Remote Path:"), this);

    directoryView = new QTreeWidget(this);
    directoryView->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Date")});
    directoryView->setRootIsDecorated(false);
    directoryView->setSortingEnabled(true);
    directoryView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    loglistview = new QTextEdit(this);
    loglistview->setReadOnly(true);
    loglistview->setLineWrapMode(QTextEdit::NoWrap);
    loglistview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    loglistview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tabs = new QTabWidget(this);
    tabs->addTab(directoryView, QStringLiteral("Server Directory"));
    tabs->addTab(loglistview, QStringLiteral("Log"));

    statusLine = new QLabel(QStringLiteral("Status:"), this);
    progressBar = new QProgressBar(this);
    progressBar->setTextVisible(false);
    progressLabel = new QLabel(this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(progressBar, 1);
    progressRow->addWidget(progressLabel);
    progressRow->addWidget(cancelButton);
    progressBar->hide();
    progressLabel->hide();
    cancelButton->hide();

    uploadButton = new QPushButton(QStringLiteral("Upload Files Here"), this);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(uploadButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pathLine);
    layout->addWidget(tabs, 1);
    layout->addWidget(statusLine);
    layout->addLayout(progressRow);
    layout->addLayout(buttons);

    connect(uploadButton, &QPushButton::clicked, this, &TwFTP::uploadFilesHere);
    connect(closeButton, &QPushButton::clicked, this, &TwFTP::closeWindow);
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        m_cancelled = true;
        m_pending.clear();
        session->cancel();
    });

    connect(session, &FtpSession::Connected, this, &TwFTP::onConnected);
    connect(session, &FtpSession::Disconnected, this, [this] { statusLine->setText(QStringLiteral("Disconnected")); });
    connect(session, &FtpSession::ListItems, this, &TwFTP::onListItems);
    connect(session, &FtpSession::Done, this, &TwFTP::onDone);
    connect(session, &FtpSession::FTPReply, this, &TwFTP::onReply);
    connect(session, &FtpSession::PreTranslateCommand, this, &TwFTP::onCommand);
    connect(session, &FtpSession::Notice, this, &TwFTP::addLog);
    connect(session, &FtpSession::Progress, this, &TwFTP::onProgress);

    hide();
}

TwFTP::~TwFTP() = default;

QString TwFTP::anonymousAddress()
{
    return QStringLiteral("gatewright@vellumark.invalid");
}

void TwFTP::addLog(const QString &line)
{
    QTextCharFormat format;
    format.setForeground(m_logColor);
    QTextCursor cursor(loglistview->document());
    cursor.movePosition(QTextCursor::End);
    if (!loglistview->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line, format);
    loglistview->ensureCursorVisible();
}

void TwFTP::ConnectToSite(const QString &host, const QString &userName, const QString &password,
                          const ServerData &profile, int port)
{
    m_initialFolder = profile.HostDirName;
    if (session->isConnected())
        session->disconnectFromServer();
    statusLine->setText(QStringLiteral("Connecting to ") + host);
    m_siteName = profile.ItemName;
    loglistview->clear();
    addLog(QStringLiteral("Connecting to ") + host + QString(9, QLatin1Char(' '))
           + QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));

    FtpConnection c;
    c.host = trimmedHost(host);
    if (profile.Anonymous) {
        c.user = QStringLiteral("anonymous");
        c.password = anonymousAddress();
    } else if (!userName.isEmpty() && !password.isEmpty()) {
        c.user = trimmedHost(userName);
        c.password = trimmedHost(password);
    }
    c.protocol = profile.Protocol;
    c.port = port;
    c.passive = profile.PassiveMode;
    c.proxyType = proxyTypeOf(m_proxy.proxytype);
    c.proxyHost = m_proxy.proxyhostname.trimmed();
    c.proxyPort = m_proxy.proxyport.toInt();
    c.proxyUser = m_proxy.proxylogin;
    c.proxyPassword = m_proxy.proxypassword;
    if (c.usesTls())
        c.trustedFingerprint = HostTrust::rememberedCertificate(c.host, c.port);
    c.knownHostsFile = HostTrust::knownHostsFile();
    m_connection = c;
    m_asked = false;
    startConnect();
}

void TwFTP::startConnect()
{
    session->connectToServer(m_connection);
}

// An unknown certificate or host key: the user decides, once per connect.
bool TwFTP::askTrust()
{
    if (m_asked)
        return false;
    m_asked = true;
    const bool tls = m_connection.protocol != FtpConnection::Sftp;
    const QString text = tls
        ? QStringLiteral("The certificate of %1 is not signed by an authority this computer trusts.\n\n"
                         "Subject: %2\nSHA-256 fingerprint: %3\n\n"
                         "Connect only if you know this is your server's certificate. Trust it and connect?")
              .arg(m_connection.host, session->peerSubject(), session->peerFingerprint())
        : QStringLiteral("The host key of %1 is not known yet.\n\nFingerprint: %2\n\n"
                         "Connect only if you know this is your server's key. Trust it and connect?")
              .arg(m_connection.host, session->peerFingerprint());
    if (m_dialogs.question(text, UserDialogs::Buttons::YesNo) != UserDialogs::Answer::Yes)
        return false;
    m_connection.trustedFingerprint = session->peerFingerprint();
    if (tls)
        HostTrust::rememberCertificate(m_connection.host, m_connection.port, m_connection.trustedFingerprint);
    addLog(QStringLiteral("Trusted by the user: ") + session->peerFingerprint());
    return true;
}

void TwFTP::onConnected(int errorCode, const QString &)
{
    if (errorCode == 0) {
        setWindowTitle(QStringLiteral("Remote Server - ") + m_siteName);
        statusLine->setText(QStringLiteral("Connected"));
        addLog(QStringLiteral("Connected."));
        // The listing shows the login folder when the profile names none.
        session->openFolder(m_initialFolder);
        emit siteConnected(true);
        return;
    }
    if (errorCode == FtpSession::HostNotTrusted && askTrust()) {
        startConnect();
        return;
    }
    session->disconnectFromServer();
    statusLine->setText(QStringLiteral("Error Connecting"));
    const QString text = session->errorText(session->LastError());
    addLog(text);
    if (errorCode == FtpSession::PeerChanged) {
        m_dialogs.error(QStringLiteral("The identity of %1 has changed since you trusted it (now %2). "
                                       "Not connecting: someone may be impersonating the server.")
                            .arg(m_connection.host, session->peerFingerprint()));
    }
    if (text == QLatin1String("Host not found.")) {
        m_dialogs.error(QStringLiteral("Site not found. Make sure you are connected to the internet and your "
                                       "hostname is spelled correctly."));
    }
    emit siteConnected(false);
}

void TwFTP::onCommand(const QString &command)
{
    setLogColor(kCommandColor);
    addLog(command.startsWith(QLatin1String("PASS")) ? QStringLiteral("PASS ****") : command);
}

void TwFTP::onReply(const QString &, int code, const QString &text)
{
    setLogColor(kReplyColor);
    addLog(text);
    if (code == 530) {
        m_dialogs.error(QStringLiteral("Login Error: The Username and/or Password supplied are incorrect.\n\r"
                                       "Please check your server settings and try again."));
    }
    if (text.contains(QLatin1String("SITE CHMOD"))) {
        transferDone = true;
    }
}

void TwFTP::onDone(int errorCode, const QString &errorText)
{
    m_transferFailed = errorCode != 0;
    if (errorCode != 0 && m_uploading)
        addLog(errorText);
    transferDone = true;
    addLog(QString());
    if (m_afterWait) {
        auto then = std::move(m_afterWait);
        m_afterWait = nullptr;
        then();
    }
}

void TwFTP::onListItems(const QList<FtpItem> &items)
{
    if (m_listingPlayer) {
        m_playerSizes = UploadJob::fileSizes(items);
        return;
    }
    m_listing = items;
    pathLine->setText(QStringLiteral("Remote Path: ") + session->RemotePath());
    directoryView->setSortingEnabled(false);
    directoryView->clear();
    for (const FtpItem &item : items) {
        auto *row = new QTreeWidgetItem(directoryView);
        row->setText(0, item.isFolder ? item.name + QLatin1Char('/') : item.name);
        row->setText(1, item.isFolder ? QString() : QLocale().toString(item.size));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        if (item.modified.isValid())
            row->setText(2, QLocale().toString(item.modified, QLocale::ShortFormat));
    }
    directoryView->setSortingEnabled(true);
}

void TwFTP::onProgress(qint64 sent, qint64 total)
{
    progressBar->setRange(0, 1000);
    progressBar->setValue(total > 0 ? int(sent * 1000 / total) : 0);
    const qint64 ms = qMax<qint64>(1, m_transferClock.elapsed());
    progressLabel->setText(QStringLiteral("%1 of %2, %3/s").arg(byteText(sent), byteText(total), byteText(sent * 1000 / ms)));
}

void TwFTP::prepareWait()
{
    transferDone = false;
}

void TwFTP::doFTPwait(std::function<void()> then)
{
    if (transferDone) {
        then();
        return;
    }
    m_afterWait = std::move(then);
}

void TwFTP::uploadFile(const QString &remoteName, const QString &localPath, std::function<void(bool)> then)
{
    statusLine->setText(QStringLiteral("Uploading ") + localPath + QStringLiteral("..."));
    setLogColor(kUploadColor);
    addLog(QStringLiteral("UPLOADING: ") + localPath);
    prepareWait();
    m_transferFailed = false;
    m_transferClock.start();
    progressBar->setValue(0);
    progressLabel->clear();
    session->sendFile(localPath, remoteName);
    doFTPwait([this, then = std::move(then)] { then(!m_transferFailed); });
}

void TwFTP::uploadFilesHere()
{
    const Bmovie *movie = m_movie ? m_movie() : nullptr;
    if (!movie || m_uploading)
        return;
    m_pending.clear();
    m_failures = 0;
    m_cancelled = false;
    m_uploading = true;
    if (!session->isConnected()) {
        sendPending();
        return;
    }
    for (const UploadJob::File &file : UploadJob::filesFor(movie->UploadFileList()))
        m_pending.append({file.remoteName, file.localPath});
    if (RuffleBundle::uploadFiles().isEmpty()) {
        sendPending();
        return;
    }
    // The player goes beside the SWF where the server lacks it or holds
    // another version of a file; one listing of its folder tells which.
    auto addPlayer = [this](const QHash<QString, qint64> &remoteSizes) {
        for (const RuffleBundle::UploadFile &file : RuffleBundle::filesToSend(remoteSizes))
            m_pending.append({file.remotePath, file.localPath});
        sendPending();
    };
    if (!UploadJob::hasFolder(m_listing, RuffleBundle::folderName)) {
        addPlayer({});
        return;
    }
    const QString here = session->RemotePath();
    statusLine->setText(QStringLiteral("Checking the player on the server..."));
    m_playerSizes.clear();
    m_listingPlayer = true;
    prepareWait();
    session->openFolder(QDir::cleanPath(here + QLatin1Char('/') + RuffleBundle::folderName));
    doFTPwait([this, here, addPlayer] {
        m_listingPlayer = false;
        // Back to the SWF's folder, which the files go to and the window shows.
        prepareWait();
        session->openFolder(here);
        doFTPwait([this, addPlayer] {
            if (!session->isConnected() || m_cancelled) {
                if (!session->isConnected())
                    m_failures += int(m_pending.size());
                m_pending.clear();
                sendPending();
                return;
            }
            addPlayer(m_playerSizes);
        });
    });
}

void TwFTP::sendPending()
{
    progressBar->setVisible(!m_pending.isEmpty());
    progressLabel->setVisible(!m_pending.isEmpty());
    cancelButton->setVisible(!m_pending.isEmpty());
    uploadNext();
}

void TwFTP::uploadNext()
{
    if (m_pending.isEmpty()) {
        finishUpload();
        return;
    }
    const PendingFile next = m_pending.takeFirst();
    uploadFile(next.remoteName, next.localPath, [this](bool ok) {
        if (!ok)
            ++m_failures;
        if (!session->isConnected())
            m_failures += int(m_pending.size());
        if (!session->isConnected() || m_cancelled)
            m_pending.clear();
        uploadNext();
    });
}

void TwFTP::finishUpload()
{
    m_uploading = false;
    progressBar->hide();
    progressLabel->hide();
    cancelButton->hide();
    const bool ok = m_failures == 0 && !m_cancelled;
    if (ok) {
        statusLine->setText(QStringLiteral("Done."));
        emit uploadFinished(true);
        closeWindow();
        return;
    }
    // The window stays open with the log, so the user sees what went wrong.
    const QString text = m_cancelled ? QStringLiteral("Upload cancelled.")
                                     : QStringLiteral("Upload failed: %1 file(s) did not arrive.").arg(m_failures);
    if (session->isConnected())
        statusLine->setText(text);
    setLogColor(kReplyColor);
    addLog(text);
    emit uploadFinished(false);
}

void TwFTP::closeWindow()
{
    m_pending.clear();
    session->disconnectFromServer();
    hide();
    if (isModal())
        done(QDialog::Accepted);
}

void TwFTP::closeEvent(QCloseEvent *event)
{
    m_pending.clear();
    session->disconnectFromServer();
    QDialog::closeEvent(event);
}
