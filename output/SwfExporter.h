#pragma once

#include <QString>

#include <functional>
#include <memory>

class Bmovie;
class MovieLibrary;
class PageLocks;

// Turns the document into the two-frame login movie by driving a movie
// library in a fixed order, and writes it to swfFolder + swfName.
class SwfExporter
{
public:
    // How the real encoder's movie checks a login.
    enum class Logins {
        // The classic SWF 5 movie: it stretches the key itself (700 PBKDF2
        // iterations) and plays in any Flash player.
        Classic,
        // The movie for pages that carry the Ruffle player: the page's
        // script stretches the key (600,000 iterations), SWF 8. Keys are
        // derived on every core and kept in memory for the next export of
        // the same movie, whose salt stays the same for the run.
        PageDerived,
    };
    // (done, total) login keys derived; false cancels the export, which
    // then throws OperationCancelled and writes nothing. Called on the
    // exporting thread, about every 50 ms while keys are derived.
    using Progress = std::function<bool(qsizetype done, qsizetype total)>;

    // Without a library the real SWF encoder is used, with classic logins.
    explicit SwfExporter(MovieLibrary *library = nullptr);
    explicit SwfExporter(Logins logins, Progress progress = {});
    ~SwfExporter();

    // Throws GatewrightError ("Cannot create file "...". <reason>") when a
    // picture or the SWF cannot be written; no SWF is written then. With
    // page-derived logins, links to the pages the document locks carry
    // their area's key (PageLocks).
    void ExportSwf(const Bmovie &movie);
    // The pages the links lock, given instead of worked out from the
    // document's SWF folder: for a movie written away from its site.
    void setPageLocks(const PageLocks &locks);

private:
    std::unique_ptr<MovieLibrary> m_owned;
    MovieLibrary *m_library;
    Progress m_progress;
    Logins m_logins = Logins::Classic;
    std::unique_ptr<PageLocks> m_locks;
    QString m_movieId; // the file being written: the page-derived movie's salt goes with it
};
