#pragma once

#include "ButtonPicture.h"
#include "CaptionFont.h"
#include "MovieColor.h"
#include "MovieGeometry.h"
#include "userData.h"

#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QString>

class Bmovie;

// Every change an author makes to a movie, each pushed as one command on the
// document's undo stack. An edit that would change nothing pushes nothing.
class MovieEdits
{
    // The step names show in the editor's Edit menu ("Undo Change Caption Color").
    Q_DECLARE_TR_FUNCTIONS(MovieEdits)

public:
    // Typing in these fields folds into one command per field; a new session
    // (the field was left) starts a new command.
    enum MergeId { UserCaption = 1, PasswordCaption, DefaultUrl, DefaultFrame, KeyResize };

    static void SetBackColor(Bmovie &movie, MovieColor::Value colour);
    static void SetTransparent(Bmovie &movie, bool transparent);
    static void SetLockPages(Bmovie &movie, bool lock);
    static void SetCaption(Bmovie &movie, bool passwordBox, const QString &text, quint64 session);
    static void SetCaptionColor(Bmovie &movie, MovieColor::Value colour);
    // Both captions and the button's kept font.
    static void SetCaptionFont(Bmovie &movie, const CaptionFont &font);
    static void SetTransparentPoint(Bmovie &movie, QPoint point);
    static void SetDefaultUrl(Bmovie &movie, const QString &url, quint64 session);
    static void SetDefaultFrame(Bmovie &movie, const QString &frame, quint64 session);

    // Changes the document has made already, recorded as one command from
    // the state before: a drag of the movie's edges, a new orientation, a new
    // button picture with the size it gave the movie.
    // With a merge id and session, one run of such changes (arrow keys
    // held or pressed in a row) folds into one step.
    static void RecordGeometry(Bmovie &movie, const QString &text, const MovieGeometry &before, int mergeId = -1,
                               quint64 session = 0);
    static void RecordPicture(Bmovie &movie, const ButtonPicture &picture, const MovieGeometry &geometry);

    static void AddUser(Bmovie &movie, const userData &user);
    static void EditUser(Bmovie &movie, int index, const userData &user);
    static void DeleteUsers(Bmovie &movie, const QList<int> &selected);
    // Users an import appended from `first` on, as one command.
    static void RecordImport(Bmovie &movie, qsizetype first);
};
