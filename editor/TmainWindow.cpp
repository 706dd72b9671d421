#include "TmainWindow.h"

#include "ToolbarIcons.h"

#include "AppPaths.h"
#include "Bmovie.h"
#include "DesignSurface.h"
#include "GatewrightError.h"
#include "HtmlGenerator.h"
#include "PreviewServer.h"
#include "ProjectFile.h"
#include "RecentProjects.h"
#include "RuffleBundle.h"
#include "SwfExporter.h"
#include "ThtmlWindow.h"
#include "TwinAbout.h"
#include "WidgetDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

const QString TmainWindow::onlineHelpUrl = QStringLiteral("https://www.vellumark.com/gatewright/help/");
const QString TmainWindow::contactUrl = QStringLiteral("https://www.vellumark.com/contact/");

namespace {

QFrame *line(QFrame::Shape shape, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

TmainWindow::TmainWindow(UserDialogs *dialogs, QWidget *parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
{
    if (!m_dialogs) {
        m_ownDialogs = std::make_unique<WidgetDialogs>(this);
        m_dialogs = m_ownDialogs.get();
    }
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Vellumark Flash Gatewright"));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(line(QFrame::HLine, central));
    auto *strip = new QWidget(central);
    strip->setFixedHeight(38);
    buildToolbar(strip);
    layout->addWidget(strip);
    layout->addWidget(line(QFrame::HLine, central));
    auto *body = new QWidget(central);
    buildPanels(body);
    layout->addWidget(body, 1);
    setCentralWidget(central);
    buildMenus();

    setMinimumSize(693, 483);
    resize(693, 510);
    if (const QScreen *screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(693 / 2, 510 / 2));
    }

    // Creating the window starts with a fresh default document.
    BitBtn1Click();
}

TmainWindow::~TmainWindow()
{
    designSurface->setMovie(nullptr);
}

void TmainWindow::buildToolbar(QWidget *strip)
{
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(1);
    auto button = [&](const QString &caption, const QString &tip, const QIcon &icon) {
        auto *b = new QToolButton(strip);
        b->setText(caption);
        b->setToolTip(tip);
        b->setIcon(icon);
        b->setIconSize(QSize(16, 16));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFixedHeight(36);
        b->setMinimumWidth(48);
        row->addWidget(b);
        return b;
    };
    newButton = button(QStringLiteral("&New Project"), QStringLiteral("New"),
                       ToolbarIcons::icon(ToolbarIcons::NewProject));
    saveButton = button(QStringLiteral("&Save"), QStringLiteral("Save"),
                        ToolbarIcons::icon(ToolbarIcons::Save));
    row->addWidget(line(QFrame::VLine, strip));
    previewButton = button(QStringLiteral("Pre&view"), QStringLiteral("Play Flash in Browser"),
                           ToolbarIcons::icon(ToolbarIcons::Preview));
    getCodeButton = button(QStringLiteral("&Get Code"), QStringLiteral("View HTML"),
                           ToolbarIcons::icon(ToolbarIcons::GetCode));
    uploadButton = button(QStringLiteral("&Upload"), QStringLiteral("Upload"),
                          ToolbarIcons::icon(ToolbarIcons::Upload));
    row->addStretch(1);

    connect(newButton, &QToolButton::clicked, this, [this] { runCommand([this] { BitBtn1Click(); }); });
    connect(saveButton, &QToolButton::clicked, this, &TmainWindow::rrr);
    saveButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(saveButton, &QWidget::customContextMenuRequested, this, &TmainWindow::rrr);
    connect(previewButton, &QToolButton::clicked, this, [this] { runCommand([this] { BitBtn2Click(); }); });
    connect(getCodeButton, &QToolButton::clicked, this, [this] { runCommand([this] { SpeedButton7Click(); }); });
    connect(uploadButton, &QToolButton::clicked, this, [this] { runCommand([this] { SpeedButton8Click(); }); });
}

void TmainWindow::buildMenus()
{
    auto command = [this](QAction *action, void (TmainWindow::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { runCommand([this, handler] { (this->*handler)(); }); });
    };

    SaveSubmenu = new QMenu(this);
    SaveSwf1 = SaveSubmenu->addAction(QStringLiteral("Save..."));
    SaveAs1 = SaveSubmenu->addAction(QStringLiteral("Save As Macromedia Flash (.swf)..."));
    command(SaveSwf1, &TmainWindow::SpeedButton6Click);
    command(SaveAs1, &TmainWindow::SaveAs1Click);

    fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    New1 = fileMenu->addAction(QStringLiteral("&New"));
    New1->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    Open1 = fileMenu->addAction(QStringLiteral("&Open..."));
    Open1->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    recentMenu = fileMenu->addMenu(QStringLiteral("Open &Recent"));
    connect(recentMenu, &QMenu::aboutToShow, this, &TmainWindow::refreshRecentMenu);
    Close1 = fileMenu->addAction(QStringLiteral("Close"));
    Save1 = fileMenu->addAction(QStringLiteral("&Save"));
    Save1->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    fileMenu->addSeparator();
    Exit1 = fileMenu->addAction(QStringLiteral("E&xit"));
    command(New1, &TmainWindow::BitBtn1Click);
    command(Open1, &TmainWindow::Open1Click);
    command(Close1, &TmainWindow::Close1Click);
    command(Save1, &TmainWindow::SpeedButton6Click);
    command(Exit1, &TmainWindow::Exit1Click);

    flashMenu = menuBar()->addMenu(QStringLiteral("Flash"));
    Preview1 = flashMenu->addAction(QStringLiteral("&Preview"));
    Preview1->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    Upload1 = flashMenu->addAction(QStringLiteral("Upload"));
    Upload1->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    ViewHTML1 = flashMenu->addAction(QStringLiteral("&Get Code"));
    ViewHTML1->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    flashMenu->addSeparator();
    PlayWithoutFlash1 = flashMenu->addAction(QStringLiteral("Play in Browsers Without Flash (Ruffle)"));
    PlayWithoutFlash1->setCheckable(true);
    PlayWithoutFlash1->setChecked(RuffleBundle::enabled());
    connect(PlayWithoutFlash1, &QAction::triggered, this, &TmainWindow::PlayWithoutFlash1Click);
    command(Preview1, &TmainWindow::Preview1Click);
    command(Upload1, &TmainWindow::Upload1Click);
    command(ViewHTML1, &TmainWindow::ViewHTML1Click);

    helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    Help2 = helpMenu->addAction(QStringLiteral("Help"));
    Help2->setShortcut(QKeySequence(Qt::Key_F1));
    OnlineHelp1 = helpMenu->addAction(QStringLiteral("Online Help"));
    ContactUs1 = helpMenu->addAction(QStringLiteral("Contact Us"));
    helpMenu->addSeparator();
    ShowTips1 = helpMenu->addAction(QStringLiteral("Show Tips on Startup"));
    ShowTips1->setCheckable(true);
    // The check mark tells whether tips show at start (the tips file is
    // there); choosing the item changes nothing.
    ShowTips1->setChecked(QFileInfo::exists(AppPaths::appFile(QStringLiteral("tips.txt"))));
    connect(ShowTips1, &QAction::triggered, this, [this](bool checked) { ShowTips1->setChecked(!checked); });
    helpMenu->addSeparator();
    About1 = helpMenu->addAction(QStringLiteral("&About..."));
    command(Help2, &TmainWindow::Help2Click);
    command(OnlineHelp1, &TmainWindow::OnlineHelp1Click);
    command(ContactUs1, &TmainWindow::ContactUs1Click);
    command(About1, &TmainWindow::About1Click);
}

void TmainWindow::buildPanels(QWidget *body)
{
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    ScrollBox1 = new QScrollArea(body);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(true);
    bkPanel = new QWidget;
    bkPanel->setObjectName(QStringLiteral("bkPanel"));
    bkPanel->setAutoFillBackground(true);
    QPalette workspace = bkPanel->palette();
    workspace.setColor(QPalette::Window, workspace.color(QPalette::Dark));
    bkPanel->setPalette(workspace);
    ScrollBox1->setWidget(bkPanel);
    ScrollBox1->viewport()->installEventFilter(this);
    designSurface = new DesignSurface(bkPanel);
    row->addWidget(ScrollBox1, 1);
    row->addWidget(line(QFrame::VLine, body));

    moviePanel2 = new QWidget(body);
    moviePanel2->setFixedWidth(299);
    auto *panel = new QVBoxLayout(moviePanel2);
    panel->setContentsMargins(5, 4, 6, 4);
    panel->setSpacing(4);
    appearanceTabs = new QTabWidget(moviePanel2);
    appearanceTabs->setFixedSize(288, 160);
    appearancePage = new QWidget(appearanceTabs);
    appearanceTabs->addTab(appearancePage, QStringLiteral("Appearance"));
    usersTabs = new QTabWidget(moviePanel2);
    usersTabs->setFixedWidth(287);
    usersTabs->setMinimumHeight(237);
    usersPage = new QWidget(usersTabs);
    usersTabs->addTab(usersPage, QStringLiteral("Users"));
    auto *usersLayout = new QVBoxLayout(usersPage);
    userListBox = new QListWidget(usersPage);
    userListBox->setObjectName(QStringLiteral("userListBox"));
    userListBox->setViewMode(QListView::ListMode);
    userListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    usersLayout->addWidget(userListBox);
    panel->addWidget(appearanceTabs);
    panel->addWidget(usersTabs, 1);
    row->addWidget(moviePanel2);
}

bool TmainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Resize)
        FormResize();
    return QMainWindow::eventFilter(watched, event);
}

void TmainWindow::setShellHandler(std::function<void(const QString &)> handler)
{
    m_shell = std::move(handler);
}

void TmainWindow::runCommand(const std::function<void()> &command)
{
    try {
        command();
    } catch (const GatewrightError &e) {
        dialogs().error(e.message());
    } catch (const std::exception &e) {
        dialogs().error(QString::fromLocal8Bit(e.what()));
    }
}

// ---- operations ----------------------------------------------------------

void TmainWindow::RefreshControls()
{
    if (!currentMovie)
        return;
    fillingControls = true;
    emit controlsRefreshing();
    // A document with users keeps the list's entries: they come with the users.
    if (currentMovie->users.isEmpty())
        userListBox->clear();
    fillingControls = false;
}

void TmainWindow::FormResize()
{
    if (!currentMovie)
        return;
    const QSize area = ScrollBox1->viewport()->size();
    currentMovie->SetPosition((area.width() - currentMovie->width) / 2,
                              (area.height() - currentMovie->height) / 2);
}

void TmainWindow::OpenWithShell(const QString &target)
{
    if (m_shell) {
        m_shell(target);
        return;
    }
    const QUrl url = target.contains(QStringLiteral("://")) ? QUrl(target) : QUrl::fromLocalFile(target);
    QDesktopServices::openUrl(url); // the desktop's answer is not ours to report
}

void TmainWindow::installMovie(Bmovie *movie)
{
    currentMovie = movie;
    connect(movie, &Bmovie::valuesChanged, this, &TmainWindow::RefreshControls);
    connect(movie, &Bmovie::usersChanged, this, &TmainWindow::syncUserList);
    connect(movie, &Bmovie::userAdded, this, &TmainWindow::syncUserList);
    connect(movie, &Bmovie::usersRemoved, this, &TmainWindow::syncUserList);
    designSurface->setMovie(movie);
}

void TmainWindow::destroyMovie()
{
    if (!currentMovie)
        return;
    designSurface->setMovie(nullptr);
    delete currentMovie;
    currentMovie = nullptr;
}

void TmainWindow::syncUserList()
{
    if (!currentMovie)
        return;
    userListBox->clear();
    for (const userData &user : std::as_const(currentMovie->users))
        userListBox->addItem(user.userName);
}

QString TmainWindow::projectPathBesideSwf() const
{
    const QString &name = currentMovie->swfName;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return currentMovie->swfFolder + (dot < 0 ? name : name.left(dot)) + QStringLiteral(".gtw");
}

bool TmainWindow::AskSaveChanges()
{
    if (!currentMovie)
        return true;
    const QString name = currentMovie->projectPath.isEmpty() ? QStringLiteral("your project")
                                                             : currentMovie->projectPath;
    if (!currentMovie->modified)
        return true;
    switch (dialogs().question(QStringLiteral("Save changes to ") + name + QStringLiteral("?"),
                               UserDialogs::Buttons::YesNoCancel)) {
    case UserDialogs::Answer::Yes:
        // Always through the "Save Project" dialog; a cancel there goes on.
        ProjectFile::SaveProject(*currentMovie, QString(), &dialogs());
        return true;
    case UserDialogs::Answer::No:
        return true;
    default:
        return false;
    }
}

void TmainWindow::OpenProject(const QString &path)
{
    QString file = path;
    if (file.isEmpty()) {
        UserDialogs::FileRequest request;
        request.filter = QStringLiteral("Gatewright File|*.gtw");
        request.initialFolder = AppPaths::projectsFolder();
        request.mustExist = true;
        file = dialogs().openFileName(request);
        if (file.isEmpty())
            return;
    } else if (!QFileInfo(file).isFile()) {
        dialogs().information(QStringLiteral("Cannot find the file ") + path);
        return;
    }
    if (!AskSaveChanges())
        return;

    // Load into a fresh document first: a file that cannot be read leaves
    // the current document shown and unchanged.
    auto fresh = std::make_unique<Bmovie>();
    const ProjectFile::LoadResult result = ProjectFile::LoadProject(*fresh, file);

    userListBox->clear();
    destroyMovie();
    fresh->setParent(this);
    installMovie(fresh.release());
    syncUserList();
    RefreshControls();
    FormResize();
    // Placing the panel is no edit: an opened document starts clean.
    currentMovie->modified = false;
    if (!result.warnings.isEmpty())
        dialogs().information(result.warnings.join(QLatin1Char('\n')));
}

bool TmainWindow::AskSwfFileName(bool offerUntitled)
{
    UserDialogs::FileRequest request;
    request.title = QStringLiteral("Save Flash File");
    request.filter = QStringLiteral("SWF File|*.swf");
    request.fileName = offerUntitled ? AppPaths::projectsFolder() + QStringLiteral("Untitled.swf")
                                     : m_swfDialogFileName;
    request.confirmOverwrite = true;
    request.confirmCreate = true;
    const QString chosen = dialogs().saveFileName(request);
    if (chosen.isEmpty())
        return false;
    m_swfDialogFileName = chosen;
    const QFileInfo info(chosen);
    QString name = info.fileName();
    if (!name.contains(QLatin1Char('.')))
        name += QStringLiteral(".swf");
    QString folder = info.absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    currentMovie->SetSwfLocation(folder, name);
    return true;
}

void TmainWindow::ExportMovie(bool showInBrowser)
{
    if (!currentMovie)
        return;
    if (!currentMovie->swfFolder.isEmpty() && !currentMovie->swfName.isEmpty()) {
        SwfExporter().ExportSwf(*currentMovie);
    } else if (AskSwfFileName(true)) {
        SwfExporter().ExportSwf(*currentMovie);
    } else {
        showInBrowser = false;
    }
    if (!showInBrowser)
        return;
    if (!RuffleBundle::enabled()) {
        HtmlGenerator::WriteHtmlPage(*currentMovie);
        OpenWithShell(currentMovie->swfFolder + currentMovie->htmlName);
        return;
    }
    // The player first: the page is only written when it can play.
    RuffleBundle::CopyBeside(currentMovie->swfFolder);
    HtmlGenerator::WriteHtmlPage(*currentMovie, true);
    if (!m_previewServer)
        m_previewServer = new PreviewServer(this);
    OpenWithShell(m_previewServer->urlFor(currentMovie->swfFolder, currentMovie->htmlName).toString());
}

bool TmainWindow::FormCloseQuery()
{
    if (!currentMovie || !currentMovie->modified)
        return true;
    switch (dialogs().question(QStringLiteral("Save changes to current file before closing?"),
                               UserDialogs::Buttons::YesNoCancel)) {
    case UserDialogs::Answer::Yes:
        // A save that fails keeps the program open: closing would lose the
        // changes the author just asked to keep.
        try {
            ProjectFile::SaveProject(*currentMovie, QString(), &dialogs());
        } catch (const GatewrightError &e) {
            dialogs().error(e.message());
            return false;
        } catch (const std::exception &e) {
            dialogs().error(QString::fromLocal8Bit(e.what()));
            return false;
        }
        return true;
    case UserDialogs::Answer::No:
        return true;
    default:
        return false;
    }
}

void TmainWindow::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

// ---- handlers --------------------------------------------------------------

void TmainWindow::BitBtn1Click()
{
    if (!AskSaveChanges())
        return;
    destroyMovie();
    installMovie(new Bmovie(this));
    userListBox->clear();
    RefreshControls();
    currentMovie->modified = false;
    FormResize();
}

void TmainWindow::Open1Click()
{
    OpenProject();
}

void TmainWindow::PFormSettings1MRUClick(const QString &path)
{
    OpenProject(path);
}

void TmainWindow::Close1Click()
{
    if (!AskSaveChanges())
        return;
    destroyMovie();
    RefreshControls();
}

void TmainWindow::SpeedButton6Click()
{
    if (!currentMovie)
        return;
    ExportMovie(false);
    if (!currentMovie->swfName.isEmpty())
        ProjectFile::SaveProject(*currentMovie, projectPathBesideSwf(), &dialogs());
}

void TmainWindow::SaveAs1Click()
{
    if (!currentMovie)
        return;
    if (AskSwfFileName(false))
        SwfExporter().ExportSwf(*currentMovie);
    if (!currentMovie->swfName.isEmpty())
        ProjectFile::SaveProject(*currentMovie, projectPathBesideSwf(), &dialogs());
}

void TmainWindow::SpeedButton7Click()
{
    if (!currentMovie)
        return;
    const bool named = !currentMovie->swfFolder.isEmpty() && !currentMovie->swfName.isEmpty();
    if (!named && !AskSwfFileName(true))
        return;
    if (!htmlWindow)
        htmlWindow = new ThtmlWindow(this);
    htmlWindow->ShowCode(currentMovie, RuffleBundle::enabled());
}

void TmainWindow::SpeedButton8Click()
{
    if (!currentMovie)
        return;
    ExportMovie(false);
    // The publishing windows take over from here.
}

void TmainWindow::BitBtn2Click()
{
    if (!currentMovie)
        return;
    ExportMovie(true);
}

void TmainWindow::PlayWithoutFlash1Click(bool checked)
{
    if (RuffleBundle::setEnabled(checked))
        return;
    PlayWithoutFlash1->setChecked(!checked);
    dialogs().error(QStringLiteral("Could not save the setting \"Play in Browsers Without Flash (Ruffle)\"."));
}

void TmainWindow::Exit1Click()
{
    close();
}

void TmainWindow::Help2Click()
{
    const QString chm = AppPaths::appFile(QStringLiteral("help.chm"));
    if (QFileInfo::exists(chm)) {
        OpenWithShell(chm);
        return;
    }
    // The HTML help ships with the program's data (read-only when installed).
    for (const QString &folder : {AppPaths::appFolder(), AppPaths::dataFolder()}) {
        const QString html = folder + QStringLiteral("help/index.html");
        if (QFileInfo::exists(html)) {
            OpenWithShell(html);
            return;
        }
    }
}

void TmainWindow::OnlineHelp1Click()
{
    OpenWithShell(onlineHelpUrl);
}

void TmainWindow::ContactUs1Click()
{
    OpenWithShell(contactUrl);
}

void TmainWindow::About1Click()
{
    auto *about = new TwinAbout(this, [this](const QString &url) { OpenWithShell(url); });
    about->adjustSize();
    about->move(geometry().center() - QPoint(about->width() / 2, about->height() / 2));
    about->exec();
}

void TmainWindow::rrr()
{
    SaveSubmenu->popup(saveButton->mapToGlobal(QPoint(30, 20)));
}

void TmainWindow::refreshRecentMenu()
{
    recentMenu->clear();
    const QStringList paths = RecentProjects::list();
    for (const QString &path : paths) {
        // File names only; the full path is what opens.
        QAction *entry = recentMenu->addAction(QFileInfo(path).fileName());
        entry->setToolTip(path);
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, path] { runCommand([this, path] { PFormSettings1MRUClick(path); }); });
    }
    if (paths.isEmpty())
        recentMenu->addAction(QStringLiteral("(none)"))->setEnabled(false);
}
