#pragma once

#include <QString>
#include <QStringList>

class UserDialogs;

// The proxy or socks server for all site profiles: five texts named after
// the values they are stored under, in the settings key
// "Software\Vellumark Software\Internet\Proxy". The password is kept like
// a profile's: in the keyring when there is one (the "proxypassword" value
// then holds the scrambled empty text), scrambled in the value otherwise.
struct ProxySettings
{
    // The proxy types, stored by caption; the proxy window shows them
    // translated.
    static QStringList typeCaptions()
    {
        return {QStringLiteral(QT_TRANSLATE_NOOP("ProxySettings", "Socks4")),
                QStringLiteral(QT_TRANSLATE_NOOP("ProxySettings", "Socks5")),
                QStringLiteral(QT_TRANSLATE_NOOP("ProxySettings", "Web Standard")),
                QStringLiteral(QT_TRANSLATE_NOOP("ProxySettings", "Relay")),
                QStringLiteral(QT_TRANSLATE_NOOP("ProxySettings", "Socks4a"))};
    }

    QString proxyhostname;
    QString proxylogin;
    QString proxypassword;  // plain text in memory only
    QString proxyport;      // decimal text, as the port box shows it
    QString proxytype;      // one of typeCaptions(), or empty when none was chosen

    static QString proxyKeyPath();

    // Empties the fields and reads them. A key that cannot be opened (or
    // created) reports "Error 4: ..." and leaves the fields empty (false).
    bool LoadProxySettings(UserDialogs &dialogs);
    // Writes the five values. A key that cannot be opened (or created)
    // reports "Error 2: ..." and writes nothing (false).
    bool SaveProxySettings(UserDialogs &dialogs) const;
};
