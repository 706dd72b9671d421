/*
 * Derives shown names from file names and vets names taken from project files. The vetting
 * functions return a translated refusal or an empty string; a refusal quotes the text through
 * PrintableText, so any control characters in it appear escaped.
 */
#include "FileNames.h"
#include "PrintableText.h"

#include <QCoreApplication>

QString FileNames::withoutExtension(const QString &name)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Comparing the two indexes ignores a dot in a folder: in "a.b/c" the dot at 1 lies before the
    // slash at 3, so the name stays whole. A name such as ".swf" gives an empty string.
    return dot > slash ? name.left(dot) : name;
}

QString FileNames::refusalOfPlainName(const QString &name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".")
        || name == QLatin1String("..") || PrintableText::holdsControl(name))
        return QCoreApplication::translate("FileNames", "The file name \"%1\" may not hold a folder, \"..\" or control characters.")
            .arg(PrintableText::of(name));
    return QString();
}

QString FileNames::refusalOfFolder(const QString &folder)
{
    if (PrintableText::holdsControl(folder))
        return QCoreApplication::translate("FileNames", "The folder \"%1\" may not hold control characters.").arg(PrintableText::of(folder));
    return QString();
}
