/*
 * Splits a raw listing into lines, drops a trailing carriage return, and decodes each line as
 * UTF-8, falling back to Latin-1. Each line is tried against the Unix long format, then the MS-DOS
 * format. Each parser fills an FtpItem from regular-expression captures. The Unix parser needs
 * today's date to place timestamps that carry no year.
 */
#include "FtpListing.h"

#include <QRegularExpression>

namespace {

int monthNumber(const QString &name)
{
    static const char *months[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    for (int i = 0; i < 12; ++i)
        if (name.compare(QLatin1String(months[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    // An unknown abbreviation gives 0, which parseUnix takes as no date, leaving modified invalid.
    return 0;
}

bool parseUnix(const QString &line, const QDate &today, FtpItem &item)
{
    // drwxr-xr-x 2 owner group 4096 Mar 14 09:26 name  (or "2024" for the time)
    static const QRegularExpression re(QStringLiteral(
        R"(^([-dlcbps])[-rwxsStTl]{9}\S*\s+\d+\s+\S+\s+(?:\S+\s+)?(\d+)\s+([A-Za-z]{3})\s+(\d{1,2})\s+(\d{1,2}:\d{2}|\d{4})\s(.+)$)"));
    const auto m = re.match(line);
    if (!m.hasMatch())
        return false;
    item.isFolder = m.captured(1) == QLatin1String("d");
    item.isLink = m.captured(1) == QLatin1String("l");
    item.size = m.captured(2).toLongLong();
    const int month = monthNumber(m.captured(3));
    const int day = m.captured(4).toInt();
    QString name = m.captured(6);
    if (item.isLink) {
        // A link line reads "name -> target"; only the part before the arrow is kept.
        const qsizetype arrow = name.indexOf(QLatin1String(" -> "));
        if (arrow >= 0)
            name.truncate(arrow);
    }
    item.name = name;
    const QString when = m.captured(5);
    if (month) {
        if (when.contains(QLatin1Char(':'))) {
            // No year: the most recent such date not after tomorrow.
            int year = today.year();
            QDate date(year, month, day);
            // Example: today is 2024-01-10 and the line says "Dec 31 09:26". 2024-12-31 is after
            // 2024-01-11, so 2023-12-31 is used.
            if (date > today.addDays(1))
                date = QDate(year - 1, month, day);
            const QTime time = QTime::fromString(when, QStringLiteral("H:mm"));
            item.modified = QDateTime(date, time);
        } else {
            item.modified = QDateTime(QDate(when.toInt(), month, day), QTime(0, 0));
        }
    }
    return true;
}

bool parseDos(const QString &line, FtpItem &item)
{
    // 03-14-24  09:26AM       <DIR>          name
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{2})-(\d{2})-(\d{2,4})\s+(\d{1,2}):(\d{2})([AaPp][Mm])?\s+(<DIR>|\d+)\s+(.+)$)"));
    const auto m = re.match(line);
    if (!m.hasMatch())
        return false;
    int year = m.captured(3).toInt();
    if (year < 100)
        year += year < 70 ? 2000 : 1900;
    int hour = m.captured(4).toInt();
    const QString ampm = m.captured(6).toLower();
    // Twelve-hour clock: "09:26PM" gives 21, "12:05PM" stays 12 and "12:05AM" gives 0.
    if (ampm == QLatin1String("pm") && hour < 12)
        hour += 12;
    if (ampm == QLatin1String("am") && hour == 12)
        hour = 0;
    item.modified = QDateTime(QDate(year, m.captured(1).toInt(), m.captured(2).toInt()), QTime(hour, m.captured(5).toInt()));
    item.isFolder = m.captured(7) == QLatin1String("<DIR>");
    item.size = item.isFolder ? 0 : m.captured(7).toLongLong();
    item.name = m.captured(8);
    return true;
}

} // namespace

QList<FtpItem> FtpListing::parse(const QByteArray &listing, const QDate &today)
{
    QList<FtpItem> items;
    for (QByteArray raw : listing.split('\n')) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        // Servers send names in UTF-8 today; older ones in a single-byte code page.
        QString line = QString::fromUtf8(raw);
        // Bytes that are not valid UTF-8 decode to replacement characters, so the whole line is
        // read again as Latin-1.
        if (line.contains(QChar::ReplacementCharacter))
            line = QString::fromLatin1(raw);
        FtpItem item;
        // A failed Unix match returns before touching item, so the DOS parser starts from a
        // default item.
        if (!parseUnix(line, today, item) && !parseDos(line, item))
            continue;
        if (item.name == QLatin1String(".") || item.name == QLatin1String(".."))
            continue;
        items << item;
    }
    return items;
}
