/*
 * Lets the author choose the transparent colour of the movie's submit button picture, either by
 * clicking a pixel or with a keyboard cross-hair. openFor copies the button's image and point,
 * seeds the choice through pick, and runs the window modally. pick records the point, colours the
 * sample panel and builds m_keyed, in which every pixel of the picked colour is replaced by the
 * picture area's ground colour. showPicture shows m_keyed with a cross-hair whenever the picture
 * has the focus. An event filter on the picture label turns clicks and keys into imageClicked and
 * moveCrossHair calls. Every way of closing passes through done, which writes the picked point or
 * (-1, -1) depending on m_mode and then resets the state.
 */
#include "TwinTransparancy.h"

#include "FittedSize.h"
#include "passObjects/Bmovie.h"
#include "passObjects/MovieEdits.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

TwinTransparancy::TwinTransparancy(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("winTransparancy"));
    setWindowTitle(tr("Image Transparency"));
    // Modal: the exec call in openFor blocks until the window closes.
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The picture at its own size in the top-left corner of a lowered panel
    // in the workspace colour, which shows through the transparent colour.
    pictureArea = new QScrollArea(this);
    pictureArea->setFrameShape(QFrame::Panel);
    pictureArea->setFrameShadow(QFrame::Sunken);
    // The label keeps the picture's own size, and the area adds scroll bars when the picture is
    // larger than the window.
    pictureArea->setWidgetResizable(false);
    pictureArea->setFocusPolicy(Qt::NoFocus); // the picture itself takes the focus
    pictureArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette workspace = pictureArea->viewport()->palette();
    // The viewport's Window colour becomes the palette's Dark colour; pick reads this colour back
    // as the ground it paints over the picked pixels.
    workspace.setColor(QPalette::Window, workspace.color(QPalette::Dark));
    pictureArea->viewport()->setPalette(workspace);
    pictureArea->viewport()->setBackgroundRole(QPalette::Window);
    pictureArea->viewport()->setAutoFillBackground(true);
    picture = new QLabel;
    picture->setObjectName(QStringLiteral("picture"));
    picture->setCursor(Qt::CrossCursor);
    // By keyboard: the arrow keys move a cross-hair, Enter picks under it.
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->setAccessibleName(tr("Button picture"));
    picture->setAccessibleDescription(
        tr("Arrow keys move the cross-hair, with Shift by ten pixels; Enter picks the colour under it."));
    // The label's clicks, focus changes and key presses all reach eventFilter.
    picture->installEventFilter(this);
    pictureArea->setWidget(picture);
    layout->addWidget(pictureArea, 1);

    auto *bottom = new QWidget(this);
    auto *rows = new QVBoxLayout(bottom);
    rows->setContentsMargins(8, 6, 8, 8);
    rows->setSpacing(4);
    auto *instruction = new QLabel(tr("Click the Image to Select the Transparent Color"), bottom);
    QFont bold = instruction->font();
    bold.setBold(true);
    instruction->setFont(bold);
    instruction->setWordWrap(true);
    auto *note = new QLabel(tr("Note: Transparancy will make your files larger!"), bottom);
    note->setWordWrap(true);
    auto *colourRow = new QHBoxLayout;
    auto *colourCaption = new QLabel(tr("Transparent Color:"), bottom);
    colourRow->addWidget(colourCaption);
    colorPanel = new QFrame(bottom);
    colorPanel->setObjectName(QStringLiteral("colorPanel"));
    colorPanel->setFrameShape(QFrame::Panel);
    colorPanel->setFrameShadow(QFrame::Sunken);
    colorPanel->setFixedSize(41, 21);
    colorPanel->setAutoFillBackground(true);
    colourRow->addWidget(colorPanel);
    colourRow->addStretch(1);
    auto *buttonRow = new QHBoxLayout;
    okButton = new QPushButton(tr("&Ok"), bottom);
    okButton->setDefault(true);
    noTransparencyButton = new QPushButton(tr("&No Transparency"), bottom);
    // Not auto-default, so pressing Enter outside the picture presses Ok rather than this button.
    noTransparencyButton->setAutoDefault(false);
    buttonRow->addStretch(1);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(noTransparencyButton);
    rows->addWidget(instruction);
    rows->addWidget(note);
    rows->addLayout(colourRow);
    rows->addLayout(buttonRow);
    layout->addWidget(bottom);
    // 112 high, or what the wrapped texts of a language need at the window's width.
    const QSize bottomSize = FittedSize::of(bottom, QSize(300, 112));
    // The bottom keeps a fixed height, so all the window's extra height goes to the picture area.
    bottom->setFixedHeight(bottomSize.height());

    connect(okButton, &QPushButton::clicked, this, &TwinTransparancy::keepPoint);
    connect(noTransparencyButton, &QPushButton::clicked, this, &TwinTransparancy::removePoint);

    // Of the 301-pixel design height, 112 is the bottom part, which leaves 189 for the picture.
    // For example, a bottom that needs 130 makes the window 319 high.
    resize(bottomSize.width(), 301 - 112 + bottomSize.height());
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TwinTransparancy::openFor(Bmovie &movie)
{
    const Pbutton &button = movie.submitButton;
    // A button without a picture never opens the window, and nothing is edited.
    if (button.image.isNull())
        return;
    m_movie = &movie;
    m_image = button.image;
    m_bounds = m_image.size();
    m_pointAtOpening = QPoint(button.transparentX, button.transparentY);
    // Without a transparent colour the window proposes pixel (1, 1), one in
    // from the corner, where a picture's ground usually is.
    const bool none = button.transparentX == -1 || button.transparentY == -1;
    pick(none ? QPoint(1, 1) : m_pointAtOpening);
    // The focus is set before exec so that the first drawing of the picture already shows the
    // cross-hair.
    picture->setFocus();
    exec();
}

QColor TwinTransparancy::pickedColor() const
{
    // A point outside a tiny picture has no colour of its own: nothing matches.
    if (!QRect(QPoint(0, 0), m_image.size()).contains(m_picked))
        return QColor();
    return m_image.pixelColor(m_picked);
}

void TwinTransparancy::imageClicked(int x, int y)
{
    // m_bounds is the image size taken in openFor. For a 40×20 picture, x must be 0 to 39 and y 0
    // to 19.
    if (x < 0 || y < 0 || x >= m_bounds.width() || y >= m_bounds.height())
        return;
    pick(QPoint(x, y));
}

void TwinTransparancy::moveCrossHair(int dx, int dy)
{
    // An empty picture has no pixel for the cross-hair to rest on.
    if (m_bounds.isEmpty())
        return;
    // The cross-hair is clamped to the picture. Example: Shift+Right at x 35 of a 40-wide picture
    // stops at 39.
    m_crossHair = QPoint(qBound(0, m_crossHair.x() + dx, m_bounds.width() - 1),
                         qBound(0, m_crossHair.y() + dy, m_bounds.height() - 1));
    // Moving the cross-hair picks nothing; only a click, Enter or Space picks.
    showPicture();
}

void TwinTransparancy::pick(QPoint point)
{
    m_picked = point;
    m_crossHair = point;
    const QColor key = pickedColor();

    QPalette palette = colorPanel->palette();
    // Without a valid colour the panel falls back to the button colour.
    palette.setColor(QPalette::Window, key.isValid() ? key : palette.color(QPalette::Button));
    colorPanel->setPalette(palette);

    // The picked colour shows the picture area's ground instead.
    QImage keyed = m_image.convertToFormat(QImage::Format_RGB32);
    if (key.isValid()) {
        const QRgb match = key.rgb();
        // The ground is the viewport colour set in the constructor, so keyed pixels look like the
        // empty panel around the picture.
        const QRgb ground = pictureArea->viewport()->palette().color(QPalette::Window).rgb();
        for (int y = 0; y < keyed.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
            for (int x = 0; x < keyed.width(); ++x) {
                if (line[x] == match)
                    line[x] = ground;
            }
        }
    }
    m_keyed = keyed;
    showPicture();
}

void TwinTransparancy::showPicture()
{
    // Painting on the copy detaches it, so m_keyed itself never carries the cross-hair.
    QImage shown = m_keyed;
    // The cross-hair is drawn only while the picture has the focus; focus changes redraw it
    // through eventFilter.
    if (picture->hasFocus() && !shown.isNull()) {
        // Two arms each way with a gap over the pixel itself, in the
        // inverse of what lies under them so they show on any picture.
        QPainter painter(&shown);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // A width of 0 gives a one-pixel line, and XOR with white inverts each pixel, so drawing
        // twice would restore the original.
        painter.setPen(QPen(Qt::white, 0));
        const QPoint at = m_crossHair;
        painter.drawLine(at.x() - 6, at.y(), at.x() - 2, at.y());
        painter.drawLine(at.x() + 2, at.y(), at.x() + 6, at.y());
        painter.drawLine(at.x(), at.y() - 6, at.x(), at.y() - 2);
        painter.drawLine(at.x(), at.y() + 2, at.x(), at.y() + 6);
    }
    picture->setPixmap(QPixmap::fromImage(shown));
    // The label is exactly the picture's size, so mouse positions on it are image pixels.
    picture->resize(shown.size());
    // The current cross-hair position is appended so a screen reader can announce where it is.
    picture->setAccessibleDescription(
        tr("Arrow keys move the cross-hair, with Shift by ten pixels; Enter picks the colour under it.")
        + QLatin1Char(' ') + tr("Cross-hair at %1, %2.").arg(m_crossHair.x()).arg(m_crossHair.y()));
}

bool TwinTransparancy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == picture && event->type() == QEvent::MouseButtonPress) {
        // The label sits at the top-left and matches the image size, so this point is already in
        // image pixels.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        imageClicked(at.x(), at.y());
        // The press is consumed so the label does nothing further with it.
        return true;
    }
    if (watched == picture && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        showPicture();
    if (watched == picture && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift makes each arrow key step 10 pixels instead of 1.
        const int step = (key->modifiers() & Qt::ShiftModifier) ? 10 : 1;
        switch (key->key()) {
        case Qt::Key_Left: moveCrossHair(-step, 0); return true;
        case Qt::Key_Right: moveCrossHair(step, 0); return true;
        case Qt::Key_Up: moveCrossHair(0, -step); return true;
        case Qt::Key_Down: moveCrossHair(0, step); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Picks, and keeps the window open: Ok is a press of Alt+O or a Tab away.
            imageClicked(m_crossHair.x(), m_crossHair.y());
            return true;
        default: break;
        }
    }
    // Other keys, such as Tab and Esc, continue to the dialog.
    return QDialog::eventFilter(watched, event);
}

void TwinTransparancy::keepPoint()
{
    // accept calls done, which saves the picked point.
    m_mode = ClosingMode::Keep;
    accept();
}

void TwinTransparancy::removePoint()
{
    // reject calls done with Remove. Since m_mode is already Remove by default, Esc and the close
    // box remove the point too.
    m_mode = ClosingMode::Remove;
    reject();
}

void TwinTransparancy::done(int result)
{
    // The point is saved with the project: a changed one is an edit like
    // any other, one step to undo.
    if (m_movie)
        MovieEdits::SetTransparentPoint(*m_movie, m_mode == ClosingMode::Keep ? m_picked : QPoint(-1, -1));
    // The reset means a later closing writes nothing, and the next opening starts from Remove
    // again.
    m_movie = nullptr;
    m_mode = ClosingMode::Remove;
    QDialog::done(result);
}
