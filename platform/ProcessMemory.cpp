/*
 * Scans this process's Linux /proc status text for the VmRSS line and parses its first number; -1
 * when it is absent.
 */
#include "ProcessMemory.h"

#include <QFile>

long ProcessMemory::residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
