#pragma once

#include <QString>
#include <QStringList>

// The proxy or socks server for all site profiles: five texts named after
// the values they are stored under.
struct ProxySettings
{
    // The proxy types, stored by caption.
    static QStringList typeCaptions()
    {
        return {QStringLiteral("Socks4"), QStringLiteral("Socks5"), QStringLiteral("Web Standard"),
                QStringLiteral("Relay"), QStringLiteral("Socks4a")};
    }

    QString proxyhostname;
    QString proxylogin;
    QString proxypassword;  // plain text in memory only
    QString proxyport;      // decimal text, as the port box shows it
    QString proxytype;      // one of typeCaptions(), or empty when none was chosen
};
