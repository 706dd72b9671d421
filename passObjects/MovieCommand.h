#pragma once

#include <QUndoCommand>

class Bmovie;

// One undoable edit of a movie document. Subclasses say how to apply and
// take back their change; after an undo, and after a redo that follows one,
// the document tells its observers that its values changed, so the editor's
// controls show the document again. The first redo (the push) does not:
// the control that made the edit already shows it, and refilling a caption
// field while the author types in it would move the cursor.
class MovieCommand : public QUndoCommand
{
public:
    MovieCommand(Bmovie &movie, const QString &text);

    void undo() final;
    void redo() final;

protected:
    virtual void applyUndo() = 0;
    virtual void applyRedo() = 0;

    Bmovie &m_movie;

private:
    bool m_pushed = false;
};
