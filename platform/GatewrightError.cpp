#include "GatewrightError.h"

// Keeps the message both as UTF-8 text for what() and as a QString.
GatewrightError::GatewrightError(const QString &message, int line)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_line(line)
{
}
