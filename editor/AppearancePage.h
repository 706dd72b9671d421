#pragma once

#include "passObjects/CaptionFont.h"
#include "passObjects/MovieColor.h"

#include <QWidget>

class Bmovie;
class ColorPicker;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TmainWindow;

// The "Appearance" tab: background colour, transparent flag, captions, their
// colour and font, the button's picture and its transparent colour, and the
// orientation. Every control writes straight into the main window's current
// document; the main window's RefreshControls fills them back.
class AppearancePage : public QWidget
{
    Q_OBJECT

public:
    explicit AppearancePage(TmainWindow &window, QWidget *parent = nullptr);

    ColorPicker *backColorPicker = nullptr;
    QCheckBox *transCheck = nullptr;
    QLineEdit *userCaptionEdit = nullptr;
    QLineEdit *passwordCaptionEdit = nullptr;
    ColorPicker *captionColorPicker = nullptr;
    QToolButton *fontButton = nullptr;
    QLineEdit *imageNameEdit = nullptr;
    QToolButton *browseButton = nullptr;
    QToolButton *transparencyButton = nullptr;
    QRadioButton *horizontalOption = nullptr;
    QRadioButton *verticalOption = nullptr;
    // One line under the controls while the captions' colour reads poorly
    // on the background (WCAG 2 AA).
    QLabel *contrastWarning = nullptr;

    // Copies the current document into the controls; runs inside the main
    // window's RefreshControls, so the handlers take nothing back.
    void fillControls();

    // Handlers.
    void backgroundColorChanged(MovieColor::Value colour);
    void transparentToggled(bool checked);
    void userCaptionEdited(const QString &text);
    void passwordCaptionEdited(const QString &text);
    void captionColorChanged(MovieColor::Value colour);
    void chooseCaptionFont();
    void browseButtonImage();
    // The button picture from a file, with the movie resized to hold it: from
    // Browse and from a file dropped on the movie or the picture field.
    // Throws GatewrightError, changing nothing, when the file cannot be read.
    void setButtonPicture(const QString &path);
    void pickTransparentColor();
    void alignmentChosen();

    // The font the font dialog starts from: the one chosen at its last use.
    const CaptionFont &fontDialogFont() const { return m_fontDialogFont; }

signals:
    // The contrast warning came, went or changed its text: the tab's height
    // follows it.
    void contrastWarningChanged();

private:
    // The document a value change may write into: none while there is no
    // document or while the controls are being filled.
    Bmovie *editableMovie() const;
    void buildControls();
    void showContrast();

    TmainWindow &m_window;
    CaptionFont m_fontDialogFont;
    quint64 m_typingSession = 0; // typing in a caption folds into one edit until the field is left
};
