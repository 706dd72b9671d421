#pragma once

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

    UserDialogs &m_dialogs;
};
