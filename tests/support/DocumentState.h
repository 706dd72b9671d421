/*
 * Renders a Bmovie's values that an author can edit as newline-joined lines. These cover panel
 * geometry and colour, both text boxes, the submit button with its image and alpha mask reduced to
 * MD5 digests, the link and output settings, and one line per user. Two local lambdas format fonts
 * and text boxes, so the user and password boxes print the same way and differ only in their
 * values. Digests keep the text short while any pixel or mask change still alters a line.
 */
#pragma once

#include "passObjects/Bmovie.h"

#include <QCryptographicHash>
#include <QStringList>

// Everything an author can change in a document, one "name=value" line each,
// so a test compares two states and a failure shows which values differ.
// Left out: modified, the undo stack and the export's working values.
inline QString documentState(const Bmovie &m)
{
    auto font = [](const CaptionFont &f) {
        // The bold, italic and underline values are appended back to back with no separator, so
        // only their position tells them apart.
        return QStringLiteral("%1 %2 %3%4%5").arg(f.family).arg(f.size).arg(f.bold).arg(f.italic).arg(f.underline);
    };
    auto box = [&font](const PtextBox &b) {
        return QStringLiteral("(%1,%2 %3x%4) '%5' %6 font=%7 color=%8 back=%9")
            .arg(b.left).arg(b.top).arg(b.width).arg(b.height).arg(b.caption).arg(b.isPassword)
            .arg(font(b.captionFont)).arg(b.captionColor).arg(b.backColor);
    };
    const Pbutton &button = m.submitButton;
    // Hashing the raw pixel memory, scan-line padding included, makes two images equal only when
    // their bytes are identical.
    const QByteArray pixels(reinterpret_cast<const char *>(button.image.constBits()), button.image.sizeInBytes());
    QStringList lines{
        QStringLiteral("panel=(%1,%2 %3x%4)").arg(m.left).arg(m.top).arg(m.width).arg(m.height),
        QStringLiteral("backColor=%1").arg(m.backColor),
        QStringLiteral("vertical=%1 transparent=%2 frameRate=%3").arg(m.vertical).arg(m.transparent).arg(m.frameRate),
        QStringLiteral("userBox=") + box(m.userBox),
        QStringLiteral("passwordBox=") + box(m.passwordBox),
        QStringLiteral("button=(%1,%2 %3x%4) path='%5' point=(%6,%7) alpha=%8 font=%9")
            .arg(button.left).arg(button.top).arg(button.width).arg(button.height).arg(button.imagePath)
            .arg(button.transparentX).arg(button.transparentY).arg(button.alphaLength).arg(font(button.font)),
        QStringLiteral("image=%1x%2 %3").arg(button.image.width()).arg(button.image.height())
            .arg(QString::fromLatin1(QCryptographicHash::hash(pixels, QCryptographicHash::Md5).toHex())),
        QStringLiteral("alphaMask=") + QString::fromLatin1(QCryptographicHash::hash(button.alphaMask, QCryptographicHash::Md5).toHex()),
        QStringLiteral("default='%1' frame='%2'").arg(m.defaultUrl, m.defaultFrame),
        QStringLiteral("swf='%1' '%2' html='%3' project='%4'").arg(m.swfFolder, m.swfName, m.htmlName, m.projectPath),
    };
    // Users print in list order, so reordering them changes the state even when the set is the
    // same.
    for (const userData &u : m.users)
        lines << QStringLiteral("user '%1' '%2' '%3' '%4' %5").arg(u.userName, u.password, u.link, u.frame).arg(u.useDefaultLink);
    return lines.join(QLatin1Char('\n'));
}
