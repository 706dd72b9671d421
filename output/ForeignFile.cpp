/*
 * Tells whether an existing output file holds something other than the kind about to be written,
 * and words the question or refusal that names the file. It reads at most the first 512 bytes.
 */
#include "ForeignFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString kindName(ForeignFile::Kind kind)
{
    switch (kind) {
    case ForeignFile::Kind::Swf: return QCoreApplication::translate("ForeignFile", "a Flash movie");
    case ForeignFile::Kind::Png: return QCoreApplication::translate("ForeignFile", "a PNG picture");
    // Html falls to the default case.
    default: return QCoreApplication::translate("ForeignFile", "a web page");
    }
}

} // namespace

bool ForeignFile::isForeign(const QString &path, Kind kind)
{
    const QFileInfo info(path);
    // A missing, non-regular or empty file is never foreign, so it is simply written over.
    if (!info.isFile() || info.size() == 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false; // the writer reports it
    QByteArray head = file.read(512);
    if (kind == Kind::Swf)
        return !(head.startsWith("FWS") || head.startsWith("CWS") || head.startsWith("ZWS"));
    if (kind == Kind::Png)
        return !head.startsWith("\x89PNG\r\n\x1a\n");
    // For a page, a UTF-8 byte-order mark and then blanks are skipped. A head that holds only
    // blanks is not foreign.
    if (head.startsWith("\xef\xbb\xbf"))
        head.remove(0, 3);
    head = head.trimmed();
    return !head.isEmpty() && !head.startsWith('<');
}

QString ForeignFile::question(const QString &path, Kind kind)
{
    return QCoreApplication::translate("ForeignFile", "The file \"%1\" is not %2. Replace it?")
        .arg(QDir::toNativeSeparators(path), kindName(kind));
}

QString ForeignFile::refusal(const QString &path, Kind kind)
{
    return QStringLiteral("The file \"%1\" is not %2; it is left as it is (--force replaces it).")
        .arg(QDir::toNativeSeparators(path), kindName(kind));
}
