#pragma once

#include "LoginTable.h"

#include <QList>

// Keeps the logins in the clear, as one array "gw_logins" on the root
// timeline: key, URL, target frame, key, URL, ... in list order. The array is
// built in pieces (arrays of at most kChunkEntries entries joined with
// concat) so that no Push action outgrows its 64 KB, and the button's code is
// a loop of constant size, whatever the number of users.
class PlainLoginTable : public LoginTable
{
public:
    static constexpr int kChunkEntries = 256;
    static inline const QByteArray kArrayName = QByteArrayLiteral("gw_logins");

    void addEntry(const QByteArray &key, const QByteArray &url, const QByteArray &target) override;
    QByteArray frameActions() const override;
    QByteArray releaseActions(const QByteArray &userVariable, const QByteArray &passwordVariable) const override;

private:
    struct Entry { QByteArray key, url, target; };
    QList<Entry> m_entries;
};
