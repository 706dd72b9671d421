/*
 * Imports users from a comma-separated text file into the movie and describes the lines it left
 * out. importUsers reads the lines through TextLineReader and splits each with splitLine. It
 * passes over names already taken and skips lines with spaces, refused links or no login, then
 * adds the rest with Bmovie::AddUser. describeSkipped turns the SkippedLine entries it collected
 * into message text.
 */
#include "UserImport.h"

#include "TextLineReader.h"
#include "UserChars.h"
#include "passObjects/Bmovie.h"
#include "platform/GatewrightError.h"
#include "platform/PrintableText.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

UserImport::Fields UserImport::splitLine(const QString &line)
{
    QString *fields[4];
    Fields result;
    fields[0] = &result.userName;
    fields[1] = &result.password;
    fields[2] = &result.link;
    fields[3] = &result.frame;
    qsizetype start = 0;
    // "ann,pw,,top" gives an empty link and frame "top"; a line without commas fills only userName
    // and leaves the other fields empty.
    for (int i = 0; i < 4 && start <= line.size(); ++i) {
        const qsizetype comma = line.indexOf(QLatin1Char(','), start);
        const qsizetype end = comma < 0 ? line.size() : comma;
        *fields[i] = line.mid(start, end - start);
        if (comma < 0)
            break;
        start = comma + 1;
    }
    return result;
}

bool UserImport::holdsSpace(const Fields &fields)
{
    const QLatin1Char space(' ');
    return fields.userName.contains(space) || fields.password.contains(space)
        || fields.link.contains(space) || fields.frame.contains(space);
}

UserImport::Result UserImport::importUsers(Bmovie &movie, const QString &path)
{
    QFile file(path);
    SafeFile::openForReading(file);
    // Names taken so far, so a large file is not checked against every user
    // once per line.
    QSet<QString> names;
    names.reserve(movie.users.size());
    for (const userData &user : std::as_const(movie.users))
        names.insert(user.userName);

    Result result;
    TextLineReader reader(file, path);
    while (!reader.atEnd()) {
        const QString line = reader.next();
        const int number = reader.number();
        if (line.trimmed().isEmpty()) {
            ++result.blankLines;
            continue;
        }
        const Fields user = splitLine(line);
        // A taken name is passed over silently, neither counted nor listed. This check runs first,
        // so a duplicate that also holds a space is not listed either.
        if (names.contains(user.userName))
            continue;
        if (holdsSpace(user)) {
            result.skipped.append({number, line, SkippedLine::Reason::Space});
            continue;
        }
        if (!UserChars::linkAllowed(user.link)) {
            result.skipped.append({number, line, SkippedLine::Reason::RefusedLink});
            continue;
        }
        // A line with only a name or only a password is still added.
        if (user.userName.isEmpty() && user.password.isEmpty()) {
            result.skipped.append({number, line, SkippedLine::Reason::NoLogin});
            continue;
        }
        // A name is taken only once its user is added, so a skipped line does not block a later
        // line with the same name.
        names.insert(user.userName);
        const bool useDefault = user.link.isEmpty() && user.frame.isEmpty();
        movie.AddUser(user.userName, user.password, user.link, user.frame, useDefault);
        ++result.added;
    }
    return result;
}

QString UserImport::describeSkipped(const QList<SkippedLine> &skipped, int limit)
{
    QStringList lines;
    for (const SkippedLine &line : skipped) {
        // A limit of 0 lists no lines and leaves only the count of the rest.
        if (lines.size() == limit)
            break;
        QString why;
        // Reason::Space adds no explanation after the line's text.
        if (line.reason == SkippedLine::Reason::RefusedLink)
            why = QCoreApplication::translate("UserImport", " (a link of a kind that is not allowed)");
        else if (line.reason == SkippedLine::Reason::NoLogin)
            why = QCoreApplication::translate("UserImport", " (no user name or password)");
        lines << QCoreApplication::translate("UserImport", "line %1: %2%3")
                     .arg(line.number)
                     .arg(PrintableText::of(line.text), why);
    }
    if (skipped.size() > limit)
        lines << QCoreApplication::translate("UserImport", "... and %1 more.").arg(skipped.size() - limit);
    return lines.join(QLatin1Char('\n'));
}
