/*
 * Implements the proxy settings dialog. The stored settings are loaded once, when the dialog is
 * built. Each showing copies them into the fields, and Ok writes the fields back and saves them,
 * so Cancel or the close box leaves both the stored values and the loaded copy unchanged.
 */
#include "TwProxy.h"

#include "NoKeyringLabel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

TwProxy::TwProxy(QWidget *parent, UserDialogs &dialogs)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_dialogs(dialogs)
{
    setWindowTitle(tr("Proxy Server"));

    hostNameEdit = new QLineEdit(this);
    loginEdit = new QLineEdit(this);
    passwordEdit = new QLineEdit(this);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // '*'
    portBox = new QSpinBox(this);
    // Any int is accepted here; the value is stored as its decimal text without a range check.
    portBox->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    portBox->setValue(0);
    typeList = new QComboBox(this);
    typeList->setEditable(false);
    // Stored by their English captions, shown translated.
    for (const QString &caption : ProxySettings::typeCaptions())
        typeList->addItem(QCoreApplication::translate("ProxySettings", caption.toUtf8().constData()));
    // An empty entry after the five types: choosing it turns the proxy off
    // (the stored type becomes empty), which nothing else could undo.
    typeList->addItem(QString());
    typeList->setItemData(typeList->count() - 1, tr("No proxy"), Qt::AccessibleTextRole);
    // No type is selected at first; fillControls selects the stored type when its caption matches.
    typeList->setCurrentIndex(-1);

    auto *form = new QFormLayout;
    form->addRow(tr("Proxy Hostname:"), hostNameEdit);
    form->addRow(tr("Proxy Login:"), loginEdit);
    form->addRow(tr("Proxy Password:"), passwordEdit);
    if (auto *notice = NoKeyringLabel::createIfNoKeyring(this))
        form->addRow(QString(), notice);
    form->addRow(tr("Port:"), portBox);
    form->addRow(tr("Type:"), typeList);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    okButton = new QPushButton(tr("&Ok"), this);
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("&Cancel"), this);
    connect(okButton, &QPushButton::clicked, this, &TwProxy::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(separator);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Loaded once; ok() updates this same object, so later showings present what was saved last.
    proxy.LoadProxySettings(m_dialogs);
}

void TwProxy::showEvent(QShowEvent *event)
{
    fillControls();
    QDialog::showEvent(event);
    hostNameEdit->setFocus();
}

void TwProxy::fillControls()
{
    hostNameEdit->setText(proxy.proxyhostname);
    loginEdit->setText(proxy.proxylogin);
    passwordEdit->setText(proxy.proxypassword);
    bool isNumber = false;
    const int port = proxy.proxyport.toInt(&isNumber);
    // Stored port text that is not a number appears as 0.
    portBox->setValue(isNumber ? port : 0);
    // Only the exact caption selects; any other text leaves the selection.
    const int type = ProxySettings::typeCaptions().indexOf(proxy.proxytype);
    // With no match, the list keeps whatever index it already had.
    if (type >= 0)
        typeList->setCurrentIndex(type);
}

void TwProxy::ok()
{
    proxy.proxyhostname = hostNameEdit->text();
    proxy.proxylogin = loginEdit->text();
    proxy.proxypassword = passwordEdit->text();
    proxy.proxyport = QString::number(portBox->value());
    // value() returns an empty string for any index outside the captions, so both the empty last
    // entry and no selection (-1) store an empty type.
    proxy.proxytype = ProxySettings::typeCaptions().value(typeList->currentIndex());
    proxy.SaveProxySettings(m_dialogs);
    accept();
}
