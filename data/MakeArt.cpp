// Draws the program's pictures at build time: the application icon at the
// sizes desktops use (from our SVG) and the ready button pictures users pick
// from the "buttons" folder.
//
// usage: gw_make_art ICON.svg ICON_FOLDER BUTTON_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// Each size gets its own folder, named like "48x48", under the icon folder, and each folder holds
// one gatewright.png.
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Renders the SVG once per size and saves each result. At the first size that cannot be written it
// prints a message and returns false, and the sizes already written stay on disk.
bool writeIcons(const QString &svg, const QString &folder)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(svg));
        return false;
    }
    for (int size : kIconSizes) {
        // A transparent, premultiplied-alpha image, so whatever the SVG leaves unpainted stays
        // see-through in the PNG.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // With no target rectangle, the renderer scales the whole SVG to the painter's device,
        // here the size-by-size image.
        renderer.render(&painter);
        // Painting is ended before the image is handed to save.
        painter.end();
        const QString dir = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
        // mkpath also succeeds when the folder already exists, so running the tool again
        // overwrites the old icons.
        if (!QDir().mkpath(dir) || !image.save(dir + QStringLiteral("/gatewright.png"))) {
            std::fprintf(stderr, "cannot write the %dx%d icon in %s\n", size, size, qPrintable(dir));
            return false;
        }
    }
    return true;
}

// One ready-made button: its file name in the button folder, its label, the top and bottom colours
// of its gradient, the label colour, and whether its ends are rounded.
struct Button
{
    const char *file;
    const char *label;
    QColor top, bottom, text;
    bool round;      // rounded ends on a key colour the author makes transparent
};

// A 24-bit picture: a gradient plate with a bevel and its label.
QImage drawButton(const Button &b)
{
    const QSize size(100, 28);
    // RGB888 has no alpha channel, so rounded ends look see-through only through the key colour
    // filled in first.
    QImage image(size, QImage::Format_RGB888);
    image.fill(b.round ? QColor(255, 0, 255) : QColor(Qt::white));
    QPainter painter(&image);
    // Antialiasing is on only for the rounded plate; the square plate has only straight edges on
    // whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, b.round);
    // The rounded plate is inset by one pixel so its outline stays inside the 100x28 image; the
    // square plate covers the whole image.
    const QRectF plate = b.round ? QRectF(1, 1, size.width() - 2, size.height() - 2) : QRectF(image.rect());
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, b.top);
    fill.setColorAt(1, b.bottom);
    QPainterPath path;
    if (b.round)
        path.addRoundedRect(plate, 13, 13);
    else
        path.addRect(plate);
    painter.fillPath(path, fill);
    painter.setPen(QPen(b.bottom.darker(140), 1));
    // The square outline is shifted half a pixel so its one-pixel pen falls on pixel centres.
    painter.drawPath(path.translated(b.round ? 0 : 0.5, b.round ? 0 : 0.5));
    painter.setPen(QPen(b.top.lighter(130), 1));
    // A lighter line just under the top edge is the bevel's highlight. On the rounded plate it
    // starts and ends 12 pixels in, inside the 13-pixel corner radius.
    painter.drawLine(QPointF(plate.left() + (b.round ? 12 : 1), plate.top() + 1.5),
                     QPointF(plate.right() - (b.round ? 12 : 1), plate.top() + 1.5));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(b.text);
    // The label is centred on the whole image, not on the plate.
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(b.label));
    return image;
}

// Writes the five buttons into the folder and stops at the first one that cannot be saved.
bool writeButtons(const QString &folder)
{
    const Button buttons[] = {
        {"login-blue.png", "Login", QColor(90, 150, 230), QColor(25, 70, 160), Qt::white, false},
        {"enter-green.png", "Enter", QColor(110, 200, 100), QColor(30, 120, 40), Qt::white, false},
        {"go-orange.png", "Go", QColor(255, 190, 80), QColor(220, 110, 10), QColor(60, 30, 0), false},
        {"submit-silver.png", "Submit", QColor(240, 240, 240), QColor(170, 170, 175), QColor(30, 30, 30), false},
        {"login-round-magenta-corners.png", "Login", QColor(120, 120, 130), QColor(40, 40, 50), Qt::white, true},
    };
    // Returns false without a message when the button folder cannot be made.
    if (!QDir().mkpath(folder))
        return false;
    for (const Button &b : buttons) {
        if (!drawButton(b).save(folder + QLatin1Char('/') + QLatin1String(b.file))) {
            std::fprintf(stderr, "cannot write %s in %s\n", b.file, qPrintable(folder));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication is constructed, so the tool can draw without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: gw_make_art ICON.svg ICON_FOLDER BUTTON_FOLDER\n");
        // Exit code 2 means wrong use, 1 means a picture failed, and 0 means everything was
        // written.
        return 2;
    }
    // Because of the &&, the buttons are drawn only after every icon was written.
    const bool ok = writeIcons(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]))
                    && writeButtons(QString::fromLocal8Bit(argv[3]));
    return ok ? 0 : 1;
}
