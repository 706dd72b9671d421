#include "TwFTP.h"

#include "output/RuffleBundle.h"
#include "passObjects/Bmovie.h"
#include "platform/UserDialogs.h"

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

QString byteText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1);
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

    engine = new UploadEngine(this);
    session = &engine->session();
    engine->setTrustQuestion([this](const UploadEngine::TrustRequest &request) { return askTrust(request); });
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
    connect(cancelButton, &QPushButton::clicked, engine, &UploadEngine::cancel);

    // The conversation for the log comes from the session; what it means
    // from the engine.
    connect(engine, &UploadEngine::connected, this, &TwFTP::onConnected);
    connect(engine, &UploadEngine::folderOpened, this, &TwFTP::onFolderOpened);
    connect(engine, &UploadEngine::fileStarted, this, &TwFTP::onFileStarted);
    connect(engine, &UploadEngine::uploadFinished, this, &TwFTP::onUploadFinished);
    connect(engine, &UploadEngine::notice, this, &TwFTP::addLog);
    connect(engine, &UploadEngine::progress, this, [this](const QString &, qint64 sent, qint64 total) { onProgress(sent, total); });
    connect(session, &FtpSession::Disconnected, this, [this] { statusLine->setText(QStringLiteral("Disconnected")); });
    connect(session, &FtpSession::Done, this, &TwFTP::onDone);
    connect(session, &FtpSession::FTPReply, this, &TwFTP::onReply);
    connect(session, &FtpSession::PreTranslateCommand, this, &TwFTP::onCommand);
    connect(session, &FtpSession::Notice, this, &TwFTP::addLog);
    if (parent)
        parent->installEventFilter(this);

    hide();
}

TwFTP::~TwFTP() = default;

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
    if (session->isConnected())
        engine->disconnectFromSite();
    statusLine->setText(QStringLiteral("Connecting to ") + host);
    m_siteName = profile.ItemName;
    loglistview->clear();
    addLog(QStringLiteral("Connecting to ") + host + QString(9, QLatin1Char(' '))
           + QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));

    ServerData site = profile;
    site.HostName = host;
    site.Username = userName;
    site.Password = password;
    site.Port = port;
    engine->connectToSite(UploadEngine::connectionFor(site, m_proxy), profile.HostDirName);
}

// An unknown certificate or host key: the user decides, once per connect.
bool TwFTP::askTrust(const UploadEngine::TrustRequest &request)
{
    const QString text = request.tls
        ? QStringLiteral("The certificate of %1 is not signed by an authority this computer trusts.\n\n"
                         "Subject: %2\nSHA-256 fingerprint: %3\n\n"
                         "Connect only if you know this is your server's certificate. Trust it and connect?")
              .arg(request.host, request.subject, request.fingerprint)
        : QStringLiteral("The host key of %1 is not known yet.\n\nFingerprint: %2\n\n"
                         "Connect only if you know this is your server's key. Trust it and connect?")
              .arg(request.host, request.fingerprint);
    return m_dialogs.question(text, UserDialogs::Buttons::YesNo) == UserDialogs::Answer::Yes;
}

void TwFTP::onConnected(UploadEngine::Outcome outcome, const QString &)
{
    if (outcome == UploadEngine::Outcome::Ok) {
        setWindowTitle(QStringLiteral("Remote Server - ") + m_siteName);
        statusLine->setText(QStringLiteral("Connected"));
        addLog(QStringLiteral("Connected."));
        emit siteConnected(true);
        return;
    }
    statusLine->setText(QStringLiteral("Error Connecting"));
    const QString text = session->errorText(session->LastError());
    addLog(text);
    if (outcome == UploadEngine::Outcome::PeerChanged) {
        m_dialogs.error(QStringLiteral("The identity of %1 has changed since you trusted it (now %2). "
                                       "Not connecting: someone may be impersonating the server.")
                            .arg(engine->connection().host, session->peerFingerprint()));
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
}

void TwFTP::onDone(int errorCode, const QString &errorText)
{
    if (errorCode != 0 && engine->isUploading())
        addLog(errorText);
    addLog(QString());
}

void TwFTP::onFolderOpened(UploadEngine::Outcome outcome, const QList<FtpItem> &items, const QString &reason)
{
    if (outcome == UploadEngine::Outcome::FolderMissing) {
        // Said at once, before anyone presses "Upload Files Here".
        setLogColor(kReplyColor);
        addLog(reason.left(1).toUpper() + reason.mid(1) + QLatin1Char('.'));
        return;
    }
    if (outcome != UploadEngine::Outcome::Ok)
        return;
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

void TwFTP::onFileStarted(const QString &localPath)
{
    statusLine->setText(QStringLiteral("Uploading ") + localPath + QStringLiteral("..."));
    setLogColor(kUploadColor);
    addLog(QStringLiteral("UPLOADING: ") + localPath);
    m_transferClock.start();
    progressBar->setValue(0);
    progressLabel->clear();
    showProgress(true);
}

void TwFTP::showProgress(bool shown)
{
    progressBar->setVisible(shown);
    progressLabel->setVisible(shown);
    cancelButton->setVisible(shown);
}

void TwFTP::uploadFilesHere()
{
    const Bmovie *movie = m_movie ? m_movie() : nullptr;
    if (!movie || engine->isUploading())
        return;
    const QList<UploadEngine::File> files = UploadEngine::filesFor(movie->UploadFileList());
    // Without a connection (one that failed, not one still being made) or
    // without a movie on disk there is nothing to do: "Done." and the
    // window goes, nothing sent.
    if (files.isEmpty() || (!engine->isConnecting() && !engine->isConnected())) {
        statusLine->setText(QStringLiteral("Done."));
        closeWindow();
        return;
    }
    if (engine->isConnecting())
        statusLine->setText(QStringLiteral("Waiting for the connection..."));
    UploadEngine::SubfolderFiles player;
    if (!RuffleBundle::uploadFiles().isEmpty()) {
        // The player goes beside the SWF where the server lacks it or holds
        // another version of a file.
        player = [](const QHash<QString, qint64> &remoteSizes) {
            QList<UploadEngine::File> send;
            for (const RuffleBundle::UploadFile &file : RuffleBundle::filesToSend(remoteSizes))
                send.append({file.remotePath, file.localPath});
            return send;
        };
    }
    engine->upload(files, RuffleBundle::folderName, player);
}

void TwFTP::onUploadFinished(UploadEngine::Outcome outcome, const QString &reason)
{
    showProgress(false);
    if (outcome == UploadEngine::Outcome::Ok) {
        statusLine->setText(QStringLiteral("Done."));
        emit uploadFinished(true);
        closeWindow();
        return;
    }
    // The window stays open with the log, so the user sees what went wrong.
    QString text;
    switch (outcome) {
    case UploadEngine::Outcome::Cancelled:
        text = QStringLiteral("Upload cancelled.");
        break;
    case UploadEngine::Outcome::FolderMissing:
        text = QStringLiteral("Upload failed: ") + reason + QStringLiteral("; nothing was uploaded.");
        break;
    case UploadEngine::Outcome::TransferFailed:
        text = QStringLiteral("Upload failed: %1 file(s) did not arrive.").arg(engine->failures());
        break;
    default:
        text = QStringLiteral("Upload failed: ") + (reason.isEmpty() ? UploadEngine::reasonFor(outcome) : reason) + QLatin1Char('.');
        break;
    }
    if (session->isConnected())
        statusLine->setText(text);
    setLogColor(kReplyColor);
    addLog(text);
    emit uploadFinished(false);
}

bool TwFTP::mayClose()
{
    if (!engine->isUploading())
        return true;
    if (m_dialogs.question(QStringLiteral("An upload is still running. Stop it and close the window? "
                                          "The part already sent is removed from the server."),
                           UserDialogs::Buttons::YesNo)
        != UserDialogs::Answer::Yes)
        return false;
    // Disconnecting removes the partial file before it returns.
    engine->disconnectFromSite();
    return true;
}

void TwFTP::disconnectAndHide()
{
    engine->disconnectFromSite();
    hide();
    if (isModal())
        QDialog::done(QDialog::Accepted);
}

void TwFTP::closeWindow()
{
    if (!mayClose())
        return;
    disconnectAndHide();
}

void TwFTP::reject()
{
    // Escape closes the window like its close box.
    if (!mayClose())
        return;
    engine->disconnectFromSite();
    QDialog::reject();
}

void TwFTP::closeEvent(QCloseEvent *event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    engine->disconnectFromSite();
    QDialog::closeEvent(event);
}

bool TwFTP::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Close && !mayClose()) {
        event->ignore();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
