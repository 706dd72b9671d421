#pragma once

#include <QString>

#include <exception>
#include <functional>

class UserDialogs;

// Where the editor's errors stop. Exceptions must not cross Qt's event loop,
// so every handler that can fail runs its work through guard(), which shows
// the error and ends the handler there.
class ErrorReport
{
public:
    // Runs work; an error it throws is shown through dialogs. Returns whether
    // work ran to its end.
    static bool guard(UserDialogs &dialogs, const std::function<void()> &work);

    // The text a person reads for an error.
    static QString textOf(const std::exception &error);
};
