#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The language the editor speaks: the desktop's (the default) or one the
// user picked under Help > Language, kept in the settings store and used
// from the next start. English is the language of the sources: it loads no
// translation, so an English start does no extra work.
class EditorLanguage
{
    Q_DECLARE_TR_FUNCTIONS(EditorLanguage)

public:
    // A language of the menu: its code ("" for the desktop's) and its name
    // in that language itself.
    struct Choice
    {
        QString code;
        QString name;
    };

    // System first, then English, Deutsch, Français, Español.
    static QList<Choice> choices();

    // The stored choice: a code of choices(), "" for the desktop's language.
    static QString chosen();
    // Keeps a choice for the next start; false when the store cannot be written.
    static bool choose(const QString &code);

    // The language shown for a choice on a desktop whose preferred languages
    // are uiLanguages (QLocale::uiLanguages()): the choice itself, or for the
    // desktop's the first preferred language the editor speaks, else English.
    static QString resolve(const QString &choice, const QStringList &uiLanguages);

    // Installs the editor's and Qt's own translations of the language to
    // show (nothing for English). Returns its code.
    static QString install(QCoreApplication &app);
    // The code install() chose ("en" before and without it); a program that
    // loads a translation of its own (the screenshot tools) says which.
    static QString installed();
    static void setInstalled(const QString &code);

    // Where the .qm files are: translations/ beside the program's data.
    static QString translationsFolder();
};
