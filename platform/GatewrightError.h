#pragma once

#include <QString>
#include <stdexcept>

// The one error type the libraries raise for a file that cannot be read or
// written or a value that cannot be parsed. It ends the running command; the
// front end (editor's general handler, command-line tool) shows its text.
class GatewrightError : public std::runtime_error
{
public:
    explicit GatewrightError(const QString &message, int line = 0);

    QString message() const { return m_message; }
    // The line of the file the error was found on, counted from 1; 0 when it
    // is not about one line. Front ends that name the file also name the line.
    int line() const { return m_line; }

private:
    QString m_message;
    int m_line = 0;
};
