/*
 * Implements UserDialogs for tests by consuming a queue of scripted answers. The answer and expect
 * builders append Script entries in the order the program should ask. Each dialog call first
 * records what was asked in asked, then take pops the front entry and checks its kind. A mismatch
 * is reported as a test failure, and the call then gets a default that cancels. Colours and fonts
 * travel as text in the entry's path, where empty means cancel. The destructor runs verifyDone, so
 * entries that were never used also fail the test.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

const char *kindName(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Kind::Question: return "question";
    case ScriptedDialogs::Kind::Information: return "information";
    case ScriptedDialogs::Kind::Error: return "error";
    case ScriptedDialogs::Kind::SaveFile: return "save dialog";
    case ScriptedDialogs::Kind::OpenFile: return "open dialog";
    case ScriptedDialogs::Kind::Folder: return "folder dialog";
    case ScriptedDialogs::Kind::Color: return "colour dialog";
    case ScriptedDialogs::Kind::Font: return "font dialog";
    }
    // Reached only for a value that is none of the listed enumerators.
    return "?";
}

} // namespace

ScriptedDialogs::~ScriptedDialogs()
{
    verifyDone();
}

ScriptedDialogs &ScriptedDialogs::answerQuestion(Answer answer, Buttons buttons)
{
    const bool continueCancel = buttons == Buttons::ContinueCancel;
    // Yes is always allowed. No is allowed unless the buttons are Continue/Cancel, and Cancel
    // unless they are Yes/No. The entry is queued even when this check fails.
    EXPECT_TRUE(answer == Answer::Yes || (answer == Answer::No && !continueCancel)
                || (answer == Answer::Cancel && buttons != Buttons::YesNo))
        << "a scripted answer the question's buttons cannot give";
    m_script.append({Kind::Question, answer, {}, buttons});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectInformation()
{
    m_script.append({Kind::Information, Answer::Ok, {}});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectError()
{
    m_script.append({Kind::Error, Answer::Ok, {}});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerSave(const QString &path)
{
    m_script.append({Kind::SaveFile, Answer::Ok, path});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerOpen(const QString &path)
{
    m_script.append({Kind::OpenFile, Answer::Ok, path});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerFolder(const QString &path)
{
    m_script.append({Kind::Folder, Answer::Ok, path});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerColor(const QColor &color)
{
    // The "#AARRGGBB" form keeps alpha through the QColor(QString) conversion in chooseColor. An
    // invalid colour becomes the empty text that means cancel.
    m_script.append({Kind::Color, Answer::Ok, color.isValid() ? color.name(QColor::HexArgb) : QString()});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerFont(const std::optional<QFont> &font)
{
    // toString and fromString carry the whole font description; std::nullopt becomes empty text,
    // which is read as cancel.
    m_script.append({Kind::Font, Answer::Ok, font ? font->toString() : QString()});
    return *this;
}

void ScriptedDialogs::verifyDone()
{
    for (const Script &s : std::as_const(m_script))
        ADD_FAILURE() << "expected a " << kindName(s.kind) << " that was never shown";
    // Clearing makes the destructor's call report nothing that an explicit call already reported.
    m_script.clear();
}

ScriptedDialogs::Script ScriptedDialogs::take(Kind kind, const QString &what)
{
    if (m_script.isEmpty()) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << what.toStdString();
        // With nothing queued, a question answers Cancel and every other kind answers Ok with an
        // empty path, which the file, colour and font dialogs read as cancel.
        return {kind, kind == Kind::Question ? Answer::Cancel : Answer::Ok, {}};
    }
    // The front entry is removed even when its kind turns out not to match.
    Script next = m_script.takeFirst();
    if (next.kind != kind) {
        ADD_FAILURE() << "expected a " << kindName(next.kind) << " but got a " << kindName(kind)
                      << ": " << what.toStdString();
        return {kind, kind == Kind::Question ? Answer::Cancel : Answer::Ok, {}};
    }
    return next;
}

UserDialogs::Answer ScriptedDialogs::question(const QString &text, Buttons buttons)
{
    // Recording before take lists every call in asked, expected or not.
    asked.append({Kind::Question, text, {}, {}, buttons});
    const Script next = take(Kind::Question, text);
    const auto named = [](Buttons b) {
        return b == Buttons::YesNo ? "Yes/No" : b == Buttons::YesNoCancel ? "Yes/No/Cancel" : "Continue/Cancel";
    };
    // Buttons are only compared when the kinds matched; on a mismatch take has already failed the
    // test and returned a default.
    if (next.kind == Kind::Question && next.buttons != buttons)
        ADD_FAILURE() << "question asked with " << named(buttons) << ", expected " << named(next.buttons)
                      << ": " << text.toStdString();
    return next.answer;
}

void ScriptedDialogs::information(const QString &text)
{
    asked.append({Kind::Information, text, {}, {}});
    take(Kind::Information, text);
}

void ScriptedDialogs::error(const QString &text)
{
    asked.append({Kind::Error, text, {}, {}});
    take(Kind::Error, text);
}

QString ScriptedDialogs::saveFileName(const FileRequest &request)
{
    asked.append({Kind::SaveFile, {}, request, {}});
    return take(Kind::SaveFile, request.title).path;
}

QString ScriptedDialogs::openFileName(const FileRequest &request)
{
    asked.append({Kind::OpenFile, {}, request, {}});
    return take(Kind::OpenFile, request.title).path;
}

QString ScriptedDialogs::folderName(const FolderRequest &request)
{
    asked.append({Kind::Folder, {}, {}, request});
    return take(Kind::Folder, request.title).path;
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor &initial)
{
    const QString start = initial.name(QColor::HexArgb);
    asked.append({Kind::Color, start, {}, {}});
    // For colours, the path field holds the colour name that answerColor stored.
    const QString chosen = take(Kind::Color, start).path;
    if (chosen.isEmpty())
        return std::nullopt;
    return QColor(chosen);
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont &initial)
{
    asked.append({Kind::Font, initial.toString(), {}, {}});
    const QString chosen = take(Kind::Font, initial.toString()).path;
    if (chosen.isEmpty())
        return std::nullopt;
    QFont font;
    font.fromString(chosen);
    return font;
}
