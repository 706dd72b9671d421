#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct CliRun
{
    int exitCode = -1; // -1: crashed or did not finish
    QByteArray out;
    QByteArray err;
};

// Runs the built gatewright-cli (GW_CLI_PATH of the test target) as a user
// would, from `home` and with its settings and desktop data under
// home/config and home/data, so nothing of the developer's is read or
// changed. Standard input is empty: a prompt never waits. `extra` adds or
// replaces environment variables; `program` runs a copy of the tool instead.
CliRun runCli(const QStringList &args, const QString &home, const QProcessEnvironment &extra = {},
              const QString &program = QStringLiteral(GW_CLI_PATH));
