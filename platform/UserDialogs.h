#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

// Every message box and file, colour or font dialog the program shows goes
// through this one interface: the editor answers it with real modal windows,
// tests with scripted answers, so no test ever waits on a modal window.
class UserDialogs
{
public:
    enum class Answer { Yes, No, Cancel, Ok };
    // ContinueCancel: a warning before going on; Continue answers Yes.
    enum class Buttons { YesNo, YesNoCancel, ContinueCancel };

    struct FileRequest
    {
        QString title;          // empty: the toolkit's default title
        QString filter;         // "Gatewright Project|*.gtw" style, pairs joined by '|'
        QString initialFolder;
        QString fileName;       // proposed name (full path or bare name)
        bool confirmOverwrite = false; // ask before replacing an existing file
        bool confirmCreate = false;    // ask before creating a new file
        bool mustExist = false;        // open dialogs: the file must exist
    };

    struct FolderRequest
    {
        QString title;
        QString initialFolder;
    };

    virtual ~UserDialogs() = default;

    // A confirmation question; a dismissed box answers Cancel (or No for YesNo).
    virtual Answer question(const QString &text, Buttons buttons) = 0;
    // A notice with one button.
    virtual void information(const QString &text) = 0;
    // A failure shown to the user (the general error handler uses it).
    virtual void error(const QString &text) = 0;
    // Full path chosen, or empty when cancelled.
    virtual QString saveFileName(const FileRequest &request) = 0;
    virtual QString openFileName(const FileRequest &request) = 0;
    // Existing folder chosen, or empty when cancelled. Implementations that
    // never browse for folders may keep this one, which cancels.
    virtual QString folderName(const FolderRequest &request)
    {
        (void)request;
        return QString();
    }
    // The colour dialog, fully expanded, starting from initial; nothing when
    // cancelled. Implementations without one may keep this, which cancels.
    virtual std::optional<QColor> chooseColor(const QColor &initial)
    {
        (void)initial;
        return std::nullopt;
    }
    // The font dialog: scalable fonts only, face, style and size, without
    // effects (no colour, underline or strike-out). Nothing when cancelled.
    virtual std::optional<QFont> chooseFont(const QFont &initial)
    {
        (void)initial;
        return std::nullopt;
    }
};
