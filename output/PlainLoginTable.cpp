#include "PlainLoginTable.h"

#include "ActionAssembler.h"

namespace {

using Value = ActionAssembler::Value;
using Register = ActionAssembler::Register;

// Push values in actions of bounded size (a Push payload is at most 64 KB;
// each value costs its bytes, a type byte and a zero).
void pushAll(ActionAssembler &code, const QList<QByteArray> &values)
{
    constexpr qsizetype kMaxPayload = 60000;
    QList<Value> batch;
    qsizetype size = 0;
    for (const QByteArray &v : values) {
        const qsizetype cost = v.size() + 2;
        if (!batch.isEmpty() && size + cost > kMaxPayload) {
            code.push(batch);
            batch.clear();
            size = 0;
        }
        batch.append(Value(v));
        size += cost;
    }
    if (!batch.isEmpty())
        code.push(batch);
}

} // namespace

void PlainLoginTable::addEntry(const QByteArray &key, const QByteArray &url, const QByteArray &target)
{
    m_entries.append({key, url, target});
}

QByteArray PlainLoginTable::frameActions() const
{
    ActionAssembler code;
    qsizetype first = 0;
    do {
        const qsizetype count = std::min<qsizetype>(kChunkEntries, m_entries.size() - first);
        // InitArray takes the first element from the top of the stack, so
        // the values go on in reverse.
        QList<QByteArray> values;
        values.reserve(count * 3);
        for (qsizetype i = first + count - 1; i >= first; --i) {
            values.append(m_entries[i].target);
            values.append(m_entries[i].url);
            values.append(m_entries[i].key);
        }
        code.pushString(kArrayName);
        pushAll(code, values);
        code.push({Value(std::int32_t(count * 3))});
        code.op(ActionAssembler::InitArray);
        if (first > 0) {
            // gw_logins = gw_logins.concat(piece)
            code.push({Value(std::int32_t(1)), Value(kArrayName)});
            code.op(ActionAssembler::GetVariable);
            code.pushString(QByteArrayLiteral("concat"));
            code.op(ActionAssembler::CallMethod);
        }
        code.op(ActionAssembler::SetVariable);
        first += count;
    } while (first < m_entries.size());
    return code.finish();
}

QByteArray PlainLoginTable::releaseActions(const QByteArray &userVariable, const QByteArray &passwordVariable) const
{
    // Registers: 0 index, 1 key typed, 2 the table, 3 its length.
    ActionAssembler code;
    const auto loop = code.newLabel();
    const auto hit = code.newLabel();
    const auto miss = code.newLabel();
    const auto done = code.newLabel();

    // An empty field's variable is undefined, which joins as "".
    code.pushString(userVariable);
    code.op(ActionAssembler::GetVariable);
    code.pushString(passwordVariable);
    code.op(ActionAssembler::GetVariable);
    code.op(ActionAssembler::StringAdd);
    code.storeRegister(1);
    code.op(ActionAssembler::Pop);
    code.pushString(kArrayName);
    code.op(ActionAssembler::GetVariable);
    code.storeRegister(2);
    code.pushString(QByteArrayLiteral("length"));
    code.op(ActionAssembler::GetMember);
    code.storeRegister(3);
    code.op(ActionAssembler::Pop);
    code.pushInt(0);
    code.storeRegister(0);
    code.op(ActionAssembler::Pop);

    code.bind(loop);
    // A missing table has an undefined length: the test fails, a miss.
    code.push({Value(Register{0}), Value(Register{3})});
    code.op(ActionAssembler::Less2);
    code.op(ActionAssembler::Not);
    code.ifTrue(miss);
    code.push({Value(Register{2}), Value(Register{0})});
    code.op(ActionAssembler::GetMember);
    code.push({Value(Register{1})});
    code.op(ActionAssembler::StringEquals);
    code.ifTrue(hit);
    code.push({Value(Register{0}), Value(std::int32_t(3))});
    code.op(ActionAssembler::Add2);
    code.storeRegister(0);
    code.op(ActionAssembler::Pop);
    code.jump(loop);

    code.bind(hit);
    code.push({Value(Register{2}), Value(Register{0}), Value(std::int32_t(1))});
    code.op(ActionAssembler::Add2);
    code.op(ActionAssembler::GetMember);
    code.push({Value(Register{2}), Value(Register{0}), Value(std::int32_t(2))});
    code.op(ActionAssembler::Add2);
    code.op(ActionAssembler::GetMember);
    code.getUrl2(0);
    code.jump(done);

    code.bind(miss);
    code.gotoFrame(1); // frames count from 0: the failure screen
    code.op(ActionAssembler::Stop);
    code.bind(done);
    return code.finish();
}
