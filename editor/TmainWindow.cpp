#include "TmainWindow.h"

#include "AppearancePage.h"
#include "ErrorReport.h"
#include "FittedSize.h"
#include "LanguageMenu.h"
#include "ToolbarIcons.h"

#include "DesignSurface.h"
#include "PublishingModule.h"
#include "ThtmlWindow.h"
#include "TwinAbout.h"
#include "UsersPage.h"
#include "WidgetDialogs.h"
#include "output/ForeignFile.h"
#include "output/Html5PageExporter.h"
#include "output/HtmlGenerator.h"
#include "output/PublishedOutput.h"
#include "output/Publication.h"
#include "output/RuffleBundle.h"
#include "output/SwfExporter.h"
#include "passObjects/Bmovie.h"
#include "passObjects/EmptyLogins.h"
#include "platform/AppPaths.h"
#include "platform/FileNames.h"
#include "platform/GatewrightError.h"
#include "platform/PrintableText.h"
#include "project/ProjectFile.h"
#include "project/RecentProjects.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QActionGroup>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

const QString TmainWindow::onlineHelpUrl = QStringLiteral("https://www.vellumark.com/gatewright/help/");
const QString TmainWindow::contactUrl = QStringLiteral("https://www.vellumark.com/contact/");
QString TmainWindow::dropRefusedText()
{
    return tr("Drop one file at a time: a picture on the movie or on the button picture field to use it as the "
              "submit button, or a project file (.gtw) anywhere on the window to open it.");
}

namespace {

// Key stretching shorter than this shows no progress window.
constexpr qint64 kProgressDelayMs = 400;

// The busy cursor while an export works on the GUI thread (many users take
// a while); back to normal however the export ends.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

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
    undoGroup = new QUndoGroup(this);
    buildMenus();
    acceptFileDrops();
    // Where Save and the exports say what they wrote.
    statusBar()->setSizeGripEnabled(false);

    setMinimumSize(693, 483);
    resize(693, 510);
    if (const QScreen *screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(693 / 2, 510 / 2));
    }

    // Creating the window starts with a fresh default document.
    newProject();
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
    newButton = button(tr("&New Project"), tr("New"),
                       ToolbarIcons::icon(ToolbarIcons::NewProject));
    saveButton = button(tr("&Save"), tr("Save"),
                        ToolbarIcons::icon(ToolbarIcons::Save));
    row->addWidget(line(QFrame::VLine, strip));
    previewButton = button(tr("Pre&view"), tr("Play Flash in Browser"),
                           ToolbarIcons::icon(ToolbarIcons::Preview));
    getCodeButton = button(tr("&Get Code"), tr("View HTML"),
                           ToolbarIcons::icon(ToolbarIcons::GetCode));
    uploadButton = button(tr("&Upload"), tr("Upload"),
                          ToolbarIcons::icon(ToolbarIcons::Upload));
    row->addStretch(1);

    connect(newButton, &QToolButton::clicked, this, [this] { runCommand([this] { newProject(); }); });
    connect(saveButton, &QToolButton::clicked, this, &TmainWindow::popUpSaveMenu);
    saveButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(saveButton, &QWidget::customContextMenuRequested, this, &TmainWindow::popUpSaveMenu);
    connect(previewButton, &QToolButton::clicked, this, [this] { runCommand([this] { preview(); }); });
    connect(getCodeButton, &QToolButton::clicked, this, [this] { runCommand([this] { getCode(); }); });
    connect(uploadButton, &QToolButton::clicked, this, [this] { runCommand([this] { upload(); }); });
}

void TmainWindow::buildMenus()
{
    auto command = [this](QAction *action, void (TmainWindow::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { runCommand([this, handler] { (this->*handler)(); }); });
    };

    SaveSubmenu = new QMenu(this);
    saveSubmenuSaveAction = SaveSubmenu->addAction(tr("&Save..."));
    saveAsSwfAction = SaveSubmenu->addAction(tr("Save As &Macromedia Flash (.swf)..."));
    command(saveSubmenuSaveAction, &TmainWindow::save);
    command(saveAsSwfAction, &TmainWindow::saveAsSwf);

    fileMenu = menuBar()->addMenu(tr("&File"));
    newAction = fileMenu->addAction(tr("&New"));
    newAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    openAction = fileMenu->addAction(tr("&Open..."));
    openAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    recentMenu = fileMenu->addMenu(tr("Open &Recent"));
    connect(recentMenu, &QMenu::aboutToShow, this, &TmainWindow::refreshRecentMenu);
    closeAction = fileMenu->addAction(tr("&Close", "closes the project"));
    saveAction = fileMenu->addAction(tr("&Save"));
    saveAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    saveHtml5Action = fileMenu->addAction(tr("Save as &HTML5 Page\u2026"));
    fileMenu->addSeparator();
    exitAction = fileMenu->addAction(tr("E&xit"));
    command(newAction, &TmainWindow::newProject);
    command(openAction, &TmainWindow::open);
    command(closeAction, &TmainWindow::closeProject);
    command(saveAction, &TmainWindow::save);
    command(saveHtml5Action, &TmainWindow::saveAsHtml5Page);
    command(exitAction, &TmainWindow::exitProgram);

    // Undo and redo act on the current document's stack; their texts name
    // the step ("Undo Delete 3 Users") and they are greyed with none.
    editMenu = menuBar()->addMenu(tr("&Edit"));
    undoAction = undoGroup->createUndoAction(this, tr("&Undo"));
    undoAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    redoAction = undoGroup->createRedoAction(this, tr("&Redo"));
    // The step's name goes where the language wants it ("Undo %1" in English,
    // "Rückgängig: %1" in German), not always after the prefix.
    connect(undoGroup, &QUndoGroup::undoTextChanged, undoAction, [this](const QString &step) {
        undoAction->setText(step.isEmpty() ? tr("&Undo") : tr("&Undo %1", "the step undone").arg(step));
    });
    connect(undoGroup, &QUndoGroup::redoTextChanged, redoAction, [this](const QString &step) {
        redoAction->setText(step.isEmpty() ? tr("&Redo") : tr("&Redo %1", "the step redone").arg(step));
    });
    redoAction->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    editMenu->addAction(undoAction);
    editMenu->addAction(redoAction);

    //: Menu title: the commands that make the Flash movie.
    flashMenu = menuBar()->addMenu(tr("F&lash"));
    previewAction = flashMenu->addAction(tr("&Preview"));
    previewAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    uploadAction = flashMenu->addAction(tr("&Upload"));
    uploadAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    getCodeAction = flashMenu->addAction(tr("&Get Code"));
    getCodeAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    flashMenu->addSeparator();
    playWithoutFlashAction = flashMenu->addAction(tr("Play in Browsers &Without Flash (Ruffle)"));
    playWithoutFlashAction->setCheckable(true);
    playWithoutFlashAction->setChecked(RuffleBundle::enabled());
    connect(playWithoutFlashAction, &QAction::triggered, this, &TmainWindow::playWithoutFlash);
    publishMenu = flashMenu->addMenu(tr("Preview and Upload &As"));
    publishMovieAction = publishMenu->addAction(tr("Flash &Movie"));
    publishHtml5Action = publishMenu->addAction(tr("&HTML5 Page (No Player)"));
    auto *published = new QActionGroup(publishMenu);
    for (QAction *choice : {publishMovieAction, publishHtml5Action}) {
        choice->setCheckable(true);
        published->addAction(choice);
    }
    (PublishedOutput::html5() ? publishHtml5Action : publishMovieAction)->setChecked(true);
    connect(publishHtml5Action, &QAction::toggled, this, &TmainWindow::publishHtml5Page);
    command(previewAction, &TmainWindow::preview);
    command(uploadAction, &TmainWindow::upload);
    command(getCodeAction, &TmainWindow::getCode);

    helpMenu = menuBar()->addMenu(tr("&Help"));
    helpAction = helpMenu->addAction(tr("&Help", "the help menu's item"));
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    onlineHelpAction = helpMenu->addAction(tr("&Online Help"));
    contactUsAction = helpMenu->addAction(tr("&Contact Us"));
    helpMenu->addSeparator();
    helpMenu->addMenu(new LanguageMenu(dialogs(), helpMenu));
    showTipsAction = helpMenu->addAction(tr("Show &Tips on Startup"));
    showTipsAction->setCheckable(true);
    // The check mark tells whether tips show at start (the tips file is
    // there); choosing the item changes nothing.
    showTipsAction->setChecked(QFileInfo::exists(AppPaths::appFile(QStringLiteral("tips.txt"))));
    connect(showTipsAction, &QAction::triggered, this, [this](bool checked) { showTipsAction->setChecked(!checked); });
    helpMenu->addSeparator();
    aboutAction = helpMenu->addAction(tr("&About..."));
    command(helpAction, &TmainWindow::showHelp);
    command(onlineHelpAction, &TmainWindow::openOnlineHelp);
    command(contactUsAction, &TmainWindow::contactUs);
    command(aboutAction, &TmainWindow::showAbout);

    // F10 opens the menu bar on every desktop, also where Alt alone does not.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(fileMenu->menuAction()); });
}

void TmainWindow::buildPanels(QWidget *body)
{
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    designArea = new QScrollArea(body);
    designArea->setFrameShape(QFrame::NoFrame);
    designArea->setAccessibleName(tr("Design area"));
    designArea->setWidgetResizable(true);
    bkPanel = new QWidget;
    bkPanel->setObjectName(QStringLiteral("bkPanel"));
    bkPanel->setAutoFillBackground(true);
    QPalette workspace = bkPanel->palette();
    workspace.setColor(QPalette::Window, workspace.color(QPalette::Dark));
    bkPanel->setPalette(workspace);
    designArea->setWidget(bkPanel);
    designArea->viewport()->installEventFilter(this);
    designSurface = new DesignSurface(bkPanel);
    row->addWidget(designArea, 1);
    row->addWidget(line(QFrame::VLine, body));

    moviePanel = new QWidget(body);
    auto *panel = new QVBoxLayout(moviePanel);
    panel->setContentsMargins(5, 4, 6, 4);
    panel->setSpacing(4);
    appearanceTabs = new QTabWidget(moviePanel);
    appearancePage = new AppearancePage(*this, appearanceTabs);
    appearanceTabs->addTab(appearancePage, tr("Appearance"));
    usersTabs = new QTabWidget(moviePanel);
    usersPage = new UsersPage(this, usersTabs);
    usersTabs->addTab(usersPage, tr("Users"));
    userListBox = usersPage->userListBox;
    connect(this, &TmainWindow::controlsRefreshing, usersPage, &UsersPage::fillControls);
    panel->addWidget(appearanceTabs);
    panel->addWidget(usersTabs, 1);
    row->addWidget(moviePanel);
    fitSidePanels();
    connect(appearancePage, &AppearancePage::contrastWarningChanged, this, &TmainWindow::fitSidePanels);
}

void TmainWindow::fitSidePanels()
{
    // The classic sizes (tabs 288 by 160 and 287 wide, the panel 299), wider
    // where a language's texts need the room. The Users tab takes the height
    // left: at the window's least height, under a taller Appearance tab and
    // above the status bar, less than its classic 237.
    const int width = qMax(FittedSize::of(appearanceTabs, QSize(288, 160)).width(),
                           FittedSize::of(usersTabs, QSize(287, 237)).width() + 1);
    appearanceTabs->setFixedSize(
        width, std::max({160, appearanceTabs->minimumSizeHint().height(), appearanceTabs->heightForWidth(width)}));
    usersTabs->setFixedWidth(width - 1);
    moviePanel->setFixedWidth(width + 11);
}

void TmainWindow::acceptFileDrops()
{
    // Files may be dropped anywhere. The movie and the picture field take
    // pictures; the text fields would paste a dropped file's name as text,
    // so their drops of files come here too.
    setAcceptDrops(true);
    designSurface->setAcceptDrops(true);
    designSurface->installEventFilter(this);
    for (QLineEdit *field : findChildren<QLineEdit *>())
        field->installEventFilter(this);
}

bool TmainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == designArea->viewport()) {
        // Only a new size of the area itself re-centres the movie. A scroll
        // bar that comes or goes (the movie dragged past the area's edge)
        // leaves it where it is, so the edges not dragged stay put.
        if (event->type() == QEvent::Resize && designArea->size() != m_centredAreaSize) {
            m_centredAreaSize = designArea->size();
            FormResize();
        }
        return QMainWindow::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!drag->mimeData()->hasUrls())
            break;
        // Refused here, the pointer shows "no drop" before the drop.
        if (acceptsDrop(drag->mimeData()->urls(), isPicturePlace(watched)))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!drop->mimeData()->hasUrls())
            break;
        drop->acceptProposedAction();
        dropFiles(drop->mimeData()->urls(), isPicturePlace(watched));
        return true;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TmainWindow::isPicturePlace(const QObject *widget) const
{
    return widget == designSurface || widget == appearancePage->imageNameEdit;
}

bool TmainWindow::acceptsDrop(const QList<QUrl> &urls, bool onPicturePlace)
{
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return false;
    const QFileInfo file(urls.first().toLocalFile());
    if (file.suffix().compare(QStringLiteral("gtw"), Qt::CaseInsensitive) == 0)
        return true;
    return onPicturePlace && !file.isDir();
}

void TmainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() && acceptsDrop(event->mimeData()->urls(), false))
        event->acceptProposedAction();
}

void TmainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls() && acceptsDrop(event->mimeData()->urls(), false))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TmainWindow::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    dropFiles(event->mimeData()->urls(), false);
}

void TmainWindow::dropFiles(const QList<QUrl> &urls, bool onPicturePlace)
{
    // After the drop has ended: the save question or a message box must not
    // keep the dragging program waiting.
    const QString path = urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
    QMetaObject::invokeMethod(this, [this, path, onPicturePlace] {
        const QFileInfo file(path);
        if (!path.isEmpty() && file.suffix().compare(QStringLiteral("gtw"), Qt::CaseInsensitive) == 0) {
            runCommand([this, path] { OpenProject(path); });
            return;
        }
        // The same path as Browse, its checks and its message included.
        if (!path.isEmpty() && onPicturePlace && !file.isDir()) {
            runCommand([this, path] { appearancePage->setButtonPicture(path); });
            return;
        }
        dialogs().information(dropRefusedText());
    }, Qt::QueuedConnection);
}

void TmainWindow::setShellHandler(std::function<void(const QString &)> handler)
{
    m_shell = std::move(handler);
}

void TmainWindow::runCommand(const std::function<void()> &command)
{
    ErrorReport::guard(dialogs(), command);
}

// ---- operations ----------------------------------------------------------

void TmainWindow::RefreshControls()
{
    if (!currentMovie)
        return;
    const FillingControls::Scope filling(fillingControls);
    emit controlsRefreshing();
}

void TmainWindow::FormResize()
{
    if (!currentMovie)
        return;
    // A movie larger than the area starts at its top-left corner instead of
    // outside it, so the area can scroll to every edge.
    const QSize area = designArea->viewport()->size();
    currentMovie->SetPosition(qMax(0, (area.width() - currentMovie->width) / 2),
                              qMax(0, (area.height() - currentMovie->height) / 2));
    fitDesignPanel();
}

void TmainWindow::fitDesignPanel()
{
    // The panel holds the whole movie: when it is larger than the area,
    // the scroll bars show and the far edges stay reachable for dragging.
    if (!currentMovie) {
        bkPanel->setMinimumSize(0, 0);
        return;
    }
    bkPanel->setMinimumSize(qMax(0, currentMovie->left + currentMovie->width),
                            qMax(0, currentMovie->top + currentMovie->height));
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
    connect(movie, &Bmovie::valuesChanged, this, &TmainWindow::fitDesignPanel);
    connect(movie, &Bmovie::positionChanged, this, &TmainWindow::fitDesignPanel);
    // A fresh document starts with an empty stack of its own.
    undoGroup->addStack(&movie->undoStack);
    undoGroup->setActiveStack(&movie->undoStack);
    usersPage->setMovie(movie);
    designSurface->setMovie(movie);
}

void TmainWindow::destroyMovie()
{
    if (!currentMovie)
        return;
    designSurface->setMovie(nullptr);
    usersPage->setMovie(nullptr); // a closed document lists no users
    delete currentMovie;
    currentMovie = nullptr;
    fitDesignPanel();
}

QString TmainWindow::projectPathBesideSwf() const
{
    return currentMovie->swfFolder + FileNames::withoutExtension(currentMovie->swfName) + QStringLiteral(".gtw");
}

Publication TmainWindow::moviePublication(bool withLockedPages) const
{
    return Publication::of(*currentMovie, {PublishedOutput::Kind::Movie, RuffleBundle::enabled(), withLockedPages});
}

void TmainWindow::chooseFolder(const QString &folder)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!m_chosenFolders.contains(cleaned))
        m_chosenFolders << cleaned;
}

bool TmainWindow::mayWriteInto(const QString &folder)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The program's own Projects folder is ours; a folder that is not there
    // holds nothing to protect (and cannot be written).
    if (m_chosenFolders.contains(cleaned) || !QFileInfo(cleaned).isDir()
        || cleaned == QDir::cleanPath(QFileInfo(AppPaths::projectsFolder()).absoluteFilePath()))
        return true;
    if (dialogs().question(tr("This project writes its files into \"%1\", a folder it brought along and "
                              "that you have not chosen yet. Write there?")
                               .arg(QDir::toNativeSeparators(cleaned)),
                           UserDialogs::Buttons::YesNo)
        != UserDialogs::Answer::Yes)
        return false;
    m_chosenFolders << cleaned;
    return true;
}

bool TmainWindow::mayReplaceProject(const QString &path)
{
    const QFileInfo target(path);
    if (!target.exists())
        return true;
    if (!currentMovie->projectPath.isEmpty()
        && target.canonicalFilePath() == QFileInfo(currentMovie->projectPath).canonicalFilePath())
        return true;
    return dialogs().question(tr("The project file \"%1\" belongs to another project. Replace it with this one?")
                                  .arg(QDir::toNativeSeparators(path)),
                              UserDialogs::Buttons::YesNo)
        == UserDialogs::Answer::Yes;
}

PublishingWindows &TmainWindow::publishing()
{
    if (!m_publishing)
        m_publishing = PublishingModule::create({this, m_dialogs, [this] { return currentMovie; }});
    return *m_publishing;
}

bool TmainWindow::saveProject(const QString &path)
{
    QString target = path;
    if (target.isEmpty()) {
        UserDialogs::FileRequest request;
        request.title = tr("Save Project");
        //: File dialog filter: a name, then "|" and the file pattern, which stays as it is.
        request.filter = tr("Gatewright Project|*.gtw");
        request.initialFolder = AppPaths::projectsFolder();
        request.fileName = m_projectDialogPath;
        request.confirmOverwrite = true;
        const QString chosen = dialogs().saveFileName(request);
        if (chosen.isEmpty())
            return false;
        target = ProjectFile::withProjectExtension(chosen);
        m_projectDialogPath = target;
        chooseFolder(QFileInfo(target).absolutePath());
    }
    ProjectFile::SaveProject(*currentMovie, target);
    m_written << target;
    // The saved state: undoing back to it leaves nothing to save.
    currentMovie->undoStack.setClean();
    RecentProjects::add(target);
    return true;
}

bool TmainWindow::AskSaveChanges()
{
    if (!currentMovie)
        return true;
    const QString name = currentMovie->projectPath.isEmpty() ? tr("your project")
                                                             : PrintableText::name(currentMovie->projectPath, 200);
    if (!currentMovie->modified)
        return true;
    switch (dialogs().question(tr("Save changes to %1?").arg(name),
                               UserDialogs::Buttons::YesNoCancel)) {
    case UserDialogs::Answer::Yes:
        // Always through the "Save Project" dialog; a cancel there goes on.
        saveProject(QString());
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
        //: File dialog filter: a name, then "|" and the file pattern, which stays as it is.
        request.filter = tr("Gatewright File|*.gtw");
        request.initialFolder = AppPaths::projectsFolder();
        request.mustExist = true;
        file = dialogs().openFileName(request);
        if (file.isEmpty())
            return;
    } else if (!QFileInfo(file).isFile()) {
        dialogs().information(tr("Cannot find the file %1").arg(PrintableText::name(path, 200)));
        return;
    }
    if (!AskSaveChanges())
        return;

    // Load into a fresh document first: a file that cannot be read leaves
    // the current document shown and unchanged.
    auto fresh = std::make_unique<Bmovie>();
    const ProjectFile::LoadResult result = ProjectFile::LoadProject(*fresh, file);
    if (!fresh->projectPath.isEmpty()) // files of the older format are not remembered
        RecentProjects::add(fresh->projectPath);

    // Opening a project chooses its own folder; the folders it names for
    // its outputs are asked about at their first use.
    chooseFolder(QFileInfo(file).absolutePath());
    destroyMovie();
    fresh->setParent(this);
    installMovie(fresh.release());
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
    request.title = tr("Save Flash File");
    //: File dialog filter: a name, then "|" and the file pattern, which stays as it is.
    request.filter = tr("SWF File|*.swf");
    request.fileName = offerUntitled ? AppPaths::projectsFolder() + QStringLiteral("Untitled.swf")
                                     : m_swfDialogFileName;
    request.confirmOverwrite = true;
    request.confirmCreate = true;
    const QString chosen = dialogs().saveFileName(request);
    if (chosen.isEmpty())
        return false;
    const QFileInfo info(chosen);
    QString name = info.fileName();
    // Control characters would travel into commands sent to servers.
    QString refusal = FileNames::refusalOfPlainName(name);
    if (refusal.isEmpty())
        refusal = FileNames::refusalOfFolder(info.absolutePath());
    if (!refusal.isEmpty()) {
        dialogs().information(refusal);
        return false;
    }
    m_swfDialogFileName = chosen;
    if (!name.contains(QLatin1Char('.')))
        name += QStringLiteral(".swf");
    QString folder = info.absolutePath();
    chooseFolder(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    currentMovie->SetSwfLocation(folder, name);
    return true;
}

bool TmainWindow::ExportMovie(bool showInBrowser)
{
    return exportMovie(showInBrowser, false);
}

bool TmainWindow::exportMovie(bool showInBrowser, bool withProject)
{
    m_keptForeignFile = false;
    if (!currentMovie)
        return false;
    const bool named = !currentMovie->swfFolder.isEmpty() && !currentMovie->swfName.isEmpty();
    if (!named && !AskSwfFileName(true))
        return false;
    // Before anything is written: a movie for the player is of no use
    // without the player's files and the page's login script.
    const Publication publication = moviePublication(showInBrowser);
    if (!mayWriteInto(currentMovie->swfFolder) || (withProject && !mayReplaceProject(projectPathBesideSwf()))) {
        m_keptForeignFile = true;
        return false;
    }
    // A place the document brought along (a project from elsewhere) may name
    // someone's file; the file dialog has asked already for a chosen one.
    if (named && !mayReplace(currentMovie->swfFolder + currentMovie->swfName, ForeignFile::Kind::Swf)) {
        m_keptForeignFile = true;
        return false;
    }
    if (showInBrowser && !mayReplace(currentMovie->swfFolder + currentMovie->htmlName, ForeignFile::Kind::Html))
        return false;
    const BusyCursor busy;
    writeSwf();
    if (!showInBrowser)
        return true;
    if (!publication.choices().player) {
        HtmlGenerator::WriteHtmlPage(*currentMovie);
        OpenWithShell(currentMovie->swfFolder + currentMovie->htmlName);
        return true;
    }
    // The player first: the page is only written when it can play.
    RuffleBundle::copyBeside(currentMovie->swfFolder);
    HtmlGenerator::WriteHtmlPage(*currentMovie, true);
    OpenWithShell(publishing().previewUrl(currentMovie->swfFolder, currentMovie->htmlName, publication).toString());
    return true;
}

void TmainWindow::writeSwf()
{
    const BusyCursor busy;
    if (!RuffleBundle::enabled())
        SwfExporter(SwfExporter::Logins::Classic).ExportSwf(*currentMovie);
    else
        SwfExporter(SwfExporter::Logins::PageDerived, keyProgress()).ExportSwf(*currentMovie);
    m_written << currentMovie->swfFolder + currentMovie->swfName;
}

void TmainWindow::writeHtml5Page(const QString &path)
{
    const BusyCursor busy;
    Html5PageExporter(keyProgress()).WritePage(*currentMovie, path);
    const QFileInfo page(path);
    m_written << path << page.path() + QLatin1Char('/') + Html5PageExporter::pictureNameFor(page.fileName());
}

QString TmainWindow::listed(const QStringList &names)
{
    // In the editor's language, which need not be the desktop's.
    if (names.size() < 2)
        return names.value(0);
    return tr("%1 and %2", "the last two of a list of files")
        .arg(QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")), names.last());
}

void TmainWindow::reportWritten()
{
    // Grouped by folder, in the order written: "Wrote a.swf and a.gtw in /home/me/Projects".
    QStringList folders;
    QList<QStringList> names;
    for (const QString &path : std::as_const(m_written)) {
        const QFileInfo file(path);
        const QString folder = QDir::toNativeSeparators(file.absolutePath());
        qsizetype at = folders.indexOf(folder);
        if (at < 0) {
            folders << folder;
            names << QStringList();
            at = folders.size() - 1;
        }
        if (!names[at].contains(file.fileName()))
            names[at] << file.fileName();
    }
    QStringList parts;
    for (qsizetype i = 0; i < folders.size(); ++i)
        parts << tr("%1 in %2", "files written in a folder").arg(listed(names.at(i)), folders.at(i));
    m_written.clear();
    if (parts.isEmpty())
        return;
    statusBar()->showMessage(tr("Wrote %1", "what Save or an export wrote").arg(parts.join(QStringLiteral("; "))));
}

std::function<bool(qsizetype, qsizetype)> TmainWindow::keyProgress()
{
    // Shown once the keys took longer than a moment, and modal, so no other
    // command starts while its events run; until then no event runs at all.
    auto window = std::make_shared<std::unique_ptr<QProgressDialog>>();
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return [this, window, clock](qsizetype done, qsizetype total) {
        if (total == 0 || done >= total)
            return true;
        if (!*window) {
            if (clock->elapsed() < kProgressDelayMs)
                return true;
            *window = std::make_unique<QProgressDialog>(tr("Protecting the logins..."), tr("Cancel"), 0,
                                                        int(total), this);
            (*window)->setWindowTitle(QStringLiteral("Vellumark Flash Gatewright"));
            (*window)->setWindowModality(Qt::ApplicationModal);
            (*window)->setMinimumDuration(0);
            (*window)->setAutoClose(false);
            (*window)->setAutoReset(false);
            (*window)->show();
        }
        (*window)->setLabelText(tr("Protecting the logins: %1 of %2 users...").arg(done).arg(total));
        (*window)->setValue(int(done));
        QCoreApplication::processEvents();
        return !(*window)->wasCanceled();
    };
}

bool TmainWindow::mayReplace(const QString &path, ForeignFile::Kind kind)
{
    return !ForeignFile::isForeign(path, kind)
        || dialogs().question(ForeignFile::question(path, kind), UserDialogs::Buttons::YesNo)
        == UserDialogs::Answer::Yes;
}

bool TmainWindow::acceptEmptyLogins()
{
    const QList<int> rows = EmptyLogins::rowsOf(*currentMovie);
    if (rows.isEmpty())
        return true;
    return dialogs().question(tr("These users have neither a user name nor a password, so anyone who "
                                 "leaves both boxes empty logs in as them: rows %1.\n\n"
                                 "Continue all the same?")
                                  .arg(EmptyLogins::listed(rows)),
                              UserDialogs::Buttons::ContinueCancel)
        == UserDialogs::Answer::Yes;
}

bool TmainWindow::FormCloseQuery()
{
    if (!currentMovie || !currentMovie->modified)
        return true;
    switch (dialogs().question(tr("Save changes to current file before closing?"),
                               UserDialogs::Buttons::YesNoCancel)) {
    case UserDialogs::Answer::Yes:
        // A save that fails keeps the program open: closing would lose the
        // changes the author just asked to keep.
        return ErrorReport::guard(dialogs(), [this] { saveProject(QString()); });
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

void TmainWindow::newProject()
{
    if (!AskSaveChanges())
        return;
    destroyMovie();
    installMovie(new Bmovie(this));
    RefreshControls();
    currentMovie->modified = false;
    FormResize();
}

void TmainWindow::open()
{
    OpenProject();
}

void TmainWindow::openRecent(const QString &path)
{
    OpenProject(path);
}

void TmainWindow::closeProject()
{
    if (!AskSaveChanges())
        return;
    destroyMovie();
    RefreshControls();
}

void TmainWindow::save()
{
    if (!currentMovie || !acceptEmptyLogins())
        return;
    m_written.clear();
    // Every question before anything is written; a declined movie writes
    // no project either.
    if (exportMovie(false, true))
        saveProject(projectPathBesideSwf());
    reportWritten();
}

void TmainWindow::saveAsSwf()
{
    if (!currentMovie || !acceptEmptyLogins())
        return;
    m_written.clear();
    const bool chosen = AskSwfFileName(false);
    if (currentMovie->swfName.isEmpty())
        return;
    moviePublication(false);
    if (!mayWriteInto(currentMovie->swfFolder) || !mayReplaceProject(projectPathBesideSwf()))
        return;
    if (chosen)
        writeSwf();
    saveProject(projectPathBesideSwf());
    reportWritten();
}

void TmainWindow::getCode()
{
    if (!currentMovie)
        return;
    const bool named = !currentMovie->swfFolder.isEmpty() && !currentMovie->swfName.isEmpty();
    if (!named && !AskSwfFileName(true))
        return;
    const Publication publication = Publication::of(*currentMovie, Publication::currentChoices());
    if (!htmlWindow)
        htmlWindow = new ThtmlWindow(this);
    htmlWindow->ShowCode(currentMovie, publication);
}

void TmainWindow::upload()
{
    if (!currentMovie || !acceptEmptyLogins())
        return;
    if (PublishedOutput::html5())
        ExportHtml5Page(false);
    else
        ExportMovie(false);
    // Whether or not anything was written; but a file the author kept in the
    // place of the movie (or of the page or its picture) is theirs and is
    // not sent.
    if (m_keptForeignFile)
        return;
    // What is sent is fixed now, as written.
    publishing().upload(Publication::of(*currentMovie, Publication::currentChoices()));
}

void TmainWindow::preview()
{
    if (!currentMovie || !acceptEmptyLogins())
        return;
    if (PublishedOutput::html5())
        ExportHtml5Page(true);
    else
        ExportMovie(true);
}

bool TmainWindow::ExportHtml5Page(bool showInBrowser)
{
    m_keptForeignFile = false;
    const bool named = !currentMovie->swfFolder.isEmpty() && !currentMovie->swfName.isEmpty();
    if (!named && !AskSwfFileName(true))
        return false;
    const Publication publication = Publication::of(*currentMovie, {PublishedOutput::Kind::Html5Page, false});
    const QString path = Html5PageExporter::pagePathOf(*currentMovie);
    const QString picture = currentMovie->swfFolder + Html5PageExporter::pictureNameFor(currentMovie->htmlName);
    if (!mayWriteInto(currentMovie->swfFolder) || !mayReplace(path, ForeignFile::Kind::Html)
        || !mayReplace(picture, ForeignFile::Kind::Png)) {
        m_keptForeignFile = true;
        return false;
    }
    writeHtml5Page(path);
    if (showInBrowser)
        OpenWithShell(publishing().previewUrl(currentMovie->swfFolder, currentMovie->htmlName, publication).toString());
    return true;
}

void TmainWindow::saveAsHtml5Page()
{
    if (!currentMovie || !acceptEmptyLogins())
        return;
    UserDialogs::FileRequest request;
    request.title = tr("Save HTML5 Page");
    request.filter = tr("HTML Page|*.html");
    request.initialFolder = currentMovie->swfFolder.isEmpty() ? AppPaths::projectsFolder() : currentMovie->swfFolder;
    request.fileName = currentMovie->htmlName.isEmpty() ? QStringLiteral("Untitled.html") : currentMovie->htmlName;
    request.confirmOverwrite = true;
    QString chosen = dialogs().saveFileName(request);
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    if (!info.fileName().contains(QLatin1Char('.')))
        chosen += QStringLiteral(".html");
    const QFileInfo page(chosen);
    const QString picture = page.path() + QLatin1Char('/') + Html5PageExporter::pictureNameFor(page.fileName());
    // The dialog asked about the page; the picture beside it may be someone's.
    if (!mayReplace(picture, ForeignFile::Kind::Png))
        return;
    chooseFolder(page.absolutePath());
    m_written.clear();
    writeHtml5Page(chosen);
    reportWritten();
}

void TmainWindow::publishHtml5Page(bool html5)
{
    if (PublishedOutput::setCurrent(html5 ? PublishedOutput::Kind::Html5Page : PublishedOutput::Kind::Movie))
        return;
    (html5 ? publishMovieAction : publishHtml5Action)->setChecked(true);
    dialogs().error(tr("Could not save the choice of what Preview and Upload publish."));
}

void TmainWindow::playWithoutFlash(bool checked)
{
    if (RuffleBundle::setEnabled(checked))
        return;
    playWithoutFlashAction->setChecked(!checked);
    dialogs().error(tr("Could not save the setting \"Play in Browsers Without Flash (Ruffle)\"."));
}

void TmainWindow::exitProgram()
{
    close();
}

void TmainWindow::showHelp()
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

void TmainWindow::openOnlineHelp()
{
    OpenWithShell(onlineHelpUrl);
}

void TmainWindow::contactUs()
{
    OpenWithShell(contactUrl);
}

void TmainWindow::showAbout()
{
    auto *about = new TwinAbout(this, [this](const QString &url) { OpenWithShell(url); });
    about->adjustSize();
    about->move(geometry().center() - QPoint(about->width() / 2, about->height() / 2));
    about->exec();
}

void TmainWindow::popUpSaveMenu()
{
    SaveSubmenu->popup(saveButton->mapToGlobal(QPoint(30, 20)));
}

void TmainWindow::refreshRecentMenu()
{
    recentMenu->clear();
    const QStringList paths = RecentProjects::list();
    for (const QString &path : paths) {
        // File names only; the full path is what opens.
        // A menu text takes '&' for a shortcut mark: "&&" shows one.
        // Names that reorder their letters or run on are shown defused.
        QAction *entry = recentMenu->addAction(PrintableText::name(QFileInfo(path).fileName()).replace(QLatin1Char('&'), QStringLiteral("&&")));
        entry->setToolTip(PrintableText::name(path, 200));
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, path] { runCommand([this, path] { openRecent(path); }); });
    }
    if (paths.isEmpty())
        recentMenu->addAction(tr("(none)"))->setEnabled(false);
}
