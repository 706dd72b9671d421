#pragma once

#include "PublishedOutput.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class Bmovie;
class QTemporaryDir;

// Everything one publication of a document puts on the web site: what
// Upload sends, what Preview serves beside its page, what the command line
// uploads and what Get Code tells the author to upload. Worked out in one
// place from the document and the author's choices, so no front end can
// send something else.
class Publication
{
public:
    struct Choices
    {
        PublishedOutput::Kind output = PublishedOutput::Kind::Movie;
        bool player = false; // the movie plays in browsers without Flash
        // The loaders of the locked pages: made only where the files are
        // published, not where the list only checks what a movie needs.
        bool lockedPages = true;
    };

    struct File
    {
        QString remoteName; // relative to the site folder, "/"-separated: "login.swf", "ruffle/ruffle.js"
        QString localPath;  // where the bytes are read from
        // A copy of the same size on the server may stay: the name carries a
        // hash of the content, or (the player's loader) its size changes with
        // every release.
        bool skipWhenUnchanged = false;
        // A locked page's loader, sent in place of the page of that name.
        bool locked = false;
    };

    // The files of the document's movie (with the player and its login
    // script when choices.player) or of its HTML5 page and button picture,
    // the movie or the page first, then the loaders of the pages the
    // document locks (PageLocks), made for this publication and never
    // written over the author's pages. Empty while the document names no
    // SWF. Throws GatewrightError naming the missing files when the choices
    // need the player and the program's data lacks it, and naming the page
    // when a page cannot be locked.
    static Publication of(const Bmovie &movie, Choices choices);
    // The choices the editor keeps: what "Preview and Upload As" and "Play in
    // Browsers Without Flash (Ruffle)" say.
    static Choices currentChoices();

    Choices choices() const { return m_choices; }
    const QList<File> &files() const { return m_files; }
    bool isEmpty() const { return m_files.isEmpty(); }
    QStringList remoteNames() const;
    // The remote names of the locked pages' loaders.
    QStringList lockedPages() const;
    // What goes to the top of the site folder: its own files by name, each
    // subfolder once as "name/".
    QStringList topLevelNames() const;

    // A file made for this publication alone (a generated page): the content
    // is kept in a temporary folder for as long as a copy of this
    // publication lives. Throws GatewrightError when it cannot be written.
    void addGenerated(const QString &remoteName, const QByteArray &content, bool skipWhenUnchanged = false);
    void add(const File &file) { m_files.append(file); }

private:
    Choices m_choices;
    QList<File> m_files;
    std::shared_ptr<QTemporaryDir> m_generated;
};
