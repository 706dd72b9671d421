/*
 * Copies the users at the given positions when the command is built, before redo removes them.
 * Undo reinserts those copies at the same ascending positions.
 */
#include "DeleteUsersCommand.h"

#include "Bmovie.h"

DeleteUsersCommand::DeleteUsersCommand(Bmovie &movie, const QString &text, QList<int> positions)
    : MovieCommand(movie, text)
    , m_positions(std::move(positions))
{
    m_records.reserve(m_positions.size());
    for (int at : std::as_const(m_positions))
        m_records << movie.users.at(at);
}

void DeleteUsersCommand::applyUndo()
{
    m_movie.InsertUsers(m_positions, m_records);
}

void DeleteUsersCommand::applyRedo()
{
    m_movie.DeleteSelectedUsers(m_positions);
}
