/*
 * A colour combo box whose entries carry colours in the document's MovieColor form as item data.
 * setColor and showColor select the matching entry; for a colour not in the list they add one
 * extra entry just above "Custom..." and reuse it afterwards. entryChosen turns a user's pick into
 * setColor, or opens the colour dialog when "Custom..." is picked. The m_showing flag marks index
 * changes made by code so entryChosen ignores them.
 */
#include "ColorPicker.h"

#include "platform/UserDialogs.h"

#include <QPainter>
#include <QPixmap>

namespace {

// One palette entry: its untranslated name, marked for translation in the ColorPicker context, and
// its colour.
struct Named
{
    const char *name;
    MovieColor::Value value;
};

// The sixteen colours of the classic desktop palette.
const Named kColours[] = {
    {QT_TRANSLATE_NOOP("ColorPicker", "Black"), MovieColor::fromRgb(0, 0, 0)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Maroon"), MovieColor::fromRgb(128, 0, 0)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Green"), MovieColor::fromRgb(0, 128, 0)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Olive"), MovieColor::fromRgb(128, 128, 0)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Navy"), MovieColor::fromRgb(0, 0, 128)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Purple"), MovieColor::fromRgb(128, 0, 128)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Teal"), MovieColor::fromRgb(0, 128, 128)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Gray"), MovieColor::fromRgb(128, 128, 128)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Silver"), MovieColor::fromRgb(192, 192, 192)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Red"), MovieColor::fromRgb(255, 0, 0)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Lime"), MovieColor::fromRgb(0, 255, 0)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Yellow"), MovieColor::fromRgb(255, 255, 0)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Blue"), MovieColor::fromRgb(0, 0, 255)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Fuchsia"), MovieColor::fromRgb(255, 0, 255)},
    {QT_TRANSLATE_NOOP("ColorPicker", "Aqua"), MovieColor::fromRgb(0, 255, 255)},
    {QT_TRANSLATE_NOOP("ColorPicker", "White"), MovieColor::fromRgb(255, 255, 255)},
};

QIcon swatch(MovieColor::Value colour)
{
    // A 16x12 swatch filled with the colour and framed by a one-pixel black border from 0,0 to
    // 15,11.
    QPixmap pixmap(16, 12);
    pixmap.fill(MovieColor::toQColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

QString otherName(MovieColor::Value colour)
{
    // The colour as "#RRGGBB" in capitals, used as the extra entry's text.
    return MovieColor::toQColor(colour).name(QColor::HexRgb).toUpper();
}

} // namespace

ColorPicker::ColorPicker(UserDialogs &dialogs, QWidget *parent)
    : QComboBox(parent)
    , m_dialogs(dialogs)
{
    // Narrow enough for the tab; the open list is as wide as its names.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Wide enough for a colour outside the list, shown as its "#RRGGBB".
    setMinimumContentsLength(7);
    m_showing = true;
    for (const Named &entry : kColours)
        addItem(swatch(entry.value), tr(entry.name), QVariant::fromValue(entry.value));
    // "Custom..." carries no data and is added last, which customEntry counts on.
    addItem(tr("Custom..."));
    // Selects the entry matching the starting colour, or no entry (-1) when none matches.
    setCurrentIndex(entryOf(m_color));
    m_showing = false;
    // Connected last, so building the list does not reach entryChosen.
    connect(this, &QComboBox::currentIndexChanged, this, &ColorPicker::entryChosen);
}

int ColorPicker::entryOf(MovieColor::Value colour) const
{
    // Searches every entry before "Custom...", the extra entry included, and the first match wins.
    for (int i = 0; i < customEntry(); ++i) {
        if (itemData(i).value<MovieColor::Value>() == colour)
            return i;
    }
    return -1;
}

void ColorPicker::setColor(MovieColor::Value colour)
{
    // The old colour is compared before the new one is stored, so setting the colour already held
    // shows it again but emits nothing.
    const bool changed = colour != m_color;
    m_color = colour;
    showColor();
    if (changed)
        emit colorChanged(colour);
}

void ColorPicker::showColor()
{
    m_showing = true;
    int index = entryOf(m_color);
    if (index < 0) {
        // One entry stands for the colour outside the list, just above "Custom...".
        if (m_otherEntry < 0) {
            // With sixteen colours and "Custom..." at index 16, the extra entry is inserted at 16
            // and "Custom..." moves to 17, so it stays last.
            m_otherEntry = customEntry();
            insertItem(m_otherEntry, QString());
        }
        // Icon, text and data are rewritten each time, so the single extra entry always shows the
        // latest colour from outside the list.
        setItemIcon(m_otherEntry, swatch(m_color));
        setItemText(m_otherEntry, otherName(m_color));
        setItemData(m_otherEntry, QVariant::fromValue(m_color));
        index = m_otherEntry;
    }
    setCurrentIndex(index);
    m_showing = false;
}

void ColorPicker::entryChosen(int index)
{
    // Index changes made by showColor, and a cleared selection (-1), are not user choices.
    if (m_showing || index < 0)
        return;
    if (index != customEntry()) {
        setColor(itemData(index).value<MovieColor::Value>());
        return;
    }
    // The dialog starts from the colour currently held, while the box meanwhile shows "Custom...".
    const std::optional<QColor> chosen = m_dialogs.chooseColor(MovieColor::toQColor(m_color));
    if (chosen)
        setColor(MovieColor::fromQColor(*chosen));
    else
        showColor(); // cancelled: back to the colour shown before
}
