/*
 * Builds the page that stands in for a locked page, and reads one back. make seals the original
 * with PageCipher and writes it as Base64 in a non-running script block carrying the area name and
 * the original's charset, plus the refusal sentence and the inline opening script. isLoader
 * recognises such a page by a marker near its top, and sealedPart takes the Base64 back out and
 * decodes it.
 */
#include "LoaderPage.h"

#include "HtmlText.h"
#include "PageCipher.h"
#include "PageScripts.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

const QByteArray kMarker = QByteArrayLiteral("<meta name=\"generator\" content=\"Gatewright locked page\">");
const QByteArray kDataStart = QByteArrayLiteral("<script type=\"application/octet-stream\" id=\"gw-d\"");
const QByteArray kDataEnd = QByteArrayLiteral("</script>");

} // namespace

QByteArray LoaderPage::charsetOf(const QByteArray &original)
{
    // A byte order mark wins over any meta declaration.
    if (original.startsWith("\xEF\xBB\xBF"))
        return "utf-8";
    if (original.startsWith("\xFF\xFE"))
        return "utf-16le";
    if (original.startsWith("\xFE\xFF"))
        return "utf-16be";
    // Browsers look for the declaration in the first 1024 bytes.
    static const QRegularExpression declared(
        QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_:.-]+)"), QRegularExpression::CaseInsensitiveOption);
    // Read as Latin-1 so every byte maps to one character whatever the real encoding; <meta
    // charset="UTF-8"> yields "utf-8".
    const QRegularExpressionMatch match = declared.match(QString::fromLatin1(original.left(1024)));
    if (match.hasMatch())
        return match.captured(1).toLatin1().toLower();
    // With no mark and no declaration, a decode without error means valid UTF-8; anything else is
    // taken as windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(original);
    return utf8.hasError() ? "windows-1252" : "utf-8";
}

QByteArray LoaderPage::make(const QByteArray &original, const QByteArray &key, const QString &loginLink,
                            const QString &areaName)
{
    // Base64 holds no "<", so the sealed text cannot close its script block early.
    const QByteArray sealed = PageCipher::seal(key, original).toBase64();
    // The marker sits within the first hundred or so bytes, well inside the 512 that isLoader
    // scans.
    QByteArray page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n" + kMarker
                      + "\n<meta name=\"robots\" content=\"noindex\">\n"
                        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                        "<title>Protected page</title>\n</head><body>\n";
    // Escaping the sentence first and inserting the anchor afterwards keeps the tag itself
    // unescaped while the login link's own characters are escaped.
    const QString sentence = HtmlText::escape(kRefusal).replace(
        QStringLiteral("log in"), QStringLiteral("<a href=\"%1\">log in</a>").arg(HtmlText::escape(loginLink)));
    page += "<p id=\"gw-l\" hidden>" + HtmlText::ascii(sentence).toUtf8() + "</p>\n";
    page += "<noscript><p>" + HtmlText::ascii(sentence).toUtf8() + "</p></noscript>\n";
    page += kDataStart + " data-area=\"" + HtmlText::escape(areaName).toUtf8() + "\" data-charset=\""
            + charsetOf(original) + "\">" + sealed + kDataEnd + "\n";
    page += "<script>\n" + PageScripts::text(QStringLiteral("gatewright-locked.js")) + "</script>\n</body></html>\n";
    return page;
}

bool LoaderPage::isLoader(const QByteArray &content)
{
    return content.left(512).contains(kMarker);
}

QByteArray LoaderPage::sealedPart(const QByteArray &content)
{
    if (!isLoader(content))
        return QByteArray();
    // The data runs from the ">" closing the data element's opening tag up to the next </script>.
    const qsizetype start = content.indexOf('>', content.indexOf(kDataStart));
    const qsizetype end = content.indexOf(kDataEnd, start);
    if (start < 0 || end < 0)
        return QByteArray();
    return QByteArray::fromBase64(content.mid(start + 1, end - start - 1));
}
