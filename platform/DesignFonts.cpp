/*
 * Gives text layout the same fonts and resolution on every machine: a shared one-pixel image as a
 * fixed-resolution measuring device, and a one-time table that maps Windows family names to free
 * fonts with close metrics.
 */
#include "DesignFonts.h"

#include <QFont>
#include <QImage>

QPaintDevice *DesignFonts::measureDevice()
{
    // Built once on first use; a single pixel is enough, since a device's resolution, not its
    // size, sets the font metrics measured on it.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780); // 96 dpi
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return &device;
}

void DesignFonts::installSubstitutes()
{
    static bool done = false;
    // The substitutions apply process-wide through QFont, so one run covers every font made later.
    if (done)
        return;
    done = true;
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Microsoft Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    // Tahoma's advances are close to Arial's; DejaVu Sans is wide enough to push
    // the failure message past the edge of a 120-pixel movie.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
}
