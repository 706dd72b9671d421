/*
 * Keeps the Appearance tab's controls and the main window's current Bmovie in step. The
 * constructor builds the widgets and then connects each one to a handler. fillControls copies the
 * document into the controls when the main window refreshes them. Each handler writes a change
 * back through MovieEdits, so the change becomes a step to undo. Handlers reach the document
 * through editableMovie, which returns null while the controls are being filled, so values set by
 * filling are not recorded as edits. showContrast recomputes the captions' contrast and emits
 * contrastWarningChanged when the warning line appears, disappears or changes its text.
 */
#include "AppearancePage.h"

#include "ColorPicker.h"
#include "EditorLanguage.h"
#include "TmainWindow.h"
#include "ToolbarIcons.h"
#include "TwinTransparancy.h"
#include "passObjects/Bmovie.h"
#include "passObjects/MovieEdits.h"
#include "passObjects/TextContrast.h"
#include "pictures/PictureLoader.h"
#include "platform/AppPaths.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace {

// The picture on the transparency button: a chequerboard, the usual sign
// for "see-through".
QIcon chequerIcon()
{
    // A 16x16 white square with grey 4-pixel cells wherever the column index plus the row index is
    // odd, inside a one-pixel black frame.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if ((x + y) % 2)
                painter.fillRect(x * 4, y * 4, 4, 4, QColor(150, 150, 150));
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

// The name shown for a picture: its file name without the folder, whichever
// separator the project file was written with.
QString fileNamePart(const QString &path)
{
    // lastIndexOf gives -1 for a separator that is absent, so a bare name gives max(-1,-1)+1 = 0
    // and comes back whole. A mixed path such as "C:\pics/a.png" gives "a.png".
    return path.mid(qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
}

} // namespace

AppearancePage::AppearancePage(TmainWindow &window, QWidget *parent)
    : QWidget(parent)
    , m_window(window)
{
    setObjectName(QStringLiteral("appearancePage"));
    // The controls must exist before the connects below use their pointers.
    buildControls();

    // fillControls runs on every refresh of the main window's controls.
    connect(&m_window, &TmainWindow::controlsRefreshing, this, &AppearancePage::fillControls);
    connect(backColorPicker, &ColorPicker::colorChanged, this, &AppearancePage::backgroundColorChanged);
    connect(transCheck, &QCheckBox::toggled, this, &AppearancePage::transparentToggled);
    connect(userCaptionEdit, &QLineEdit::textChanged, this, &AppearancePage::userCaptionEdited);
    connect(passwordCaptionEdit, &QLineEdit::textChanged, this, &AppearancePage::passwordCaptionEdited);
    // Leaving a caption field closes its typing: the next keystroke starts a
    // new step to undo.
    for (QLineEdit *edit : {userCaptionEdit, passwordCaptionEdit})
        connect(edit, &QLineEdit::editingFinished, this, [this] { ++m_typingSession; });
    connect(captionColorPicker, &ColorPicker::colorChanged, this, &AppearancePage::captionColorChanged);
    // Font, Browse and transparency each run their action through the main window's runCommand
    // rather than calling it directly.
    connect(fontButton, &QToolButton::clicked, this, [this] { m_window.runCommand([this] { chooseCaptionFont(); }); });
    connect(browseButton, &QToolButton::clicked, this, [this] { m_window.runCommand([this] { browseButtonImage(); }); });
    connect(transparencyButton, &QToolButton::clicked, this,
            [this] { m_window.runCommand([this] { pickTransparentColor(); }); });
    // Both options, once per change: the one that became selected reports it.
    for (QRadioButton *option : {horizontalOption, verticalOption}) {
        // toggled fires for both options when the choice switches, once unchecked and once
        // checked. Only the checked one calls alignmentChosen, so each switch makes one step.
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                alignmentChosen();
        });
    }
}

void AppearancePage::buildControls()
{
    // Passing this makes the grid the page's layout.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(2, 4, 2, 2);
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(3);
    // The tab has a fixed width: a long label breaks into two lines rather
    // than squeezing the colour boxes until their own text is cut.
    auto label = [this, grid](const QString &text, int row) {
        auto *caption = new QLabel(text, this);
        caption->setWordWrap(true);
        grid->addWidget(caption, row, 0);
    };

    label(tr("Background Color:"), 0);
    backColorPicker = new ColorPicker(m_window.dialogs(), this);
    backColorPicker->setObjectName(QStringLiteral("backColorPicker"));
    grid->addWidget(backColorPicker, 0, 1);
    backColorPicker->setAccessibleName(tr("Background color"));
    transCheck = new QCheckBox(tr("&Transparent:"), this);
    transCheck->setLayoutDirection(Qt::RightToLeft); // caption left of the box
    grid->addWidget(transCheck, 0, 2);

    label(tr("Caption:"), 1);
    userCaptionEdit = new QLineEdit(this);
    passwordCaptionEdit = new QLineEdit(this);
    for (QLineEdit *edit : {userCaptionEdit, passwordCaptionEdit})
        edit->setToolTip(tr("Button text"));
    userCaptionEdit->setAccessibleName(tr("Username caption"));
    passwordCaptionEdit->setAccessibleName(tr("Password caption"));
    grid->addWidget(userCaptionEdit, 1, 1);
    grid->addWidget(passwordCaptionEdit, 1, 2);

    label(tr("Caption Fonts:"), 2);
    captionColorPicker = new ColorPicker(m_window.dialogs(), this);
    captionColorPicker->setObjectName(QStringLiteral("captionColorPicker"));
    captionColorPicker->setAccessibleName(tr("Caption color"));
    grid->addWidget(captionColorPicker, 2, 1);
    fontButton = new QToolButton(this);
    fontButton->setText(tr("F&ont"));
    fontButton->setToolTip(tr("Button font"));
    grid->addWidget(fontButton, 2, 2);

    label(tr("Submit Button Image:"), 3);
    auto *imageRow = new QHBoxLayout;
    imageRow->setSpacing(2);
    imageNameEdit = new QLineEdit(this);
    imageNameEdit->setReadOnly(true);
    imageNameEdit->setToolTip(tr("Background Image for this button"));
    imageNameEdit->setAccessibleName(tr("Submit button image"));
    browseButton = new QToolButton(this);
    browseButton->setIcon(ToolbarIcons::icon(ToolbarIcons::Folder));
    browseButton->setToolTip(tr("Browse for background image"));
    transparencyButton = new QToolButton(this);
    transparencyButton->setIcon(chequerIcon());
    transparencyButton->setToolTip(tr("Image Transparancy"));
    // Picture-only buttons: their tool tips are what a screen reader says.
    for (QToolButton *button : {browseButton, transparencyButton})
        button->setAccessibleName(button->toolTip());
    imageRow->addWidget(imageNameEdit, 1);
    imageRow->addWidget(browseButton);
    imageRow->addWidget(transparencyButton);
    grid->addLayout(imageRow, 3, 1, 1, 2);

    label(tr("Alignment:"), 4);
    horizontalOption = new QRadioButton(tr("Hori&zontal"), this);
    verticalOption = new QRadioButton(tr("Ve&rtical"), this);
    // Vertical starts selected; this happens before the constructor's connects, so it records no
    // edit.
    verticalOption->setChecked(true);
    grid->addWidget(horizontalOption, 4, 1);
    grid->addWidget(verticalOption, 4, 2);
    // Warns, without stopping anything: the page shows the author's colours.
    contrastWarning = new QLabel(this);
    contrastWarning->setObjectName(QStringLiteral("contrastWarning"));
    contrastWarning->setWordWrap(true);
    contrastWarning->setToolTip(tr("The captions and the failure message have less contrast with the background "
                                   "than WCAG 2 AA asks for. The published login shows your colours all the same."));
    contrastWarning->hide();
    grid->addWidget(contrastWarning, 5, 0, 1, 3);
    // Columns 1 and 2 share the spare width equally, and the empty row 6 takes the spare height,
    // which keeps the rows at the top.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(6, 1);
}

void AppearancePage::showContrast()
{
    const Bmovie *movie = m_window.currentMovie;
    // With no document the contrast counts as exactly the minimum, which is not below it, so the
    // warning hides.
    const double contrast = movie ? TextContrast::ofCaptions(*movie) : TextContrast::kMinimum;
    // Visibility and text are taken before the update so the code can tell afterwards whether
    // anything the user sees changed.
    const bool shown = contrastWarning->isVisibleTo(this);
    const QString text = contrastWarning->text();
    contrastWarning->setVisible(contrast < TextContrast::kMinimum);
    // Numbers as the editor's language writes them, not the desktop's.
    const QLocale language(EditorLanguage::installed());
    // The shown value is cut, not rounded, to one decimal: 4.47 shows as 4.4, so a value below the
    // minimum is never rounded up to look like it.
    if (contrast < TextContrast::kMinimum)
        contrastWarning->setText(tr("Hard to read: contrast %1:1, below %2:1.")
                                     .arg(language.toString(std::floor(contrast * 10) / 10, 'f', 1),
                                          language.toString(TextContrast::kMinimum, 'f', 1)));
    // The signal fires only on a visible difference. The text is not cleared when the warning
    // hides, so hiding alone already counts as a change.
    if (contrastWarning->isVisibleTo(this) != shown || contrastWarning->text() != text)
        emit contrastWarningChanged();
}

Bmovie *AppearancePage::editableMovie() const
{
    // While the main window fills the controls, setting them fires the same signals as a user's
    // change; returning null here keeps those from becoming edits.
    return m_window.fillingControls ? nullptr : m_window.currentMovie;
}

void AppearancePage::fillControls()
{
    const Bmovie *movie = m_window.currentMovie;
    // With no document the controls keep whatever they showed before.
    if (!movie)
        return;
    backColorPicker->setColor(movie->backColor);
    captionColorPicker->setColor(movie->userBox.captionColor);
    userCaptionEdit->setText(movie->userBox.caption);
    passwordCaptionEdit->setText(movie->passwordBox.caption);
    imageNameEdit->setText(fileNamePart(movie->submitButton.imagePath));
    (movie->vertical ? verticalOption : horizontalOption)->setChecked(true);
    transCheck->setChecked(movie->transparent);
    // The pickers emit only when the colour differs, so without this call a refresh with unchanged
    // colours would leave the warning out of date.
    showContrast();
}

void AppearancePage::backgroundColorChanged(MovieColor::Value colour)
{
    if (Bmovie *movie = editableMovie())
        MovieEdits::SetBackColor(*movie, colour);
    // This runs even when nothing was written, so the warning follows the colour the picker shows.
    showContrast();
}

void AppearancePage::transparentToggled(bool checked)
{
    // The flag is saved with the project: a change is an edit like any other.
    if (Bmovie *movie = editableMovie())
        MovieEdits::SetTransparent(*movie, checked);
    showContrast();
}

void AppearancePage::userCaptionEdited(const QString &text)
{
    if (Bmovie *movie = editableMovie())
        MovieEdits::SetCaption(*movie, false, text, m_typingSession);
}

void AppearancePage::passwordCaptionEdited(const QString &text)
{
    if (Bmovie *movie = editableMovie())
        MovieEdits::SetCaption(*movie, true, text, m_typingSession);
}

void AppearancePage::captionColorChanged(MovieColor::Value colour)
{
    if (Bmovie *movie = editableMovie())
        MovieEdits::SetCaptionColor(*movie, colour);
    showContrast();
}

void AppearancePage::chooseCaptionFont()
{
    Bmovie *movie = m_window.currentMovie;
    if (!movie)
        return;
    // The dialog remembers its own last choice, not the document's font.
    const std::optional<QFont> chosen = m_window.dialogs().chooseFont(m_fontDialogFont.toQFont());
    // A cancelled dialog leaves both the document and the remembered font as they were.
    if (!chosen)
        return;
    const CaptionFont font = CaptionFont::fromQFont(*chosen);
    // The font is remembered only after a choice, for the next time the dialog opens.
    m_fontDialogFont = font;
    // The font is saved with the project: a change is an edit like any other.
    MovieEdits::SetCaptionFont(*movie, font);
}

void AppearancePage::browseButtonImage()
{
    if (!m_window.currentMovie)
        return;
    UserDialogs::FileRequest request;
    // The dialog starts in the program's "buttons" folder and accepts only an existing file
    // matching the picture loader's filter.
    request.filter = PictureLoader::dialogFilter();
    request.initialFolder = AppPaths::appFile(QStringLiteral("buttons"));
    request.mustExist = true;
    const QString path = m_window.dialogs().openFileName(request);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        setButtonPicture(path);
}

void AppearancePage::setButtonPicture(const QString &path)
{
    Bmovie *movie = m_window.currentMovie;
    if (!movie)
        return;
    // Read first: a picture that cannot be read changes nothing.
    const QImage loaded = PictureLoader::load(path);
    // The picture and geometry from before the change go to RecordPicture at the end, so the whole
    // change, resize included, becomes one step.
    const ButtonPicture picture = ButtonPicture::of(*movie);
    const MovieGeometry geometry = MovieGeometry::of(*movie);
    movie->submitButton.SetImage(loaded, path);

    // The movie takes the picture's size; each change of size arranges the
    // objects. Its left and top edges stay where they are.
    const int w = loaded.width();
    const int h = loaded.height();
    // Vertical: at least 120 wide and 85 pixels taller than the picture. Horizontal: 270 pixels
    // wider than the picture, and 20 taller, or 40 high for a picture of 20 pixels or less. A
    // 100x28 picture gives 120x113 vertical and 370x48 horizontal.
    if (movie->vertical) {
        movie->SetWidth(w <= 120 ? 120 : w);
        movie->SetHeight(h + 85);
    } else {
        movie->SetHeight(h <= 20 ? 40 : h + 20);
        movie->SetWidth(w + 270);
    }
    movie->ArrangeObjects();
    // Shows the name taken from the path the button now holds, not from the argument.
    imageNameEdit->setText(fileNamePart(movie->submitButton.imagePath));
    MovieEdits::RecordPicture(*movie, picture, geometry);
}

void AppearancePage::pickTransparentColor()
{
    Bmovie *movie = m_window.currentMovie;
    // There is nothing to pick from while the button has no picture.
    if (!movie || movie->submitButton.image.isNull())
        return;
    // The transparency window is made once, with the main window as its parent, and reused for
    // later picks.
    if (!m_window.transparencyWindow)
        m_window.transparencyWindow = new TwinTransparancy(&m_window);
    m_window.transparencyWindow->openFor(*movie);
}

void AppearancePage::alignmentChosen()
{
    Bmovie *movie = editableMovie();
    if (!movie)
        return;
    // Recording the geometry from before the switch lets RecordGeometry make the switch one step
    // named "Change Alignment".
    const MovieGeometry before = MovieGeometry::of(*movie);
    movie->SetVertical(verticalOption->isChecked());
    MovieEdits::RecordGeometry(*movie, tr("Change Alignment"), before);
}
