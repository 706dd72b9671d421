#pragma once

#include "ServerData.h"

#include <QString>

// The profile wizard's answers, waiting to become a site profile.
struct PendingProfile
{
    // What the wizard's "Anonymous" tick puts into the password box.
    static QString anonymousPassword() { return QStringLiteral("vellumark-gw@"); }

    QString name;
    QString hostName;
    QString userName;
    QString password;
    QString hostFolder;
    bool anonymous = false;
    bool savePassword = true;

    // The new profile: these answers on plain passive FTP at port 21 with a
    // two-minute time-out; everything else empty.
    ServerData makeProfile() const;
};
