#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Turns the bytes of an FTP control connection, as they go out and come in
// in pieces of any size, into what the log shows: the commands sent (a
// password as "PASS ****") and the complete replies, multi-line ones joined
// by line feeds. Lines that are no FTP reply (an HTTP proxy's answer) are
// skipped.
class FtpReplyAssembler
{
public:
    struct Reply
    {
        int code = 0;
        QString text;
    };

    // The command in one outgoing chunk (its first line, trimmed); empty
    // when there is nothing to show.
    static QString commandText(const QByteArray &sent);

    // Adds incoming bytes and gives the replies they complete.
    QList<Reply> feed(const QByteArray &received);
    void reset();

private:
    QByteArray m_buffer;
    QStringList m_lines;
    int m_code = 0;
};
