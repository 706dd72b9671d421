#pragma once

#include "MovieCommand.h"

#include <functional>
#include <utility>

// The generic edit: one value of the document goes from `before` to `after`
// through an apply function that also redraws whatever shows it. Edits
// with the same merge id and the same merge session fold into one, so typing
// in a field is one step to undo until the field is left.
template <typename T>
class SetPropertyCommand : public MovieCommand
{
public:
    using Apply = std::function<void(Bmovie &, const T &)>;

    SetPropertyCommand(Bmovie &movie, const QString &text, T before, T after, Apply apply, int mergeId = -1,
                       quint64 mergeSession = 0)
        : MovieCommand(movie, text)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_apply(std::move(apply))
        , m_mergeId(mergeId)
        , m_mergeSession(mergeSession)
    {
    }

    int id() const override { return m_mergeId; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = dynamic_cast<const SetPropertyCommand *>(other);
        if (!next || next->m_mergeSession != m_mergeSession)
            return false;
        m_after = next->m_after;
        // Typed back to where it started: nothing left to undo.
        setObsolete(m_after == m_before);
        return true;
    }

protected:
    void applyUndo() override { m_apply(m_movie, m_before); }
    void applyRedo() override { m_apply(m_movie, m_after); }

private:
    T m_before;
    T m_after;
    Apply m_apply;
    int m_mergeId;
    quint64 m_mergeSession;
};
