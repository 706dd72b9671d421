#pragma once

#include <QList>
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

    // A line left out because one of its fields holds a space (the project
    // file separates a user's fields by spaces, so such a user would come
    // back changed after saving and opening), because its link is not one
    // a login may follow (UserChars::linkAllowed), or because it has neither
    // user name nor password (empty boxes would log in as that user).
    struct SkippedLine
    {
        enum class Reason { Space, RefusedLink, NoLogin };
        int number; // 1-based
        QString text;
        Reason reason = Reason::Space;
    };

    struct Result
    {
        int added = 0;
        QList<SkippedLine> skipped;
        int blankLines = 0; // empty or blanks only: passed over, not listed
    };

    // At most four fields split at commas; missing ones are empty, text after
    // a fourth comma is dropped, nothing is trimmed or unquoted.
    static Fields splitLine(const QString &line);
    static bool holdsSpace(const Fields &fields);

    // Adds every line's user whose name is not taken yet (earlier lines of the
    // same file included); with link and frame both empty the user takes the
    // default link. Blank lines are passed over and counted; lines with a
    // space in a field, a script link or no login are skipped and listed.
    // Throws GatewrightError when the file is no regular file or cannot be
    // opened or read; the users added before stay.
    static Result importUsers(Bmovie &movie, const QString &path);

    // One line per skipped line ("line 3: a b,pw"), at most `limit` of them
    // followed by a count of the rest; for the editor's message. A line's
    // text is shown with its control characters escaped and cut to a length
    // that fits a message.
    static QString describeSkipped(const QList<SkippedLine> &skipped, int limit);
};
