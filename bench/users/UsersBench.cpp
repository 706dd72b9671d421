// Import of a 10,000-user file through the Users tab of a real main window
// (offscreen), its undo and redo from the Edit menu, then Delete User with
// every other entry selected. Prints the wall time of each command and fails
// when the list and the document differ. Last, the memory the undo stack
// holds after 1,000 edits of users.
#include "editor/TmainWindow.h"
#include "editor/UsersPage.h"
#include "passObjects/Bmovie.h"
#include "passObjects/MovieEdits.h"
#include "platform/AppPaths.h"
#include "platform/ProcessMemory.h"
#include "platform/UserDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QAction>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kUsers = 10000;
constexpr int kRuns = 5;

// Answers the import dialog with the prepared file and the delete question with Yes.
class BenchDialogs : public UserDialogs
{
public:
    QString file;
    Answer question(const QString &, Buttons) override { return Answer::Yes; }
    void information(const QString &text) override { std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text)); }
    void error(const QString &text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
    QString saveFileName(const FileRequest &) override { return {}; }
    QString openFileName(const FileRequest &) override { return file; }
    QString folderName(const FolderRequest &) override { return {}; }
};

bool inStep(const TmainWindow &window)
{
    const QList<userData> &users = window.currentMovie->users;
    if (window.userListBox->count() != users.size())
        return false;
    for (int i = 0; i < users.size(); ++i) {
        if (window.userListBox->item(i)->text() != users.at(i).userName)
            return false;
    }
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    AppPaths::setAppFolder(dir.path());
    AppPaths::ensureProjectsFolder();

    BenchDialogs dialogs;
    dialogs.file = dir.filePath(QStringLiteral("users.txt"));
    {
        QFile file(dialogs.file);
        file.open(QIODevice::WriteOnly);
        for (int i = 0; i < kUsers; ++i)
            file.write(QStringLiteral("user%1,pw%1,http://example.com/u%1,_blank\r\n").arg(i).toLatin1());
    }

    std::vector<double> importMs, undoMs, redoMs, deleteMs;
    for (int run = 0; run < kRuns; ++run) {
        TmainWindow window(&dialogs);
        window.show();
        QCoreApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        window.usersPage->importButton->click();
        QCoreApplication::processEvents(); // the list lays out and paints
        importMs.push_back(timer.nsecsElapsed() / 1e6);
        if (window.currentMovie->users.size() != kUsers || !inStep(window)
            || window.currentMovie->undoStack.count() != 1) {
            std::fprintf(stderr, "import: list and users differ\n");
            return 1;
        }

        timer.restart();
        window.undoAction->trigger();
        QCoreApplication::processEvents();
        undoMs.push_back(timer.nsecsElapsed() / 1e6);
        if (!window.currentMovie->users.isEmpty() || !inStep(window)) {
            std::fprintf(stderr, "undo import: list and users differ\n");
            return 1;
        }
        timer.restart();
        window.redoAction->trigger();
        QCoreApplication::processEvents();
        redoMs.push_back(timer.nsecsElapsed() / 1e6);
        if (window.currentMovie->users.size() != kUsers || !inStep(window)) {
            std::fprintf(stderr, "redo import: list and users differ\n");
            return 1;
        }

        QItemSelection every2nd;
        for (int row = 0; row < kUsers; row += 2)
            every2nd.select(window.userListBox->model()->index(row, 0), window.userListBox->model()->index(row, 0));
        window.userListBox->selectionModel()->select(every2nd, QItemSelectionModel::Select);
        QCoreApplication::processEvents();

        timer.restart();
        window.usersPage->deleteButtonButton->click();
        QCoreApplication::processEvents();
        deleteMs.push_back(timer.nsecsElapsed() / 1e6);
        if (window.currentMovie->users.size() != kUsers / 2 || !inStep(window)
            || window.currentMovie->users.first().userName != QStringLiteral("user1")) {
            std::fprintf(stderr, "delete: list and users differ\n");
            return 1;
        }
        window.currentMovie->modified = false;
    }
    std::printf("import_%d_users_ms=%.1f undo_import_ms=%.1f redo_import_ms=%.1f delete_%d_selected_ms=%.1f "
                "(median of %d)\n",
                kUsers, median(importMs), median(undoMs), median(redoMs), kUsers / 2, median(deleteMs), kRuns);

    // The stack's cost: 1,000 edits of users (each a step holding the record
    // before and after) on a document of 1,000 users.
    {
        TmainWindow window(&dialogs);
        Bmovie &movie = *window.currentMovie;
        for (int i = 0; i < 1000; ++i)
            movie.AddUser(QStringLiteral("user%1").arg(i), QStringLiteral("pw%1").arg(i),
                          QStringLiteral("http://example.com/u%1").arg(i), QStringLiteral("_blank"), false);
        // Heap bytes in use, exact where the resident set moves in whole
        // pages and reuses freed ones. The new texts of the edits are made
        // first, so what the steps cost is measured alone.
        QList<userData> edited;
        for (int i = 0; i < 1000; ++i) {
            userData changed = movie.users.at(i);
            changed.password = QStringLiteral("changed-password-%1").arg(i);
            changed.link = QStringLiteral("http://example.com/changed/%1").arg(i);
            edited << changed;
        }
        const long residentBefore = ProcessMemory::residentKb();
        const size_t heapBefore = mallinfo2().uordblks;
        for (int i = 0; i < 1000; ++i)
            MovieEdits::EditUser(movie, i, edited.at(i));
        QCoreApplication::processEvents();
        const size_t heapAfter = mallinfo2().uordblks;
        const long residentAfter = ProcessMemory::residentKb();
        if (movie.undoStack.count() != 1000) {
            std::fprintf(stderr, "edits: %d steps instead of 1000\n", int(movie.undoStack.count()));
            return 1;
        }
        std::printf("undo_stack_1000_user_edits_heap_kb=%.1f (%.0f bytes a step) resident_growth_kb=%ld\n",
                    double(heapAfter - heapBefore) / 1024, double(heapAfter - heapBefore) / 1000,
                    residentAfter - residentBefore);
    }
    AppPaths::setAppFolder(QString());
    return 0;
}
