/*
 * Builds Help > Language from EditorLanguage::choices() as one exclusive group of checkable
 * entries that carry their codes. Each time the menu opens, it ticks the stored choice. A new
 * choice is stored through EditorLanguage::choose(), and the user is told it applies from the next
 * start.
 */
#include "LanguageMenu.h"

#include "EditorLanguage.h"
#include "platform/UserDialogs.h"

#include <QActionGroup>

LanguageMenu::LanguageMenu(UserDialogs &dialogs, QWidget *parent)
    : QMenu(tr("&Language"), parent)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("languageMenu"));
    auto *group = new QActionGroup(this);
    for (const EditorLanguage::Choice &choice : EditorLanguage::choices()) {
        QAction *action = addAction(withAccessKey(choice));
        action->setCheckable(true);
        action->setData(choice.code);
        group->addAction(action);
        // Only the System entry has an empty code, so the separator falls right after it.
        if (choice.code.isEmpty())
            addSeparator();
    }
    connect(group, &QActionGroup::triggered, this, &LanguageMenu::languageChosen);
    // The stored choice is read when the menu opens, not at start.
    connect(this, &QMenu::aboutToShow, this, [this] { tickChoice(EditorLanguage::chosen()); });
}

void LanguageMenu::tickChoice(const QString &code)
{
    const auto entries = actions();
    for (QAction *entry : entries)
        entry->setChecked(entry->isCheckable() && entry->data().toString() == code);
}

void LanguageMenu::languageChosen(QAction *action)
{
    const QString code = action->data().toString();
    const QString before = EditorLanguage::chosen();
    // Picking the ticked entry again changes nothing and shows no message.
    if (code == before)
        return;
    if (!EditorLanguage::choose(code)) {
        // The group has already moved the tick to the clicked entry, so it goes back to the stored
        // choice, since nothing was saved.
        tickChoice(before);
        m_dialogs.error(tr("Could not save the setting \"Language\"."));
        return;
    }
    m_dialogs.information(code.isEmpty()
                              ? tr("From its next start the editor follows the desktop's language.")
                              : tr("From its next start the editor speaks %1.").arg(action->text().remove(QLatin1Char('&'))));
}

QString LanguageMenu::withAccessKey(const EditorLanguage::Choice &choice)
{
    // The languages keep their own names, and so their letters, in every
    // language: E, D, F, P, and S for the desktop's choice.
    if (choice.code.isEmpty())
        return tr("&System", "the desktop's language, with its access key");
    QString name = choice.name;
    // Index 2 puts the & before the "p" of Español, giving "Es&pañol"; every other name marks its
    // first letter.
    const qsizetype at = choice.code == QStringLiteral("es") ? 2 : 0;
    return name.insert(at, QLatin1Char('&'));
}
