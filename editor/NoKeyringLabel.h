#pragma once

#include <QLabel>

// The short line beside a password box whose password is kept between runs,
// saying it is only scrambled because there is no keyring to keep it in.
class NoKeyringLabel : public QLabel
{
    Q_OBJECT

public:
    // The label, or none when a keyring is there.
    static NoKeyringLabel *createIfNoKeyring(QWidget *parent);

private:
    explicit NoKeyringLabel(QWidget *parent);
};
