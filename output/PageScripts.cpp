/*
 * Loads a page script from the program's Qt resources for inlining: each line is trimmed, and
 * blank lines and lines starting with "//" are dropped, so a comment after code stays.
 */
#include "PageScripts.h"

#include "platform/GatewrightError.h"

#include <QCoreApplication>
#include <QFile>

QByteArray PageScripts::text(const QString &name)
{
    QFile file(QStringLiteral(":/gatewright/page/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw GatewrightError(
            QCoreApplication::translate("Html5PageExporter", "The page script %1 is missing from the program.").arg(name));
    QByteArray out;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith("//"))
            out += trimmed + '\n';
    }
    return out;
}
