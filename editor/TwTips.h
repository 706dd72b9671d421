#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class TmainWindow;

// "Quick Tips": one tip from the tips file beside the program, shown at
// start when that file is there. Unticking "Show Tips on Startup" parks the
// file under another name when the window closes, which is the whole setting.
class TwTips : public QDialog
{
    Q_OBJECT

public:
    // Loads the tips and shows the window when there are any; otherwise the
    // window stays hidden for the whole run.
    explicit TwTips(TmainWindow *mainWindow);

    static const char *const kTipsName;   // "TIPS.TXT"
    static const char *const kParkedName; // "tips2.txt"

    // Whether a tips file with something in it waits to be shown at start.
    static bool tipsWaiting();
    // The file whose lines are shown in the editor's language: the tips
    // file itself, unless it is still the shipped English one and the
    // program's data has the tips in that language (TIPS.de.TXT). A tips
    // file the author has edited is always shown as it is.
    static QString tipsFileFor(const QString &language);

    QLabel *tipLabel = nullptr;
    QCheckBox *showTipsBox = nullptr;
    QPushButton *previousButton = nullptr;
    QPushButton *nextButton = nullptr;
    QPushButton *closeButton = nullptr;

    QStringList tips;
    int currentIndex = 0;

    // Forward cycles from the first line to the next-to-last; backward from
    // the first tip reaches the last line.
    void nextTip();
    void previousTip();
    // The Help menu's check mark follows the box.
    void showTipsClicked();

    // Whatever closes the window: the tips are dropped and, with the box
    // unticked, the file is renamed so the next start shows none.
    void done(int result) override;

private:
    void loadTips();
    void showTip();

    TmainWindow *m_main;
};
