#pragma once

#include <QList>
#include <QString>

class Bmovie;

// Users with neither a user name nor a password. Submitting the two boxes
// empty logs in as the first of them, so whatever publishes the logins
// warns before it goes on.
class EmptyLogins
{
public:
    // Their rows in the user list, counted from 1.
    static QList<int> rowsOf(const Bmovie &movie);
    // "3, 7, 12": at most `limit` rows, then ", ..." for the rest.
    static QString listed(const QList<int> &rows, int limit = 10);
    // The command line's warning about them (English, as all its texts);
    // empty when there are none.
    static QString warning(const Bmovie &movie);
};
