/*
 * Builds a new site profile from the wizard's answers. Port, time-out, passive mode and protocol
 * get fixed values, and nothing else is filled.
 */
#include "PendingProfile.h"

ServerData PendingProfile::makeProfile() const
{
    ServerData record;
    record.ItemName = name;
    record.HostName = hostName;
    record.Username = userName;
    record.Password = password;
    record.Anonymous = anonymous;
    record.SavePassword = savePassword;
    record.HostDirName = hostFolder;
    record.Port = 21;
    record.Timeout = 120;
    record.PassiveMode = true;
    record.Protocol = ServerData::Ftp;
    return record;
}
