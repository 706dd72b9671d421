#include "Avm1Writer.h"

#include <algorithm>

namespace {

// Stays well below the 65535-byte limit of one Push action.
constexpr qsizetype kMaxPushBytes = 60000;
// The longest string piece of one push (its type byte and closing zero
// besides).
constexpr qsizetype kMaxStringPiece = kMaxPushBytes - 2;

qsizetype encodedSize(const ActionAssembler::Value &value)
{
    if (const auto *s = std::get_if<QByteArray>(&value))
        return s->size() + 2;
    if (std::holds_alternative<std::int32_t>(value))
        return 5;
    if (std::holds_alternative<double>(value))
        return 9;
    if (std::holds_alternative<bool>(value) || std::holds_alternative<ActionAssembler::Register>(value))
        return 2;
    return 1;
}

} // namespace

void Avm1Writer::push(const Value &value)
{
    if (const auto *text = std::get_if<QByteArray>(&value); text && text->size() > kMaxStringPiece) {
        // No Push holds a longer string: it goes in pieces joined on the
        // stack, which leaves the same one value there. A piece never ends
        // inside a UTF-8 sequence, which the player decodes per piece.
        qsizetype at = 0;
        while (at < text->size()) {
            qsizetype end = std::min(at + kMaxStringPiece, text->size());
            while (end < text->size() && end > at + 1 && (quint8(text->at(end)) & 0xC0) == 0x80)
                --end;
            push(Value(text->mid(at, end - at)));
            if (at > 0)
                op(Op::StringAdd);
            at = end;
        }
        return;
    }
    const qsizetype size = encodedSize(value);
    if (m_pendingBytes + size > kMaxPushBytes)
        flush();
    m_pending.append(value);
    m_pendingBytes += size;
}

void Avm1Writer::flush()
{
    if (m_pending.isEmpty())
        return;
    m_asm.push(m_pending);
    m_pending.clear();
    m_pendingBytes = 0;
}

void Avm1Writer::op(Op code)
{
    flush();
    m_asm.op(code);
}

void Avm1Writer::storeReg(int index)
{
    flush();
    m_asm.storeRegister(std::uint8_t(index));
}

void Avm1Writer::bind(Label label)
{
    flush();
    m_asm.bind(label);
}

void Avm1Writer::jump(Label target)
{
    flush();
    m_asm.jump(target);
}

void Avm1Writer::ifTrue(Label target)
{
    flush();
    m_asm.ifTrue(target);
}

void Avm1Writer::beginFunction(const QByteArray &name, const QList<QByteArray> &params)
{
    flush();
    m_asm.beginFunction(name, params);
}

void Avm1Writer::endFunction()
{
    flush();
    m_asm.endFunction();
}

void Avm1Writer::getUrl2(std::uint8_t method)
{
    flush();
    m_asm.getUrl2(method);
}

void Avm1Writer::gotoFrame(std::uint16_t frame)
{
    flush();
    m_asm.gotoFrame(frame);
}
