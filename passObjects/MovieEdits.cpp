/*
 * Turns each author edit into a command on the movie's undo stack. Most go through pushChange,
 * which skips unchanged values and pushes a SetPropertyCommand holding the old value, the new
 * value and one lambda that writes either and notifies observers. Geometry and picture edits are
 * recorded after the document made them, against a snapshot the caller took before. User additions
 * and deletions use their own commands.
 */
#include "MovieEdits.h"

#include "AddUsersCommand.h"
#include "Bmovie.h"
#include "DeleteUsersCommand.h"
#include "SetPropertyCommand.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

template <typename T>
void pushChange(Bmovie &movie, const QString &text, const T &before, const T &after,
                typename SetPropertyCommand<T>::Apply apply, int mergeId = -1, quint64 session = 0)
{
    // An equal value pushes nothing, so choosing the current colour leaves the undo stack as it
    // was.
    if (before == after)
        return;
    // A mergeId of -1 never merges, since QUndoStack only calls mergeWith for commands with equal
    // ids other than -1.
    movie.undoStack.push(new SetPropertyCommand<T>(movie, text, before, after, std::move(apply), mergeId, session));
}

using Fonts = std::array<CaptionFont, 3>; // user box, password box, button

Fonts fontsOf(const Bmovie &movie)
{
    // Index 0 is the user box, 1 the password box and 2 the button, matching the lambda in
    // SetCaptionFont.
    return {movie.userBox.captionFont, movie.passwordBox.captionFont, movie.submitButton.font};
}

// The picture and the movie's geometry change together: a new picture
// resizes the movie.
using PictureAndGeometry = std::pair<ButtonPicture, MovieGeometry>;

} // namespace

void MovieEdits::SetBackColor(Bmovie &movie, MovieColor::Value colour)
{
    pushChange<MovieColor::Value>(movie, tr("Change Background Color"), movie.backColor, colour,
                                  [](Bmovie &m, MovieColor::Value c) { m.SetBackColor(c); });
}

void MovieEdits::SetTransparent(Bmovie &movie, bool transparent)
{
    pushChange<bool>(movie, tr("Change Transparent Background"), movie.transparent, transparent,
                     [](Bmovie &m, bool flag) { m.transparent = flag; });
}

void MovieEdits::SetLockPages(Bmovie &movie, bool lock)
{
    pushChange<bool>(movie, tr("Lock Protected Pages"), movie.lockPages, lock, [](Bmovie &m, bool flag) {
        m.lockPages = flag;
        m.NotifyUsersChanged();
    });
}

void MovieEdits::SetCaption(Bmovie &movie, bool passwordBox, const QString &text, quint64 session)
{
    // A member pointer picks the box, so one lambda serves undo and redo for whichever box was
    // edited.
    PtextBox Bmovie::*box = passwordBox ? &Bmovie::passwordBox : &Bmovie::userBox;
    pushChange<QString>(movie, passwordBox ? tr("Edit Password Caption") : tr("Edit Username Caption"),
                        (movie.*box).caption, text, [box](Bmovie &m, const QString &t) { (m.*box).SetCaption(t); },
                        passwordBox ? PasswordCaption : UserCaption, session);
}

void MovieEdits::SetCaptionColor(Bmovie &movie, MovieColor::Value colour)
{
    // The two boxes always share one caption colour.
    pushChange<MovieColor::Value>(movie, tr("Change Caption Color"), movie.userBox.captionColor, colour,
                                  [](Bmovie &m, MovieColor::Value c) {
                                      // Only the user box's colour is stored as the before value;
                                      // undo writes it into both boxes.
                                      m.passwordBox.SetCaptionColor(c);
                                      m.userBox.SetCaptionColor(c);
                                  });
}

void MovieEdits::SetCaptionFont(Bmovie &movie, const CaptionFont &font)
{
    // The before value keeps three fonts, so undo restores a button font that differed from the
    // captions.
    pushChange<Fonts>(movie, tr("Change Caption Font"), fontsOf(movie), Fonts{font, font, font},
                      [](Bmovie &m, const Fonts &fonts) {
                          m.userBox.SetCaptionFont(fonts[0]);
                          m.passwordBox.SetCaptionFont(fonts[1]);
                          m.submitButton.SetFont(fonts[2]);
                      });
}

void MovieEdits::SetTransparentPoint(Bmovie &movie, QPoint point)
{
    const QPoint before(movie.submitButton.transparentX, movie.submitButton.transparentY);
    pushChange<QPoint>(movie, tr("Change Transparent Color"), before, point, [](Bmovie &m, QPoint p) {
        m.submitButton.SetTransparentPoint(p.x(), p.y());
        m.NotifyAppearance();
    });
}

void MovieEdits::SetDefaultUrl(Bmovie &movie, const QString &url, quint64 session)
{
    pushChange<QString>(movie, tr("Edit Default Link"), movie.defaultUrl, url,
                        [](Bmovie &m, const QString &t) { m.defaultUrl = t; }, DefaultUrl, session);
}

void MovieEdits::SetDefaultFrame(Bmovie &movie, const QString &frame, quint64 session)
{
    pushChange<QString>(movie, tr("Edit Default Frame"), movie.defaultFrame, frame,
                        [](Bmovie &m, const QString &t) { m.defaultFrame = t; }, DefaultFrame, session);
}

void MovieEdits::RecordGeometry(Bmovie &movie, const QString &text, const MovieGeometry &before, int mergeId,
                                quint64 session)
{
    const MovieGeometry after = MovieGeometry::of(movie);
    if (after == before) {
        // Sizes passed through on the way back to the start marked the
        // document; with nothing recorded it is as it was.
        movie.SyncModified();
        return;
    }
    // Example: arrow presses in one session that take the width from 400 to 403 fold into one
    // step; pressing back to 400 makes that step obsolete.
    pushChange<MovieGeometry>(movie, text, before, after, [](Bmovie &m, const MovieGeometry &g) { g.applyTo(m); },
                              mergeId, session);
}

void MovieEdits::RecordPicture(Bmovie &movie, const ButtonPicture &picture, const MovieGeometry &geometry)
{
    // Picture and geometry are compared as a pair, so undo restores both together.
    const PictureAndGeometry before{picture, geometry};
    const PictureAndGeometry after{ButtonPicture::of(movie), MovieGeometry::of(movie)};
    if (after == before) {
        movie.SyncModified();
        return;
    }
    pushChange<PictureAndGeometry>(movie, tr("Change Button Picture"), before, after,
                                   [](Bmovie &m, const PictureAndGeometry &state) {
                                       state.first.applyTo(m);
                                       state.second.applyTo(m);
                                   });
}

void MovieEdits::AddUser(Bmovie &movie, const userData &user)
{
    // Adding always pushes, even for a user equal to an existing one.
    movie.undoStack.push(new AddUsersCommand(movie, tr("New User"), {user}, false));
}

void MovieEdits::EditUser(Bmovie &movie, int index, const userData &user)
{
    // An index outside the list pushes nothing instead of reaching users.at.
    if (index < 0 || index >= movie.users.size())
        return;
    pushChange<userData>(movie, tr("Edit User"), movie.users.at(index), user,
                         [index](Bmovie &m, const userData &u) {
                             // The captured index makes undo write the old user back at the same
                             // position.
                             m.users[index] = u;
                             m.NotifyUsersChanged();
                         });
}

void MovieEdits::DeleteUsers(Bmovie &movie, const QList<int> &selected)
{
    // Positions are sorted, deduplicated and cleared of those outside the list; e.g. {5, 2, 2, 9}
    // with 6 users becomes {2, 5}.
    QList<int> positions = selected;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    positions.erase(std::remove_if(positions.begin(), positions.end(),
                                   [&movie](int at) { return at < 0 || at >= movie.users.size(); }),
                    positions.end());
    if (positions.isEmpty())
        return;
    // The count is taken after cleaning, so {2, 2} reads Delete 1 User.
    const QString text = positions.size() == 1 ? tr("Delete 1 User") : tr("Delete %1 Users").arg(positions.size());
    movie.undoStack.push(new DeleteUsersCommand(movie, text, std::move(positions)));
}

void MovieEdits::RecordImport(Bmovie &movie, qsizetype first)
{
    // first is the users' count before the import; e.g. 10 before and 13 after gives 3 users and
    // users.mid(10).
    const qsizetype added = movie.users.size() - first;
    // No appended users, or a shorter list, pushes nothing.
    if (added <= 0)
        return;
    movie.undoStack.push(new AddUsersCommand(movie, added == 1 ? tr("Import 1 User") : tr("Import %1 Users").arg(added),
                                             movie.users.mid(first), true));
}
