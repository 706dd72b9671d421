/*
 * Builds the non-modal, always-on-top Quick Tips window and shows one line of the tips file at a
 * time. The constructor lays out the tab and the button row, then calls loadTips. loadTips picks
 * the file for the installed language through tipsFileFor, splits it into the tips list and shows
 * the window only when there is a line to show. nextTip and previousTip move currentIndex through
 * that list, and showTip puts the current line in the label. done empties the list and, with the
 * box unticked, renames the tips file to the parked name, so tipsWaiting and loadTips find nothing
 * on later starts.
 */
#include "TwTips.h"

#include "EditorLanguage.h"
#include "FittedSize.h"
#include "TmainWindow.h"
#include "platform/AppPaths.h"
#include "platform/Cp1252.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

const char *const TwTips::kTipsName = "TIPS.TXT";
const char *const TwTips::kParkedName = "tips2.txt";

// Title bar with only a close button, and the window stays above the editor's other windows.
TwTips::TwTips(TmainWindow *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                              | Qt::WindowStaysOnTopHint)
    , m_main(mainWindow)
{
    setObjectName(QStringLiteral("wTips"));
    setWindowTitle(tr("Quick Tips"));
    // Not modal, so the editor stays usable while a tip is showing.
    setModal(false);

    auto *tabs = new QTabWidget(this);
    // The tabs are placed by fixed geometry and are not part of any layout; the spacing added to
    // the layout below reserves their height.
    tabs->setGeometry(8, 8, 464, 189);
    auto *page = new QWidget(tabs);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(6, 6, 6, 6);
    auto *panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("tipPanel"));
    panel->setStyleSheet(QStringLiteral(
        "#tipPanel { border: 1px solid #7fa7c9; border-radius: 8px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #87ceeb, stop:1 #ffffff); }"));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(12, 12, 12, 12);
    tipLabel = new QLabel(panel);
    // Plain text, so a tip line that contains markup shows exactly as written.
    tipLabel->setTextFormat(Qt::PlainText);
    tipLabel->setWordWrap(true);
    tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tipLabel->setFont(QFont(QStringLiteral("Tahoma"), 10));
    tipLabel->setAccessibleName(tr("Tip of the Day"));
    tipLabel->setStyleSheet(QStringLiteral("background: transparent;"));
    panelLayout->addWidget(tipLabel);
    pageLayout->addWidget(panel);
    tabs->addTab(page, tr("Tip of the Day"));

    showTipsBox = new QCheckBox(tr("&Show Tips on Startup"), this);
    showTipsBox->setChecked(true);
    previousButton = new QPushButton(tr("&Previous"), this);
    nextButton = new QPushButton(tr("&Next"), this);
    closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setDefault(true);
    auto *row = new QHBoxLayout;
    row->addWidget(showTipsBox);
    row->addStretch(1);
    row->addWidget(previousButton);
    row->addWidget(nextButton);
    row->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    // This empty space matches the tabs' fixed height of 189, so the button row sits below the
    // tabs instead of under them.
    layout->addSpacing(189);
    layout->addLayout(row);
    FittedSize::fix(this, QSize(479, 236));
    tabs->resize(width() - 15, tabs->height()); // the tip's tab spans a wider window too

    connect(nextButton, &QPushButton::clicked, this, &TwTips::nextTip);
    connect(previousButton, &QPushButton::clicked, this, &TwTips::previousTip);
    // Close rejects, so it ends in done like every other way of closing.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(showTipsBox, &QCheckBox::clicked, this, &TwTips::showTipsClicked);

    // Comes last because loadTips may show the window, and every widget must exist by then.
    loadTips();
}

bool TwTips::tipsWaiting()
{
    // QFileInfo reports size 0 for a missing file, so a missing file and an empty one both mean no
    // tips are waiting.
    return QFileInfo(AppPaths::appFile(QString::fromLatin1(kTipsName))).size() > 0;
}

QString TwTips::tipsFileFor(const QString &language)
{
    const QString own = AppPaths::appFile(QString::fromLatin1(kTipsName));
    // English, or no language at all, always uses the file beside the program.
    if (language.isEmpty() || language == QStringLiteral("en"))
        return own;
    const QString data = AppPaths::dataFolder();
    const QString translated = data + QStringLiteral("TIPS.%1.TXT").arg(language);
    QFile starter(data + QString::fromLatin1(kTipsName));
    QFile ownFile(own);
    // A missing translation, no shipped copy in the data folder, or a file that cannot be read all
    // fall back to the file beside the program.
    if (!QFileInfo::exists(translated) || !starter.open(QIODevice::ReadOnly) || !ownFile.open(QIODevice::ReadOnly))
        return own;
    // The whole contents are compared byte for byte. For example, with language "de" and an
    // unchanged tips file, TIPS.de.TXT from the data folder is shown; after a single edit, the own
    // file is shown.
    return ownFile.readAll() == starter.readAll() ? translated : own;
}

void TwTips::loadTips()
{
    // Whether tips show is the tips file's own business; which lines, the language's.
    if (!QFileInfo::exists(AppPaths::appFile(QString::fromLatin1(kTipsName))))
        return;
    // Only the own file was checked above; the translated file can still be missing or unreadable,
    // so it is checked again here.
    QFile file(tipsFileFor(EditorLanguage::installed()));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    // Every line counts, empty ones included; a last line break ends the
    // last line rather than starting another.
    QByteArray text = file.readAll();
    // Example: "a\nb\n" becomes "a\nb", which gives two tips. "a\n\nb" gives three, with an empty
    // one in the middle. A file holding only "\n" becomes empty, so nothing is shown.
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.isEmpty())
        return; // no tip to show: no window
    for (QByteArray line : text.split('\n')) {
        // Lines that end in CR LF lose the CR, so the label never shows it.
        if (line.endsWith('\r'))
            line.chop(1);
        tips << Cp1252::decode(line);
    }
    // Any line but the last comes first.
    currentIndex = tips.size() > 1 ? int(QRandomGenerator::global()->bounded(tips.size() - 1)) : 0;
    showTip();
    // Centres the window on the primary screen; without a screen it keeps its default position.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // This is the only place the window is shown, so every early return above leaves it hidden.
    show();
}

void TwTips::showTip()
{
    // value() returns an empty string for an index out of range, so the label goes blank instead
    // of failing.
    tipLabel->setText(tips.value(currentIndex));
}

void TwTips::nextTip()
{
    if (tips.isEmpty())
        return;
    // With 5 tips, stepping forward from index 3 goes to 0, so forward steps never reach index 4.
    // With a single tip the index goes to 1, wraps at once and stays 0.
    if (++currentIndex >= tips.size() - 1)
        currentIndex = 0;
    showTip();
}

void TwTips::previousTip()
{
    if (tips.isEmpty())
        return;
    // From index 0, one step back lands on the last line, size - 1.
    if (--currentIndex < 0)
        currentIndex = int(tips.size()) - 1;
    showTip();
}

void TwTips::showTipsClicked()
{
    // The menu action may not exist yet, so it is checked before use.
    if (m_main->showTipsAction)
        m_main->showTipsAction->setChecked(showTipsBox->isChecked());
}

void TwTips::done(int result)
{
    // After this, nextTip and previousTip do nothing, because both return on an empty list.
    tips.clear();
    // Accept, reject and the close box all pass through done, so the rename follows every way of
    // closing.
    if (!showTipsBox->isChecked()) {
        // A failed rename (say, a parked file already there) only means the
        // tips show again next time.
        QFile::rename(AppPaths::appFile(QString::fromLatin1(kTipsName)),
                      AppPaths::appFolder() + QString::fromLatin1(kParkedName));
    }
    // The base class hides the window and sets the result.
    QDialog::done(result);
}
