#include "HashedLoginTable.h"

#include "ActionAssembler.h"
#include "Avm1Crypto.h"
#include "Avm1Writer.h"
#include "LoginCrypto.h"
#include "platform/GatewrightError.h"

#include <QRandomGenerator>

#include <QHash>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

using Op = ActionAssembler::Op;
using Value = ActionAssembler::Value;

Value integer(qsizetype v) { return Value(std::int32_t(v)); }

void pushBytes(Avm1Writer &w, const QByteArray &bytes)
{
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        w.push(integer(quint8(bytes[i])));
    w.push(integer(bytes.size()));
    w.op(Op::InitArray);
}

// task(0) .. task(count - 1) spread over the processor's cores.
template <typename Task>
void parallelFor(std::size_t count, const Task &task)
{
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < count;)
            task(i);
    };
    const std::size_t workers =
        std::min<std::size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    std::vector<std::thread> pool;
    for (std::size_t i = 1; i < workers; ++i)
        pool.emplace_back(work);
    work();
    for (std::thread &t : pool)
        t.join();
}

void callFunction(Avm1Writer &w, const char *name, int args)
{
    w.push(integer(args));
    w.pushName(name);
    w.op(Op::CallFunction);
}

} // namespace

HashedLoginTable::HashedLoginTable()
    : m_iterations(kIterations)
{
    m_salt.resize(LoginCrypto::kSaltSize);
    QRandomGenerator::system()->generate(m_salt.begin(), m_salt.end());
}

HashedLoginTable::HashedLoginTable(const QByteArray &salt, int iterations)
    : m_salt(salt), m_iterations(std::max(1, iterations))
{
}

void HashedLoginTable::addEntry(const QByteArray &key, const QByteArray &url, const QByteArray &target)
{
    m_entries.append({key, url, target});
}

QList<QByteArray> HashedLoginTable::cells() const
{
    // The slow derivation runs once per distinct key (imported lists can
    // repeat one), spread over the processor's cores: thousands of users
    // would otherwise take seconds on one.
    QHash<QByteArray, qsizetype> slotOf;
    slotOf.reserve(m_entries.size());
    std::vector<QByteArray> keys;
    keys.reserve(std::size_t(m_entries.size()));
    std::vector<qsizetype> entrySlot;
    entrySlot.reserve(std::size_t(m_entries.size()));
    for (const Entry &e : m_entries) {
        auto slot = slotOf.constFind(e.key);
        if (slot == slotOf.cend()) {
            slot = slotOf.insert(e.key, qsizetype(keys.size()));
            keys.push_back(e.key);
        }
        entrySlot.push_back(*slot);
    }

    // Keys in pairs: two chains on one core run faster than one.
    std::vector<QByteArray> derived(keys.size());
    parallelFor((keys.size() + 1) / 2, [&](std::size_t pair) {
        const std::size_t a = 2 * pair, b = a + 1;
        if (b < keys.size()) {
            auto both = LoginCrypto::deriveKeys(keys[a], keys[b], m_salt, m_iterations);
            derived[a] = std::move(both[0]);
            derived[b] = std::move(both[1]);
        } else {
            derived[a] = LoginCrypto::deriveKey(keys[a], m_salt, m_iterations);
        }
    });

    QList<QByteArray> cells(m_entries.size() * 2);
    QByteArray *out = cells.data();
    const qsizetype count = m_entries.size();
    constexpr qsizetype kBatch = 64; // entries per task: little contention, no shared cache lines
    parallelFor(std::size_t((count + kBatch - 1) / kBatch), [&](std::size_t batch) {
        const qsizetype end = std::min(count, qsizetype(batch + 1) * kBatch);
        for (qsizetype i = qsizetype(batch) * kBatch; i < end; ++i) {
            const Entry &e = m_entries[i];
            const QByteArray &dk = derived[std::size_t(entrySlot[std::size_t(i)])];
            auto pair = LoginCrypto::hexCells(dk, int(i), e.url, e.target);
            out[2 * i] = std::move(pair[0]);
            out[2 * i + 1] = std::move(pair[1]);
        }
    });
    return cells;
}

QByteArray HashedLoginTable::frameActions() const
{
    // Without users every login fails: no code to carry (the default movie
    // stays small).
    if (m_entries.isEmpty())
        return {};
    const QList<QByteArray> table = cells();
    ActionAssembler code;
    {
        Avm1Writer w(code);
        Avm1Crypto::defineFunctions(w);
        defineLogin(w);
        // The table in pieces joined with concat, so no Push outgrows its
        // 64 KB (the writer also splits long pushes).
        qsizetype first = 0;
        do {
            const qsizetype count = std::min<qsizetype>(2 * kChunkEntries, table.size() - first);
            w.push(Value(kArrayName));
            // InitArray takes the first element from the top of the stack.
            for (qsizetype i = first + count - 1; i >= first; --i)
                w.push(Value(table[i]));
            w.push(integer(count));
            w.op(Op::InitArray);
            if (first > 0) {
                w.push(integer(1));
                w.push(Value(kArrayName));
                w.op(Op::GetVariable);
                w.pushName("concat");
                w.op(Op::CallMethod);
            }
            w.op(Op::SetVariable);
            first += count;
        } while (first < table.size());
    }
    return code.finish();
}

// gw$L(key): true when the key opened a page. Hashes once, whatever the
// number of entries; the loop then only compares hex strings.
void HashedLoginTable::defineLogin(Avm1Writer &w) const
{
    const auto fail = w.newLabel();
    const auto loop = w.newLabel();
    const auto next = w.newLabel();
    w.beginFunction(kLoginFunction, {"k"});
    // n = gw$T.length; a missing table (undefined) fails the test below.
    w.pushName("n");
    w.push(Value(kArrayName));
    w.op(Op::GetVariable);
    w.pushName("length");
    w.op(Op::GetMember);
    w.op(Op::DefineLocal);
    w.push(integer(0));
    w.get("n");
    w.op(Op::Less2);
    w.op(Op::Not);
    w.ifTrue(fail);

    // d = gw$K(gw$B(gw$P(gw$K(gw$U(k)), salt, iterations))): the prepared derived key
    w.pushName("d");
    w.push(integer(m_iterations));
    pushBytes(w, m_salt);
    w.get("k");
    callFunction(w, Avm1Crypto::kUtf8, 1);
    callFunction(w, Avm1Crypto::kHmacKey, 1);
    callFunction(w, Avm1Crypto::kPbkdf2, 3);
    callFunction(w, Avm1Crypto::kWordsToBytes, 1);
    callFunction(w, Avm1Crypto::kHmacKey, 1);
    w.op(Op::DefineLocal);
    // x = gw$X(gw$B(gw$M(d, "check")), kCheckSize)
    w.pushName("x");
    w.push(integer(LoginCrypto::kCheckSize));
    pushBytes(w, QByteArrayLiteral("check"));
    w.get("d");
    callFunction(w, Avm1Crypto::kHmac, 2);
    callFunction(w, Avm1Crypto::kWordsToBytes, 1);
    callFunction(w, Avm1Crypto::kHex, 2);
    w.op(Op::DefineLocal);

    w.pushName("i");
    w.push(integer(0));
    w.op(Op::DefineLocal);
    w.bind(loop);
    w.get("i");
    w.get("n");
    w.op(Op::Less2);
    w.op(Op::Not);
    w.ifTrue(fail);
    w.push(Value(kArrayName));
    w.op(Op::GetVariable);
    w.get("i");
    w.op(Op::GetMember);
    w.get("x");
    w.op(Op::StringEquals);
    w.op(Op::Not);
    w.ifTrue(next);
    // r = gw$D(d, i / 2, gw$T[i + 1]); getURL(r[0], r[1])
    w.pushName("r");
    w.push(Value(kArrayName));
    w.op(Op::GetVariable);
    w.get("i");
    w.push(integer(1));
    w.op(Op::Add2);
    w.op(Op::GetMember);
    w.get("i");
    w.push(integer(2));
    w.op(Op::Divide);
    w.get("d");
    callFunction(w, Avm1Crypto::kDecrypt, 3);
    w.op(Op::DefineLocal);
    w.get("r");
    w.push(integer(0));
    w.op(Op::GetMember);
    w.get("r");
    w.push(integer(1));
    w.op(Op::GetMember);
    w.getUrl2(0);
    w.push(Value(true));
    w.op(Op::Return);
    w.bind(next);
    w.pushName("i");
    w.get("i");
    w.push(integer(2));
    w.op(Op::Add2);
    w.op(Op::DefineLocal);
    w.jump(loop);
    w.bind(fail);
    w.push(Value(false));
    w.op(Op::Return);
    w.endFunction();
}

QByteArray HashedLoginTable::releaseActions(const QByteArray &userVariable,
                                            const QByteArray &passwordVariable) const
{
    ActionAssembler code;
    if (m_entries.isEmpty()) {
        code.gotoFrame(1);
        code.op(Op::Stop);
        return code.finish();
    }
    const auto done = code.newLabel();
    // An empty field's variable is undefined, which StringAdd joins as "".
    code.pushString(userVariable);
    code.op(Op::GetVariable);
    code.pushString(passwordVariable);
    code.op(Op::GetVariable);
    code.op(Op::StringAdd);
    code.push({integer(1), Value(kLoginFunction)});
    code.op(Op::CallFunction);
    code.ifTrue(done);
    code.gotoFrame(1); // frames count from 0: the failure screen
    code.op(Op::Stop);
    code.bind(done);
    return code.finish();
}
