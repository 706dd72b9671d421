#pragma once

#include "passObjects/MovieColor.h"

#include <QComboBox>

class UserDialogs;

// A drop-down of colours whose last entry, "Custom...", opens the full colour
// dialog for any other colour. Holds colours as the document does
// (0x00BBGGRR, system colours kept as they are).
class ColorPicker : public QComboBox
{
    Q_OBJECT

public:
    explicit ColorPicker(UserDialogs &dialogs, QWidget *parent = nullptr);

    MovieColor::Value color() const { return m_color; }
    // Shows the colour, giving it an entry of its own when the list lacks it;
    // colorChanged follows when the colour differs from the one shown.
    void setColor(MovieColor::Value colour);
    int customEntry() const { return count() - 1; }

signals:
    void colorChanged(MovieColor::Value colour);

private:
    void entryChosen(int index);
    void showColor();
    int entryOf(MovieColor::Value colour) const;

    UserDialogs &m_dialogs;
    MovieColor::Value m_color = 0;
    int m_otherEntry = -1;  // the entry of a colour outside the list, if any
    bool m_showing = false; // the list is being changed by code, not chosen from
};
