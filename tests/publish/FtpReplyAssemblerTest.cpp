/*
 * Tests FtpReplyAssembler, which gathers bytes from the control connection into whole server
 * replies, and its commandText, which turns a sent command into the line shown to the user. feed
 * can take pieces of any size and returns only the replies completed so far. reset throws away a
 * partly received reply.
 */
#include "publish/FtpReplyAssembler.h"

#include <gtest/gtest.h>

namespace {

// Replies come in pieces of any size; only complete ones are given, and a
// multi-line reply only at its last line (same code, then a blank).
TEST(FtpReplyAssemblerTest, AssemblesRepliesFromAnyPieces)
{
    // The proxy's HTTP answer comes first and yields no reply. Inside the multi-line reply, a line
    // that starts with a blank does not end it. The last reply ends in a bare LF.
    const QByteArray stream = "HTTP/1.1 200 Connection established\r\n\r\n"
                              "220 Welcome\r\n"
                              "230-Hello\r\n 230 this line is inside\r\n230-more\r\n230 Logged in.\r\n"
                              "257 \"/www\" is the current directory\n";
    // Pieces of 1, 3 and 7 bytes split CR from LF and cut codes in the middle; the last case feeds
    // the whole stream at once.
    for (const int piece : {1, 3, 7, int(stream.size())}) {
        SCOPED_TRACE(piece);
        FtpReplyAssembler assembler;
        QList<FtpReplyAssembler::Reply> replies;
        for (qsizetype at = 0; at < stream.size(); at += piece)
            replies += assembler.feed(stream.mid(at, piece));
        ASSERT_EQ(replies.size(), 3);
        EXPECT_EQ(replies[0].code, 220);
        EXPECT_EQ(replies[0].text, QStringLiteral("220 Welcome"));
        EXPECT_EQ(replies[1].code, 230);
        // The lines of a multi-line reply are joined with LF, and their CRs are dropped.
        EXPECT_EQ(replies[1].text, QStringLiteral("230-Hello\n 230 this line is inside\n230-more\n230 Logged in."));
        EXPECT_EQ(replies[2].text, QStringLiteral("257 \"/www\" is the current directory"));
    }
    FtpReplyAssembler assembler;
    // A line without its end gives nothing. After reset, the leftover "226 Transfer compl" is
    // gone, so the next line parses on its own as 150.
    EXPECT_TRUE(assembler.feed("226 Transfer compl").isEmpty());
    assembler.reset();
    EXPECT_EQ(assembler.feed("150 Ok\r\n").value(0).code, 150);
}

TEST(FtpReplyAssemblerTest, CommandsAreShownWithoutPasswordsOrProxyHeaders)
{
    struct Case
    {
        QByteArray sent;
        QString shown;
    } cases[] = {
        {"USER ann\r\n", QStringLiteral("USER ann")},
        {"PASS s3cret\r\n", QStringLiteral("PASS ****")},
        {"pass s3cret\r\n", QStringLiteral("PASS ****")},
        {"CONNECT ftp.example:21 HTTP/1.1\r\nProxy-Authorization: Basic c2VjcmV0\r\n\r\n", QStringLiteral("CONNECT ftp.example:21 HTTP/1.1")},
        {"\r\n", QString()},
    };
    // The password is masked whatever its case, and the command word comes out upper-cased. Only
    // the first line of a proxy CONNECT is shown, so the authorization header stays out. A bare
    // line ending shows as empty text.
    for (const Case &c : cases)
        EXPECT_EQ(FtpReplyAssembler::commandText(c.sent), c.shown) << c.sent.constData();
}

} // namespace
