#include "UserImport.h"

#include "Bmovie.h"
#include "Cp1252.h"
#include "GatewrightError.h"

#include <QDir>
#include <QFile>

UserImport::Fields UserImport::SplitLine(const QString &line)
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

int UserImport::ImportUsers(Bmovie &movie, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GatewrightError(QStringLiteral("Cannot open file \"%1\". %2")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()));
    int added = 0;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        if (bytes.isEmpty() && file.error() != QFileDevice::NoError)
            throw GatewrightError(QStringLiteral("Cannot read file \"%1\". %2")
                                      .arg(QDir::toNativeSeparators(path), file.errorString()));
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const Fields user = SplitLine(Cp1252::decode(bytes));
        if (movie.HasUser(user.userName))
            continue;
        const bool useDefault = user.link.isEmpty() && user.frame.isEmpty();
        movie.AddUser(user.userName, user.password, user.link, user.frame, useDefault);
        ++added;
    }
    return added;
}
