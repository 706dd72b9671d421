#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the single-byte code page of the project files and of the
// texts inside the SWF. Implemented here so the result never depends on
// which codecs the Qt build carries.
namespace Cp1252 {

// Characters without a Windows-1252 byte become '?'.
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);
// The byte of one character, or '?' when it has none.
unsigned char byteOf(QChar c);
QChar charOf(unsigned char byte);

} // namespace Cp1252
