// pseudo-translate IN.ts OUT.ts
// Fills every entry of a translation file with a pseudo-translation: the
// source text accented, a third longer and wrapped in ⟦ ⟧, so a test can
// tell translated texts from English left in a window and a layout shows
// where longer texts do not fit. Placeholders (%1, %n), markup, entities and
// the file patterns of dialog filters stay as they are.
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// Copies text with each ASCII letter replaced by the accented letter at the same alphabet
// position; spans matched by kept are copied unchanged.
QString accented(const QString &text)
{
    // Both tables hold exactly 26 single UTF-16 characters indexed by u - 'a' or u - 'A', so each
    // must stay 26 long or at() picks the wrong letter or reads past the end.
    static const QString lower = QStringLiteral("àƀçďéƒĝĥîĵķļɱñöþǫŕšţüṽŵẋýž");
    static const QString upper = QStringLiteral("ÅƁÇĐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÜṼŴẊÝŽ");
    // Left as they are: placeholders, tags, entities, file patterns.
    static const QRegularExpression kept(QStringLiteral(R"(%L?\d+|%n|<[^>]*>|&[A-Za-z]+;|&&|\*\.[A-Za-z0-9*]+)"));
    QString out;
    // End of the last kept match, where the next span to accent starts.
    qsizetype at = 0;
    auto accent = [&](QStringView part) {
        for (const QChar c : part) {
            const char16_t u = c.unicode();
            if (u >= 'a' && u <= 'z')
                out += lower.at(u - 'a');
            else if (u >= 'A' && u <= 'Z')
                out += upper.at(u - 'A');
            else
                out += c;
        }
    };
    // Example: "Open %1" splits into "Open " accented to "Öþéñ " and "%1" copied as it is.
    for (auto match = kept.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        accent(QStringView(text).mid(at, m.capturedStart() - at));
        out += m.captured();
        at = m.capturedEnd();
    }
    // The tail after the last match, or the whole text when nothing matched.
    accent(QStringView(text).mid(at));
    return out;
}

QString wrapped(const QString &text)
{
    // Blank or whitespace-only text is returned unchanged, so it is not wrapped.
    if (text.trimmed().isEmpty())
        return text;
    // Letters inside placeholders and tags count too, and so do non-ASCII letters.
    const qsizetype letters = std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    // The padding is 2/5 of the letters rounded up: "Save" has 4 letters, (8 + 4) / 5 gives 2, so
    // the result is "⟦Šàṽé~~⟧".
    return QStringLiteral("⟦") + accented(text) + QString((letters * 2 + 4) / 5, QLatin1Char('~')) + QStringLiteral("⟧");
}

QString pseudo(const QString &source)
{
    // Dialog filters: names and patterns joined by '|'; only names change.
    if (source.contains(QLatin1Char('|')) && source.contains(QStringLiteral("*."))) {
        QStringList parts = source.split(QLatin1Char('|'));
        // Even indexes hold names and odd ones hold patterns; "Images (*.png)|*.png" wraps only
        // "Images (*.png)", whose own pattern the kept expression leaves alone.
        for (qsizetype i = 0; i < parts.size(); i += 2)
            parts[i] = wrapped(parts[i]);
        return parts.join(QLatin1Char('|'));
    }
    return wrapped(source);
}

// The text of the element just started; lupdate writes control characters
// as <byte value="xd"/>.
QString elementText(QXmlStreamReader &reader)
{
    // Collects character data up to the end tag of the element just started; a byte element adds
    // the character whose hex code follows the x, so "xd" gives 0xd, and its own end tag is
    // skipped.
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters())
            text += reader.text();
        else if (reader.isStartElement() && reader.name() == QLatin1String("byte"))
            text += QChar(reader.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
        else if (reader.isEndElement() && reader.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

// Writes text as lupdate does: control characters other than a line feed
// or tab as <byte value="xd"/>, which XML would otherwise change.
void writeText(QXmlStreamWriter &writer, const QString &text)
{
    // Printable characters gather in run and are written in one call; each control character first
    // flushes run, then becomes an empty byte element.
    QString run;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 || c == QLatin1Char('\n') || c == QLatin1Char('\t')) {
            run += c;
            continue;
        }
        writer.writeCharacters(run);
        run.clear();
        writer.writeEmptyElement(QStringLiteral("byte"));
        writer.writeAttribute(QStringLiteral("value"), QStringLiteral("x") + QString::number(c.unicode(), 16));
    }
    // Flushes what follows the last control character, or the whole text when there is none.
    writer.writeCharacters(run);
}

// Writes the text through writeText, so its control characters stay byte elements.
void writeTextElement(QXmlStreamWriter &writer, const QString &name, const QString &text)
{
    writer.writeStartElement(name);
    writeText(writer, text);
    writer.writeEndElement();
}

} // namespace

// Copies only contexts, their names and messages with source, comment and numerus flag; locations,
// existing translations and other input elements are dropped.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Exit code 2 means wrong usage; open failures, parse errors and an empty input give 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: pseudo-translate IN.ts OUT.ts\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudo-translate: cannot open the files\n");
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    // The root is rebuilt with version 2.1, whatever attributes the input's TS element had.
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // Null after a context start tag until its name is read; otherwise it holds the open context's
    // name, so the next context or the end closes it.
    QString context;
    int messages = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("context")) {
            if (!context.isNull())
                writer.writeEndElement();
            context = QString();
        } else if (reader.name() == QLatin1String("name") && context.isNull()) {
            context = reader.readElementText();
            writer.writeStartElement(QStringLiteral("context"));
            writer.writeTextElement(QStringLiteral("name"), context);
        } else if (reader.name() == QLatin1String("message")) {
            const bool numerus = reader.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
            QString source;
            QString comment;
            // Reads to the message's own end tag; elementText consumes the source and comment end
            // tags, so they cannot end this loop early.
            while (!(reader.isEndElement() && reader.name() == QLatin1String("message")) && !reader.atEnd()) {
                reader.readNext();
                if (reader.isStartElement() && reader.name() == QLatin1String("source"))
                    source = elementText(reader);
                else if (reader.isStartElement() && reader.name() == QLatin1String("comment"))
                    comment = elementText(reader);
            }
            writer.writeStartElement(QStringLiteral("message"));
            if (numerus)
                writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            writeTextElement(writer, QStringLiteral("source"), source);
            // A missing or empty comment is left out instead of written as an empty element.
            if (!comment.isEmpty())
                writeTextElement(writer, QStringLiteral("comment"), comment);
            writer.writeStartElement(QStringLiteral("translation"));
            // A numerus message gets two numerusform entries with the same pseudo text.
            if (numerus) {
                writeTextElement(writer, QStringLiteral("numerusform"), pseudo(source));
                writeTextElement(writer, QStringLiteral("numerusform"), pseudo(source));
            } else {
                writeText(writer, pseudo(source));
            }
            writer.writeEndElement(); // translation
            writer.writeEndElement(); // message
            ++messages;
        }
    }
    // Closes the last open context; none is open when the input had no context.
    if (!context.isNull())
        writer.writeEndElement();
    writer.writeEndElement(); // TS
    writer.writeEndDocument();
    // The output is already complete here, yet a parse error or a file without messages still
    // returns 1.
    if (reader.hasError() || messages == 0) {
        std::fprintf(stderr, "pseudo-translate: %s: %s\n", argv[1],
                     reader.hasError() ? qPrintable(reader.errorString()) : "no messages");
        return 1;
    }
    return 0;
}
