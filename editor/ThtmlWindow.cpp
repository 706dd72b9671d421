#include "ThtmlWindow.h"

#include "FittedSize.h"
#include "ToolbarIcons.h"

#include "output/Html5PageExporter.h"
#include "output/HtmlGenerator.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

ThtmlWindow::ThtmlWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("HTML"));

    header = new QLabel(this);
    header->setAlignment(Qt::AlignCenter);
    header->setWordWrap(true);

    htmlBox = new QPlainTextEdit(this);
    htmlBox->setObjectName(QStringLiteral("htmlBox"));
    htmlBox->setReadOnly(true);
    htmlBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    htmlBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    htmlBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    courier.setPointSize(9);
    htmlBox->setFont(courier);
    QPalette palette = htmlBox->palette();
    palette.setColor(QPalette::Text, Qt::black);
    htmlBox->setPalette(palette);

    auto *copy = new QPushButton(ToolbarIcons::icon(ToolbarIcons::Copy),
                                 tr("Copy HTM&L to Clipboard"), this);
    copy->setFlat(true);
    copyButton = copy;
    auto *close = new QPushButton(tr("Close"), this);
    close->setDefault(true);
    closeButton = close;
    connect(copy, &QPushButton::clicked, this, &ThtmlWindow::copyCode);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(header);
    layout->addWidget(htmlBox, 1);
    layout->addLayout(buttons);
    // Room for the longer of the two headers.
    header->setText(html5Header());
    const QSize html5 = FittedSize::of(this, QSize(423, 357));
    header->setText(movieHeader());
    setFixedSize(FittedSize::of(this, QSize(423, 357)).expandedTo(html5));
}

QString ThtmlWindow::movieHeader()
{
    return tr("Here is the HTML required for this movie. Copy and paste it in the HTML page which you want "
              "the movie to appear. You also need to upload the .swf  file for it appear on your web site.");
}

QString ThtmlWindow::html5Header()
{
    return tr("Here is the HTML that shows the login page inside another page. Copy and paste it "
              "where the login should appear. The login page and its button picture must be on your "
              "web site beside that page: Upload puts them there.");
}

void ThtmlWindow::ShowCode(const Bmovie *movie, bool withRuffle)
{
    header->setText(movieHeader());
    showText(HtmlGenerator::MakeEmbedCode(movie, withRuffle));
}

void ThtmlWindow::ShowHtml5Code(const Bmovie *movie)
{
    header->setText(html5Header());
    showText(Html5PageExporter::MakeEmbedCode(movie));
}

void ThtmlWindow::showText(const QString &text)
{
    // One update of the whole text, so the box is not redrawn line by line.
    QString code = text;
    code.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    htmlBox->clear();
    htmlBox->setPlainText(code);
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    exec();
}

void ThtmlWindow::copyCode()
{
    htmlBox->selectAll();
    // The box shows plain line breaks; the copied code keeps the generator's CR LF.
    QString code = htmlBox->toPlainText();
    code.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QApplication::clipboard()->setText(code);
}
