/*
 * Builds the about box: an information icon, the product name, the version in bold, the maker's
 * postal and contact lines, a link label and a Close button, held in a layout of fixed size. The
 * link label does not open anything by itself. A click goes through openMakerLink to the callback
 * given to the constructor, which receives makerHome. The box deletes itself when it closes, so
 * each showing needs a new instance.
 */
#include "TwinAbout.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The address the link label points to and the value passed to the callback.
const QString TwinAbout::makerHome = QStringLiteral("https://www.vellumark.com/");

TwinAbout::TwinAbout(QWidget *parent, std::function<void(const QString &)> openLink)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_openLink(std::move(openLink))
{
    // The dialog is freed as soon as it closes, so a caller must not keep its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About"));

    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    auto *product = new QLabel(QStringLiteral("Vellumark Flash Gatewright"), this);
    // The number is wrapped in bold tags, which only works because the label is switched to rich
    // text on the next line.
    versionLabel = new QLabel(tr("Version %1").arg(QStringLiteral("<b>5.0</b>")), this);
    versionLabel->setTextFormat(Qt::RichText);
    // Plain text with line breaks; the phone line goes through tr so a translation can word it
    // differently.
    auto *maker = new QLabel(QStringLiteral("Vellumark Software\n"
                                            "14 Quill Lane\n"
                                            "Harbour Town, HT1 5VM\n")
                                 + tr("Phone %1").arg(QStringLiteral("+1 555 0142"))
                                 + QStringLiteral("\nsupport@vellumark.com"),
                             this);

    // A rich-text link: blue, underlined, hand cursor; the click is ours.
    makerLink = new QLabel(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">"
                                       "www.vellumark.com</a>").arg(makerHome), this);
    makerLink->setTextFormat(Qt::RichText);
    makerLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Qt must not open the address itself; the linkActivated signal carries the click to the
    // callback instead.
    makerLink->setOpenExternalLinks(false);
    makerLink->setCursor(Qt::PointingHandCursor);
    // The address inside the signal is ignored; openMakerLink always passes makerHome.
    connect(makerLink, &QLabel::linkActivated, this, [this] { openMakerLink(); });

    auto *close = new QPushButton(tr("&Close"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &TwinAbout::closeAbout);

    auto *text = new QVBoxLayout;
    text->addWidget(product);
    text->addWidget(versionLabel);
    text->addSpacing(8);
    text->addWidget(maker);
    text->addWidget(makerLink);
    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The window takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TwinAbout::openMakerLink()
{
    // An empty callback turns a click into nothing at all.
    if (m_openLink)
        m_openLink(makerHome);
}

void TwinAbout::closeAbout()
{
    // Accepting closes the box, and WA_DeleteOnClose then deletes it.
    accept();
}
