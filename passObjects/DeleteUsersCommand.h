#pragma once

#include "MovieCommand.h"
#include "userData.h"

#include <QList>

// Users taken out at the selected positions; undo puts each back in its place.
class DeleteUsersCommand : public MovieCommand
{
public:
    // positions: ascending, distinct and inside the list.
    DeleteUsersCommand(Bmovie &movie, const QString &text, QList<int> positions);

protected:
    void applyUndo() override;
    void applyRedo() override;

private:
    QList<int> m_positions;
    QList<userData> m_records;
};
