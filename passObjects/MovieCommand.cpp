/*
 * Applies a subclass's change on undo and redo, notifying the movie after each undo and after
 * every redo but the first.
 */
#include "MovieCommand.h"

#include "Bmovie.h"

MovieCommand::MovieCommand(Bmovie &movie, const QString &text)
    : m_movie(movie)
{
    setText(text);
}

void MovieCommand::undo()
{
    applyUndo();
    m_movie.NotifyValuesChanged();
}

void MovieCommand::redo()
{
    applyRedo();
    if (m_pushed)
        m_movie.NotifyValuesChanged();
    m_pushed = true;
}
