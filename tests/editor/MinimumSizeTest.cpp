// The main window at the least size it allows, in each language and in the
// pseudo-translation (every text a third longer), with the most it shows at
// once: the contrast warning in the Appearance tab and a line in the status
// bar. No control may be squeezed below the height its text needs or cut by
// the panel around it.
#include "EditorFixture.h"
#include "editor/AppearancePage.h"
#include "passObjects/MovieColor.h"
#include "passObjects/MovieEdits.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTranslator>

namespace {

// Where a control's text or frame would be cut, in words a failure can show.
QStringList cutControls(QWidget *root, const QWidget *skip)
{
    QStringList faults;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // A combo box's edit field is measured with its box.
        if (!w->isVisible() || skip->isAncestorOf(w) || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        // What the panels around it leave of it on the screen: all of it, or
        // its frame or text is cut.
        const QString name = QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()),
                                                              w->accessibleName().isEmpty() ? w->objectName()
                                                                                            : w->accessibleName());
        const QRect whole(w->mapTo(root, QPoint(0, 0)), w->size());
        QRect shown = whole;
        for (const QWidget *a = w->parentWidget(); a; a = a == root ? nullptr : a->parentWidget())
            shown &= QRect(a->mapTo(root, QPoint(0, 0)), a->size());
        if (shown != whole)
            faults << QStringLiteral("%1: %2 of %3 px high shown").arg(name).arg(shown.height()).arg(whole.height());
        // A height fixed by design (the tool strip's buttons) does not depend on the window's.
        if (w->minimumHeight() == w->maximumHeight())
            continue;
        const bool text = qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)
                          || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QTabBar *>(w);
        if (!text && !qobject_cast<QAbstractItemView *>(w))
            continue;
        const auto *label = qobject_cast<QLabel *>(w);
        const int needed = label && label->wordWrap() ? label->heightForWidth(label->width())
                           : text                     ? w->minimumSizeHint().height()
                                                      : 0;
        if (w->height() < needed)
            faults << QStringLiteral("%1%2: %3 px high, needs %4")
                          .arg(name, label ? QStringLiteral(" ") + label->text() : QString())
                          .arg(w->height())
                          .arg(needed);
    }
    return faults;
}

} // namespace

class MinimumSizeTest : public EditorFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(GetParam());
        if (language != QStringLiteral("en")) {
            const QString file = language == QStringLiteral("pseudo")
                                     ? QStringLiteral(GW_PSEUDO_QM)
                                     : QStringLiteral(GW_QM_DIR "/gatewright_%1.qm").arg(language);
            ASSERT_TRUE(m_translator.load(file)) << qPrintable(file);
            QCoreApplication::installTranslator(&m_translator);
        }
        // The program's own font (8-point Tahoma or what the desktop has for it).
        m_font = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8));
        EditorFixture::SetUp();
    }

    void TearDown() override
    {
        EditorFixture::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
        QApplication::setFont(m_font);
    }

    QTranslator m_translator;
    QFont m_font;
};

TEST_P(MinimumSizeTest, NothingIsCutAtTheLeastSizeWithTheWarningAndAStatusLine)
{
    window->show();
    // White captions on a see-through movie: the page's white behind them.
    MovieEdits::SetCaptionColor(*movie(), MovieColor::fromRgb(255, 255, 255));
    ASSERT_TRUE(movie()->transparent);
    window->RefreshControls();
    ASSERT_TRUE(window->appearancePage->contrastWarning->isVisibleTo(window.get()));
    window->statusBar()->showMessage(QStringLiteral("Wrote members.gtw"));
    window->resize(window->minimumSize());
    QCoreApplication::processEvents();
    ASSERT_EQ(window->size(), window->minimumSize());

    const QStringList faults = cutControls(window.get(), window->designArea);
    EXPECT_TRUE(faults.isEmpty()) << GetParam() << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    const QStatusBar *status = window->statusBar();
    EXPECT_GE(status->height(), status->minimumSizeHint().height());
    EXPECT_EQ(status->geometry().bottom(), window->rect().bottom());
    // The user list keeps room for a few users.
    EXPECT_GE(window->userListBox->viewport()->height(), 3 * window->userListBox->fontMetrics().height());

    // The warning gone again, the tab gives its line back.
    const int withWarning = window->appearanceTabs->height();
    MovieEdits::SetCaptionColor(*movie(), MovieColor::fromRgb(0, 0, 0));
    window->RefreshControls();
    QCoreApplication::processEvents();
    EXPECT_LT(window->appearanceTabs->height(), withWarning);
    EXPECT_TRUE(cutControls(window.get(), window->designArea).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, MinimumSizeTest, ::testing::Values("en", "de", "fr", "es", "pseudo"));
