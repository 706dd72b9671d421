#pragma once

#include <exception>

// Thrown when the user cancels a long operation (the export's key
// stretching) through its progress callback. It is not a failure: front ends
// end the command quietly, and nothing half-done is written.
class OperationCancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "cancelled"; }
};
