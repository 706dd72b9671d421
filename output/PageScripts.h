#pragma once

#include <QByteArray>
#include <QString>

// The scripts our pages carry inline (data/page, built into the program).
class PageScripts
{
public:
    // The script without its comment lines and indentation, which are for
    // the reader of the source only. Throws GatewrightError when the program
    // lacks it.
    static QByteArray text(const QString &name);
};
