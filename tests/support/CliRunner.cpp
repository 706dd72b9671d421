/*
 * Starts the command-line tool as a child process in an environment owned by the test, and gathers
 * its exit code and both output streams into one CliRun.
 */
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <QProcess>

CliRun runCli(const QStringList &args, const QString &home, const QProcessEnvironment &extra,
              const QString &program)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the tool needs no display of its own
    for (const QString &key : extra.keys())
        env.insert(key, extra.value(key));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, args);
    CliRun result;
    // After two minutes the child is killed and the test is marked failed. The returned CliRun
    // then keeps exitCode -1 and empty output.
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << "gatewright-cli did not finish";
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crashed child reports -1 instead of the value exitCode() holds after an abnormal exit.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
