/*
 * Keeps the editor's language choice in the settings store and turns it into the code shown at
 * start. chosen() and choose() read and write the stored value, and resolve() maps a choice and
 * the desktop's preferred languages to a code the editor speaks. install() combines them, records
 * the result for installed(), and loads Qt's and the editor's translations for any code but
 * English.
 */
#include "EditorLanguage.h"

#include "platform/AppPaths.h"
#include "platform/SettingsStore.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kSettingsKey = QStringLiteral("Software\\Vellumark Software\\Vellumark Tallowick\\Language");
const QString kSettingName = QStringLiteral("Language");
const QString kEnglish = QStringLiteral("en");

// The codes the editor speaks, English first; every stored or resolved code is one of these.
const QStringList &spoken()
{
    static const QStringList codes{kEnglish, QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
    return codes;
}

// A translator owned by the application, or none when its file is missing.
void installTranslator(QCoreApplication &app, const QString &fileName, const QString &folder)
{
    // A failed load deletes the translator, so none lingers under the application.
    auto *translator = new QTranslator(&app);
    if (translator->load(fileName, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QList<EditorLanguage::Choice> EditorLanguage::choices()
{
    // Each language named in itself, so a user who cannot read the current
    // one still finds their own.
    return {{QString(), tr("System", "the desktop's language")},
            {kEnglish, QStringLiteral("English")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("fr"), QStringLiteral("Français")},
            {QStringLiteral("es"), QStringLiteral("Español")}};
}

QString EditorLanguage::chosen()
{
    const QString code = SettingsStore(kSettingsKey).value(kSettingName);
    // A missing value or a code not in the list reads as "", so the desktop's language is
    // followed.
    return spoken().contains(code) ? code : QString();
}

bool EditorLanguage::choose(const QString &code)
{
    SettingsStore store(kSettingsKey);
    // The desktop's choice is kept as no stored value at all.
    if (code.isEmpty())
        return store.deleteValue(kSettingName);
    return spoken().contains(code) && store.setValue(kSettingName, code);
}

QString EditorLanguage::resolve(const QString &choice, const QStringList &uiLanguages)
{
    if (spoken().contains(choice))
        return choice;
    for (const QString &language : uiLanguages) {
        // Only the language part counts: "de-AT" gives the name "de_AT", which is cut at the
        // underscore to "de".
        const QString code = QLocale(language).name().section(QLatin1Char('_'), 0, 0);
        if (spoken().contains(code))
            return code;
    }
    return kEnglish;
}

namespace {

QString &installedCode()
{
    // Answers English until install() or setInstalled() sets it.
    static QString code = QStringLiteral("en");
    return code;
}

} // namespace

QString EditorLanguage::installed()
{
    return installedCode();
}

void EditorLanguage::setInstalled(const QString &code)
{
    installedCode() = code;
}

QString EditorLanguage::install(QCoreApplication &app)
{
    const QString code = resolve(chosen(), QLocale::system().uiLanguages());
    installedCode() = code;
    if (code == kEnglish)
        return code;
    installTranslator(app, QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installTranslator(app, QStringLiteral("gatewright_") + code, translationsFolder());
    return code;
}

QString EditorLanguage::translationsFolder()
{
    return AppPaths::dataFolder() + QStringLiteral("translations/");
}
