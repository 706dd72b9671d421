#include "EditorFixture.h"
#include "editor/AppearancePage.h"
#include "editor/ColorPicker.h"
#include "editor/DesignSurface.h"
#include "editor/EditorLanguage.h"
#include "project/ProjectFile.h"
#include "tests/support/PaintCounter.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

class AppearancePageTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        page = window->appearancePage;
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(QDir(appDir.path()).mkpath(QStringLiteral("buttons")));
    }

    // A picture file in the program's "buttons" folder.
    QString pictureFile(const QString &name, const QImage &image)
    {
        const QString path = appDir.path() + QStringLiteral("/buttons/") + name;
        EXPECT_TRUE(image.save(path));
        return path;
    }

    QString plainPicture(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB888);
        image.fill(Qt::darkCyan);
        return pictureFile(QStringLiteral("%1x%2.png").arg(width).arg(height), image);
    }

    void browse(const QString &path)
    {
        dialogs.answerOpen(path);
        page->browseButton->click();
    }

    AppearancePage *page = nullptr;
};

} // namespace

// The movie takes the picture's size by the orientation's rules; the movie
// stays where it was and the objects are arranged for the new size.
TEST_F(AppearancePageTest, BrowsedPictureSizesTheMovieInBothOrientations)
{
    struct Case { int w, h; bool vertical; int width, height, buttonLeft, buttonTop; };
    const Case cases[] = {
        {200, 50, true, 200, 135, 0, 78},
        {200, 50, false, 470, 70, 265, 19},
        {100, 15, true, 120, 100, 10, 78},
        {100, 15, false, 370, 40, 265, 19},
        {120, 20, true, 120, 105, 0, 78},   // at the limits: the minimum size
        {121, 21, false, 391, 41, 265, 19}, // just past them: the picture's size
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2 %3").arg(c.w).arg(c.h).arg(c.vertical ? "vertical" : "horizontal").toStdString());
        newDocument();
        (c.vertical ? page->verticalOption : page->horizontalOption)->click();
        movie()->SetPosition(30, 40);
        movie()->modified = false;
        const QString path = plainPicture(c.w, c.h);
        browse(path);

        const UserDialogs::FileRequest &request = dialogs.last().request;
        EXPECT_TRUE(request.filter.startsWith(QStringLiteral("All graphics|"))) << request.filter.toStdString();
        EXPECT_EQ(request.initialFolder, AppPaths::appFolder() + QStringLiteral("buttons"));
        EXPECT_EQ(movie()->width, c.width);
        EXPECT_EQ(movie()->height, c.height);
        EXPECT_EQ(QPoint(movie()->left, movie()->top), QPoint(30, 40));
        EXPECT_EQ(QSize(movie()->submitButton.width, movie()->submitButton.height), QSize(c.w, c.h));
        EXPECT_EQ(QPoint(movie()->submitButton.left, movie()->submitButton.top), QPoint(c.buttonLeft, c.buttonTop));
        EXPECT_EQ(movie()->submitButton.imagePath, path);
        EXPECT_EQ(page->imageNameEdit->text(), QFileInfo(path).fileName());
        EXPECT_EQ(window->designSurface->size(), QSize(c.width, c.height));
        EXPECT_TRUE(movie()->modified);
    }
}

// A new picture has no transparent colour, whatever the last one had, and is
// used without its alpha channel (flattened onto black). Reloading it, as
// opening the project does, gives the very same pixels, so a colour picked on
// a soft edge still matches.
TEST_F(AppearancePageTest, NewPictureDropsAlphaAndTransparencyAndReloadsTheSame)
{
    QImage soft(8, 4, QImage::Format_ARGB32);
    soft.fill(qRgba(10, 200, 30, 0)); // fully transparent, but with a colour
    for (int x = 0; x < 8; ++x) {
        soft.setPixel(x, 1, qRgba(200, 40, 90, 128)); // a half-transparent edge
        soft.setPixel(x, 2, qRgba(0, 0, 255, 255));
    }
    const QString path = pictureFile(QStringLiteral("soft.png"), soft);
    ASSERT_EQ(movie()->submitButton.transparentX, 1); // the built-in picture's corners
    browse(path);

    Pbutton &button = movie()->submitButton;
    EXPECT_EQ(QPoint(button.transparentX, button.transparentY), QPoint(-1, -1));
    EXPECT_EQ(button.alphaLength, 0) << "the movie gets no mask: the button is opaque";
    ASSERT_EQ(button.image.format(), QImage::Format_RGB888);
    EXPECT_EQ(button.image.pixelColor(0, 0), QColor(Qt::black));
    const QColor edge = button.image.pixelColor(3, 1);
    EXPECT_NEAR(edge.red(), 100, 1);
    EXPECT_NEAR(edge.green(), 20, 1);
    EXPECT_NEAR(edge.blue(), 45, 1);
    EXPECT_EQ(button.image.pixelColor(3, 2), QColor(0, 0, 255));

    button.SetTransparentPoint(3, 1);
    const QImage fresh = button.image;
    const QByteArray mask = button.alphaMask;
    ASSERT_TRUE(button.ReloadImage());
    button.BuildAlphaMask();
    EXPECT_EQ(button.image, fresh);
    EXPECT_EQ(button.alphaMask, mask);
    EXPECT_EQ(mask.count('\0'), 8);
}

// A picture that cannot be read, or a cancelled dialog, leaves the button, its
// picture and the movie as they were; the failure names the file.
TEST_F(AppearancePageTest, UnreadablePictureOrCancelChangesNothing)
{
    const QString damaged = appDir.path() + QStringLiteral("/buttons/notes.png");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("these are notes, not a picture\n");
    }
    const QString first = plainPicture(150, 30);
    browse(first);
    movie()->submitButton.SetTransparentPoint(2, 2);
    movie()->modified = false;
    const QImage image = movie()->submitButton.image;

    for (const QString &chosen : {damaged, QString()}) {
        SCOPED_TRACE(chosen.toStdString());
        dialogs.answerOpen(chosen);
        if (!chosen.isEmpty())
            dialogs.expectError();
        page->browseButton->click();
        if (!chosen.isEmpty()) {
            EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("notes.png"))) << dialogs.last().text.toStdString();
        }
        const Pbutton &button = movie()->submitButton;
        EXPECT_EQ(button.image, image);
        EXPECT_EQ(button.imagePath, first);
        EXPECT_EQ(QPoint(button.transparentX, button.transparentY), QPoint(2, 2));
        EXPECT_EQ(QSize(movie()->width, movie()->height), QSize(150, 115));
        EXPECT_EQ(page->imageNameEdit->text(), QStringLiteral("150x30.png"));
        EXPECT_FALSE(movie()->modified);
    }
}

// Each keystroke in a caption field reaches the box on the design surface at
// once and marks the document changed; an emptied field leaves no caption.
TEST_F(AppearancePageTest, EveryKeystrokeInACaptionFieldRepaintsAndSetsModified)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    struct Case { QLineEdit *edit; PtextBox *box; };
    for (const Case &c : {Case{page->userCaptionEdit, &movie()->userBox},
                          Case{page->passwordCaptionEdit, &movie()->passwordBox}}) {
        SCOPED_TRACE(c.box->caption.toStdString());
        c.edit->setFocus();
        c.edit->selectAll();
        QTest::keyClick(c.edit, Qt::Key_Backspace);
        EXPECT_EQ(c.box->caption, QString());
        const QImage before = window->designSurface->grab().toImage();
        QString typed;
        for (const char key : {'L', 'o', 'g'}) {
            movie()->modified = false;
            PaintCounter surfacePaints(window->designSurface);
            QTest::keyClick(c.edit, key);
            typed += QLatin1Char(key);
            EXPECT_EQ(c.box->caption, typed);
            EXPECT_GE(surfacePaints.paints(), 1) << "the surface repaints by itself with each keystroke";
            EXPECT_TRUE(movie()->modified);
        }
        EXPECT_NE(window->designSurface->grab().toImage(), before);
    }
}

// Each control writes its value into the document and marks it changed;
// filling the controls from the document (RefreshControls) marks nothing.
TEST_F(AppearancePageTest, ControlsWriteIntoTheDocumentAndSetModified)
{
    using MovieColor::fromRgb;
    struct Case { const char *name; std::function<void()> act; std::function<bool()> done; };
    const Case cases[] = {
        {"background from the list",
         [&] { page->backColorPicker->setCurrentIndex(page->backColorPicker->findText("Navy")); },
         [&] { return movie()->backColor == fromRgb(0, 0, 128) && movie()->userBox.backColor == fromRgb(0, 0, 128)
                      && movie()->passwordBox.backColor == fromRgb(0, 0, 128); }},
        {"background from the colour dialog",
         [&] { dialogs.answerColor(QColor(1, 2, 3));
               page->backColorPicker->setCurrentIndex(page->backColorPicker->customEntry()); },
         [&] { return movie()->backColor == fromRgb(1, 2, 3)
                      && page->backColorPicker->currentText() == QStringLiteral("#010203"); }},
        {"caption colour",
         [&] { dialogs.answerColor(QColor(9, 8, 7));
               page->captionColorPicker->setCurrentIndex(page->captionColorPicker->customEntry()); },
         [&] { return movie()->userBox.captionColor == fromRgb(9, 8, 7)
                      && movie()->passwordBox.captionColor == fromRgb(9, 8, 7); }},
        {"transparent flag", [&] { page->transCheck->click(); }, [&] { return !movie()->transparent; }},
        {"font",
         [&] { dialogs.answerFont(QFont(QStringLiteral("Tahoma"), 12, QFont::Bold));
               page->fontButton->click(); },
         [&] { return movie()->userBox.captionFont.family == QStringLiteral("Tahoma")
                      && movie()->passwordBox.captionFont.size == 12 && movie()->passwordBox.captionFont.bold
                      && movie()->submitButton.font.family == QStringLiteral("Tahoma"); }},
        {"horizontal",
         [&] { page->horizontalOption->click(); },
         [&] { return !movie()->vertical && movie()->width == 360 && movie()->height == 40
                      && movie()->left == 8 && movie()->top == 26; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        newDocument();
        movie()->SetPosition(50, 60);
        window->RefreshControls();
        EXPECT_FALSE(movie()->modified) << "filling the controls is no edit";
        c.act();
        EXPECT_TRUE(c.done());
        EXPECT_TRUE(movie()->modified);
        // The controls show the document again after a refresh, unchanged.
        movie()->modified = false;
        window->RefreshControls();
        EXPECT_TRUE(c.done());
        EXPECT_FALSE(movie()->modified);
    }
}

// Cancelled colour and font dialogs change nothing; the picker shows the
// colour it had.
TEST_F(AppearancePageTest, CancelledDialogsChangeNothing)
{
    dialogs.answerColor(QColor()).answerFont(std::nullopt);
    page->backColorPicker->setCurrentIndex(page->backColorPicker->customEntry());
    page->fontButton->click();
    EXPECT_EQ(movie()->backColor, MovieColor::kDefaultBack);
    EXPECT_EQ(page->backColorPicker->color(), MovieColor::kDefaultBack);
    EXPECT_NE(page->backColorPicker->currentIndex(), page->backColorPicker->customEntry());
    EXPECT_EQ(movie()->userBox.captionFont, CaptionFont());
    EXPECT_FALSE(movie()->modified);
}

// The font dialog starts from its own last choice (MS Sans Serif 8 at first),
// not from the document's font, also after opening a project.
TEST_F(AppearancePageTest, FontDialogStartsFromItsOwnLastUse)
{
    Bmovie source;
    CaptionFont courier;
    courier.family = QStringLiteral("Courier New");
    courier.size = 10;
    source.userBox.SetCaptionFont(courier);
    source.passwordBox.SetCaptionFont(courier);
    const QString project = projects() + QStringLiteral("courier.gtw");
    ProjectFile::SaveProject(source, project);

    QFont tahoma(QStringLiteral("Tahoma"), 12);
    tahoma.setItalic(true);
    dialogs.answerFont(tahoma);
    page->fontButton->click();
    const QFont first = dialogs.last().font();
    EXPECT_EQ(first.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(first.pointSize(), 8);
    EXPECT_FALSE(first.bold() || first.italic());

    movie()->modified = false;
    window->OpenProject(project);
    ASSERT_EQ(movie()->userBox.captionFont.family, QStringLiteral("Courier New"));
    dialogs.answerFont(std::nullopt);
    page->fontButton->click();
    EXPECT_EQ(dialogs.last().font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(dialogs.last().font().pointSize(), 12);
    EXPECT_TRUE(dialogs.last().font().italic());
    EXPECT_EQ(movie()->userBox.captionFont.family, QStringLiteral("Courier New")) << "cancel keeps the document's font";
}

// Without a document every control does nothing: no dialog, no error.
TEST_F(AppearancePageTest, WithoutADocumentTheControlsDoNothing)
{
    window->closeProject();
    ASSERT_EQ(movie(), nullptr);
    page->backColorPicker->setCurrentIndex(page->backColorPicker->findText("Red"));
    page->captionColorPicker->setCurrentIndex(page->captionColorPicker->findText("Red"));
    page->transCheck->click();
    QTest::keyClicks(page->userCaptionEdit, "x");
    page->fontButton->click();
    page->browseButton->click();
    page->transparencyButton->click();
    page->horizontalOption->click();
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

// A colour outside the list shows as "#RRGGBB"; the box is wide enough for
// all of it beside its swatch, in the window's own size.
TEST_F(AppearancePageTest, ColourBoxesShowTheirWholeText)
{
    window->show();
    QCoreApplication::processEvents();
    for (ColorPicker *picker : {page->backColorPicker, page->captionColorPicker}) {
        SCOPED_TRACE(picker->objectName().toStdString());
        picker->setColor(MovieColor::fromRgb(0xEC, 0xEC, 0xEC));
        ASSERT_EQ(picker->currentText(), "#ECECEC");
        QStyleOptionComboBox option;
        option.initFrom(picker);
        option.rect = picker->rect();
        option.subControls = QStyle::SC_All;
        const QRect field = picker->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, picker);
        const int needed = picker->iconSize().width() + 4 + picker->fontMetrics().horizontalAdvance(picker->currentText());
        EXPECT_GE(field.width(), needed) << "the text is cut";
    }
}

// Captions (and the failure message, in the same colour) that read poorly on
// the background, or on the white page behind a transparent movie, get one
// line of warning; the document keeps the author's colours.
TEST_F(AppearancePageTest, PoorCaptionContrastWarnsInOneLineAndKeepsTheColours)
{
    using MovieColor::fromRgb;
    const MovieColor::Value white = fromRgb(255, 255, 255);
    struct Case { const char *name; MovieColor::Value caption, back; bool transparent; const char *warning; const char *language = "en"; };
    const Case cases[] = {
        {"black on the default grey", fromRgb(0, 0, 0), MovieColor::kDefaultBack, false, nullptr},
        {"#767676 on white, just enough", fromRgb(118, 118, 118), white, false, nullptr},
        {"#777777 on white, just too little", fromRgb(119, 119, 119), white, false, "4.4:1"},
        {"white on a dark background", white, fromRgb(0, 0, 128), false, nullptr},
        {"white on a transparent movie's white page", white, fromRgb(0, 0, 128), true, "1.0:1"},
        // The editor's language, not the desktop's, writes the number.
        {"the same in a French editor", fromRgb(119, 119, 119), white, false, "4,4:1", "fr"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorLanguage::setInstalled(QString::fromLatin1(c.language));
        newDocument();
        window->RefreshControls();
        page->backgroundColorChanged(c.back);
        page->captionColorChanged(c.caption);
        if (movie()->transparent != c.transparent)
            page->transCheck->click();
        for (int refreshed = 0; refreshed < 2; ++refreshed) {
            EXPECT_EQ(page->contrastWarning->isVisibleTo(page), c.warning != nullptr);
            if (c.warning)
                EXPECT_TRUE(page->contrastWarning->text().contains(QLatin1String(c.warning)))
                    << qPrintable(page->contrastWarning->text());
            EXPECT_EQ(movie()->userBox.captionColor, c.caption);
            EXPECT_EQ(movie()->backColor, c.back);
            window->RefreshControls();
        }
    }
    EditorLanguage::setInstalled(QStringLiteral("en"));
}
