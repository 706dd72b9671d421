/*
 * Implements the recording movie library: each override packs its arguments into record, which
 * appends a Call to calls holding the integers, the raw byte texts, a readable line and any id
 * handed out. lines, named and linesBetween read that list back in call order for assertions. One
 * counter starting at 1 is shared by every call that returns an id, so ids also show the order in
 * which objects of any kind were created.
 */
#include "MovieCallRecorder.h"

#include "platform/Cp1252.h"

namespace {

// Byte texts are decoded as Windows-1252 for the readable lines only; Call::texts keeps the raw
// bytes.
QString text(const QByteArray &bytes)
{
    return Cp1252::decode(bytes);
}

} // namespace

// For example {1,2,3} gives "[1,2,3]", and an empty list gives "[]".
QString MovieCallRecorder::list(const QList<int> &values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Only id-returning calls consume the counter, taking its current value before it advances, so
// they get 1, 2, 3 while the others get 0; their line gains "=id", as in addTextBox(1,2,3,4,0)=1.
int MovieCallRecorder::record(const QString &name, const QList<int> &numbers,
                              const QList<QByteArray> &texts, const QString &arguments, bool returnsId)
{
    Call call;
    call.name = name;
    call.numbers = numbers;
    call.texts = texts;
    call.result = returnsId ? m_nextId++ : 0;
    call.line = name + QLatin1Char('(') + arguments + QLatin1Char(')');
    if (returnsId)
        call.line += QLatin1Char('=') + QString::number(call.result);
    calls.append(call);
    return call.result;
}

QStringList MovieCallRecorder::lines() const
{
    QStringList out;
    for (const Call &call : calls)
        out << call.line;
    return out;
}

QList<MovieCallRecorder::Call> MovieCallRecorder::named(const QString &name) const
{
    QList<Call> out;
    for (const Call &call : calls)
        if (call.name == name)
            out << call;
    return out;
}

// An empty list comes back if from never occurs; if to never follows, the range runs to the end.
QStringList MovieCallRecorder::linesBetween(const QString &from, const QString &to) const
{
    QStringList out;
    bool inside = false;
    for (const Call &call : calls) {
        // The else keeps the opening call from also closing the range when from and to are the
        // same name; a later call with that name then ends it.
        if (!inside && call.name == from)
            inside = true;
        else if (inside && call.name == to)
            break;
        if (inside)
            out << call.line;
    }
    return out;
}

void MovieCallRecorder::createMovie(int version)
{
    record("createMovie", {version}, {}, QString::number(version), false);
}

void MovieCallRecorder::setBkColor(int red, int green, int blue)
{
    record("setBkColor", {red, green, blue}, {}, QStringLiteral("%1,%2,%3").arg(red).arg(green).arg(blue), false);
}

int MovieCallRecorder::addTextBox(int x, int y, int width, int height, int flags)
{
    const QList<int> n{x, y, width, height, flags};
    // mid(1).chopped(1) strips the brackets, so the line reads addTextBox(x,y,w,h,flags).
    return record("addTextBox", n, {}, list(n).mid(1).chopped(1), true);
}

int MovieCallRecorder::addTextBoxPassword(int x, int y, int width, int height, int flags)
{
    const QList<int> n{x, y, width, height, flags};
    return record("addTextBoxPassword", n, {}, list(n).mid(1).chopped(1), true);
}

int MovieCallRecorder::makeShape(const QByteArray &family, int charCode, int count, const Values &values)
{
    const QList<int> v(values.begin(), values.end());
    // numbers holds charCode and count followed by the values; the family bytes go into texts.
    return record("makeShape", QList<int>{charCode, count} + v, {family},
                  QStringLiteral("%1,%2,%3,%4").arg(text(family)).arg(charCode).arg(count).arg(list(v)), true);
}

int MovieCallRecorder::makeJpeg(const QString &fileName, int width, int height, int maskLength,
                                const QByteArray &mask)
{
    // The file name is stored as UTF-8 next to the mask bytes; the line shows the mask's length
    // but not the mask itself.
    return record("makeJpeg", {width, height, maskLength}, {fileName.toUtf8(), mask},
                  QStringLiteral("%1,%2,%3,%4").arg(fileName).arg(width).arg(height).arg(maskLength), true);
}

void MovieCallRecorder::transformObject(int id, int sameId, const Placement &values)
{
    const QList<int> v(values.begin(), values.end());
    record("transformObject", QList<int>{id, sameId} + v, {},
           QStringLiteral("%1,%2,%3").arg(id).arg(sameId).arg(list(v)), false);
}

void MovieCallRecorder::removeObject(int id)
{
    record("removeObject", {id}, {}, QString::number(id), false);
}

void MovieCallRecorder::initPasswordStuff()
{
    record("initPasswordStuff", {}, {}, QString(), false);
}

void MovieCallRecorder::addUsePassURL(const QByteArray &loginKey, const QByteArray &url, const QByteArray &frame)
{
    // The three-argument arg fills all placeholders in one pass, so a '%' followed by a digit
    // inside a decoded text is not taken for a placeholder.
    record("addUsePassURL", {}, {loginKey, url, frame},
           QStringLiteral("%1,%2,%3").arg(text(loginKey), text(url), text(frame)), false);
}

int MovieCallRecorder::makePasswordButton(int up, int over, int down, int hit)
{
    const QList<int> n{up, over, down, hit};
    return record("makePasswordButton", n, {}, list(n).mid(1).chopped(1), true);
}

int MovieCallRecorder::makeButton(int up, int over, int down, int hit, int kind, int flags,
                                  const QByteArray &text1, const QByteArray &text2)
{
    const QList<int> n{up, over, down, hit, kind, flags};
    // The two button texts follow the numbers, each in double quotes.
    return record("makeButton", n, {text1, text2},
                  list(n).mid(1).chopped(1) + QStringLiteral(",\"%1\",\"%2\"").arg(text(text1), text(text2)), true);
}

void MovieCallRecorder::addActionStop()
{
    record("addActionStop", {}, {}, QString(), false);
}

void MovieCallRecorder::showFrame()
{
    record("showFrame", {}, {}, QString(), false);
}

void MovieCallRecorder::writeMovie(const QString &fileName, int stageWidth, int stageHeight, int frameRate,
                                   int flags)
{
    record("writeMovie", {stageWidth, stageHeight, frameRate, flags}, {fileName.toUtf8()},
           QStringLiteral("%1,%2,%3,%4,%5").arg(fileName).arg(stageWidth).arg(stageHeight).arg(frameRate).arg(flags),
           false);
}
