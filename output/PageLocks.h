#pragma once

#include "PublishedOutput.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Bmovie;

// Which of the author's own pages a publication locks, and with which keys.
//
// A user's link (or the default page) that names an .html/.htm page under the
// site folder (the SWF's folder, the local copy of the site) is locked: a
// page at the top of the site alone, a page in a sub-folder with every page
// of that folder and below it (an area). Areas inside another area are part
// of it, so every page has one key. The login page and the player's folder
// are never locked. Each area has a random 256-bit key for the run of the
// program: the export puts it into the entries of the users whose link lies
// in the area (destinationFor) and the publication seals the area's pages
// under it (loaders), so both agree whichever is made first.
class PageLocks
{
public:
    static constexpr qint64 kMaxPageBytes = qint64(20) * 1024 * 1024;
    // The fragment that hands the key over: "#gwk=" and 43 base64url characters.
    static inline const QString kKeyField = QStringLiteral("gwk=");

    struct Area
    {
        QString folder;    // "members/"; empty for a page at the top of the site
        QStringList pages; // paths from the site folder, "/"-separated, sorted
        QByteArray key;
    };

    struct Loader
    {
        QString remoteName; // path from the site folder, "/"-separated
        QByteArray html;
    };

    // The plan for the document's links: what they would lock, whether or
    // not the document asks for locking.
    static PageLocks plan(const Bmovie &movie);
    // The plan when this publication locks its pages, else an empty one: the
    // document asks for it and the login runs the page's script, which hands
    // the key over (the HTML5 page, or the movie with the player).
    static PageLocks forPublication(const Bmovie &movie, PublishedOutput::Kind output, bool player);
    static bool canLock(PublishedOutput::Kind output, bool player);

    bool isEmpty() const { return m_areas.isEmpty(); }
    const QList<Area> &areas() const { return m_areas; }
    QStringList lockedPages() const;
    // Links that are published as they are, each with its reason.
    const QStringList &warnings() const { return m_warnings; }
    // Links that stop the publication, each naming its file.
    const QStringList &problems() const { return m_problems; }

    // The link as the login opens it: with its area's key in the fragment
    // when it names a locked page, else unchanged.
    QString destinationFor(const QString &link) const;

    // The loader of every locked page, sealed with a fresh IV. Throws
    // GatewrightError naming the file on the first problem: a link that
    // leaves the site folder, a page that is missing, unreadable, larger
    // than kMaxPageBytes, not text, or already a loader.
    QList<Loader> loaders() const;

private:
    QString m_site;      // canonical site folder, ending in "/"
    QString m_loginPage; // path from the site folder
    QList<Area> m_areas;
    QHash<QString, qsizetype> m_areaOfPage;
    QStringList m_warnings;
    QStringList m_problems;
};
