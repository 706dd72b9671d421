/*
 * Shows, in a modal dialog, the embed code for a movie, with a header naming the files to upload,
 * and copies that code to the clipboard. The constructor sizes the window once, for the longer
 * header. ShowCode picks the movie or HTML5 header and embed code from the publication, and
 * uploadList builds the file list from the publication's top-level names. showText loads the code,
 * centres the window and runs it until it is closed; copyCode restores CR LF line ends for the
 * clipboard.
 */
#include "ThtmlWindow.h"

#include "FittedSize.h"
#include "ToolbarIcons.h"

#include "output/Html5PageExporter.h"
#include "output/HtmlGenerator.h"
#include "output/Publication.h"
#include "output/RuffleBundle.h"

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
    htmlBox->setAccessibleName(tr("HTML code"));
    // No wrapping and permanent scroll bars keep each code line whole and the box's layout the
    // same whatever the text.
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
    auto *close = new QPushButton(tr("&Close"), this);
    // Close is the default button, so Enter closes the window; it rejects, like the title bar's
    // close button.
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
    // Room for the longer of the two headers, with the player's files.
    const QString files = tr("the folder %1 (the player and its login script %2)")
                              .arg(QStringLiteral("ruffle/"), QStringLiteral("gatewright-login.0123456789abcdef0123.js"));
    // Each header is set in turn and the window is fitted around it. The larger of the two fitted
    // sizes, per dimension, becomes the fixed size, so neither header needs a resize later.
    header->setText(html5Header(QStringLiteral("login.html, login-button.png")));
    const QSize html5 = FittedSize::of(this, QSize(423, 357));
    header->setText(movieHeader(QStringLiteral("login.swf, ") + files));
    setFixedSize(FittedSize::of(this, QSize(423, 357)).expandedTo(html5));
}

QString ThtmlWindow::movieHeader(const QString &files)
{
    return tr("Here is the HTML required for this movie. Copy and paste it in the HTML page which you want "
              "the movie to appear. For it to appear on your web site, also upload beside that page: %1.")
        .arg(files);
}

QString ThtmlWindow::html5Header(const QString &files)
{
    return tr("Here is the HTML that shows the login page inside another page. Copy and paste it "
              "where the login should appear. These must be on your web site beside that page: %1. "
              "Upload puts them there.")
        .arg(files);
}

// Plain file names go in as they are. For a folder name ending in '/', the files are searched for
// the login script path, and when it lies in that folder the rest of its path is named too. For
// example, folder "ruffle/" holding "ruffle/x.js" gives the folder text with script "x.js".
QString ThtmlWindow::uploadList(const Publication &publication)
{
    QStringList parts;
    for (const QString &name : publication.topLevelNames()) {
        if (!name.endsWith(QLatin1Char('/'))) {
            parts << name;
            continue;
        }
        QString script;
        for (const Publication::File &file : publication.files()) {
            if (file.remoteName.startsWith(name) && file.remoteName == RuffleBundle::loginScriptPath())
                script = file.remoteName.mid(name.size());
        }
        parts << (script.isEmpty() ? tr("the folder %1").arg(name)
                                   : tr("the folder %1 (the player and its login script %2)").arg(name, script));
    }
    //: Separates the names of the files to upload.
    return parts.join(tr(", "));
}

// The publication's output kind decides both the header and the code. Html5Page gives the HTML5
// header with Html5PageExporter's code; any other kind gives the movie header with HtmlGenerator's
// code, told whether the player is published.
void ThtmlWindow::ShowCode(const Bmovie *movie, const Publication &publication)
{
    const QString files = uploadList(publication);
    if (publication.choices().output == PublishedOutput::Kind::Html5Page) {
        header->setText(html5Header(files));
        showText(Html5PageExporter::MakeEmbedCode(movie));
        return;
    }
    header->setText(movieHeader(files));
    showText(HtmlGenerator::MakeEmbedCode(movie, publication.choices().player));
}

void ThtmlWindow::showText(const QString &text)
{
    // One update of the whole text, so the box is not redrawn line by line.
    QString code = text;
    // Only CR LF pairs are changed, for example "a\r\nb" becomes "a\nb".
    code.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    htmlBox->clear();
    htmlBox->setPlainText(code);
    // Centred on the primary screen using the fixed size; without a screen, the window keeps its
    // place.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // Blocks until Close or the title bar closes the window.
    exec();
}

void ThtmlWindow::copyCode()
{
    // The selection only marks the text for the user. What is copied is the whole text from
    // toPlainText, for example "a\nb" goes out as "a\r\nb".
    htmlBox->selectAll();
    // The box shows plain line breaks; the copied code keeps the generator's CR LF.
    QString code = htmlBox->toPlainText();
    code.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QApplication::clipboard()->setText(code);
}
