#pragma once

#include "platform/UserDialogs.h"

#include <QList>
#include <QString>

// Answers the program's message boxes and file dialogs from a queue of
// expected interactions, in order. Anything asked that was not expected, or
// asked in another order, fails the running test; so does an expected
// interaction that never came.
class ScriptedDialogs : public UserDialogs
{
public:
    enum class Kind { Question, Information, Error, SaveFile, OpenFile, Folder, Color, Font };

    struct Asked
    {
        Kind kind;
        QString text;          // message text; for the colour and font dialogs what they started from
        FileRequest request;   // file dialogs only
        FolderRequest folder;  // folder dialogs only
        Buttons buttons = Buttons::YesNo; // questions only

        QColor color() const { return QColor(text); }
        QFont font() const
        {
            QFont font;
            font.fromString(text);
            return font;
        }
    };

    ~ScriptedDialogs() override;

    // Scripting, in the order the program is expected to ask.
    // A question is part of its prompt together with its buttons: the script
    // names the set it expects, and the answer must be one of them.
    ScriptedDialogs &answerQuestion(Answer answer, Buttons buttons);
    ScriptedDialogs &expectInformation();
    ScriptedDialogs &expectError();
    ScriptedDialogs &answerSave(const QString &path);   // empty path: cancel
    ScriptedDialogs &answerOpen(const QString &path);   // empty path: cancel
    ScriptedDialogs &answerFolder(const QString &path); // empty path: cancel
    ScriptedDialogs &answerColor(const QColor &color);  // invalid colour: cancel
    ScriptedDialogs &answerFont(const std::optional<QFont> &font); // nothing: cancel

    // Fails the test if scripted answers are left; clears them.
    void verifyDone();

    QList<Asked> asked;
    const Asked &last() const { return asked.last(); }

    Answer question(const QString &text, Buttons buttons) override;
    void information(const QString &text) override;
    void error(const QString &text) override;
    QString saveFileName(const FileRequest &request) override;
    QString openFileName(const FileRequest &request) override;
    QString folderName(const FolderRequest &request) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<QFont> chooseFont(const QFont &initial) override;

private:
    struct Script
    {
        Kind kind;
        Answer answer = Answer::Ok;
        QString path;
        Buttons buttons = Buttons::YesNo; // questions only          // file dialogs; the colour or font chosen, empty to cancel
    };
    Script take(Kind kind, const QString &what);

    QList<Script> m_script;
};
