/*
 * Loads and saves the single proxy record in its settings key. The password goes to the keyring
 * entry "Proxy" when a keyring is available and is scrambled into the settings otherwise. Both
 * calls first check that the key can be opened, and saving writes the keyring before the five
 * values.
 */
#include "ProxySettings.h"

#include "CryptoFix.h"
#include "Keyring.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"

#include <QCoreApplication>

namespace {

const QString kKeyringEntry = QStringLiteral("Proxy");

} // namespace

QString ProxySettings::proxyKeyPath()
{
    return QStringLiteral("Software\\Vellumark Software\\Internet\\Proxy");
}

bool ProxySettings::LoadProxySettings(UserDialogs &dialogs)
{
    *this = ProxySettings();
    const SettingsStore key(proxyKeyPath());
    if (!key.isWritable()) {
        dialogs.error(QCoreApplication::translate("ProxySettings", "Error 4: Could not open the proxy data."));
        return false;
    }
    proxyhostname = key.value(QStringLiteral("proxyhostname"));
    proxylogin = key.value(QStringLiteral("proxylogin"));
    proxypassword = UnscramblePassword(key.value(QStringLiteral("proxypassword")));
    proxyport = key.value(QStringLiteral("proxyport"));
    proxytype = key.value(QStringLiteral("proxytype"));
    // An empty value that is there was written while the keyring held the password.
    if (proxypassword.isEmpty() && key.hasValue(QStringLiteral("proxypassword")) && Keyring::available()) {
        if (const auto password = Keyring::readPassword(kKeyringEntry))
            proxypassword = *password;
    }
    return true;
}

bool ProxySettings::SaveProxySettings(UserDialogs &dialogs) const
{
    SettingsStore key(proxyKeyPath());
    if (!key.isWritable()) {
        dialogs.error(QCoreApplication::translate("ProxySettings", "Error 2: Could not save the proxy data."));
        return false;
    }
    // Into the keyring first: the settings only lose the password once the
    // keyring has it.
    QString storedPassword;
    // The keyring is asked once here, and both branches below use that answer.
    const bool keyring = Keyring::available();
    if (!proxypassword.isEmpty()) {
        if (!keyring || !Keyring::writePassword(kKeyringEntry, proxypassword))
            storedPassword = ScramblePassword(proxypassword);
    } else if (keyring) {
        Keyring::deletePassword(kKeyringEntry);
    }
    // The batch begins after the keyring work, so it covers only the settings values. The && chain
    // stops at the first failed write, and the commit runs only when all five succeeded.
    SettingsStore::Batch batch;
    const bool written = key.setValue(QStringLiteral("proxyhostname"), proxyhostname)
        && key.setValue(QStringLiteral("proxylogin"), proxylogin)
        && key.setValue(QStringLiteral("proxytype"), proxytype)
        && key.setValue(QStringLiteral("proxyport"), proxyport)
        && key.setValue(QStringLiteral("proxypassword"), storedPassword) && batch.commit();
    if (!written) {
        dialogs.error(QCoreApplication::translate("ProxySettings", "Error 2: Could not save the proxy data."));
        return false;
    }
    return true;
}
