/*
 * Implements the dialog interface with Qt message boxes and file, colour and font dialogs, each
 * modal over m_parent and titled with the editor's title. question turns the three button sets
 * into Answer values, and saveFileName uses it to confirm creating a file. Both file dialogs take
 * their first location from startPath and turn the request's "Name|patterns" filter into Qt's form
 * with qtFilter. saveFileName keeps reopening the dialog at the last choice until a usable file is
 * picked or the dialog is cancelled.
 */
#include "WidgetDialogs.h"

#include "EditorStart.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString title()
{
    return QString::fromLatin1(EditorStart::kTitle);
}

} // namespace

UserDialogs::Answer WidgetDialogs::question(const QString &text, Buttons buttons)
{
    // Continue is an added button and Cancel is both the default and the Escape button, so Enter
    // or Escape never continues; any way of closing other than Continue gives Cancel.
    if (buttons == Buttons::ContinueCancel) {
        QMessageBox box(QMessageBox::Warning, title(), text, QMessageBox::Cancel, m_parent);
        QPushButton *go = box.addButton(QCoreApplication::translate("WidgetDialogs", "Continue"), QMessageBox::AcceptRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        box.exec();
        return box.clickedButton() == go ? Answer::Yes : Answer::Cancel;
    }
    const bool withCancel = buttons == Buttons::YesNoCancel;
    QMessageBox box(QMessageBox::Question, title(), text,
                    withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                               : QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    // Escape or closing the window gives Cancel when there is one and No otherwise; the default
    // case below maps any other result the same way.
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return withCancel ? Answer::Cancel : Answer::No;
    }
}

void WidgetDialogs::information(const QString &text)
{
    QMessageBox::information(m_parent, title(), text);
}

void WidgetDialogs::error(const QString &text)
{
    QMessageBox::critical(m_parent, title(), text);
}

// Pairs are read two at a time and a trailing name with no patterns is dropped:
// "Pictures|*.png;*.jpg|All|*.*" becomes "Pictures (*.png *.jpg);;All (*.*)".
QString WidgetDialogs::qtFilter(const QString &pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

// A relative file name is placed in the initial folder, so folder "C:/out" with "movie.swf" gives
// "C:/out/movie.swf". An absolute name, or a missing folder, gives the file name as it stands.
QString WidgetDialogs::startPath(const FileRequest &request) const
{
    if (request.fileName.isEmpty())
        return request.initialFolder;
    if (QFileInfo(request.fileName).isAbsolute() || request.initialFolder.isEmpty())
        return request.fileName;
    return QDir(request.initialFolder).filePath(request.fileName);
}

QString WidgetDialogs::saveFileName(const FileRequest &request)
{
    QString start = startPath(request);
    // Each refused choice becomes the next start, so the dialog reopens on the name the user just
    // picked instead of the original one.
    for (;;) {
        QFileDialog::Options options;
        if (!request.confirmOverwrite)
            options |= QFileDialog::DontConfirmOverwrite;
        const QString chosen = QFileDialog::getSaveFileName(m_parent, request.title, start,
                                                            qtFilter(request.filter), nullptr, options);
        // An empty result means the dialog was cancelled, and that is passed on as an empty name.
        if (chosen.isEmpty())
            return {};
        // The folder must exist; a new file is created only when agreed to.
        if (!QFileInfo(QFileInfo(chosen).absolutePath()).isDir()) {
            error(QCoreApplication::translate("WidgetDialogs", "The folder %1 does not exist.").arg(QDir::toNativeSeparators(QFileInfo(chosen).absolutePath())));
            start = chosen;
            continue;
        }
        // With confirmCreate set, a name that does not exist yet needs a Yes; No or closing the
        // question reopens the dialog.
        if (request.confirmCreate && !QFileInfo::exists(chosen)) {
            const QString text = QCoreApplication::translate("WidgetDialogs", "%1\nThis file does not exist.\nCreate the file?")
                                     .arg(QDir::toNativeSeparators(chosen));
            if (question(text, Buttons::YesNo) != Answer::Yes) {
                start = chosen;
                continue;
            }
        }
        return chosen;
    }
}

QString WidgetDialogs::openFileName(const FileRequest &request)
{
    // Qt's open dialog accepts only existing files (mustExist).
    return QFileDialog::getOpenFileName(m_parent, request.title, startPath(request), qtFilter(request.filter));
}

QString WidgetDialogs::folderName(const FolderRequest &request)
{
    return QFileDialog::getExistingDirectory(m_parent, request.title, request.initialFolder);
}

std::optional<QColor> WidgetDialogs::chooseColor(const QColor &initial)
{
    // Qt's colour dialog always shows the full mixer and takes any colour.
    const QColor chosen = QColorDialog::getColor(initial, m_parent);
    // An invalid colour is what the dialog returns on cancel.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> WidgetDialogs::chooseFont(const QFont &initial)
{
    // A family the desktop lacks (MS Sans Serif) is shown as the font that
    // stands in for it; kept unchanged, it stays the family asked for.
    const QString shownFamily = QFontInfo(initial).family();
    QFont start = initial;
    start.setFamily(shownFamily);
    QFontDialog dialog(start, m_parent);
    dialog.setOptions(QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);
    // No effects: the captions have their own colour, and neither underline
    // nor strike-out is offered.
    const auto boxes = dialog.findChildren<QGroupBox *>();
    // Only the effects group holds check boxes, so only that group is hidden.
    for (QGroupBox *box : boxes) {
        if (!box->findChildren<QCheckBox *>().isEmpty())
            box->hide();
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QFont chosen = dialog.selectedFont();
    // The initial font may carry underline or strike-out, and with the boxes hidden they can no
    // longer be turned off, so both are cleared here.
    chosen.setUnderline(false);
    chosen.setStrikeOut(false);
    if (chosen.family() == shownFamily)
        chosen.setFamily(initial.family());
    return chosen;
}
