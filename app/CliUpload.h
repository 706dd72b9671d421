#pragma once

#include <QStringList>

// "gatewright-cli upload": writes the project's SWF and puts the movie's
// upload files on a server. args: everything after "upload".
// Exit status: 0 every file arrived whole, 1 a failure (one line naming the
// host and the reason), 2 bad usage (usageError set).
int runUpload(const QStringList &args, QString *usageError);
