#include "FtpReplyAssembler.h"

#include <QRegularExpression>

QString FtpReplyAssembler::commandText(const QByteArray &sent)
{
    // An HTTP proxy's CONNECT request comes this way too: only its first
    // line is shown, never its authorisation header.
    const qsizetype end = sent.indexOf('\n');
    QString command = QString::fromUtf8(end >= 0 ? sent.left(end) : sent).trimmed();
    if (command.startsWith(QLatin1String("PASS"), Qt::CaseInsensitive))
        command = QStringLiteral("PASS ****");
    return command;
}

QList<FtpReplyAssembler::Reply> FtpReplyAssembler::feed(const QByteArray &received)
{
    static const QRegularExpression codeLine(QStringLiteral("^(\\d{3})([ -])"));
    QList<Reply> replies;
    m_buffer.append(received);
    qsizetype nl;
    while ((nl = m_buffer.indexOf('\n')) >= 0) {
        QByteArray raw = m_buffer.left(nl);
        m_buffer.remove(0, nl + 1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromUtf8(raw);
        const auto m = codeLine.match(line);
        if (m_lines.isEmpty()) {
            if (!m.hasMatch())
                continue;
            m_code = m.captured(1).toInt();
        }
        m_lines << line;
        // A multi-line reply ends with its own code followed by a blank.
        if (m.hasMatch() && m.captured(1).toInt() == m_code && m.captured(2) == QLatin1String(" ")) {
            replies.append({m_code, m_lines.join(QLatin1Char('\n'))});
            m_lines.clear();
        }
    }
    return replies;
}

void FtpReplyAssembler::reset()
{
    m_buffer.clear();
    m_lines.clear();
    m_code = 0;
}
