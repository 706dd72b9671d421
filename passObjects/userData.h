#pragma once

#include <QString>

// One user of the login movie.
struct userData
{
    bool useDefaultLink = false;
    QString userName;
    QString password;
    QString link;
    QString frame;

    bool operator==(const userData &other) const = default;
};
