/*
 * Tests how the editor's language is resolved, stored, offered in a menu and installed as a
 * translator. Each test starts with the choice cleared, meaning the desktop's language. TearDown
 * clears the choice again and deletes any translators installed on the application, so no test
 * sees another test's language. The scripted dialogs must be fully used up by the end of each
 * test.
 */
#include "editor/EditorLanguage.h"
#include "editor/LanguageMenu.h"
#include "platform/AppPaths.h"
#include "platform/SettingsStore.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

class EditorLanguageTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(EditorLanguage::choose(QString())); }
    void TearDown() override
    {
        EditorLanguage::choose(QString());
        // Translators added by install() are direct children of the application; deleting them
        // also removes them from it, so later translate() calls return the source texts again.
        qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
        AppPaths::setDataFolder(QString());
        dialogs.verifyDone();
    }

    // Removes the '&' access-key markers before comparing, so "&Deutsch" matches "Deutsch".
    // Returns nullptr when no entry matches.
    QAction *entry(LanguageMenu &menu, const QString &name)
    {
        for (QAction *action : menu.actions())
            if (action->text().remove(QLatin1Char('&')) == name)
                return action;
        return nullptr;
    }

    ScriptedDialogs dialogs;
};

TEST_F(EditorLanguageTest, ResolvesTheChoiceAgainstTheDesktop)
{
    struct Case
    {
        QString choice;
        QStringList desktop;
        QString shown;
    };
    // Desktop languages are tried in order and the first one the editor has wins: "ja-JP" is
    // skipped and "fr-CA" gives "fr". An explicit choice overrides the desktop list entirely.
    const Case cases[] = {
        {QString(), {QStringLiteral("de-DE"), QStringLiteral("en-US")}, QStringLiteral("de")},
        // English first: the editor's own texts, whatever follows.
        {QString(), {QStringLiteral("en-GB"), QStringLiteral("de-DE")}, QStringLiteral("en")},
        {QString(), {QStringLiteral("ja-JP"), QStringLiteral("fr-CA")}, QStringLiteral("fr")},
        {QString(), {QStringLiteral("ja-JP")}, QStringLiteral("en")},
        {QString(), {QStringLiteral("C")}, QStringLiteral("en")},
        {QString(), {}, QStringLiteral("en")},
        {QStringLiteral("es"), {QStringLiteral("de-DE")}, QStringLiteral("es")},
        {QStringLiteral("en"), {QStringLiteral("fr-FR")}, QStringLiteral("en")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EditorLanguage::resolve(c.choice, c.desktop), c.shown) << qPrintable(c.desktop.join(u','));
}

TEST_F(EditorLanguageTest, ChoiceIsKeptInTheSettingsStore)
{
    ASSERT_TRUE(EditorLanguage::choose(QStringLiteral("fr")));
    EXPECT_EQ(EditorLanguage::chosen(), QStringLiteral("fr"));
    // An unknown code is refused and leaves the previous choice in place.
    EXPECT_FALSE(EditorLanguage::choose(QStringLiteral("xx")));
    EXPECT_EQ(EditorLanguage::chosen(), QStringLiteral("fr"));
    // A value the editor does not know (written by hand) means the desktop's.
    SettingsStore(QStringLiteral("Software\\Vellumark Software\\Vellumark Tallowick\\Language"))
        .setValue(QStringLiteral("Language"), QStringLiteral("tlh"));
    // A stored value that the editor does not know reads back as no choice at all.
    EXPECT_EQ(EditorLanguage::chosen(), QString());
    ASSERT_TRUE(EditorLanguage::choose(QStringLiteral("es")));
    ASSERT_TRUE(EditorLanguage::choose(QString()));
    EXPECT_EQ(EditorLanguage::chosen(), QString());
}

TEST_F(EditorLanguageTest, MenuKeepsTheChoiceForTheNextStartAndSaysSo)
{
    LanguageMenu menu(dialogs);
    QStringList names;
    for (QAction *action : menu.actions())
        if (!action->isSeparator())
            names << action->text();
    // Each with the same access key in every language.
    EXPECT_EQ(names, (QStringList{QStringLiteral("&System"), QStringLiteral("&English"), QStringLiteral("&Deutsch"),
                                  QStringLiteral("&Français"), QStringLiteral("Es&pañol")}));
    // The check marks are refreshed when the menu is about to show, so the signal is emitted
    // before they are read.
    emit menu.aboutToShow();
    EXPECT_TRUE(menu.actions().first()->isChecked()); // System

    // The information dialog is queued before the trigger that shows it.
    dialogs.expectInformation();
    entry(menu, QStringLiteral("Deutsch"))->trigger();
    EXPECT_EQ(EditorLanguage::chosen(), QStringLiteral("de"));
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("speaks Deutsch.")));
    EXPECT_TRUE(entry(menu, QStringLiteral("Deutsch"))->isChecked());
    // Nothing runs in another language until the next start.
    EXPECT_EQ(QCoreApplication::translate("TmainWindow", "&File"), QStringLiteral("&File"));

    // A new menu finds Deutsch checked, which shows the choice is read from the settings store and
    // not held by the first menu.
    LanguageMenu again(dialogs);
    emit again.aboutToShow();
    EXPECT_TRUE(entry(again, QStringLiteral("Deutsch"))->isChecked());
    dialogs.expectInformation();
    again.actions().first()->trigger();
    EXPECT_EQ(EditorLanguage::chosen(), QString());
}

TEST_F(EditorLanguageTest, InstallsTheChosenTranslationAndNothingForEnglish)
{
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("translations")));
    // The pseudo-translation file is copied in under the French name, so that installing French
    // loads it from the data folder.
    ASSERT_TRUE(QFile::copy(QStringLiteral(GW_PSEUDO_QM), data.filePath(QStringLiteral("translations/gatewright_fr.qm"))));
    AppPaths::setDataFolder(data.path());

    ASSERT_TRUE(EditorLanguage::choose(QStringLiteral("en")));
    EXPECT_EQ(EditorLanguage::install(*qApp), QStringLiteral("en"));
    // English is the source language, so no translator is installed for it.
    EXPECT_TRUE(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly).isEmpty());

    ASSERT_TRUE(EditorLanguage::choose(QStringLiteral("fr")));
    EXPECT_EQ(EditorLanguage::install(*qApp), QStringLiteral("fr"));
    // The translated text carries the pseudo-translation's marker prefix, which proves the
    // translator was loaded and is active.
    EXPECT_TRUE(QCoreApplication::translate("TmainWindow", "&File").startsWith(QStringLiteral("⟦")));
}

} // namespace
