#pragma once

#include "EditorLanguage.h"

#include <QMenu>

class UserDialogs;

// Help > Language: System (the desktop's language), English, Deutsch,
// Français, Español, the stored choice ticked. A new choice is kept for the
// next start, and the user is told so.
class LanguageMenu : public QMenu
{
    Q_OBJECT

public:
    LanguageMenu(UserDialogs &dialogs, QWidget *parent = nullptr);

private:
    void languageChosen(QAction *action);
    void tickChoice(const QString &code);
    static QString withAccessKey(const EditorLanguage::Choice &choice);

    UserDialogs &m_dialogs;
};
