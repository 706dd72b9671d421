// gatewright-cli: builds login movies, their HTML and project files without a
// display, through the same library calls as the editor.
//
// Exit status: 0 success, 2 bad usage, 1 a file that could not be read or
// written (one line on standard error naming the file and the reason).

#include "CliHelp.h"
#include "CliUpload.h"
#include "output/ForeignFile.h"
#include "output/Html5PageExporter.h"
#include "output/HtmlGenerator.h"
#include "output/LoaderPage.h"
#include "output/PageLocks.h"
#include "output/RuffleBundle.h"
#include "output/SwfExporter.h"
#include "passObjects/Bmovie.h"
#include "passObjects/EmptyLogins.h"
#include "platform/AppPaths.h"
#include "platform/Cp1252.h"
#include "platform/DesignFonts.h"
#include "platform/FileNames.h"
#include "platform/GatewrightError.h"
#include "platform/PrintableText.h"
#include "platform/SafeFile.h"
#include "project/ProjectFile.h"
#include "project/UserImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <optional>

namespace {

// main prints it with a pointer to --help and exits with status 2.
struct UsageError
{
    QString message;
};

// The parsed command line of every command except upload, which reads its own.
struct Arguments
{
    QString command;
    QStringList positional;
    // Optional, so a second -o is caught and an absent one means each command's default target.
    std::optional<QString> output;
    std::optional<QString> pagesOut;
    // Unset means the project's own setting decides.
    std::optional<bool> lockPages;
    bool ruffle = false;
    bool force = false;
};

// args holds the command at index 0; options may come before, between or after the file names.
Arguments parse(const QStringList &args)
{
    Arguments parsed;
    parsed.command = args.value(0);
    bool optionsEnded = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // After "--" everything is a file name, including "-o" or names that start with '-'.
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && arg == QLatin1String("-o")) {
            if (i + 1 >= args.size())
                throw UsageError{QStringLiteral("-o needs a file name")};
            if (parsed.output)
                throw UsageError{QStringLiteral("-o given twice")};
            parsed.output = args.at(++i);
        } else if (!optionsEnded && arg == QLatin1String("--pages-out")) {
            if (i + 1 >= args.size())
                throw UsageError{QStringLiteral("--pages-out needs a folder")};
            if (parsed.pagesOut)
                throw UsageError{QStringLiteral("--pages-out given twice")};
            parsed.pagesOut = args.at(++i);
        } else if (!optionsEnded && (arg == QLatin1String("--lock-pages") || arg == QLatin1String("--no-lock-pages"))) {
            const bool lock = arg == QLatin1String("--lock-pages");
            if (parsed.lockPages && *parsed.lockPages != lock)
                throw UsageError{QStringLiteral("--lock-pages and --no-lock-pages exclude each other")};
            parsed.lockPages = lock;
        } else if (!optionsEnded && arg == QLatin1String("--ruffle")) {
            parsed.ruffle = true;
        } else if (!optionsEnded && arg == QLatin1String("--force")) {
            parsed.force = true;
        } else if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            throw UsageError{QStringLiteral("unknown option '%1'").arg(arg)};
        } else {
            parsed.positional << arg;
        }
    }
    return parsed;
}

// Refuses every option the command does not use; the order of the checks decides which message a
// bad line gets. --force, --pages-out and the lock options are always refused, so commands that
// take them clear them in a copy before calling this.
void expectPositional(const Arguments &args, qsizetype count, bool outputAllowed, bool ruffleAllowed = false)
{
    if (args.force)
        throw UsageError{QStringLiteral("'%1' takes no --force").arg(args.command)};
    if (args.ruffle && !ruffleAllowed)
        throw UsageError{QStringLiteral("'%1' takes no --ruffle").arg(args.command)};
    if (args.positional.size() != count)
        throw UsageError{QStringLiteral("'%1' takes %2 file name%3").arg(args.command, QString::number(count), QLatin1String(count == 1 ? "" : "s"))};
    if (args.output && !outputAllowed)
        throw UsageError{QStringLiteral("'%1' takes no -o").arg(args.command)};
    if (args.pagesOut || args.lockPages)
        throw UsageError{QStringLiteral("'%1' takes no --pages-out, --lock-pages or --no-lock-pages").arg(args.command)};
}

void warn(const QString &text)
{
    std::fprintf(stderr, "gatewright-cli: warning: %s\n", qPrintable(PrintableText::forTerminal(text)));
}

// The existence check first gives a plain "cannot find" message instead of the reader's error.
void load(Bmovie &movie, const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw GatewrightError(QStringLiteral("Cannot find the file ") + QDir::toNativeSeparators(path));
    ProjectFile::LoadResult result;
    try {
        result = ProjectFile::LoadProject(movie, path);
    } catch (const GatewrightError &e) {
        // The reader's texts about a file's content do not name the file;
        // on a command line it must be said which one it was.
        const QString file = QDir::toNativeSeparators(path);
        // A message that already names the file is passed on unchanged.
        if (e.message().contains(file))
            throw;
        // With a line number the error reads "project.gtw:12: message", the usual form for
        // command-line tools.
        const QString where = e.line() > 0 ? file + QLatin1Char(':') + QString::number(e.line()) : file;
        throw GatewrightError(where + QStringLiteral(": ") + e.message());
    }
    // Warnings from a load that succeeded are printed, and the command goes on.
    for (const QString &warning : result.warnings)
        warn(warning);
}

// Before anything that publishes the logins.
void warnOfEmptyLogins(const Bmovie &movie)
{
    if (const QString warning = EmptyLogins::warning(movie); !warning.isEmpty())
        warn(warning);
}

// A file in the way that is not what we write stays, unless --force.
void checkTarget(const Arguments &args, const QString &path, ForeignFile::Kind kind)
{
    // isForeign decides whether the existing file is something this program writes; --force skips
    // the check.
    if (!args.force && ForeignFile::isForeign(path, kind))
        throw GatewrightError(ForeignFile::refusal(path, kind));
}

void writeStdout(const QByteArray &bytes)
{
    // A short write or a failing flush, such as on a full disk, is a failure with status 1.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size())
        || std::fflush(stdout) != 0)
        throw GatewrightError(QStringLiteral("Cannot write to standard output."));
}

// The lock options applied to the document: the pages it locks. Without
// --pages-out the pages are not locked (their loaders would have nowhere to
// go), and the entries carry no keys.
PageLocks lockPlan(const Arguments &args, Bmovie &movie, PublishedOutput::Kind output)
{
    // The option is written into the document first, so the checks below and forPublication see
    // it.
    if (args.lockPages)
        movie.lockPages = *args.lockPages;
    // Output that cannot lock: an explicit lock request or --pages-out is bad usage, otherwise the
    // plan is empty.
    if (!PageLocks::canLock(output, args.ruffle)) {
        if (args.pagesOut || args.lockPages.value_or(false))
            throw UsageError{QStringLiteral("the classic movie cannot lock pages; add --ruffle")};
        return {};
    }
    // Without --pages-out, an explicit --lock-pages is bad usage. A project that would lock pages
    // only gets a warning and has its lock setting cleared, so what is written matches the empty
    // plan.
    if (!args.pagesOut) {
        if (args.lockPages.value_or(false))
            throw UsageError{QStringLiteral("--lock-pages needs --pages-out DIR")};
        if (!PageLocks::forPublication(movie, output, args.ruffle).isEmpty())
            warn(QStringLiteral("the protected pages are not locked; give --pages-out DIR to write their locked copies"));
        movie.lockPages = false;
        return {};
    }
    // The folder must already exist; it is not created.
    if (!QFileInfo(*args.pagesOut).isDir())
        throw GatewrightError(QStringLiteral("The folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(*args.pagesOut)));
    return PageLocks::forPublication(movie, output, args.ruffle);
}

// The loaders of the plan, checked before anything is written.
QList<PageLocks::Loader> loadersOf(const Arguments &args, const Bmovie &movie, const PageLocks &locks)
{
    const QList<PageLocks::Loader> loaders = locks.loaders();
    // Canonical paths, so a symbolic link or ".." in --pages-out cannot hide that it is the site
    // folder.
    const QString site = QFileInfo(movie.swfFolder).canonicalFilePath();
    for (const PageLocks::Loader &loader : loaders) {
        const QFileInfo target(*args.pagesOut + QLatin1Char('/') + loader.remoteName);
        // Targets that do not exist yet are simply written later.
        if (!target.exists())
            continue;
        // The author's pages are never written over, nor is anything that
        // is not a loader of ours.
        if (target.canonicalFilePath() == site + QLatin1Char('/') + loader.remoteName)
            throw GatewrightError(QStringLiteral("--pages-out may not be the site folder: \"%1\" is the page itself.")
                                      .arg(QDir::toNativeSeparators(target.filePath())));
        QFile existing(target.filePath());
        // Only a file whose first 512 bytes LoaderPage recognises may be replaced; folders,
        // unreadable files and other files are refused.
        if (!target.isFile() || !existing.open(QIODevice::ReadOnly) || !LoaderPage::isLoader(existing.read(512)))
            throw GatewrightError(QStringLiteral("\"%1\" is in the way: it is no locked page of this program.")
                                      .arg(QDir::toNativeSeparators(target.filePath())));
    }
    return loaders;
}

void writeLoaders(const Arguments &args, const QList<PageLocks::Loader> &loaders)
{
    for (const PageLocks::Loader &loader : loaders) {
        const QString path = *args.pagesOut + QLatin1Char('/') + loader.remoteName;
        // Remote names may hold folders, such as "members/a.html", so the folder under DIR is made
        // first.
        if (!QDir().mkpath(QFileInfo(path).path()))
            SafeFile::fail(path, QStringLiteral("Cannot create its folder."));
        SafeFile::write(path, loader.html);
    }
}

void exportMovie(const Arguments &args)
{
    // Unlike the other commands, export may also run without a project.
    if (args.positional.size() > 1)
        throw UsageError{QStringLiteral("'export' takes at most one project")};
    // Checked before any loading, so a bad name fails at once.
    if (args.output) {
        // The name goes into the movie's page and into server commands.
        const QString refusal = FileNames::refusalOfPlainName(QFileInfo(*args.output).fileName());
        if (!refusal.isEmpty())
            throw GatewrightError(refusal);
    }
    if (args.positional.isEmpty() && !args.output)
        throw UsageError{QStringLiteral("'export' needs a project or -o")};
    // --ruffle writes the logins for a Ruffle page, the classic movie otherwise.
    const auto logins = args.ruffle ? SwfExporter::Logins::PageDerived : SwfExporter::Logins::Classic;
    Bmovie movie;
    // Without a project the default document is written.
    if (!args.positional.isEmpty())
        load(movie, args.positional.first());
    warnOfEmptyLogins(movie);
    // Plan and loader targets are checked before anything is written, so a refusal leaves every
    // file untouched.
    const PageLocks locks = lockPlan(args, movie, PublishedOutput::Kind::Movie);
    const QList<PageLocks::Loader> loaders = loadersOf(args, movie, locks);
    if (!args.output) {
        // Without -o the target is the project's own SWF, so the project must name one.
        if (movie.swfName.isEmpty())
            throw UsageError{QStringLiteral("%1 names no SWF file; give one with -o")
                                 .arg(QDir::toNativeSeparators(args.positional.first()))};
        checkTarget(args, movie.swfFolder + movie.swfName, ForeignFile::Kind::Swf);
        SwfExporter(logins).ExportSwf(movie);
        writeLoaders(args, loaders);
        return;
    }
    checkTarget(args, *args.output, ForeignFile::Kind::Swf);
    // Only this run writes elsewhere: the document keeps its own location.
    const QString folder = movie.swfFolder;
    const QString name = movie.swfName;
    const QString html = movie.htmlName;
    const QFileInfo out(*args.output);
    movie.SetSwfLocation(out.path() + QLatin1Char('/'), out.fileName());
    // The links still name the pages of the project's own site folder.
    SwfExporter exporter(logins);
    exporter.setPageLocks(locks);
    exporter.ExportSwf(movie);
    writeLoaders(args, loaders);
    movie.swfFolder = folder;
    movie.swfName = name;
    movie.htmlName = html;
}

void writePage(const Arguments &args)
{
    // A copy with --force cleared, so expectPositional lets page take it; --pages-out and the lock
    // options are still refused.
    Arguments checked = args;
    checked.force = false; // page takes --force
    expectPositional(checked, 1, true, true);
    Bmovie movie;
    load(movie, args.positional.first());
    // Only a file target can be foreign; standard output is not checked.
    if (args.output)
        checkTarget(args, *args.output, ForeignFile::Kind::Html);
    // The bytes WriteHtmlPage writes: the page and one more line break.
    const QByteArray bytes = Cp1252::encode(HtmlGenerator::MakeHtmlPage(&movie, args.ruffle) + QStringLiteral("\r\n"));
    if (!args.output) {
        writeStdout(bytes);
        return;
    }
    // The page loads the player beside it: both go, the player first.
    if (args.ruffle) {
        const QFileInfo page(*args.output);
        // A missing folder fails before the player is copied.
        if (!page.dir().exists())
            SafeFile::fail(*args.output, QStringLiteral("The folder does not exist."));
        RuffleBundle::copyBeside(page.absolutePath());
    }
    SafeFile::write(*args.output, bytes);
}

void writeHtml5Page(const Arguments &args)
{
    // html5 takes --force, --pages-out and the lock options, so they are cleared in a copy before
    // the check; lockPlan below reads them from args.
    Arguments checked = args;
    checked.force = false; // html5 takes --force, and locks pages
    checked.pagesOut.reset();
    checked.lockPages.reset();
    expectPositional(checked, 1, true);
    Bmovie movie;
    load(movie, args.positional.first());
    warnOfEmptyLogins(movie);
    QString path;
    if (args.output) {
        // The name goes into the page's picture name and into server commands.
        const QString refusal = FileNames::refusalOfPlainName(QFileInfo(*args.output).fileName());
        if (!refusal.isEmpty())
            throw GatewrightError(refusal);
        path = *args.output;
    } else {
        // htmlName is set when the project was saved as SWF, hence the message.
        if (movie.htmlName.isEmpty())
            throw UsageError{QStringLiteral("%1 names no SWF file; give the page's name with -o")
                                 .arg(QDir::toNativeSeparators(args.positional.first()))};
        path = Html5PageExporter::pagePathOf(movie);
    }
    const QFileInfo page(path);
    checkTarget(args, path, ForeignFile::Kind::Html);
    // The button picture is written beside the page under a name derived from it, so both targets
    // are checked before writing.
    checkTarget(args, page.path() + QLatin1Char('/') + Html5PageExporter::pictureNameFor(page.fileName()),
                ForeignFile::Kind::Png);
    // Planned after both targets passed, so a refusal there stops the command before any lock
    // work.
    const PageLocks locks = lockPlan(args, movie, PublishedOutput::Kind::Html5Page);
    const QList<PageLocks::Loader> loaders = loadersOf(args, movie, locks);
    Html5PageExporter().WritePage(movie, path);
    writeLoaders(args, loaders);
}

void printCode(const Arguments &args)
{
    // code takes --ruffle, which picks the embed code that loads the Ruffle player.
    expectPositional(args, 1, false, true);
    Bmovie movie;
    load(movie, args.positional.first());
    writeStdout(Cp1252::encode(HtmlGenerator::MakeEmbedCode(&movie, args.ruffle)));
}

void convert(const Arguments &args)
{
    // SaveProject writes the current format whatever format was read.
    expectPositional(args, 2, false);
    Bmovie movie;
    load(movie, args.positional.at(0));
    ProjectFile::SaveProject(movie, args.positional.at(1));
}

void importUsers(const Arguments &args)
{
    expectPositional(args, 2, false);
    Bmovie movie;
    const QString project = args.positional.at(0);
    load(movie, project);
    const UserImport::Result result = UserImport::importUsers(movie, args.positional.at(1));
    // The project is saved before skipped lines are reported, so those lines only warn.
    ProjectFile::SaveProject(movie, project);
    for (const UserImport::SkippedLine &line : result.skipped) {
        // The message for any reason other than the two named below.
        const char *why = "a field holds a space";
        if (line.reason == UserImport::SkippedLine::Reason::RefusedLink)
            why = "its link is not a web, mail or relative link";
        else if (line.reason == UserImport::SkippedLine::Reason::NoLogin)
            why = "it has no user name or password";
        std::fprintf(stderr, "gatewright-cli: warning: line %d not imported, %s: %s\n", line.number, why,
                     qPrintable(PrintableText::of(line.text)));
    }
    // The summary always ends with a line break, with or without the count of blank lines.
    std::fprintf(stderr, "gatewright-cli: %d user%s added", result.added, result.added == 1 ? "" : "s");
    if (result.blankLines > 0)
        std::fprintf(stderr, ", %d blank line%s skipped", result.blankLines, result.blankLines == 1 ? "" : "s");
    std::fputc('\n', stderr);
}

// Qt's own notices (no runtime folder, a font substitution) are not the tool's
// messages: standard error carries one line per failure, for scripts.
void quietQtNotices(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug, info and warning messages are dropped; only critical and fatal ones reach standard
    // error.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "gatewright-cli: %s\n", qPrintable(PrintableText::forTerminal(message)));
}

int run(const QStringList &args)
{
    if (args.isEmpty())
        throw UsageError{QStringLiteral("no command given")};
    const QString &command = args.first();
    // Help and version are recognised only as the first argument; after a command they are unknown
    // options.
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        std::fputs(CliHelp::usage().constData(), stdout);
        return 0;
    }
    if (command == QLatin1String("--version")) {
        std::printf("gatewright-cli %s\n", GW_VERSION);
        return 0;
    }
    if (command == QLatin1String("upload")) {
        QString usage;
        // upload parses its own arguments; status 2 is turned back into a UsageError, so main
        // prints it in the same form as every other usage error.
        const int status = runUpload(args.mid(1), &usage);
        if (status == 2)
            throw UsageError{usage};
        return status;
    }
    // Parsed before dispatch, so an unknown option is reported even for an unknown command.
    const Arguments parsed = parse(args);
    if (command == QLatin1String("export"))
        exportMovie(parsed);
    else if (command == QLatin1String("page"))
        writePage(parsed);
    else if (command == QLatin1String("html5"))
        writeHtml5Page(parsed);
    else if (command == QLatin1String("code"))
        printCode(parsed);
    else if (command == QLatin1String("convert"))
        convert(parsed);
    else if (command == QLatin1String("import"))
        importUsers(parsed);
    else
        throw UsageError{QStringLiteral("unknown command '%1'").arg(command)};
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // No display needed: fonts are measured offscreen.
    qInstallMessageHandler(quietQtNotices);
    // An explicit platform from the environment is kept; only an empty or unset one becomes
    // offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("gatewright-cli"));
    // Font substitutes are installed before any command runs, so offscreen measuring already uses
    // them.
    DesignFonts::installSubstitutes();

    QStringList args = QCoreApplication::arguments();
    // The program name goes, so args begins with the command.
    args.removeFirst();
    try {
        return run(args);
    } catch (const UsageError &e) {
        std::fprintf(stderr, "gatewright-cli: %s (see gatewright-cli --help)\n", qPrintable(PrintableText::forTerminal(e.message)));
        return 2;
    } catch (const GatewrightError &e) {
        // Line breaks inside the message become spaces, keeping one line per failure on standard
        // error.
        std::fprintf(stderr, "gatewright-cli: %s\n",
                     qPrintable(PrintableText::forTerminal(QString(e.message()).replace(QLatin1Char('\n'), QLatin1Char(' ')))));
        return 1;
    }
}
