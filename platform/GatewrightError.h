#pragma once

#include <QString>
#include <stdexcept>

// The one error type the libraries raise for a file that cannot be read or
// written or a value that cannot be parsed. It ends the running command; the
// front end (editor's general handler, command-line tool) shows its text.
class GatewrightError : public std::runtime_error
{
public:
    explicit GatewrightError(const QString &message);

    QString message() const { return m_message; }

private:
    QString m_message;
};
