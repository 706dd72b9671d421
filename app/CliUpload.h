#pragma once

#include <QStringList>

// "gatewright-cli upload": writes the project's SWF (or with --html5 its
// HTML5 page) and puts the publication's files on a server. args: everything after "upload".
// Exit status: 0 every file arrived whole, 1 a failure (one line naming the
// host and the reason), 2 bad usage (usageError set).
int runUpload(const QStringList &args, QString *usageError);
