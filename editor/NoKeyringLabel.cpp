/*
 * Makes a word-wrapped notice label, its font a tenth smaller than its inherited one, only when no
 * keyring is available.
 */
#include "NoKeyringLabel.h"

#include "publish/Keyring.h"

NoKeyringLabel *NoKeyringLabel::createIfNoKeyring(QWidget *parent)
{
    return Keyring::available() ? nullptr : new NoKeyringLabel(parent);
}

NoKeyringLabel::NoKeyringLabel(QWidget *parent)
    : QLabel(Keyring::noKeyringNotice(), parent)
{
    setWordWrap(true);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    setFont(small);
}
