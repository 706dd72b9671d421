/*
 * Works out the files one publication puts on the site from a movie and the author's choices, and
 * answers questions about that list. Publication::of fills m_files in a fixed order: the movie, or
 * the HTML5 page and its picture, then the player files, then the loaders of locked pages. The
 * loaders are written into a temporary folder by addGenerated. That folder is held through a
 * shared_ptr, so copies of a publication share it and it goes away with the last copy. The query
 * methods only read m_files.
 */
#include "Publication.h"

#include "Html5PageExporter.h"
#include "LoaderPage.h"
#include "PageLocks.h"
#include "RuffleBundle.h"

#include "passObjects/Bmovie.h"
#include "platform/GatewrightError.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

Publication Publication::of(const Bmovie &movie, Choices choices)
{
    Publication publication;
    publication.m_choices = choices;
    // With no SWF name the result keeps its choices but has no files, so isEmpty is true.
    if (movie.swfName.isEmpty())
        return publication;
    // The locked pages first: a page that cannot be locked stops the
    // publication before anything else is worked out.
    const QList<PageLocks::Loader> loaders = choices.lockedPages
                                                 ? PageLocks::forPublication(movie, choices.output, choices.player).loaders()
                                                 : QList<PageLocks::Loader>();
    // The loaders worked out above are appended only after every other file, so the movie or page
    // always comes first in the list.
    if (choices.output == PublishedOutput::Kind::Html5Page) {
        // The page needs no player.
        publication.m_files.append({movie.htmlName, Html5PageExporter::pagePathOf(movie)});
        // The picture is read from the SWF's folder under the name derived from the HTML page's
        // name.
        const QString picture = Html5PageExporter::pictureNameFor(movie.htmlName);
        publication.m_files.append({picture, movie.swfFolder + picture});
    } else {
        publication.m_files.append({movie.swfName, movie.swfFolder + movie.swfName});
        if (choices.player) {
            // A missing player throws here, before any player file is listed; the player files are
            // marked skipWhenUnchanged.
            RuffleBundle::checkPlayer();
            for (const RuffleBundle::PlayerFile &file : RuffleBundle::playerFiles())
                publication.m_files.append({file.remotePath, file.localPath, true});
        }
    }
    // Each loader is written to the temporary folder, and addGenerated marks it locked from its
    // content.
    for (const PageLocks::Loader &loader : loaders)
        publication.addGenerated(loader.remoteName, loader.html);
    return publication;
}

QStringList Publication::lockedPages() const
{
    QStringList pages;
    for (const File &file : m_files) {
        if (file.locked)
            pages << file.remoteName;
    }
    return pages;
}

Publication::Choices Publication::currentChoices()
{
    // Output and player come from per-user settings, and lockedPages is always true for the
    // editor's choices.
    return {PublishedOutput::current(), RuffleBundle::enabled(), true};
}

QStringList Publication::remoteNames() const
{
    QStringList names;
    for (const File &file : m_files)
        names << file.remoteName;
    return names;
}

QStringList Publication::topLevelNames() const
{
    QStringList names;
    for (const File &file : m_files) {
        const qsizetype slash = file.remoteName.indexOf(QLatin1Char('/'));
        // A file directly in the site folder keeps its name, and one in a subfolder yields the
        // folder with a trailing slash. For example, "ruffle/ruffle.js" gives "ruffle/". The
        // contains check lists each subfolder once, in first-seen order.
        const QString name = slash < 0 ? file.remoteName : file.remoteName.left(slash + 1);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

void Publication::addGenerated(const QString &remoteName, const QByteArray &content, bool skipWhenUnchanged)
{
    // The temporary folder is made only for the first generated file. On failure the pointer is
    // reset, so a later call tries again.
    if (!m_generated) {
        m_generated = std::make_shared<QTemporaryDir>();
        if (!m_generated->isValid()) {
            const QString reason = m_generated->errorString();
            m_generated.reset();
            throw GatewrightError(
                QCoreApplication::translate("Publication", "Cannot create a temporary folder. %1").arg(reason));
        }
    }
    // Each file under a name of its own: two may share a base name in
    // different folders of the site.
    const QString local = m_generated->filePath(QString::number(m_files.size()) + QLatin1Char('-')
                                                + QFileInfo(remoteName).fileName());
    SafeFile::write(local, content);
    // If three files are already listed, remote "a/page.html" is stored locally as "3-page.html".
    m_files.append({remoteName, local, skipWhenUnchanged});
    // Whether the file counts as a locked page's loader is decided from its content, not by the
    // caller.
    m_files.last().locked = LoaderPage::isLoader(content);
}
