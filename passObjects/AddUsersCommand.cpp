/*
 * Records an append of user records for undo: undo deletes the contiguous block that starts at
 * m_first, and redo appends the records again. The first redo is skipped when an import has
 * already added them.
 */
#include "AddUsersCommand.h"

#include "Bmovie.h"

// With alreadyAdded, an import of 2 users that leaves 5 in the list gives m_first 3.
AddUsersCommand::AddUsersCommand(Bmovie &movie, const QString &text, QList<userData> records, bool alreadyAdded)
    : MovieCommand(movie, text)
    , m_records(std::move(records))
    , m_first(movie.users.size() - (alreadyAdded ? m_records.size() : 0))
    , m_skipNextRedo(alreadyAdded)
{
}

void AddUsersCommand::applyUndo()
{
    QList<int> added;
    added.reserve(m_records.size());
    for (qsizetype i = 0; i < m_records.size(); ++i)
        added << int(m_first + i);
    m_movie.DeleteSelectedUsers(added);
}

void AddUsersCommand::applyRedo()
{
    if (m_skipNextRedo) {
        m_skipNextRedo = false;
        return;
    }
    for (const userData &user : std::as_const(m_records))
        m_movie.AddUser(user.userName, user.password, user.link, user.frame, user.useDefaultLink);
}
