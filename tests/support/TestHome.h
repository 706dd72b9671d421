#pragma once

#include <QByteArray>
#include <QString>

// Every test of this binary runs with its own settings store, desktop
// recent list and program folder in a temporary home, never the user's.
namespace TestHome {

QString root();
// A fresh, empty settings store (XDG_CONFIG_HOME pointed at a new folder).
void freshSettings();

} // namespace TestHome
