/*
 * Keeps the help of both programs as constant Section tables and renders them in two ways.
 * helpSection lays each entry out as plain text with a term column and a text column wrapped by
 * wrap. manSection writes roff instead: a .SH heading, then one .TP paragraph per entry, with
 * every piece passed through roff. usage stacks six sections under a usage line for --help.
 * manPage chooses the command-line or the editor page by the program name, puts manHeader and a
 * fixed synopsis and description first, and reuses the same tables, so --help and the manual pages
 * share their entries.
 */
#include "CliHelp.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace {

// One entry: a command, option, variable, status or file, and what it does.
// A term may run over several lines ('\n'); texts are one paragraph each.
struct Item
{
    const char *term;
    const char *text;
};

struct Section
{
    const char *helpTitle; // heading in --help; null: the section is only in the manual
    // Written straight after .SH with no roff escaping, so it has to be plain heading text.
    const char *manTitle;
    // List order is print order in both renderings.
    QList<Item> items;
};

// The upload entry's term runs over three line breaks, so both renderings print it as four stacked
// term lines before its text.
const Section kCommands{"Commands:", "COMMANDS", {
    {"export PROJECT.gtw [-o OUT.swf] [--ruffle [--pages-out DIR]] [--force]",
     "write the login movie (to the project's own SWF file without -o)"},
    {"export -o OUT.swf [--ruffle]", "write the movie of a new default document"},
    {"page PROJECT.gtw [-o OUT.html] [--ruffle] [--force]",
     "write the preview page (standard output without -o; with --ruffle and -o also the player "
     "folder beside it)"},
    {"html5 PROJECT.gtw [-o OUT.html] [--pages-out DIR] [--force]",
     "write the login as an HTML5 page that needs no player, and its button picture beside it "
     "(to the project's own page without -o)"},
    {"code PROJECT.gtw [--ruffle]", "print the HTML embed code"},
    {"convert IN.gtw OUT.gtw", "save a project of either format in the current one"},
    {"import PROJECT.gtw USERS.txt",
     "add the users of a text file (name,password,link,frame a line) and save the project"},
    {"upload PROJECT.gtw --host HOST [--port N] [--user NAME]\n"
     "[--protocol ftp|sftp|ftp-ssl|ftp-ssl-data|ftps-implicit]\n"
     "[--folder PATH] [--active] [--trust FINGERPRINT] [--ruffle | --html5]\n"
     "[--lock-pages | --no-lock-pages] [--no-proxy]",
     "write the project's SWF and put the movie's files into PATH on the server; the password "
     "comes from GATEWRIGHT_PASSWORD or a prompt"},
    {"upload PROJECT.gtw --site NAME [options as above]",
     "the same with the editor's site profile NAME (host, port, login, type, folder, passive "
     "mode); options given override it"},
}};

const Section kOptions{"Options:", "OPTIONS", {
    {"-o FILE", "write to FILE instead of the project's own file (export, html5) or standard "
                "output (page)"},
    {"--ruffle", "page and code load the Ruffle player from ruffle/ruffle.js, for browsers without "
                 "Flash; export writes the movie for such a page, whose script checks logins with "
                 "600,000 iterations; upload also puts the Ruffle player and the page's login script "
                 "into PATH/ruffle where missing or different"},
    {"--html5", "upload writes and sends the HTML5 page and its button picture instead of the "
                "movie"},
    {"--pages-out DIR", "export (with --ruffle) and html5 lock the protected pages the users' links "
                        "name in the site folder: their locked copies, which only a login opens, are "
                        "written into DIR under the same paths (the site folder is left as it is); "
                        "upload sends them in place of the pages"},
    {"--lock-pages", "lock the protected pages whatever the project says (export and html5 need "
                     "--pages-out; the movie needs --ruffle)"},
    {"--no-lock-pages", "publish the protected pages as they are whatever the project says"},
    {"--force", "export, page and html5 replace an existing file that is no movie, page or "
                "picture"},
    {"--help", "show this text"},
    {"--version", "show the version"},
}};

const Section kUploadOptions{"Options of upload:", "UPLOAD OPTIONS", {
    {"--host HOST", "the server's name or address"},
    {"--port N", "the server's port (default: the protocol's own)"},
    {"--user NAME", "the login name"},
    {"--protocol TYPE", "ftp (the default), sftp, ftp-ssl (explicit TLS), ftp-ssl-data (explicit "
                        "TLS for data too) or ftps-implicit"},
    {"--folder PATH", "the folder on the server the files go into"},
    {"--active", "active FTP mode instead of passive"},
    {"--trust FINGERPRINT", "accept a server key or certificate not yet trusted when it has this "
                            "fingerprint"},
    {"--site NAME", "take host, port, login, type, folder and mode from the editor's site "
                    "profile NAME"},
    {"--no-proxy", "connect directly instead of through the editor's proxy"},
}};

const Section kCliEnvironment{"Environment:", "ENVIRONMENT", {
    {"GATEWRIGHT_PASSWORD", "the password for upload; without it the tool takes the site "
                            "profile's stored password or asks on the terminal"},
    {"XDG_CONFIG_HOME", "where the settings shared with the editor are read (default ~/.config)"},
    {"XDG_DATA_HOME", "where the user's data folder lies (default ~/.local/share)"},
    {"QT_QPA_PLATFORM", "Qt's display platform; the tool needs no display and uses offscreen "
                        "when it is unset"},
}};

const Section kExitStatus{"Exit status:", "EXIT STATUS", {
    {"0", "success"},
    {"1", "a file could not be read or written or an upload failed (one line on standard error "
          "names the file or server and the reason)"},
    {"2", "bad usage"},
}};

const Section kFiles{"Files:", "FILES", {
    {"~/.local/share/gatewright/", "the user's data folder: Projects, the starter tips and ready "
                                   "buttons, and the pictures written for each movie"},
    {"~/.config/Vellumark Software/settings.ini",
     "site profiles, proxy settings, recent projects and the editor's language; site passwords "
     "are kept in the desktop's keyring where there is one"},
    {"/usr/share/gatewright/", "the program's data: the Ruffle player (ruffle/), the help, the "
                               "ready buttons and the translations"},
}};

// No help title: only manPage's editor branch passes this section, to manSection.
const Section kEditorOptions{nullptr, "OPTIONS", {
    {"PROJECT.gtw", "open this project once the window is up"},
    {"-platform NAME, -style NAME, ...", "Qt's standard options, as every Qt program takes them"},
}};

// Also rendered only in the editor's manual page; the command-line tool has its own environment
// table above.
const Section kEditorEnvironment{nullptr, "ENVIRONMENT", {
    {"LANGUAGE, LC_ALL, LC_MESSAGES, LANG",
     "the language of the editor (English, German, French or Spanish) unless one was picked "
     "under Help > Language"},
    {"XDG_CONFIG_HOME", "where the settings are kept (default ~/.config)"},
    {"XDG_DATA_HOME", "where the user's data folder lies (default ~/.local/share)"},
    {"QT_QPA_PLATFORM", "Qt's display platform (xcb, wayland)"},
}};

// Help lines aim at 80 columns and item text starts at column 35, so text is wrapped to 80 - 35 =
// 45 characters.
constexpr int kWidth = 80;
constexpr int kTextColumn = 35;

// Greedy wrap on single spaces; empty pieces are dropped, so runs of spaces collapse and empty
// text gives an empty list. A word longer than width is not broken and stands alone on its line.
// With width 10, "ab cde fghij" gives "ab cde" (6) and then "fghij", because 6 + 1 + 5 = 12 > 10.
QStringList wrap(const QString &text, int width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The non-empty test keeps an overlong first word from pushing out an empty line before
        // it.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// "  term       text" with the text wrapped in its own column; a long term
// (or each line of a term over several lines) stands alone above it.
QString helpSection(const Section &section)
{
    QString out = QLatin1String(section.helpTitle) + QLatin1Char('\n');
    const QString indent(kTextColumn, QLatin1Char(' '));
    for (const Item &item : section.items) {
        const QStringList termLines = QString::fromUtf8(item.term).split(QLatin1Char('\n'));
        // Wrapped at 45 characters so every text line fits between column 35 and the 80-column
        // width.
        const QStringList textLines = wrap(QString::fromUtf8(item.text), kWidth - kTextColumn);
        // Every term line but the last stands alone. The first is indented by 2, the rest by 9 so
        // they sit under the command's arguments.
        for (qsizetype i = 0; i + 1 < termLines.size(); ++i)
            out += (i == 0 ? QStringLiteral("  ") : QStringLiteral("         ")) + termLines.at(i) + QLatin1Char('\n');
        QString last = (termLines.size() == 1 ? QStringLiteral("  ") : QStringLiteral("         ")) + termLines.last();
        qsizetype next = 0;
        // Text starts on the term's own line only for a one-line term under 34 characters
        // including its indent, which leaves at least one space before column 35. "  --help" (8)
        // is padded to 35 and followed by "show this text". A longer or multi-line term takes a
        // line of its own, and all the text goes below it.
        if (termLines.size() == 1 && last.size() < kTextColumn - 1 && !textLines.isEmpty())
            out += last.leftJustified(kTextColumn) + textLines.at(next++) + QLatin1Char('\n');
        else
            out += last + QLatin1Char('\n');
        // next is 1 when the first text line already went beside the term, otherwise 0, so no text
        // line is printed twice.
        for (; next < textLines.size(); ++next)
            out += indent + textLines.at(next) + QLatin1Char('\n');
    }
    return out;
}

// Text for roff: backslashes and hyphens escaped, no line starting with a
// control character.
QString roff(const QString &text)
{
    // Backslashes are replaced first. Done after the hyphens, the backslashes that "\-" introduces
    // would turn into "\e-".
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    // "\-" is the minus sign in roff, so option names such as --host keep plain minus signs rather
    // than typographic hyphens.
    out.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // roff reads a line that starts with '.' or '\'' as a request; the zero-width "\&" in front
    // makes it text. Only the start is checked, since entry texts hold no line breaks.
    if (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char('\'')))
        out.prepend(QStringLiteral("\\&"));
    return out;
}

QString manSection(const Section &section)
{
    // Each item becomes a .TP tagged paragraph: the term in bold (\fB ... \fR) is the tag, and the
    // text is the indented body.
    QString out = QStringLiteral(".SH ") + QLatin1String(section.manTitle) + QLatin1Char('\n');
    for (const Item &item : section.items) {
        const QStringList termLines = QString::fromUtf8(item.term).split(QLatin1Char('\n'));
        out += QStringLiteral(".TP\n\\fB") + roff(termLines.first()) + QStringLiteral("\\fR\n");
        // The extra lines of a multi-line term follow .br, so they stack inside the tag instead of
        // running on.
        for (qsizetype i = 1; i < termLines.size(); ++i)
            out += QStringLiteral(".br\n\\fB") + roff(termLines.at(i)) + QStringLiteral("\\fR\n");
        // Entry texts are written lowercase with no closing period for --help; here the first
        // character is upper-cased and a period added, so "bad usage" becomes "Bad usage.".
        QString text = roff(QString::fromUtf8(item.text));
        text[0] = text[0].toUpper();
        out += text + QStringLiteral(".\n");
    }
    return out;
}

QString manHeader(const char *program, const char *version, const char *date, const char *summary)
{
    // The multi-argument arg fills every %1, so the upper-cased program name appears as the page
    // title and again in the centre footer beside the version. The NAME line gets the roff-escaped
    // name ("gatewright\-cli") and the summary unescaped, which is why callers pass summaries with
    // their hyphens already written as "\\-".
    return QStringLiteral(".TH %1 1 \"%2\" \"%1 %3\" \"User Commands\"\n.SH NAME\n%4 \\- %5\n")
        .arg(QString::fromUtf8(program).toUpper(), QLatin1String(date), QLatin1String(version),
             roff(QString::fromUtf8(program)), QLatin1String(summary));
}

} // namespace

QByteArray CliHelp::usage()
{
    // A blank line goes before each section below, separating it from the usage line or the
    // section before.
    QString out = QStringLiteral("Usage: gatewright-cli COMMAND [ARGUMENTS]\n");
    // Order of --help; the manual page below lists exit status before files.
    for (const Section *section : {&kCommands, &kOptions, &kUploadOptions, &kCliEnvironment, &kFiles, &kExitStatus})
        out += QLatin1Char('\n') + helpSection(*section);
    return out.toUtf8();
}

QByteArray CliHelp::manPage(const char *program, const char *version, const char *date)
{
    QString out;
    // Only the exact name "gatewright-cli" gives the tool's page; any other name gives the
    // editor's.
    if (QLatin1String(program) == QLatin1String("gatewright-cli")) {
        out = manHeader(program, version, date, "build login movies, their pages and projects without a window");
        out += QStringLiteral(".SH SYNOPSIS\n\\fBgatewright\\-cli\\fR \\fICOMMAND\\fR [\\fIARGUMENTS\\fR]\n"
                              ".SH DESCRIPTION\n"
                              "\\fBgatewright\\-cli\\fR does what the commands of the editor "
                              "\\fBgatewright\\fR(1) do, without a display: it writes the "
                              "password\\-protected Flash login movie of a project, its HTML page and "
                              "embed code or an HTML5 page, converts projects, imports users and "
                              "uploads the movie by FTP, FTPS or SFTP.\n");
        // Same tables as usage, so the manual page and --help list the same commands and options.
        for (const Section *section : {&kCommands, &kOptions, &kUploadOptions, &kCliEnvironment, &kExitStatus, &kFiles})
            out += manSection(*section);
        out += QStringLiteral(".SH SEE ALSO\n\\fBgatewright\\fR(1)\n");
    } else {
        out = manHeader(program, version, date, "design password\\-protected Flash login movies");
        out += QStringLiteral(".SH SYNOPSIS\n\\fBgatewright\\fR [\\fIPROJECT.gtw\\fR]\n"
                              ".SH DESCRIPTION\n"
                              "\\fBgatewright\\fR (Vellumark Flash Gatewright) is an editor for the "
                              "login of a web site: a two\\-frame Flash movie, or the same login as an "
                              "HTML5 page. The author designs its size, colours, captions and submit "
                              "button, keeps its users, saves the design as a project (.gtw), writes "
                              "the outputs, previews them in the browser and uploads them by FTP, FTPS "
                              "or SFTP. Help > Help (F1) opens the user's help.\n");
        // The editor shares only the files table with the tool; its options and environment are
        // its own.
        for (const Section *section : {&kEditorOptions, &kEditorEnvironment, &kFiles})
            out += manSection(*section);
        // Written inline because kExitStatus holds the tool's codes, not the editor's.
        out += QStringLiteral(".SH EXIT STATUS\n0 when the editor was closed, 1 when it could not start.\n"
                              ".SH SEE ALSO\n\\fBgatewright\\-cli\\fR(1)\n");
    }
    return out.toUtf8();
}
