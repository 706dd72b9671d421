#include "ProjectFile.h"

#include "ColorText.h"
#include "TextLineReader.h"
#include "UserChars.h"
#include "passObjects/Bmovie.h"
#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "platform/GatewrightError.h"
#include "platform/PrintableText.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

const QString kFirstLine = QStringLiteral("VELLUMARK GATEWRIGHT FILE");
const QString kOldFirstLine = QStringLiteral("Applet Gatewright File");
const QString kOldVersionLine = QStringLiteral("Saved in Version 1.0");
// The maker's host, the same one the HTML page names.
const QString kMakerLine = QStringLiteral("WWW.VELLUMARK.COM");
const QString kNoEditLine = QStringLiteral("PLEASE DO NOT EDIT!!!!");

// Runs one step of reading and ties an error about the content to the line
// being read, so that a front end can point at it.
template<typename Step>
void atLine(const TextLineReader &reader, Step step)
{
    try {
        step();
    } catch (const GatewrightError &e) {
        if (e.line() != 0)
            throw;
        throw GatewrightError(e.message(), reader.number());
    }
}

[[noreturn]] void throwBadInteger(const QString &value)
{
    throw GatewrightError(QCoreApplication::translate("ProjectFile", "'%1' is not a valid integer value").arg(value));
}

int integerValue(const QString &value)
{
    int number = 0;
    if (!ColorText::parseInteger(value, &number))
        throwBadInteger(value);
    return number;
}

// A number the movie holds in a field of limited size; beyond it the movie
// would be corrupt.
int rangedValue(const QString &value, int maximum, const char *what)
{
    const int number = integerValue(value);
    if (number < 0 || number > maximum)
        throw GatewrightError(QCoreApplication::translate("ProjectFile", "'%1' is not a %2 from 0 to %3")
                                  .arg(PrintableText::of(value), QCoreApplication::translate("ProjectFile", what),
                                       QString::number(maximum)));
    return number;
}

int sizeValue(const QString &value)
{
    return rangedValue(value, Bmovie::kMaxStageSize, QT_TRANSLATE_NOOP("ProjectFile", "movie size"));
}

// Values that become file names, folders and links are refused where they
// enter: a project file may come from anyone.
QString checkedName(const QString &value)
{
    if (const QString refusal = FileNames::refusalOfPlainName(value); !refusal.isEmpty())
        throw GatewrightError(refusal);
    return value;
}

QString checkedFolder(const QString &value)
{
    if (const QString refusal = FileNames::refusalOfFolder(value); !refusal.isEmpty())
        throw GatewrightError(refusal);
    return value;
}

QString checkedLink(const QString &value)
{
    if (!UserChars::linkAllowed(value))
        throw GatewrightError(UserChars::refusedLinkMessage());
    return value;
}

MovieColor::Value colourValue(const QString &value)
{
    bool ok = false;
    const MovieColor::Value colour = ColorText::fromText(value, &ok);
    if (!ok)
        throwBadInteger(value);
    return colour;
}

// C0 control characters other than tab, and DEL: no text a project holds,
// but what binary data is full of.
bool holdsControl(const QString &line)
{
    return std::any_of(line.cbegin(), line.cend(), [](QChar c) {
        return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7f;
    });
}

// Whether a line the reader does not act on still belongs to the format: a
// line of the header, or the shape every setting has, a key of letters,
// digits and spaces that starts with a letter, alone or followed by a colon
// and a value. "END", the frame rate, settings written by later versions
// and keys in another case have that shape and are passed over, as they
// always were. Line 2 of a headed file is the maker's address, whatever it
// says.
bool belongsToFormat(const QString &line, int number, bool headed)
{
    if (line == kFirstLine || line == kNoEditLine)
        return true;
    if (holdsControl(line))
        return false;
    if (headed && number == 2)
        return true;
    if (line.trimmed().isEmpty())
        return true;
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    const QStringView key = QStringView(line).left(colon < 0 ? line.size() : colon);
    const auto letter = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    };
    if (key.isEmpty() || !letter(key.front()))
        return false;
    return std::all_of(key.cbegin(), key.cend(), [&](QChar c) {
        return letter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ');
    });
}

[[noreturn]] void refuseLine(const QString &path, int number, const QString &line)
{
    throw GatewrightError(QCoreApplication::translate("ProjectFile", "Line %1 of \"%2\" is not a line of a Gatewright project: %3")
                              .arg(QString::number(number), QDir::toNativeSeparators(path), PrintableText::of(line)),
                          number);
}

// Whether the file's last line is "END", as every written project's is; the
// read position is kept.
bool endsWithEndLine(QFile &file)
{
    const qint64 at = file.pos();
    const qint64 size = file.size();
    file.seek(std::max<qint64>(0, size - 8));
    QByteArray tail = file.read(8);
    file.seek(at);
    while (tail.endsWith('\n') || tail.endsWith('\r'))
        tail.chop(1);
    return tail == "END" || tail.endsWith("\nEND");
}

enum class Key {
    Width, Height, BackColor, DefaultUrl, DefaultFrame, SwfName, SwfPath,
    TransparentTrue, TransparentFalse, VerticalTrue, VerticalFalse, LockPagesTrue, LockPagesFalse,
    FontName, FontSize, FontColor, FontBold, FontItalic,
    UserLeft, UserTop, UserWidth, UserHeight, UserCaption,
    PassLeft, PassTop, PassWidth, PassHeight, PassCaption,
    ButtonLeft, ButtonTop, ButtonWidth, ButtonHeight, ButtonPath, ButtonTx, ButtonTy,
    AddUser,
};

const QHash<QString, Key> &keyTable()
{
    static const QHash<QString, Key> table = {
        {QStringLiteral("MOVIE WIDTH:"), Key::Width},
        {QStringLiteral("MOVIE HEIGHT:"), Key::Height},
        {QStringLiteral("MOVIE BK COLOR:"), Key::BackColor},
        {QStringLiteral("MOVIE DEFAULT URL:"), Key::DefaultUrl},
        {QStringLiteral("MOVIE DEFAULT FRAME:"), Key::DefaultFrame},
        {QStringLiteral("MOVIE SWF NAME:"), Key::SwfName},
        {QStringLiteral("MOVIE SWF PATH:"), Key::SwfPath},
        {QStringLiteral("MOVIE TRANSPARENT TRUE"), Key::TransparentTrue},
        {QStringLiteral("MOVIE TRANSPARENT FALSE"), Key::TransparentFalse},
        {QStringLiteral("MOVIE VERTICAL TRUE"), Key::VerticalTrue},
        {QStringLiteral("MOVIE VERTICAL FALSE"), Key::VerticalFalse},
        {QStringLiteral("MOVIE LOCK PAGES TRUE"), Key::LockPagesTrue},
        {QStringLiteral("MOVIE LOCK PAGES FALSE"), Key::LockPagesFalse},
        {QStringLiteral("MOVIE FONT NAME:"), Key::FontName},
        {QStringLiteral("MOVIE FONT SIZE:"), Key::FontSize},
        {QStringLiteral("MOVIE FONT COLOR:"), Key::FontColor},
        {QStringLiteral("MOVIE FONT BOLD:"), Key::FontBold},
        {QStringLiteral("MOVIE FONT ITALIC:"), Key::FontItalic},
        {QStringLiteral("USER BOX LEFT:"), Key::UserLeft},
        {QStringLiteral("USER BOX TOP:"), Key::UserTop},
        {QStringLiteral("USER BOX WIDTH:"), Key::UserWidth},
        {QStringLiteral("USER BOX HEIGHT:"), Key::UserHeight},
        {QStringLiteral("USER BOX CAPTION:"), Key::UserCaption},
        {QStringLiteral("PASS BOX LEFT:"), Key::PassLeft},
        {QStringLiteral("PASS BOX TOP:"), Key::PassTop},
        {QStringLiteral("PASS BOX WIDTH:"), Key::PassWidth},
        {QStringLiteral("PASS BOX HEIGHT:"), Key::PassHeight},
        {QStringLiteral("PASS BOX CAPTION:"), Key::PassCaption},
        {QStringLiteral("BUTTON LEFT:"), Key::ButtonLeft},
        {QStringLiteral("BUTTON TOP:"), Key::ButtonTop},
        {QStringLiteral("BUTTON WIDTH:"), Key::ButtonWidth},
        {QStringLiteral("BUTTON HEIGHT:"), Key::ButtonHeight},
        {QStringLiteral("BUTTON PATH:"), Key::ButtonPath},
        {QStringLiteral("BUTTON TX:"), Key::ButtonTx},
        {QStringLiteral("BUTTON TY:"), Key::ButtonTy},
        {QStringLiteral("ADD USER:"), Key::AddUser},
    };
    return table;
}

// "ADD USER:" value: the default-link digit, then name, password, link and
// frame separated by single spaces.
void addUserFromLine(Bmovie &movie, const QString &value)
{
    const bool useDefaultLink = value.startsWith(QLatin1Char('1'));
    QString rest = value.mid(1);
    QString userName;
    const qsizetype first = rest.indexOf(QLatin1Char(' '));
    if (first >= 0) {
        userName = rest.left(first);
        rest = rest.mid(first + 1);
    }
    QString fields[3];
    for (QString &field : fields) {
        const qsizetype space = rest.indexOf(QLatin1Char(' '));
        if (space < 0) {
            field = rest;
            rest.clear();
        } else {
            field = rest.left(space);
            rest = rest.mid(space + 1);
        }
    }
    movie.AddUser(userName, fields[0], checkedLink(fields[1]), fields[2], useDefaultLink);
}

// The end of every load: one caption font and colour for both boxes, the
// button picture, its mask and the layout. A picture that is missing or
// unreadable leaves the built-in one and is reported, never fatal.
void finishLoad(Bmovie &movie, const CaptionFont &font, MovieColor::Value fontColour,
                ProjectFile::LoadResult &result)
{
    movie.userBox.SetCaptionFont(font);
    movie.passwordBox.SetCaptionFont(font);
    movie.userBox.SetCaptionColor(fontColour);
    movie.passwordBox.SetCaptionColor(fontColour);

    Pbutton &button = movie.submitButton;
    const QString path = button.imagePath;
    if (!path.isEmpty() && !QFileInfo(path).isFile()) {
        // Only regular files are read: a device or pipe named here could
        // block the load.
        button.imagePath.clear();
        button.ReloadImage();
        button.imagePath = path;
        result.warnings << QCoreApplication::translate("ProjectFile", "Cannot find the button picture \"%1\"; the built-in picture is used.")
                               .arg(QDir::toNativeSeparators(path));
    } else {
        QString reason;
        if (!button.ReloadImage(&reason))
            result.warnings << reason + QLatin1Char(' ') + QCoreApplication::translate("ProjectFile", "The built-in picture is used.");
    }
    button.BuildAlphaMask();
    movie.htmlName = movie.swfName.isEmpty() ? QString() : Bmovie::HtmlNameFor(movie.swfName);
    movie.ArrangeObjects();
    movie.modified = false;
}

QByteArray projectBytes(const Bmovie &movie)
{
    QStringList lines;
    const CaptionFont &font = movie.userBox.captionFont;
    const auto number = [](int n) { return QString::number(n); };
    lines << kFirstLine << kMakerLine << kNoEditLine
          << QString()
          << QStringLiteral("MOVIE WIDTH:") + number(movie.width)
          << QStringLiteral("MOVIE HEIGHT:") + number(movie.height)
          << QStringLiteral("MOVIE FRAME RATE:") + number(movie.frameRate)
          << QStringLiteral("MOVIE BK COLOR:") + ColorText::toText(movie.backColor)
          << QStringLiteral("MOVIE DEFAULT URL:") + movie.defaultUrl
          << QStringLiteral("MOVIE DEFAULT FRAME:") + movie.defaultFrame
          << QStringLiteral("MOVIE SWF NAME:") + movie.swfName
          << QStringLiteral("MOVIE SWF PATH:") + movie.swfFolder
          << QStringLiteral("MOVIE FONT NAME:") + font.family
          << QStringLiteral("MOVIE FONT SIZE:") + number(font.size)
          << QStringLiteral("MOVIE FONT COLOR:") + ColorText::toText(movie.userBox.captionColor);
    if (font.bold)
        lines << QStringLiteral("MOVIE FONT BOLD:TRUE");
    if (font.italic)
        lines << QStringLiteral("MOVIE FONT ITALIC:TRUE");
    lines << (movie.transparent ? QStringLiteral("MOVIE TRANSPARENT TRUE") : QStringLiteral("MOVIE TRANSPARENT FALSE"))
          << (movie.vertical ? QStringLiteral("MOVIE VERTICAL TRUE") : QStringLiteral("MOVIE VERTICAL FALSE"))
          // A flag line of its own: readers that do not know it skip it.
          << (movie.lockPages ? QStringLiteral("MOVIE LOCK PAGES TRUE") : QStringLiteral("MOVIE LOCK PAGES FALSE"))
          << QString();
    const auto box = [&](const QString &prefix, const PtextBox &b) {
        lines << prefix + QStringLiteral("LEFT:") + number(b.left) << prefix + QStringLiteral("TOP:") + number(b.top)
              << prefix + QStringLiteral("WIDTH:") + number(b.width)
              << prefix + QStringLiteral("HEIGHT:") + number(b.height)
              << prefix + QStringLiteral("CAPTION:") + b.caption << QString();
    };
    box(QStringLiteral("USER BOX "), movie.userBox);
    box(QStringLiteral("PASS BOX "), movie.passwordBox);
    const Pbutton &button = movie.submitButton;
    lines << QStringLiteral("BUTTON LEFT:") + number(button.left) << QStringLiteral("BUTTON TOP:") + number(button.top)
          << QStringLiteral("BUTTON WIDTH:") + number(button.width)
          << QStringLiteral("BUTTON HEIGHT:") + number(button.height)
          << QStringLiteral("BUTTON PATH:") + button.imagePath
          << QStringLiteral("BUTTON TX:") + number(button.transparentX)
          << QStringLiteral("BUTTON TY:") + number(button.transparentY) << QString();
    for (const userData &user : movie.users) {
        lines << QStringLiteral("ADD USER:") + (user.useDefaultLink ? QLatin1Char('1') : QLatin1Char('0'))
                     + user.userName + QLatin1Char(' ') + user.password + QLatin1Char(' ') + user.link
                     + QLatin1Char(' ') + user.frame;
    }
    lines << QStringLiteral("END");

    QByteArray bytes;
    bytes.reserve(4096 + movie.users.size() * 64);
    for (const QString &line : lines) {
        bytes += Cp1252::encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

QString ProjectFile::withProjectExtension(const QString &chosen)
{
    return FileNames::withoutExtension(chosen) + QStringLiteral(".gtw");
}

void ProjectFile::SaveProject(Bmovie &movie, const QString &path)
{
    SafeFile::write(path, projectBytes(movie));
    movie.projectPath = path;
    movie.modified = false;
}

ProjectFile::LoadResult ProjectFile::LoadProject(Bmovie &movie, const QString &path)
{
    LoadResult result;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return result;
    result.loaded = true;

    QFile file(path);
    SafeFile::openForReading(file);
    TextLineReader reader(file, path);
    QString line = reader.next();
    if (line == kOldFirstLine) {
        file.close();
        LoadVersion1Project(movie, path, result);
        return result;
    }
    // Anything else must start like a project: with the header, or (a file
    // written by hand) with one of the lines a project holds.
    const QHash<QString, Key> &keys = keyTable();
    const bool headed = line == kFirstLine;
    const qsizetype firstColon = line.indexOf(QLatin1Char(':'));
    const QString firstKey = firstColon < 0 ? line : line.left(firstColon + 1);
    if (!headed && !keys.contains(firstKey) && firstKey != QLatin1String("MOVIE FRAME RATE:"))
        throw GatewrightError(QCoreApplication::translate("ProjectFile", "\"%1\" is not a Gatewright project file.")
                                  .arg(QDir::toNativeSeparators(path)));
    if (headed && !endsWithEndLine(file))
        throw GatewrightError(QCoreApplication::translate("ProjectFile", "\"%1\" is cut short: its last line is not END.")
                                  .arg(QDir::toNativeSeparators(path)));

    movie.projectPath = path;
    // Projects from before the setting publish their pages as they always did.
    movie.lockPages = false;

    CaptionFont font; // the default caption font attributes
    MovieColor::Value fontColour = MovieColor::clWindowText;

    // The last line ("END" in written files) is never interpreted.
    while (!reader.atEnd()) {
        if (!line.isEmpty()) atLine(reader, [&] {
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            const QString key = colon < 0 ? line : line.left(colon + 1);
            const QString value = colon < 0 ? line : line.mid(colon + 1);
            const auto found = keys.constFind(key);
            if (found != keys.cend()) {
                switch (*found) {
                case Key::Width: movie.SetWidth(sizeValue(value)); break;
                case Key::Height: movie.SetHeight(sizeValue(value)); break;
                case Key::BackColor: movie.SetBackColor(colourValue(value)); break;
                case Key::DefaultUrl: movie.defaultUrl = checkedLink(value); break;
                case Key::DefaultFrame: movie.defaultFrame = value; break;
                case Key::SwfName: movie.swfName = checkedName(value); break;
                case Key::SwfPath: movie.swfFolder = checkedFolder(value); break;
                case Key::TransparentTrue: movie.transparent = true; break;
                case Key::LockPagesTrue: movie.lockPages = true; break;
                case Key::LockPagesFalse: movie.lockPages = false; break;
                case Key::TransparentFalse: movie.transparent = false; break;
                case Key::VerticalTrue: movie.vertical = true; break;
                case Key::VerticalFalse: movie.vertical = false; break;
                case Key::FontName: font.family = value; break;
                case Key::FontSize: font.size = rangedValue(value, CaptionFont::kMaxSize, QT_TRANSLATE_NOOP("ProjectFile", "font size")); break;
                case Key::FontColor: fontColour = colourValue(value); break;
                case Key::FontBold: font.bold = true; break;
                case Key::FontItalic: font.italic = true; break;
                case Key::UserLeft: movie.userBox.left = integerValue(value); break;
                case Key::UserTop: movie.userBox.top = integerValue(value); break;
                case Key::UserWidth: movie.userBox.width = integerValue(value); break;
                case Key::UserHeight: movie.userBox.height = integerValue(value); break;
                case Key::UserCaption: movie.userBox.caption = value; break;
                case Key::PassLeft: movie.passwordBox.left = integerValue(value); break;
                case Key::PassTop: movie.passwordBox.top = integerValue(value); break;
                case Key::PassWidth: movie.passwordBox.width = integerValue(value); break;
                case Key::PassHeight: movie.passwordBox.height = integerValue(value); break;
                case Key::PassCaption: movie.passwordBox.caption = value; break;
                case Key::ButtonLeft: movie.submitButton.left = integerValue(value); break;
                case Key::ButtonTop: movie.submitButton.top = integerValue(value); break;
                case Key::ButtonWidth: movie.submitButton.width = integerValue(value); break;
                case Key::ButtonHeight: movie.submitButton.height = integerValue(value); break;
                case Key::ButtonPath: movie.submitButton.imagePath = value; break;
                case Key::ButtonTx: movie.submitButton.transparentX = integerValue(value); break;
                case Key::ButtonTy: movie.submitButton.transparentY = integerValue(value); break;
                case Key::AddUser: addUserFromLine(movie, value); break;
                }
            } else if (!belongsToFormat(line, reader.number(), headed)) {
                refuseLine(path, reader.number(), line);
            }
        });
        line = reader.next();
    }
    // The last line is passed over, but it too must be the format's.
    if (!line.isEmpty() && !belongsToFormat(line, reader.number(), headed))
        refuseLine(path, reader.number(), line);
    file.close();
    finishLoad(movie, font, fontColour, result);
    return result;
}

void ProjectFile::LoadVersion1Project(Bmovie &movie, const QString &path, LoadResult &result)
{
    QFile file(path);
    SafeFile::openForReading(file);
    TextLineReader reader(file, path);
    reader.next();
    movie.lockPages = false;
    // Every line is text; positions alone say what it holds.
    const auto nextLine = [&] {
        const QString line = reader.next();
        if (holdsControl(line))
            refuseLine(path, reader.number(), line);
        return line;
    };
    CaptionFont font;
    MovieColor::Value fontColour = MovieColor::clWindowText;
    int count = 0;
    atLine(reader, [&] {
        if (nextLine() != kOldVersionLine)
            throw GatewrightError(QCoreApplication::translate("ProjectFile", "Cannot open this file version... sorry!"));
        nextLine();
        movie.SetHeight(sizeValue(nextLine()));
        movie.SetWidth(sizeValue(nextLine()));
        movie.SetBackColor(colourValue(nextLine()));
        fontColour = colourValue(nextLine());
        movie.defaultUrl = checkedLink(nextLine());
        movie.defaultFrame = nextLine();
        nextLine();
        count = integerValue(nextLine());
    });
    nextLine();
    nextLine();
    nextLine();

    // A count larger than the file holds ends with the file: a damaged count
    // must not add millions of empty users.
    for (int i = 0; i < count && !reader.atEnd(); ++i) {
        const QString userName = nextLine();
        const QString password = nextLine();
        movie.AddUser(userName, password, QString(), QString(), false);
    }
    // The old format has no flag: a user whose link is the default page uses
    // it. The link and frame stay the user's own either way.
    for (userData &user : movie.users) {
        atLine(reader, [&] { user.link = checkedLink(nextLine()); });
        user.frame = nextLine();
        user.useDefaultLink = user.link == movie.defaultUrl && user.frame == movie.defaultFrame;
    }
    if (!movie.users.isEmpty())
        movie.NotifyUsersChanged();
    file.close();

    movie.transparent = false;
    finishLoad(movie, font, fontColour, result);
}
