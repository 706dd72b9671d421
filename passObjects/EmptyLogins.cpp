/*
 * Finds users whose name and password are both empty. Their rows, counted from 1, are formatted
 * into an English warning.
 */
#include "EmptyLogins.h"

#include "Bmovie.h"

#include <QStringList>

QList<int> EmptyLogins::rowsOf(const Bmovie &movie)
{
    QList<int> rows;
    for (qsizetype i = 0; i < movie.users.size(); ++i) {
        const userData &user = movie.users.at(i);
        if (user.userName.isEmpty() && user.password.isEmpty())
            rows << int(i + 1);
    }
    return rows;
}

QString EmptyLogins::listed(const QList<int> &rows, int limit)
{
    QStringList shown;
    for (qsizetype i = 0; i < rows.size() && i < limit; ++i)
        shown << QString::number(rows.at(i));
    // With 12 rows and the default limit of 10, rows 1 to 10 are shown and then "...".
    if (rows.size() > limit)
        shown << QStringLiteral("...");
    return shown.join(QStringLiteral(", "));
}

QString EmptyLogins::warning(const Bmovie &movie)
{
    const QList<int> rows = rowsOf(movie);
    if (rows.isEmpty())
        return QString();
    // Wording depends on the count: one row gives "the user in row 4 has ...", more give "the
    // users in rows ... have ...".
    return QStringLiteral("%1 %2 %3 neither a user name nor a password: empty boxes log in")
        .arg(rows.size() == 1 ? QStringLiteral("the user in row") : QStringLiteral("the users in rows"),
             listed(rows), rows.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"));
}
