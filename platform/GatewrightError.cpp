#include "GatewrightError.h"

GatewrightError::GatewrightError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}
