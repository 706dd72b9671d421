#pragma once

#include "tests/support/SwfFile.h"
#include "tests/support/TestBytes.h"

#include <QByteArray>
#include <QList>
#include <QString>

class MovieLibrary;

// Drives a library through the calls the export makes for the default
// document (vertical layout, caption font MS Sans Serif 8, button and back
// pictures written as JPEG files into folder), with the given users as
// (key, url, target) triples. The layout is written down here, so the
// encoder's tests need nothing of the document.
struct FixtureUser { QByteArray key, url, target; };
void driveDefaultMovie(MovieLibrary &library, const QString &folder, const QList<FixtureUser> &users,
                       const QString &swfPath = {});
