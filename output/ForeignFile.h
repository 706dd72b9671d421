#pragma once

#include <QString>

// A file in the way of an output: a project names where its SWF and page go,
// and an existing file there that is no movie (or no page) is someone's work
// that must not be replaced without the user's word.
class ForeignFile
{
public:
    enum class Kind { Swf, Html, Png };

    // Whether path names a regular, non-empty file whose first bytes are not
    // those of kind: a SWF starts with "FWS", "CWS" or "ZWS", a page with
    // "<" after blanks (and a UTF-8 byte-order mark), a picture with PNG's
    // signature. Anything that is not a
    // regular file is left to the writer, which refuses it.
    static bool isForeign(const QString &path, Kind kind);

    // The question before replacing it, and the refusal where no one can be
    // asked.
    static QString question(const QString &path, Kind kind);
    static QString refusal(const QString &path, Kind kind);
};
