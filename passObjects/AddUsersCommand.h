#pragma once

#include "MovieCommand.h"
#include "userData.h"

#include <QList>

// Users appended at the end of the list: one New User, or every user of one
// import however many lines it had.
class AddUsersCommand : public MovieCommand
{
public:
    // alreadyAdded: the records are in the document already (an import adds
    // them as it reads); the push then only records them.
    AddUsersCommand(Bmovie &movie, const QString &text, QList<userData> records, bool alreadyAdded);

protected:
    void applyUndo() override;
    void applyRedo() override;

private:
    QList<userData> m_records;
    qsizetype m_first;
    bool m_skipNextRedo;
};
