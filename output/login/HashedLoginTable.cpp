#include "HashedLoginTable.h"

#include "ActionAssembler.h"
#include "Avm1Crypto.h"
#include "Avm1Writer.h"
#include "DerivedKeyCache.h"
#include "LoginCrypto.h"
#include "platform/GatewrightError.h"
#include "platform/OperationCancelled.h"

#include <QRandomGenerator>

#include <QHash>

#include <algorithm>
#include <atomic>
#include <chrono>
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

// task(0) .. task(count - 1) on helper threads, one per core, while the
// calling thread reports progress(done) about every 50 ms. A progress that
// returns false stops the tasks not yet started and throws
// OperationCancelled once the running ones are done.
template <typename Task, typename Progress>
void parallelForReporting(std::size_t count, const Task &task, const Progress &progress)
{
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> finished{0};
    std::atomic<bool> stop{false};
    auto work = [&] {
        for (std::size_t i; !stop && (i = next++) < count;) {
            task(i);
            ++finished;
        }
    };
    const std::size_t workers =
        std::min<std::size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    std::vector<std::thread> pool;
    for (std::size_t i = 0; i < workers; ++i)
        pool.emplace_back(work);
    bool cancelled = false;
    while (finished < count && !cancelled) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!progress(finished.load()))
            cancelled = true;
    }
    stop = cancelled;
    for (std::thread &t : pool)
        t.join();
    if (cancelled)
        throw OperationCancelled();
}

void callFunction(Avm1Writer &w, const char *name, int args)
{
    w.push(integer(args));
    w.pushName(name);
    w.op(Op::CallFunction);
}

// flash.external.ExternalInterface.call(...), its arguments (the page
// function's name first) already pushed in reverse order.
void callPage(Avm1Writer &w, int args)
{
    w.push(integer(args));
    w.get("flash");
    w.pushName("external");
    w.op(Op::GetMember);
    w.pushName("ExternalInterface");
    w.op(Op::GetMember);
    w.pushName("call");
    w.op(Op::CallMethod);
}

// Jumps to `target` unless typeof(variable) is `type`.
void unlessTypeOf(Avm1Writer &w, const char *variable, const char *type, Avm1Writer::Label target)
{
    w.get(variable);
    w.op(Op::TypeOf);
    w.pushName(type);
    w.op(Op::StringEquals);
    w.op(Op::Not);
    w.ifTrue(target);
}

// The message line shows `text` (an empty text hides it).
void showMessage(Avm1Writer &w, const QByteArray &text)
{
    w.push(Value(LoginTable::kMessageVariable));
    w.push(Value(text));
    w.op(Op::SetVariable);
    w.push(Value(LoginTable::kMessageInstance));
    w.op(Op::GetVariable);
    w.pushName("_visible");
    w.push(Value(!text.isEmpty()));
    w.op(Op::SetMember);
}

void setGlobal(Avm1Writer &w, const char *name, const Value &value)
{
    w.pushName(name);
    w.push(value);
    w.op(Op::SetVariable);
}

constexpr const char *kStart = "gw$G";   // (user, password): a click
constexpr const char *kPoll = "gw$Q";    // (ticket): asks the page for the key
constexpr const char *kBusy = "gw$busy"; // a check is running
constexpr const char *kTimer = "gw$W";   // the poll's interval
constexpr int kPollMs = 10;
constexpr int kDerivedHexSize = 2 * LoginCrypto::kKeySize;

} // namespace

HashedLoginTable::HashedLoginTable()
    : m_iterations(kIterations)
{
    m_salt.resize(LoginCrypto::kSaltSize);
    QRandomGenerator::system()->generate(m_salt.begin(), m_salt.end());
}

HashedLoginTable::HashedLoginTable(const QByteArray &salt, int iterations, Derivation derivation)
    : m_salt(salt), m_iterations(std::max(1, iterations)), m_derivation(derivation)
{
    // The page's slow keys are cached with their salt, which therefore
    // outlives one export; the classic movie draws a new salt every time.
    if (derivation == Derivation::ByPage) {
        m_nonce.resize(LoginCrypto::kNonceSize);
        QRandomGenerator::system()->generate(m_nonce.begin(), m_nonce.end());
    }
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

    const std::vector<QByteArray> derived = deriveKeys(keys);
    std::vector<QByteArray> streamKeys(m_nonce.isEmpty() ? 0 : derived.size());
    for (std::size_t i = 0; i < streamKeys.size(); ++i)
        streamKeys[i] = LoginCrypto::streamKey(derived[i], m_nonce);

    QList<QByteArray> cells(m_entries.size() * 2);
    QByteArray *out = cells.data();
    const qsizetype count = m_entries.size();
    constexpr qsizetype kBatch = 64; // entries per task: little contention, no shared cache lines
    parallelFor(std::size_t((count + kBatch - 1) / kBatch), [&](std::size_t batch) {
        const qsizetype end = std::min(count, qsizetype(batch + 1) * kBatch);
        for (qsizetype i = qsizetype(batch) * kBatch; i < end; ++i) {
            const Entry &e = m_entries[i];
            const auto slot = std::size_t(entrySlot[std::size_t(i)]);
            auto pair = LoginCrypto::hexCells(derived[slot], int(i), e.url, e.target,
                                              streamKeys.empty() ? QByteArray() : streamKeys[slot]);
            out[2 * i] = std::move(pair[0]);
            out[2 * i + 1] = std::move(pair[1]);
        }
    });
    return cells;
}

std::vector<QByteArray> HashedLoginTable::deriveKeys(const std::vector<QByteArray> &keys) const
{
    std::vector<QByteArray> derived(keys.size());
    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (m_cache) {
            if (auto known = m_cache->find(m_salt, m_iterations, keys[i])) {
                derived[i] = std::move(*known);
                continue;
            }
        }
        missing.push_back(i);
    }
    // Keys in pairs: two chains on one core run faster than one.
    const auto derivePair = [&](std::size_t pair) {
        const std::size_t a = missing[2 * pair];
        if (2 * pair + 1 < missing.size()) {
            const std::size_t b = missing[2 * pair + 1];
            auto both = LoginCrypto::deriveKeys(keys[a], keys[b], m_salt, m_iterations);
            derived[a] = std::move(both[0]);
            derived[b] = std::move(both[1]);
        } else {
            derived[a] = LoginCrypto::deriveKey(keys[a], m_salt, m_iterations);
        }
    };
    const std::size_t pairs = (missing.size() + 1) / 2;
    const auto keep = [&] {
        if (!m_cache)
            return;
        for (std::size_t i : missing)
            if (!derived[i].isEmpty())
                m_cache->insert(m_salt, m_iterations, keys[i], derived[i]);
    };
    if (!m_progress) {
        parallelFor(pairs, derivePair);
    } else {
        const auto total = qsizetype(missing.size());
        try {
            parallelForReporting(pairs, derivePair, [&](std::size_t donePairs) {
                return m_progress(std::min(total, qsizetype(2 * donePairs)), total);
            });
        } catch (const OperationCancelled &) {
            keep(); // a second try starts where this one stopped
            throw;
        }
        m_progress(total, total);
    }
    keep();
    return derived;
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
        if (m_derivation == Derivation::ByPage) {
            Avm1Crypto::defineHexToBytes(w);
            definePageLogin(w);
            // Frame 1 starts idle, also when the back button returns to it.
            setGlobal(w, kBusy, Value(false));
            showMessage(w, QByteArray());
        }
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

    w.pushName("d");
    if (m_derivation == Derivation::ByPage) {
        // k is the derived key as hex, from the page: d = gw$K(gw$H(k))
        w.get("k");
        callFunction(w, Avm1Crypto::kHexToBytes, 1);
    } else {
        // d = gw$K(gw$B(gw$P(gw$K(gw$U(k)), salt, iterations))): the prepared derived key
        w.push(integer(m_iterations));
        pushBytes(w, m_salt);
        w.get("k");
        callFunction(w, Avm1Crypto::kUtf8, 1);
        callFunction(w, Avm1Crypto::kHmacKey, 1);
        callFunction(w, Avm1Crypto::kPbkdf2, 3);
        callFunction(w, Avm1Crypto::kWordsToBytes, 1);
    }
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
    if (m_nonce.isEmpty()) {
        w.get("d");
    } else {
        // gw$K(gw$B(gw$M(d, "stream" | nonce))): the prepared stream key
        pushBytes(w, QByteArrayLiteral("stream") + m_nonce);
        w.get("d");
        callFunction(w, Avm1Crypto::kHmac, 2);
        callFunction(w, Avm1Crypto::kWordsToBytes, 1);
        callFunction(w, Avm1Crypto::kHmacKey, 1);
    }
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

// gw$G(u, p), the click: hands salt, count and typed text to the page and
// polls for the derived key with gw$Q(ticket). The page answers the start
// with a ticket number and each poll with 0 while it derives, then with the
// key as hex (anything else: it failed). Clicks while a check runs are
// ignored; the failure screen follows only a wrong key.
void HashedLoginTable::definePageLogin(Avm1Writer &w) const
{
    {
        const auto idle = w.newLabel();
        const auto userText = w.newLabel();
        const auto passwordText = w.newLabel();
        const auto noPage = w.newLabel();
        const auto end = w.newLabel();
        w.beginFunction(kStart, {"u", "p"});
        w.get(kBusy);
        w.op(Op::Not);
        w.ifTrue(idle);
        w.jump(end);
        w.bind(idle);
        // An empty field's variable may be undefined, which SWF 8 turns
        // into the text "undefined".
        unlessTypeOf(w, "u", "undefined", userText);
        w.pushName("u");
        w.pushName("");
        w.op(Op::DefineLocal);
        w.bind(userText);
        unlessTypeOf(w, "p", "undefined", passwordText);
        w.pushName("p");
        w.pushName("");
        w.op(Op::DefineLocal);
        w.bind(passwordText);
        // t = ExternalInterface.call(kPageDerive, salt, iterations, u + p)
        w.pushName("t");
        w.get("u");
        w.get("p");
        w.op(Op::StringAdd);
        w.push(integer(m_iterations));
        w.push(Value(m_salt.toHex()));
        w.push(Value(kPageDerive));
        callPage(w, 4);
        w.op(Op::DefineLocal);
        unlessTypeOf(w, "t", "number", noPage);
        setGlobal(w, kBusy, Value(true));
        showMessage(w, kCheckingText);
        w.pushName(kTimer);
        w.get("t");
        w.push(integer(kPollMs));
        w.get(kPoll);
        callFunction(w, "setInterval", 3);
        w.op(Op::SetVariable);
        w.jump(end);
        w.bind(noPage);
        // No page script to call: the movie was opened without its page.
        showMessage(w, kNoPageText);
        w.bind(end);
        w.endFunction();
    }
    {
        const auto ready = w.newLabel();
        const auto failed = w.newLabel();
        const auto end = w.newLabel();
        w.beginFunction(kPoll, {"t"});
        w.pushName("r");
        w.get("t");
        w.push(Value(kPageDerived));
        callPage(w, 2);
        w.op(Op::DefineLocal);
        unlessTypeOf(w, "r", "number", ready);
        w.jump(end); // still deriving
        w.bind(ready);
        w.get(kTimer);
        callFunction(w, "clearInterval", 1);
        w.op(Op::Pop);
        setGlobal(w, kBusy, Value(false));
        unlessTypeOf(w, "r", "string", failed);
        w.get("r");
        w.pushName("length");
        w.op(Op::GetMember);
        w.push(integer(kDerivedHexSize));
        w.op(Op::Equals2);
        w.op(Op::Not);
        w.ifTrue(failed);
        showMessage(w, QByteArray());
        w.get("r");
        callFunction(w, kLoginFunction.constData(), 1);
        w.ifTrue(end);
        // _root.gotoAndStop(2): the failure screen (a timer runs this, not a button)
        w.push(integer(2));
        w.push(integer(1));
        w.get("_root");
        w.pushName("gotoAndStop");
        w.op(Op::CallMethod);
        w.op(Op::Pop);
        w.jump(end);
        w.bind(failed);
        showMessage(w, kFailedText);
        w.bind(end);
        w.endFunction();
    }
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
    if (m_derivation == Derivation::ByPage) {
        code.pushString(passwordVariable);
        code.op(Op::GetVariable);
        code.pushString(userVariable);
        code.op(Op::GetVariable);
        code.push({integer(2), Value(QByteArray(kStart))});
        code.op(Op::CallFunction);
        code.op(Op::Pop);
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
