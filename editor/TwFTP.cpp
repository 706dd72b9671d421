/*
 * Implements the "Remote Server" dialog: the constructor builds the folder tree, the log, a hidden
 * progress row and the buttons. It then routes the UploadEngine's outcome signals and the
 * FtpSession's conversation signals into the handlers below. ConnectToSite starts a connection,
 * and onConnected and onFolderOpened report it and fill the folder list. uploadFilesHere hands the
 * publication's files to the engine, and onFileStarted, onProgress and onUploadFinished drive the
 * status line and progress row. Log lines take the colour set last by setLogColor, so handlers set
 * it before calling addLog. Every way of closing passes through mayClose.
 */
#include "TwFTP.h"

#include "platform/PrintableText.h"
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

// Log colours: blue for commands sent, black for server replies and failure messages, green for
// each file's upload start.
const QColor kCommandColor(0, 0, 255);
const QColor kReplyColor(0, 0, 0);
const QColor kUploadColor(0, 128, 0);

QString byteText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1);
}

} // namespace

TwFTP::TwFTP(QWidget *parent, UserDialogs &dialogs, Publication publication)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_publication(std::move(publication))
{
    setWindowTitle(tr("Remote Server"));
    setMinimumSize(400, 300);
    resize(620, 460);
    setSizeGripEnabled(true);

    // The dialog owns the engine, and session points at the engine's own session, which serves
    // both state queries and the conversation signals. Unknown certificates and host keys reach
    // the user through askTrust.
    engine = new UploadEngine(this);
    session = &engine->session();
    engine->setTrustQuestion([this](const UploadEngine::TrustRequest &request) { return askTrust(request); });
    pathLine = new QLabel(tr("Remote Path:"), this);

    directoryView = new QTreeWidget(this);
    directoryView->setHeaderLabels({tr("Name"), tr("Size"), tr("Date")});
    directoryView->setRootIsDecorated(false);
    directoryView->setAccessibleName(tr("Server folder"));
    // onFolderOpened switches sorting off while it refills the list and turns it back on
    // afterwards.
    directoryView->setSortingEnabled(true);
    directoryView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    loglistview = new QTextEdit(this);
    loglistview->setReadOnly(true);
    loglistview->setAccessibleName(tr("Log"));
    loglistview->setLineWrapMode(QTextEdit::NoWrap);
    loglistview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    loglistview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tabs = new QTabWidget(this);
    tabs->addTab(directoryView, tr("Server Directory"));
    tabs->addTab(loglistview, tr("Log"));

    statusLine = new QLabel(tr("Status:"), this);
    progressBar = new QProgressBar(this);
    progressBar->setTextVisible(false);
    progressLabel = new QLabel(this);
    cancelButton = new QPushButton(tr("&Cancel"), this);
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(progressBar, 1);
    progressRow->addWidget(progressLabel);
    progressRow->addWidget(cancelButton);
    // The bar, its label and Cancel stay hidden until a file starts; showProgress always shows or
    // hides all three together.
    progressBar->hide();
    progressLabel->hide();
    cancelButton->hide();

    uploadButton = new QPushButton(tr("&Upload Files Here"), this);
    closeButton = new QPushButton(tr("C&lose"), this);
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
    // The file name the engine reports is dropped; onProgress needs only the byte counts.
    connect(engine, &UploadEngine::progress, this, [this](const QString &, qint64 sent, qint64 total) { onProgress(sent, total); });
    connect(session, &FtpSession::Disconnected, this, [this] { statusLine->setText(tr("Disconnected")); });
    connect(session, &FtpSession::Done, this, &TwFTP::onDone);
    connect(session, &FtpSession::FTPReply, this, &TwFTP::onReply);
    connect(session, &FtpSession::PreTranslateCommand, this, &TwFTP::onCommand);
    connect(session, &FtpSession::Notice, this, &TwFTP::addLog);
    // Watching the parent lets eventFilter stop the main window from closing while an upload is
    // still running.
    if (parent)
        parent->installEventFilter(this);

    // The window starts hidden; whoever opens it shows it.
    hide();
}

TwFTP::~TwFTP() = default;

// Each call adds one block in the current colour. The very first line goes straight into the empty
// document so the log does not begin with a blank line, and an empty string leaves a blank
// separator line.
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
    // An open connection is dropped first, so the new connect starts from a disconnected session.
    if (session->isConnected())
        engine->disconnectFromSite();
    statusLine->setText(tr("Connecting to %1").arg(host));
    // Kept for the window title once the connection succeeds.
    m_siteName = profile.ItemName;
    loglistview->clear();
    // Nine spaces separate the host from the local short date and time.
    addLog(tr("Connecting to %1").arg(host) + QString(9, QLatin1Char(' '))
           + QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));

    // Host, login, password and port come from the arguments and everything else from the profile;
    // connectionFor also applies the proxy set through setProxy, and the profile's host folder
    // becomes the folder opened after login.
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
    // A TLS request shows the certificate subject and fingerprint, any other request the host key
    // fingerprint; only "Yes" trusts the peer.
    const QString text = request.tls
        ? tr("The certificate of %1 is not signed by an authority this computer trusts.\n\n"
                         "Subject: %2\nSHA-256 fingerprint: %3\n\n"
                         "Connect only if you know this is your server's certificate. Trust it and connect?")
              .arg(request.host, request.subject, request.fingerprint)
        : tr("The host key of %1 is not known yet.\n\nFingerprint: %2\n\n"
                         "Connect only if you know this is your server's key. Trust it and connect?")
              .arg(request.host, request.fingerprint);
    return m_dialogs.question(text, UserDialogs::Buttons::YesNo) == UserDialogs::Answer::Yes;
}

// On Ok the title gains the site name. On any other outcome the session's last error goes to the
// log, a changed peer identity and an unknown host each get their own message (both can appear),
// and siteConnected(false) is emitted.
void TwFTP::onConnected(UploadEngine::Outcome outcome, const QString &)
{
    if (outcome == UploadEngine::Outcome::Ok) {
        setWindowTitle(tr("Remote Server - %1").arg(PrintableText::name(m_siteName)));
        statusLine->setText(tr("Connected"));
        addLog(tr("Connected."));
        emit siteConnected(true);
        return;
    }
    statusLine->setText(tr("Error Connecting"));
    const QString text = session->errorText(session->LastError());
    addLog(text);
    if (outcome == UploadEngine::Outcome::PeerChanged) {
        m_dialogs.error(tr("The identity of %1 has changed since you trusted it (now %2). "
                                       "Not connecting: someone may be impersonating the server.")
                            .arg(engine->connection().host, session->peerFingerprint()));
    }
    if (FtpSession::isHostNotFound(session->LastError())) {
        m_dialogs.error(tr("Site not found. Make sure you are connected to the internet and your "
                                       "hostname is spelled correctly."));
    }
    emit siteConnected(false);
}

void TwFTP::onCommand(const QString &command)
{
    setLogColor(kCommandColor);
    // Any command beginning with "PASS" is logged as "PASS ****", so the password never shows in
    // the log.
    addLog(command.startsWith(QLatin1String("PASS")) ? QStringLiteral("PASS ****") : command);
}

void TwFTP::onReply(const QString &, int code, const QString &text)
{
    setLogColor(kReplyColor);
    addLog(text);
    // 530 is the FTP "not logged in" reply; the reply itself is logged first, then the dialog
    // explains it.
    if (code == 530) {
        m_dialogs.error(tr("Login Error: The Username and/or Password supplied are incorrect.\n\r"
                                       "Please check your server settings and try again."));
    }
}

// An error text is logged only during an upload; every completed command then adds a blank line to
// the log.
void TwFTP::onDone(int errorCode, const QString &errorText)
{
    if (errorCode != 0 && engine->isUploading())
        addLog(errorText);
    addLog(QString());
}

void TwFTP::onFolderOpened(UploadEngine::Outcome outcome, const QList<FtpItem> &items, const QString &reason)
{
    // The reason gets a capital first letter and a final period, so "abc" is logged as "Abc.". Any
    // other failed outcome changes nothing here.
    if (outcome == UploadEngine::Outcome::FolderMissing) {
        // Said at once, before anyone presses "Upload Files Here".
        setLogColor(kReplyColor);
        addLog(reason.left(1).toUpper() + reason.mid(1) + QLatin1Char('.'));
        return;
    }
    if (outcome != UploadEngine::Outcome::Ok)
        return;
    pathLine->setText(tr("Remote Path: %1").arg(session->RemotePath()));
    // Sorting is off while rows go in and is switched back on afterwards, which sorts the finished
    // list once by the current column.
    directoryView->setSortingEnabled(false);
    directoryView->clear();
    for (const FtpItem &item : items) {
        auto *row = new QTreeWidgetItem(directoryView);
        // Folders are marked with a trailing slash and get no size.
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
    // The range 0–1000 gives steps of a tenth of a percent: 250,000 of 1,000,000 bytes sets 250. A
    // total of 0 shows 0 instead of dividing by zero.
    progressBar->setRange(0, 1000);
    progressBar->setValue(total > 0 ? int(sent * 1000 / total) : 0);
    // At least 1 ms, so the speed never divides by zero; 500,000 bytes after 2,000 ms shows
    // 250,000 bytes per second.
    const qint64 ms = qMax<qint64>(1, m_transferClock.elapsed());
    //: Upload progress: bytes sent of all bytes, speed.
    progressLabel->setText(tr("%1 of %2, %3/s").arg(byteText(sent), byteText(total), byteText(sent * 1000 / ms)));
}

void TwFTP::onFileStarted(const QString &localPath)
{
    statusLine->setText(tr("Uploading %1...").arg(localPath));
    setLogColor(kUploadColor);
    addLog(tr("UPLOADING: %1").arg(localPath));
    // The clock restarts for each file, so the speed shown covers only the file in progress.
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
    // A second press during an upload does nothing.
    if (engine->isUploading())
        return;
    const QList<UploadEngine::File> &files = m_publication.files();
    // Without a connection (one that failed, not one still being made) or
    // without the movie (or page) on disk there is nothing to do: "Done."
    // and the window goes, nothing sent.
    if (files.isEmpty() || !QFileInfo(files.first().localPath).isFile()
        || (!engine->isConnecting() && !engine->isConnected())) {
        statusLine->setText(tr("Done."));
        closeWindow();
        return;
    }
    // While still connecting, the files go to the engine anyway and the status says it is waiting.
    if (engine->isConnecting())
        statusLine->setText(tr("Waiting for the connection..."));
    // Said before they go: what the server gets under these names is not
    // the author's own file.
    if (const QStringList locked = m_publication.lockedPages(); !locked.isEmpty())
        addLog(tr("Sending the locked copies of %n protected page(s): %1", nullptr, int(locked.size()))
                   .arg(locked.join(QStringLiteral(", "))));
    engine->upload(files);
}

// Success reports true and closes the window. On failure the window stays, the message goes to the
// log, and the status line changes only while still connected, so a "Disconnected" status stays
// visible.
void TwFTP::onUploadFinished(UploadEngine::Outcome outcome, const QString &reason)
{
    showProgress(false);
    if (outcome == UploadEngine::Outcome::Ok) {
        statusLine->setText(tr("Done."));
        emit uploadFinished(true);
        closeWindow();
        return;
    }
    // The window stays open with the log, so the user sees what went wrong.
    QString text;
    switch (outcome) {
    case UploadEngine::Outcome::Cancelled:
        text = tr("Upload cancelled.");
        break;
    case UploadEngine::Outcome::FolderMissing:
        text = tr("Upload failed: %1; nothing was uploaded.").arg(reason);
        break;
    case UploadEngine::Outcome::TransferFailed:
        text = tr("Upload failed: %1 file(s) did not arrive.").arg(engine->failures());
        break;
    default:
        text = tr("Upload failed: %1.").arg(reason.isEmpty() ? UploadEngine::reasonFor(outcome) : reason);
        break;
    }
    if (session->isConnected())
        statusLine->setText(text);
    setLogColor(kReplyColor);
    addLog(text);
    emit uploadFinished(false);
}

// Returns true at once when no upload runs. Otherwise the user must answer Yes, and a No leaves
// the upload and the window as they were.
bool TwFTP::mayClose()
{
    if (!engine->isUploading())
        return true;
    if (m_dialogs.question(tr("An upload is still running. Stop it and close the window? "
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
    // Shown modally, the dialog also ends with Accepted so the exec call returns; a modeless
    // window is only hidden.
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
    // Disconnect before the base class rejects, so a dismissed window leaves no session open.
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
    // Only the parent's close, and only when the user declines to stop the upload, is swallowed;
    // otherwise the close goes on with the upload already stopped.
    if (watched == parent() && event->type() == QEvent::Close && !mayClose()) {
        event->ignore();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
