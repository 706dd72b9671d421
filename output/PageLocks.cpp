/*
 * Turns a movie's user links into a lock plan and the plan into loader pages. plan() checks each
 * distinct link against the canonical site folder and sorts it into a warning, a problem, a page
 * at the top of the site or a sub-folder. It then merges nested folders and lists every page under
 * each outer folder as one Area, with a key from areaKey. destinationFor() adds an area's key to a
 * link's fragment, and loaders() reads each listed page, checks it again and wraps it with
 * LoaderPage::make. Keys are kept per absolute path for the process, so two plans of the same site
 * get the same keys.
 */
#include "PageLocks.h"

#include "LoaderPage.h"
#include "PageCipher.h"
#include "RuffleBundle.h"

#include "passObjects/Bmovie.h"
#include "platform/GatewrightError.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QUrl>

#include <algorithm>

namespace {

// One key per area for the run of the program, so the export and the
// publication agree whichever runs first.
QByteArray areaKey(const QString &area)
{
    // The mutex serialises the lookup and the creation, so two callers cannot each create a
    // different key for the same area.
    static QMutex mutex;
    static QHash<QString, QByteArray> keys;
    const QMutexLocker lock(&mutex);
    QByteArray &key = keys[area];
    // keys[area] inserts an empty array on first lookup, so an empty value marks an area without a
    // key yet.
    if (key.isEmpty())
        key = PageCipher::newKey();
    return key;
}

bool isPageName(const QString &path)
{
    return path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

// The link's path without query and fragment, decoded; empty for a link
// that is not relative to the site (a scheme, a host, a root path).
struct LinkPath
{
    bool relative = false;
    QString path;     // decoded, as written
    QString cleaned;  // without "." and ".." steps; starts with "../" when it leaves
};

LinkPath linkPath(const QString &link)
{
    LinkPath out;
    const QString trimmed = link.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('/')) || trimmed.startsWith(QLatin1Char('\\'))
        || !QUrl(trimmed).scheme().isEmpty())
        return out;
    out.relative = true;
    qsizetype end = trimmed.size();
    // The path ends at the first '?' or '#', whichever comes first: "a.html#x?y" is cut at '#',
    // leaving "a.html".
    for (QChar stop : {QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = trimmed.indexOf(stop);
        if (at >= 0)
            end = std::min(end, at);
    }
    // Decoding comes before cleaning, so "%2e%2e/x.html" becomes "../x.html" and is caught as
    // leaving the site; backslashes become slashes for the same reason.
    out.path = QUrl::fromPercentEncoding(trimmed.left(end).toUtf8()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    out.cleaned = QDir::cleanPath(out.path);
    // A link such as "." cleans to "."; it is cleared so plan treats it like the login page
    // itself.
    if (out.cleaned == QLatin1String("."))
        out.cleaned.clear();
    return out;
}

bool leaves(const QString &cleaned)
{
    // A cleaned path can still start with '/' when an encoded "%2F" begins the link, because
    // linkPath's first test ran before decoding.
    return cleaned == QLatin1String("..") || cleaned.startsWith(QLatin1String("../")) || cleaned.startsWith(QLatin1Char('/'));
}

QString keyText(const QByteArray &key)
{
    // Base64url without padding can sit in a URL fragment as it is: 32 bytes give 43 characters.
    return QString::fromLatin1(key.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

bool PageLocks::canLock(PublishedOutput::Kind output, bool player)
{
    return output == PublishedOutput::Kind::Html5Page || player;
}

PageLocks PageLocks::forPublication(const Bmovie &movie, PublishedOutput::Kind output, bool player)
{
    // A missing swfFolder yields an empty plan, so destinationFor returns every link unchanged.
    if (!movie.lockPages || !canLock(output, player) || movie.swfFolder.isEmpty())
        return PageLocks();
    return plan(movie);
}

PageLocks PageLocks::plan(const Bmovie &movie)
{
    PageLocks locks;
    if (movie.swfFolder.isEmpty())
        return locks;
    // canonicalFilePath resolves symlinks and is empty for a folder that does not exist. The
    // trailing '/' keeps later prefix tests from matching a sibling folder such as "site2".
    const QString canonical = QFileInfo(movie.swfFolder).canonicalFilePath();
    if (canonical.isEmpty())
        return locks;
    locks.m_site = canonical.endsWith(QLatin1Char('/')) ? canonical : canonical + QLatin1Char('/');
    locks.m_loginPage = movie.htmlName;

    QStringList links;
    for (const userData &user : movie.users)
        links << (user.useDefaultLink ? movie.defaultUrl : user.link);
    links.removeDuplicates();

    QStringList topPages;
    QStringList folders;
    const QString player = RuffleBundle::folderName + QLatin1Char('/');
    for (const QString &link : std::as_const(links)) {
        const LinkPath path = linkPath(link);
        if (link.trimmed().isEmpty())
            continue;
        if (!path.relative) {
            // Only web addresses and root paths get a warning; other non-relative links such as
            // "mailto:" pass silently.
            if (link.startsWith(QLatin1String("http"), Qt::CaseInsensitive) || link.startsWith(QLatin1Char('/')))
                locks.m_warnings << QCoreApplication::translate("PageLocks", "%1: an address outside the site folder, not locked.").arg(link);
            continue;
        }
        if (path.cleaned.isEmpty())
            continue; // the login page itself, or only a fragment of it
        if (leaves(path.cleaned)) {
            locks.m_problems << QCoreApplication::translate("PageLocks", "%1 leads out of the site folder.").arg(link);
            continue;
        }
        // Example: site "/s/" and "members/a.html" give "/s/members/a.html".
        const QString file = locks.m_site + path.cleaned;
        const QFileInfo info(file);
        // A trailing slash in the written path counts as a folder even if none exists, because
        // cleanPath drops that slash from cleaned.
        if (path.path.endsWith(QLatin1Char('/')) || info.isDir()) {
            locks.m_warnings << QCoreApplication::translate("PageLocks", "%1: a folder, not a page; it is not locked.").arg(link);
            continue;
        }
        if (!isPageName(path.cleaned)) {
            locks.m_warnings << QCoreApplication::translate("PageLocks", "%1: not an .html or .htm page, not locked.").arg(link);
            continue;
        }
        // Compared on the cleaned path, so "./index.html" still matches a login page named
        // "index.html".
        if (path.cleaned == locks.m_loginPage || path.cleaned.startsWith(player)) {
            locks.m_warnings << QCoreApplication::translate("PageLocks", "%1: the login page and the player are never locked.").arg(link);
            continue;
        }
        if (!info.exists()) {
            locks.m_problems << QCoreApplication::translate("PageLocks", "Cannot find the protected page \"%1\".").arg(QDir::toNativeSeparators(file));
            continue;
        }
        // Checked after exists() because canonicalFilePath is empty for a missing file. It
        // resolves symlinks, so a page that is a link to somewhere outside the site is a problem
        // even though its written path stays inside.
        if (!info.canonicalFilePath().startsWith(locks.m_site)) {
            locks.m_problems << QCoreApplication::translate("PageLocks", "%1 leads out of the site folder.").arg(link);
            continue;
        }
        // A page in a sub-folder locks its whole folder: "members/club/a.html" records
        // "members/club/", while a page at the top records itself.
        const qsizetype slash = path.cleaned.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            topPages << path.cleaned;
        else
            folders << path.cleaned.left(slash + 1);
    }

    // An area inside another one belongs to it.
    folders.removeDuplicates();
    // After sorting, a nested folder directly follows its parent: from "a/", "a/b/" and "ab/",
    // "a/b/" starts with "a/" and is dropped, while "ab/" does not and becomes its own area.
    std::sort(folders.begin(), folders.end());
    QStringList outer;
    for (const QString &folder : std::as_const(folders)) {
        if (outer.isEmpty() || !folder.startsWith(outer.last()))
            outer << folder;
    }
    for (const QString &folder : std::as_const(outer)) {
        Area area{folder, {}, areaKey(locks.m_site + folder)};
        // Every page under the folder joins the area, hidden files and sub-folders included, not
        // just the linked pages; pages in the player's folder are left out.
        QDirIterator pages(locks.m_site + folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (pages.hasNext()) {
            const QString path = pages.next().mid(locks.m_site.size());
            if (isPageName(path) && !path.startsWith(player))
                area.pages << path;
        }
        std::sort(area.pages.begin(), area.pages.end());
        locks.m_areas << area;
    }
    topPages.removeDuplicates();
    std::sort(topPages.begin(), topPages.end());
    for (const QString &page : std::as_const(topPages))
        locks.m_areas << Area{QString(), {page}, areaKey(locks.m_site + page)};
    // Folders were merged and top pages contain no '/', so each page maps to exactly one area
    // index.
    for (qsizetype i = 0; i < locks.m_areas.size(); ++i) {
        for (const QString &page : std::as_const(locks.m_areas[i].pages))
            locks.m_areaOfPage.insert(page, i);
    }
    return locks;
}

QStringList PageLocks::lockedPages() const
{
    QStringList pages;
    for (const Area &area : m_areas)
        pages << area.pages;
    return pages;
}

QString PageLocks::destinationFor(const QString &link) const
{
    const LinkPath path = linkPath(link);
    // Looked up by the cleaned path, so "./members/a.html" and "members/a.html#x" find the same
    // area.
    const auto area = m_areaOfPage.constFind(path.cleaned);
    if (!path.relative || area == m_areaOfPage.cend())
        return link;
    const QString key = kKeyField + keyText(m_areas.at(*area).key);
    const qsizetype hash = link.indexOf(QLatin1Char('#'));
    // Example: "a.html" becomes "a.html#gwk=KEY", "a.html#top" becomes "a.html#gwk=KEY&top", and
    // "a.html#" becomes "a.html#gwk=KEY".
    if (hash < 0)
        return link + QLatin1Char('#') + key;
    // The author's own fragment follows the key; the loader puts it back.
    const QString own = link.mid(hash + 1);
    return link.left(hash + 1) + key + (own.isEmpty() ? QString() : QLatin1Char('&') + own);
}

QList<PageLocks::Loader> PageLocks::loaders() const
{
    // A plan with any problem makes no loaders; only the first problem is reported.
    if (!m_problems.isEmpty())
        throw GatewrightError(m_problems.first());
    QList<Loader> out;
    for (const Area &area : m_areas) {
        // The name the area's key is kept under in the browser: the same on
        // every page of the area, and no clue to the key.
        const QString areaName = QString::fromLatin1(
            QCryptographicHash::hash("gatewright area " + area.key, QCryptographicHash::Sha256).toHex().left(16));
        for (const QString &page : area.pages) {
            const QString file = m_site + page;
            const QString shown = QDir::toNativeSeparators(file);
            const QFileInfo info(file);
            // Rechecked here because area pages came from a folder listing, not from the link
            // checks in plan, and the files are read only now.
            if (!info.canonicalFilePath().startsWith(m_site))
                throw GatewrightError(QCoreApplication::translate("PageLocks", "The protected page \"%1\" leads out of the site folder.").arg(shown));
            if (info.size() > kMaxPageBytes)
                throw GatewrightError(QCoreApplication::translate("PageLocks", "The protected page \"%1\" is larger than 20 MB.").arg(shown));
            QFile in(file);
            SafeFile::openForReading(in);
            // Reading one byte past the limit catches a file that grew after the size check above.
            const QByteArray content = in.read(kMaxPageBytes + 1);
            if (in.error() != QFileDevice::NoError)
                throw GatewrightError(QCoreApplication::translate("PageLocks", "Cannot read the protected page \"%1\". %2").arg(shown, in.errorString()));
            if (content.size() > kMaxPageBytes)
                throw GatewrightError(QCoreApplication::translate("PageLocks", "The protected page \"%1\" is larger than 20 MB.").arg(shown));
            const QByteArray charset = LoaderPage::charsetOf(content);
            // A zero byte in a page not declared as UTF-16 marks it as binary.
            if (!charset.startsWith("utf-16") && content.contains('\0'))
                throw GatewrightError(QCoreApplication::translate("PageLocks", "The protected page \"%1\" is not a text file.").arg(shown));
            if (LoaderPage::isLoader(content))
                throw GatewrightError(
                    QCoreApplication::translate("PageLocks", "The protected page \"%1\" is already a locked copy; put the original page there.").arg(shown));
            // The path back to the login page from the page's folder: "members/club/a.html" has
            // two slashes, giving "../../" and then the login name percent-encoded with '/' kept.
            const QString login = QStringLiteral("../").repeated(page.count(QLatin1Char('/')))
                                  + QString::fromUtf8(QUrl::toPercentEncoding(m_loginPage, "/"));
            out.append({page, LoaderPage::make(content, area.key, login, areaName)});
        }
    }
    return out;
}
