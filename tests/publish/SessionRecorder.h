/*
 * Listens to an FtpSession's signals and keeps counters and the latest values they carried. It
 * also appends one text line per event to events, so a test can check what happened and in what
 * order. The wait methods spin the Qt event loop through QTest::qWaitFor until a flag or counter
 * set by these handlers reaches the goal, or the time runs out. The lambdas capture this without a
 * context object, so the recorder has to stay alive as long as the session can still emit.
 */
#pragma once

#include "publish/FtpSession.h"

#include <QStringList>
#include <QTest>

// Records what a session reports, in order, as text lines a test can search.
struct SessionRecorder
{
    explicit SessionRecorder(FtpSession &session)
    {
        // Sets the flag waitConnected polls whatever the code; the code itself is kept for the
        // test to judge.
        QObject::connect(&session, &FtpSession::Connected, [this](int code, const QString &text) {
            connected = true;
            connectCode = code;
            events << QStringLiteral("CONNECTED %1 %2").arg(code).arg(text);
        });
        QObject::connect(&session, &FtpSession::Disconnected, [this] {
            ++disconnects;
            events << QStringLiteral("DISCONNECTED");
        });
        QObject::connect(&session, &FtpSession::ListItems, [this](const QList<FtpItem> &list) {
            items = list;
            events << QStringLiteral("LIST %1").arg(list.size());
        });
        QObject::connect(&session, &FtpSession::Done, [this](int code, const QString &text) {
            ++done;
            lastDoneCode = code;
            events << QStringLiteral("DONE %1 %2").arg(code).arg(text);
        });
        // The first argument of FTPReply is ignored; only the numeric code and the reply text are
        // kept.
        QObject::connect(&session, &FtpSession::FTPReply, [this](const QString &, int code, const QString &text) {
            replyCodes << code;
            events << QStringLiteral("REPLY ") + text;
        });
        QObject::connect(&session, &FtpSession::PreTranslateCommand, [this](const QString &command) {
            events << QStringLiteral("CMD ") + command;
        });
        QObject::connect(&session, &FtpSession::Notice, [this](const QString &text) {
            events << QStringLiteral("NOTICE ") + text;
        });
        // Only the bytes sent so far are kept; the second value is dropped.
        QObject::connect(&session, &FtpSession::Progress, [this](qint64 sent, qint64) { lastProgress = sent; });
    }

    bool waitConnected(int ms = 20000) { return QTest::qWaitFor([this] { return connected; }, ms); }
    // done counts every Done signal since construction, so after three commands a test waits with
    // waitDone(3), not waitDone(1).
    bool waitDone(int count, int ms = 20000) { return QTest::qWaitFor([this, count] { return done >= count; }, ms); }

    // Joined with newlines so a test can search the whole record or print it when a check fails.
    QString all() const { return events.join(QLatin1Char('\n')); }

    bool connected = false;
    // -1 until a Connected signal arrives, so "no signal yet" can be told apart from any reply
    // code; lastDoneCode works the same way for Done.
    int connectCode = -1;
    int disconnects = 0;
    int done = 0;
    int lastDoneCode = -1;
    qint64 lastProgress = 0;
    QList<int> replyCodes;
    QList<FtpItem> items;
    QStringList events;
};
