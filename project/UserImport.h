#pragma once

#include <QString>

class Bmovie;

// Users from a plain text file, one a line: "name,password,link,frame".
class UserImport
{
public:
    struct Fields
    {
        QString userName;
        QString password;
        QString link;
        QString frame;
    };

    // At most four fields split at commas; missing ones are empty, text after
    // a fourth comma is dropped, nothing is trimmed or unquoted.
    static Fields SplitLine(const QString &line);

    // Adds every line's user whose name is not taken yet (earlier lines of the
    // same file included); with link and frame both empty the user takes the
    // default link. Returns the number added. Throws GatewrightError when the
    // file cannot be opened or read; the users added before stay.
    static int ImportUsers(Bmovie &movie, const QString &path);
};
