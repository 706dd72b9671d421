/*
 * Appends AVM1 action records to m_code: codes below 0x80 are a single byte, while codes from 0x80
 * up carry a 16-bit little-endian length and a payload. Jump and If are written with a zero offset
 * plus a fixup, and finish() resolves these against the label positions on a copy of the code, so
 * finish can be called again. beginFunction leaves a zero size field and pushes its position onto
 * a stack, and endFunction pops it, so nested functions close inner first.
 */
#include "ActionAssembler.h"

#include "platform/GatewrightError.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// Little-endian, the byte order of every multi-byte field in the format.
void putU16(QByteArray &out, std::uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void putU32(QByteArray &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void putString(QByteArray &out, const QByteArray &s)
{
    out.append(s);
    out.append('\0');
}

// Overwrites two bytes already written; at + 1 must lie inside out.
void setU16(QByteArray &out, qsizetype at, std::uint16_t v)
{
    out[at] = char(v & 0xFF);
    out[at + 1] = char(v >> 8);
}

} // namespace

ActionAssembler::Label ActionAssembler::newLabel()
{
    // Labels are indices in creation order, unbound (-1) until bind() is called.
    m_labels.append(-1);
    return Label(m_labels.size() - 1);
}

void ActionAssembler::bind(Label label)
{
    // A label marks the byte offset of the next action; binding it again moves it to the later
    // position.
    m_labels[label] = m_code.size();
}

void ActionAssembler::record(std::uint8_t code, const QByteArray &payload)
{
    m_code.append(char(code));
    // Short actions ignore the payload argument entirely.
    if (code >= 0x80) {
        if (payload.size() > 0xFFFF)
            throw GatewrightError(QCoreApplication::translate("ActionAssembler", "An action is too large for the movie format."));
        putU16(m_code, std::uint16_t(payload.size()));
        m_code.append(payload);
    }
}

void ActionAssembler::op(Op code)
{
    record(code, {});
}

void ActionAssembler::push(const QList<Value> &values)
{
    QByteArray payload;
    // Each value is written as a one-byte type tag followed by its data; the last else can only be
    // Undefined, the one alternative left.
    for (const Value &v : values) {
        if (const auto *s = std::get_if<QByteArray>(&v)) {
            payload.append(char(0));
            putString(payload, *s);
        } else if (const auto *i = std::get_if<std::int32_t>(&v)) {
            payload.append(char(7));
            putU32(payload, std::uint32_t(*i));
        } else if (const auto *d = std::get_if<double>(&v)) {
            // Doubles are stored high word first, each word little-endian.
            std::uint64_t bits;
            // Copies the IEEE bit pattern. For example, 1.0 has the bits 0x3FF0000000000000, so
            // 0x3FF00000 is written first, then 0.
            std::memcpy(&bits, d, sizeof bits);
            payload.append(char(6));
            putU32(payload, std::uint32_t(bits >> 32));
            putU32(payload, std::uint32_t(bits));
        } else if (const auto *b = std::get_if<bool>(&v)) {
            payload.append(char(5));
            payload.append(char(*b ? 1 : 0));
        } else if (const auto *r = std::get_if<Register>(&v)) {
            payload.append(char(4));
            payload.append(char(r->index));
        } else if (std::holds_alternative<Null>(v)) {
            payload.append(char(2));
        } else {
            payload.append(char(3));
        }
    }
    record(0x96, payload);
}

void ActionAssembler::branch(std::uint8_t code, Label target)
{
    m_code.append(char(code));
    putU16(m_code, 2);
    // The offset counts from `from`, the end of this action. A label bound at 120 with from = 80
    // gives +40.
    const qsizetype at = m_code.size();
    putU16(m_code, 0);
    m_fixups.append({at, m_code.size(), target});
}

void ActionAssembler::jump(Label target) { branch(0x99, target); }
void ActionAssembler::ifTrue(Label target) { branch(0x9D, target); }

void ActionAssembler::gotoFrame(std::uint16_t frame)
{
    QByteArray payload;
    putU16(payload, frame);
    record(0x81, payload);
}

void ActionAssembler::getUrl2(std::uint8_t method)
{
    record(0x9A, QByteArray(1, char(method)));
}

void ActionAssembler::storeRegister(std::uint8_t index)
{
    record(0x87, QByteArray(1, char(index)));
}

void ActionAssembler::beginFunction(const QByteArray &name, const QList<QByteArray> &params)
{
    QByteArray payload;
    putString(payload, name);
    putU16(payload, std::uint16_t(params.size()));
    for (const QByteArray &p : params)
        putString(payload, p);
    putU16(payload, 0); // code size, patched by endFunction
    record(0x9B, payload);
    // The size field is the last two bytes of the payload just recorded, hence its position is the
    // code size minus 2.
    m_functions.append(m_code.size() - 2);
}

void ActionAssembler::endFunction()
{
    const qsizetype at = m_functions.takeLast();
    // Only the body bytes after the function header count toward the size.
    const qsizetype bodySize = m_code.size() - (at + 2);
    if (bodySize > 0xFFFF)
        throw GatewrightError(QCoreApplication::translate("ActionAssembler", "A function is too large for the movie format."));
    setU16(m_code, at, std::uint16_t(bodySize));
}

QByteArray ActionAssembler::finish() const
{
    if (!m_functions.isEmpty())
        throw GatewrightError(QStringLiteral("Internal error: an action function was not closed."));
    QByteArray code = m_code;
    for (const Fixup &f : m_fixups) {
        // Using value() makes an out-of-range label read as -1 too, so it fails like an unbound
        // one.
        const qsizetype target = m_labels.value(f.label, -1);
        if (target < 0)
            throw GatewrightError(QStringLiteral("Internal error: an action label was not bound."));
        const qsizetype offset = target - f.from;
        if (offset < -32768 || offset > 32767)
            throw GatewrightError(QCoreApplication::translate("ActionAssembler", "A branch is too far for the movie format."));
        // A backward branch is stored in two's complement; for example, −10 becomes 0xFFF6.
        setU16(code, f.at, std::uint16_t(std::int16_t(offset)));
    }
    return code;
}
