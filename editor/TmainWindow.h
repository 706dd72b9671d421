#pragma once

#include "FillingControls.h"
#include "output/ForeignFile.h"
#include "platform/UserDialogs.h"

#include <QMainWindow>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class AppearancePage;
class Bmovie;
class DesignSurface;
class Publication;
class PublishingWindows;
class ThtmlWindow;
class TpropertiesWindow;
class TwTips;
class UsersPage;
class QAction;
class QListWidget;
class QMenu;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QUndoGroup;
class TwinTransparancy;

// The main window: toolbar, menus, the design area with the movie and the
// right-hand panel. Owns the one movie document of the run. The commands are
// public handlers, so tests drive them on the real window.
class TmainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // dialogs: where every message box and file dialog goes; without one the
    // window shows real ones.
    explicit TmainWindow(UserDialogs *dialogs = nullptr, QWidget *parent = nullptr);
    ~TmainWindow() override;

    static const QString onlineHelpUrl;
    static const QString contactUrl;

    Bmovie *currentMovie = nullptr;
    // On while RefreshControls copies the document into the controls; the
    // change handlers of the controls do nothing while it is on.
    FillingControls fillingControls;
    // The code window, created by the start sequence right after this window.
    ThtmlWindow *htmlWindow = nullptr;
    // The user properties, transparency and tips windows, created by the
    // start sequence.
    TpropertiesWindow *propertiesWindow = nullptr;
    TwinTransparancy *transparencyWindow = nullptr;
    TwTips *tipsWindow = nullptr;

    UserDialogs &dialogs() { return *m_dialogs; }
    // Where OpenWithShell hands its files and links (the desktop by default).
    void setShellHandler(std::function<void(const QString &)> handler);

    // Controls.
    QToolButton *newButton = nullptr;
    QToolButton *saveButton = nullptr;
    QToolButton *previewButton = nullptr;
    QToolButton *getCodeButton = nullptr;
    QToolButton *uploadButton = nullptr;
    QMenu *SaveSubmenu = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *recentMenu = nullptr;
    QMenu *flashMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *closeAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveSubmenuSaveAction = nullptr; // "Save..." of the Save menu
    QAction *saveAsSwfAction = nullptr;       // "Save As Macromedia Flash (.swf)..."
    QAction *exitAction = nullptr;
    QAction *undoAction = nullptr; // "Undo " + the step's name, greyed with nothing to undo
    QAction *redoAction = nullptr;
    QAction *previewAction = nullptr;
    QAction *uploadAction = nullptr;
    QAction *getCodeAction = nullptr;
    QAction *playWithoutFlashAction = nullptr; // "Play in Browsers Without Flash (Ruffle)"
    QAction *saveHtml5Action = nullptr;        // File > "Save as HTML5 Page..."
    QMenu *publishMenu = nullptr;              // Flash > what Preview, Upload and Get Code publish
    QAction *publishMovieAction = nullptr;
    QAction *publishHtml5Action = nullptr;
    QAction *helpAction = nullptr;
    QAction *onlineHelpAction = nullptr;
    QAction *contactUsAction = nullptr;
    QAction *showTipsAction = nullptr;
    QAction *aboutAction = nullptr;
    QWidget *moviePanel = nullptr;
    QTabWidget *appearanceTabs = nullptr;
    QTabWidget *usersTabs = nullptr;
    AppearancePage *appearancePage = nullptr;
    UsersPage *usersPage = nullptr;
    QListWidget *userListBox = nullptr;
    QScrollArea *designArea = nullptr;
    QWidget *bkPanel = nullptr;
    DesignSurface *designSurface = nullptr;
    // The current document's undo stack is the active one; none without a document.
    QUndoGroup *undoGroup = nullptr;

    // Operations offered to the rest of the editor.
    void RefreshControls();
    void FormResize();
    void OpenWithShell(const QString &target);

    // Commands and their shared steps.
    bool AskSaveChanges();
    void OpenProject(const QString &path = QString());
    bool AskSwfFileName(bool offerUntitled);
    // Writes the SWF (and with showInBrowser the page and the player beside
    // it, and opens it). True when the SWF was written; false when the
    // author cancelled or declined a question, or there is no document.
    bool ExportMovie(bool showInBrowser);
    // Whether the publishing side was loaded (by Upload or Preview).
    bool publishingStarted() const { return m_publishing != nullptr; }
    // Whether an output may go to path: yes when nothing foreign is there,
    // else the user's answer.
    bool mayReplace(const QString &path, ForeignFile::Kind kind);
    // Before the logins are written: users with neither name nor password
    // are named, and the author may go on or stop (false).
    bool acceptEmptyLogins();
    // Whether outputs may go into folder: yes for a folder the author chose
    // since the program started (a file dialog, or the project opened from
    // it); a folder a loaded project brought along is asked about once.
    bool mayWriteInto(const QString &folder);
    // Whether the project file may be written to path: yes when it is this
    // document's own file or there is none, else the author's answer.
    bool mayReplaceProject(const QString &path);
    bool FormCloseQuery();

    // The commands of the menus and the toolbar.
    void newProject();
    void open();
    void openRecent(const QString &path);
    void closeProject();
    void save();
    void saveAsSwf();
    void getCode();
    void upload();
    void preview();
    void playWithoutFlash(bool checked);
    // The login as an HTML5 page, to a file the author chooses.
    void saveAsHtml5Page();
    // Whether Preview, Upload and Get Code use the HTML5 page.
    void publishHtml5Page(bool html5);
    // The HTML5 page beside the SWF (swfFolder + htmlName), asking for the
    // name first when the document has none; with showInBrowser opened from
    // the preview server. False when cancelled.
    bool ExportHtml5Page(bool showInBrowser);
    void exitProgram();
    void showHelp();
    void openOnlineHelp();
    void contactUs();
    void showAbout();
    void popUpSaveMenu(); // the Save menu beside the Save button

    // Runs one command: an error raised inside it ends the command and its
    // text is shown; the program goes on.
    void runCommand(const std::function<void()> &command);

    // Rebuilds the "Open Recent" submenu from the recent-projects list.
    void refreshRecentMenu();

    // Files dropped on the window: a picture on the movie or the picture
    // field becomes the button picture, a project opens; anything else is
    // refused with one message. onPicturePlace: dropped on the movie or the
    // picture field.
    void dropFiles(const QList<QUrl> &urls, bool onPicturePlace);
    // Whether a drag of these files would be taken there: one project file
    // anywhere, or one file on a picture place. Others show "no drop".
    static bool acceptsDrop(const QList<QUrl> &urls, bool onPicturePlace);
    static QString dropRefusedText();

signals:
    // After RefreshControls has filled the window's own controls, still
    // inside fillingControls: the tab pages copy their values here.
    void controlsRefreshing();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildMenus();
    void buildToolbar(QWidget *strip);
    void buildPanels(QWidget *central);
    void acceptFileDrops();
    bool isPicturePlace(const QObject *widget) const;
    void installMovie(Bmovie *movie);
    // ExportSwf with the logins the player setting asks for; a window with
    // Cancel shows the progress of the key stretching when it takes a while.
    void writeSwf();
    // ExportMovie; withProject also asks before replacing another project's
    // file beside the SWF, for a Save that writes it next.
    bool exportMovie(bool showInBrowser, bool withProject);
    void writeHtml5Page(const QString &path);
    // A window with Cancel that shows how the key stretching advances, once
    // it takes a while; one per export.
    std::function<bool(qsizetype, qsizetype)> keyProgress();
    void fitDesignPanel();
    // The tabs' width for their texts and the Appearance tab's height for
    // what it shows (the contrast warning comes and goes).
    void fitSidePanels();
    void destroyMovie();
    QString projectPathBesideSwf() const;
    // The movie's publication with the player setting as it is. Throws when
    // the setting needs the player and the program's data lacks it.
    Publication moviePublication(bool withLockedPages) const;
    // Remembers folder as one the author chose.
    void chooseFolder(const QString &folder);
    // Tells in the status bar what the command wrote where (m_written), then forgets it.
    void reportWritten();
    static QString listed(const QStringList &names); // "a, b and c"
    // The upload windows and the preview server, loaded on first use.
    PublishingWindows &publishing();
    // Saves the document and remembers it in the recent-projects list; with an
    // empty path asks for one first ("Save Project"). False when cancelled.
    bool saveProject(const QString &path);

    std::unique_ptr<UserDialogs> m_ownDialogs;
    UserDialogs *m_dialogs;
    std::function<void(const QString &)> m_shell;
    QString m_swfDialogFileName; // the SWF dialog offers the name of its last use
    QString m_projectDialogPath; // the Save Project dialog offers the full path it saved to last
    QSize m_centredAreaSize; // the design area's size when the movie was last centred
    std::unique_ptr<PublishingWindows> m_publishing;
    QStringList m_written; // the files the running command wrote, in order
    bool m_keptForeignFile = false; // the last export left a file that is not its output in its place
    QStringList m_chosenFolders;    // folders the author chose since the start, cleaned
};
