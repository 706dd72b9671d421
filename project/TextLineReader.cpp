/*
 * Reads a project or users file line by line within two size bounds. The constructor refuses a
 * file whose size is over kMaxFileBytes, and next() adds up the bytes it really reads, so a file
 * that grows while it is read is caught as well. Each next() strips LF or CR LF, refuses an
 * overlong line and decodes the rest as Windows-1252.
 */
#include "TextLineReader.h"

#include "platform/Cp1252.h"
#include "platform/GatewrightError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

[[noreturn]] void refuseSize(const QString &path)
{
    throw GatewrightError(QCoreApplication::translate("TextLineReader", "\"%1\" is larger than %2 MB: it is not a file Gatewright reads.")
                              .arg(QDir::toNativeSeparators(path))
                              .arg(TextLineReader::kMaxFileBytes / kMegabyte));
}

} // namespace

TextLineReader::TextLineReader(QFile &file, const QString &path)
    : m_file(file), m_path(path)
{
    if (file.size() > kMaxFileBytes)
        refuseSize(path);
}

bool TextLineReader::atEnd() const
{
    return m_file.atEnd();
}

QString TextLineReader::next()
{
    ++m_number;
    // Room for the longest line, its CR LF and one byte more that tells a
    // longer line from one that just fits.
    QByteArray line = m_file.readLine(kMaxLineBytes + 3);
    // An empty read with no error means the end of the file, which is returned as an empty line;
    // only an empty read with an error set throws.
    if (line.isEmpty() && m_file.error() != QFileDevice::NoError)
        throw GatewrightError(QCoreApplication::translate("TextLineReader", "Cannot read line %1 of \"%2\". %3")
                                  .arg(m_number)
                                  .arg(QDir::toNativeSeparators(m_path), m_file.errorString()),
                              m_number);
    m_read += line.size();
    // A file that grows while it is read is held to the same bound.
    if (m_read > kMaxFileBytes)
        refuseSize(m_path);
    const bool ended = line.endsWith('\n');
    if (ended)
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    // A line that ends without LF while more of the file follows was cut off by the read limit, so
    // it counts as too long; only the file's last line may lack its LF.
    if (line.size() > kMaxLineBytes || (!ended && !m_file.atEnd()))
        throw GatewrightError(QCoreApplication::translate("TextLineReader", "Line %1 of \"%2\" is longer than %3 MB: it is not a line Gatewright reads.")
                                  .arg(m_number)
                                  .arg(QDir::toNativeSeparators(m_path))
                                  .arg(kMaxLineBytes / kMegabyte),
                              m_number);
    return Cp1252::decode(line);
}
