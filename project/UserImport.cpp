#include "UserImport.h"

#include "UserChars.h"
#include "passObjects/Bmovie.h"
#include "platform/Cp1252.h"
#include "platform/GatewrightError.h"
#include "platform/PrintableText.h"

#include <QCoreApplication>
#include <QDir>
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
    if (!file.open(QIODevice::ReadOnly))
        throw GatewrightError(QCoreApplication::translate("UserImport", "Cannot open file \"%1\". %2")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()));
    // Names taken so far, so a large file is not checked against every user
    // once per line.
    QSet<QString> names;
    names.reserve(movie.users.size());
    for (const userData &user : std::as_const(movie.users))
        names.insert(user.userName);

    Result result;
    int number = 0;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        if (bytes.isEmpty() && file.error() != QFileDevice::NoError)
            throw GatewrightError(QCoreApplication::translate("UserImport", "Cannot read file \"%1\". %2")
                                      .arg(QDir::toNativeSeparators(path), file.errorString()));
        ++number;
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const QString line = Cp1252::decode(bytes);
        const Fields user = splitLine(line);
        if (names.contains(user.userName))
            continue;
        if (holdsSpace(user)) {
            result.skipped.append({number, line});
            continue;
        }
        if (!UserChars::linkAllowed(user.link)) {
            result.skipped.append({number, line, true});
            continue;
        }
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
        if (lines.size() == limit)
            break;
        lines << QCoreApplication::translate("UserImport", "line %1: %2%3")
                     .arg(line.number)
                     .arg(PrintableText::of(line.text),
                          line.refusedLink ? QCoreApplication::translate("UserImport", " (a link of a kind that is not allowed)") : QString());
    }
    if (skipped.size() > limit)
        lines << QCoreApplication::translate("UserImport", "... and %1 more.").arg(skipped.size() - limit);
    return lines.join(QLatin1Char('\n'));
}
