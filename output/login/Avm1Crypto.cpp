#include "Avm1Crypto.h"

#include "LoginCrypto.h"

#include "Avm1Writer.h"

#include <functional>

namespace {

using Op = ActionAssembler::Op;
using Value = ActionAssembler::Value;

// A tiny expression layer: each node emits code that leaves one value on the
// stack (expressions) or none (statements). Keeps the generated functions
// readable where speed does not matter; the compression is written by hand.
struct Ex
{
    std::function<void(Avm1Writer &)> gen;
};
using Block = QList<Ex>;

Ex var(const QByteArray &name) { return {[name](Avm1Writer &w) { w.get(name); }}; }
Ex num(std::int32_t v) { return {[v](Avm1Writer &w) { w.push(Value(v)); }}; }
Ex str(const QByteArray &s) { return {[s](Avm1Writer &w) { w.push(Value(s)); }}; }
Ex bin(Op code, Ex a, Ex b)
{
    return {[=](Avm1Writer &w) { a.gen(w); b.gen(w); w.op(code); }};
}
Ex operator+(Ex a, Ex b) { return bin(Op::Add2, a, b); }
Ex operator*(Ex a, Ex b) { return bin(Op::Multiply, a, b); }
Ex operator&(Ex a, Ex b) { return bin(Op::BitAnd, a, b); }
Ex operator|(Ex a, Ex b) { return bin(Op::BitOr, a, b); }
Ex operator^(Ex a, Ex b) { return bin(Op::BitXor, a, b); }
Ex operator<<(Ex a, Ex b) { return bin(Op::BitLShift, a, b); }
Ex ushr(Ex a, Ex b) { return bin(Op::BitURShift, a, b); }
Ex operator<(Ex a, Ex b) { return bin(Op::Less2, a, b); }
Ex operator==(Ex a, Ex b) { return bin(Op::Equals2, a, b); }
Ex operator&&(Ex a, Ex b) { return bin(Op::And, a, b); }
Ex operator!(Ex a) { return {[=](Avm1Writer &w) { a.gen(w); w.op(Op::Not); }}; }
Ex operator+(Ex a, int b) { return a + num(b); }
Ex operator*(Ex a, int b) { return a * num(b); }
Ex at(Ex obj, Ex index) { return bin(Op::GetMember, obj, index); }
Ex at(Ex obj, int index) { return at(obj, num(index)); }
Ex prop(Ex obj, const QByteArray &name) { return at(obj, str(name)); }

void emitArgs(Avm1Writer &w, const QList<Ex> &args)
{
    for (qsizetype i = args.size() - 1; i >= 0; --i)
        args[i].gen(w);
    w.push(Value(std::int32_t(args.size())));
}

Ex call(const QByteArray &fn, QList<Ex> args)
{
    return {[=](Avm1Writer &w) { emitArgs(w, args); w.push(Value(fn)); w.op(Op::CallFunction); }};
}
Ex method(Ex obj, const QByteArray &name, QList<Ex> args)
{
    return {[=](Avm1Writer &w) {
        emitArgs(w, args);
        obj.gen(w);
        w.push(Value(name));
        w.op(Op::CallMethod);
    }};
}
Ex array(QList<Ex> items)
{
    return {[=](Avm1Writer &w) { emitArgs(w, items); w.op(Op::InitArray); }};
}

// Statements.
Ex local(const QByteArray &name, Ex value)
{
    return {[=](Avm1Writer &w) { w.push(Value(name)); value.gen(w); w.op(Op::DefineLocal); }};
}
Ex setAt(Ex obj, Ex index, Ex value)
{
    return {[=](Avm1Writer &w) { obj.gen(w); index.gen(w); value.gen(w); w.op(Op::SetMember); }};
}
Ex inc(const QByteArray &name, int by = 1) { return local(name, var(name) + by); }
Ex discard(Ex value) { return {[=](Avm1Writer &w) { value.gen(w); w.op(Op::Pop); }}; }
Ex ret(Ex value) { return {[=](Avm1Writer &w) { value.gen(w); w.op(Op::Return); }}; }
void emitBlock(Avm1Writer &w, const Block &body)
{
    for (const Ex &s : body)
        s.gen(w);
}
Ex loop(Ex cond, Block body)
{
    return {[=](Avm1Writer &w) {
        const auto top = w.newLabel();
        const auto end = w.newLabel();
        w.bind(top);
        cond.gen(w);
        w.op(Op::Not);
        w.ifTrue(end);
        emitBlock(w, body);
        w.jump(top);
        w.bind(end);
    }};
}
Ex when(Ex cond, Block then, Block otherwise = {})
{
    return {[=](Avm1Writer &w) {
        const auto skip = w.newLabel();
        const auto end = w.newLabel();
        cond.gen(w);
        w.op(Op::Not);
        w.ifTrue(skip);
        emitBlock(w, then);
        if (!otherwise.isEmpty())
            w.jump(end);
        w.bind(skip);
        emitBlock(w, otherwise);
        w.bind(end);
    }};
}
void function(Avm1Writer &w, const QByteArray &name, const QList<QByteArray> &params, const Block &body)
{
    w.beginFunction(name, params);
    emitBlock(w, body);
    w.endFunction();
}


Value word(std::uint32_t v) { return Value(std::int32_t(v)); }

// Replaces x, on the stack and in register r, by the XOR of its rotations
// and shifts: each pair (right, left) is one rotation; a left count of 0
// means a plain right shift. A rotation is two shifts whose bits never
// overlap, so XOR-ing them is the same as OR-ing.
void emitSigma(Avm1Writer &w, int r, std::initializer_list<std::pair<int, int>> parts)
{
    bool first = true;
    for (const auto &[right, left] : parts) {
        if (!first)
            w.pushReg(r);
        w.push(Value(std::int32_t(right)));
        w.op(Op::BitURShift);
        if (!first)
            w.op(Op::BitXor);
        first = false;
        if (left != 0) {
            w.pushReg(r);
            w.push(Value(std::int32_t(left)));
            w.op(Op::BitLShift);
            w.op(Op::BitXor);
        }
    }
}

// gw$C(o, h, m): one SHA-256 compression of the 16-word block m on state h,
// written into o. Fully unrolled: the eight working variables rotate their
// names instead of their values, and the only memory the inner loop touches
// is function locals and the player's four registers, which is what keeps
// the iteration count useful in a slow player.
void emitCompress(Avm1Writer &w)
{
    static const char *const kVars[8] = {"a", "b", "c", "d", "e", "f", "g", "h"};
    auto wname = [](int t) { return QByteArray("w") + QByteArray::number(t % 16); };
    w.beginFunction(Avm1Crypto::kCompress, {"o", "s", "m"});
    for (int i = 0; i < 8; ++i) {
        w.pushName(kVars[i]);
        w.get("s");
        w.push(Value(std::int32_t(i)));
        w.op(Op::GetMember);
        w.op(Op::DefineLocal);
    }
    for (int i = 0; i < 16; ++i) {
        w.push(Value(wname(i)));
        w.get("m");
        w.push(Value(std::int32_t(i)));
        w.op(Op::GetMember);
        w.op(Op::DefineLocal);
    }
    // Registers: 0 holds a and 3 holds e from one round to the next (each
    // round reads them first), 1 is scratch, 2 holds w[t] and then T1.
    w.get("a");
    w.storeReg(0);
    w.op(Op::Pop);
    w.get("e");
    w.storeReg(3);
    w.op(Op::Pop);
    for (int t = 0; t < 64; ++t) {
        auto name = [t](int k) { return QByteArray(kVars[((k - t) % 8 + 8) % 8]); };
        if (t >= 16) {
            // w[t] = s1(w[t-2]) + w[t-7] + s0(w[t-15]) + w[t-16]
            w.push(Value(wname(t)));
            w.get(wname(t - 2));
            w.storeReg(1);
            emitSigma(w, 1, {{17, 15}, {19, 13}, {10, 0}});
            w.get(wname(t - 7));
            w.op(Op::Add2);
            w.get(wname(t - 15));
            w.storeReg(1);
            emitSigma(w, 1, {{7, 25}, {18, 14}, {3, 0}});
            w.op(Op::Add2);
            w.get(wname(t - 16));
            w.op(Op::Add2);
            w.push(Value(std::int32_t(0)));
            w.op(Op::BitOr);
            w.storeReg(2);
            w.op(Op::DefineLocal);
        }
        // T1 = h + S1(e) + Ch(e, f, g) + K[t] + w[t], then new e = d + T1
        // stored over the old d.
        w.push(Value(name(3)));
        w.pushReg(3);
        emitSigma(w, 3, {{6, 26}, {11, 21}, {25, 7}});
        w.get(name(5));
        w.get(name(6));
        w.storeReg(1);
        w.op(Op::BitXor);
        w.pushReg(3);
        w.op(Op::BitAnd);
        w.pushReg(1);
        w.op(Op::BitXor);
        w.op(Op::Add2);
        w.get(name(7));
        w.op(Op::Add2);
        w.push(word(LoginCrypto::kSha256Rounds[t]));
        w.op(Op::Add2);
        if (t >= 16)
            w.pushReg(2);
        else
            w.get(wname(t));
        w.op(Op::Add2);
        w.storeReg(2);
        w.get(name(3));
        w.op(Op::Add2);
        w.push(Value(std::int32_t(0)));
        w.op(Op::BitOr);
        w.storeReg(3);
        w.op(Op::DefineLocal);
        // new a = T1 + S0(a) + Maj(a, b, c), stored over the old h.
        w.push(Value(name(7)));
        w.pushReg(2);
        w.pushReg(0);
        emitSigma(w, 0, {{2, 30}, {13, 19}, {22, 10}});
        w.op(Op::Add2);
        // Maj = (a & b) ^ (c & (a ^ b))
        w.pushReg(0);
        w.get(name(1));
        w.storeReg(1);
        w.op(Op::BitAnd);
        w.get(name(2));
        w.pushReg(0);
        w.pushReg(1);
        w.op(Op::BitXor);
        w.op(Op::BitAnd);
        w.op(Op::BitXor);
        w.op(Op::Add2);
        w.push(Value(std::int32_t(0)));
        w.op(Op::BitOr);
        w.storeReg(0);
        w.op(Op::DefineLocal);
    }
    for (int i = 0; i < 8; ++i) {
        w.get("o");
        w.push(Value(std::int32_t(i)));
        w.get("s");
        w.push(Value(std::int32_t(i)));
        w.op(Op::GetMember);
        w.get(kVars[i]);
        w.op(Op::Add2);
        w.push(Value(std::int32_t(0)));
        w.op(Op::BitOr);
        w.op(Op::SetMember);
    }
    w.endFunction();
}

// A 16-word block made of 8 words from `words` and the padding of a 32-byte
// message that follows one already compressed 64-byte block (768 bits).
Ex paddedBlock(Ex words)
{
    QList<Ex> items;
    for (int i = 0; i < 8; ++i)
        items.append(at(words, i));
    items.append(num(std::int32_t(0x80000000u)));
    for (int i = 0; i < 6; ++i)
        items.append(num(0));
    items.append(num(768));
    return array(items);
}

} // namespace

void Avm1Crypto::defineFunctions(Avm1Writer &w)
{
    // The SHA-256 initial state, shared by every hash.
    {
        QList<Ex> iv;
        for (std::uint32_t v : LoginCrypto::kSha256Initial)
            iv.append(num(std::int32_t(v)));
        w.pushName(kSha256Iv);
        array(iv).gen(w);
        w.op(Op::SetVariable);
    }

    emitCompress(w);

    const Ex b = var("b"), i = var("i"), j = var("j"), k = var("k"), n = var("n"), x = var("x");

    // gw$S(h, b, p): hash of the bytes b following p bytes already in h.
    function(w, kHash, {"h", "b", "p"}, {
        local("n", prop(b, "length")),
        local("x", array({})),
        local("i", num(0)),
        loop(i < n, {setAt(x, i, at(b, i)), inc("i")}),
        setAt(x, n, num(128)),
        local("i", n + 1),
        loop(!((i & num(63)) == num(56)), {setAt(x, i, num(0)), inc("i")}),
        local("k", (n + var("p")) * 8),
        setAt(x, i, num(0)), setAt(x, i + 1, num(0)), setAt(x, i + 2, num(0)), setAt(x, i + 3, num(0)),
        setAt(x, i + 4, ushr(k, num(24)) & num(255)),
        setAt(x, i + 5, ushr(k, num(16)) & num(255)),
        setAt(x, i + 6, ushr(k, num(8)) & num(255)),
        setAt(x, i + 7, k & num(255)),
        local("n", i + 8),
        local("j", num(0)),
        local("o", var("h")),
        loop(j < n, {
            local("m", array({})),
            local("k", num(0)),
            loop(k < num(16), {
                setAt(var("m"), k, (at(x, j) << num(24)) | (at(x, j + 1) << num(16))
                                       | (at(x, j + 2) << num(8)) | at(x, j + 3)),
                inc("j", 4),
                inc("k"),
            }),
            local("t", array({})),
            discard(call(kCompress, {var("t"), var("o"), var("m")})),
            local("o", var("t")),
        }),
        ret(var("o")),
    });

    // gw$B(w): big-endian bytes of words.
    function(w, kWordsToBytes, {"w"}, {
        local("b", array({})),
        local("i", num(0)),
        local("n", prop(var("w"), "length")),
        loop(i < n, {
            local("v", at(var("w"), i)),
            setAt(b, i * 4, ushr(var("v"), num(24))),
            setAt(b, i * 4 + 1, ushr(var("v"), num(16)) & num(255)),
            setAt(b, i * 4 + 2, ushr(var("v"), num(8)) & num(255)),
            setAt(b, i * 4 + 3, var("v") & num(255)),
            inc("i"),
        }),
        ret(b),
    });

    // gw$K(k): the HMAC states after the key's inner and outer pad blocks,
    // computed once per key so each HMAC costs two compressions.
    function(w, kHmacKey, {"k"}, {
        when(num(64) < prop(k, "length"), {
            local("k", call(kWordsToBytes, {call(kHash, {var(kSha256Iv), k, num(0)})})),
        }),
        local("x", array({})),
        local("y", array({})),
        local("i", num(0)),
        // Missing bytes past the key's end read as undefined, which the
        // bitwise actions take as 0: the zero padding of the HMAC key.
        loop(i < num(16), {
            local("v", (at(k, i * 4) << num(24)) | (at(k, i * 4 + 1) << num(16))
                           | (at(k, i * 4 + 2) << num(8)) | at(k, i * 4 + 3)),
            setAt(x, i, var("v") ^ num(0x36363636)),
            setAt(var("y"), i, var("v") ^ num(0x5c5c5c5c)),
            inc("i"),
        }),
        local("p", array({})),
        local("q", array({})),
        discard(call(kCompress, {var("p"), var(kSha256Iv), x})),
        discard(call(kCompress, {var("q"), var(kSha256Iv), var("y")})),
        ret(array({var("p"), var("q")})),
    });

    // gw$M(c, b): HMAC of the bytes b with the prepared key c.
    function(w, kHmac, {"c", "b"}, {
        ret(call(kHash, {at(var("c"), 1),
                         call(kWordsToBytes, {call(kHash, {at(var("c"), 0), b, num(64)})}),
                         num(64)})),
    });

    // gw$P(c, s, r): PBKDF2-HMAC-SHA256, first 32-byte block, r iterations.
    {
        Block body = {
            local("x", array({})),
            local("i", num(0)),
            loop(i < prop(var("s"), "length"), {setAt(x, i, at(var("s"), i)), inc("i")}),
            setAt(x, i, num(0)), setAt(x, i + 1, num(0)), setAt(x, i + 2, num(0)),
            setAt(x, i + 3, num(1)),
            local("u", call(kHmac, {var("c"), x})),
            local("t", array({at(var("u"), 0), at(var("u"), 1), at(var("u"), 2), at(var("u"), 3),
                              at(var("u"), 4), at(var("u"), 5), at(var("u"), 6), at(var("u"), 7)})),
            local("p", at(var("c"), 0)),
            local("q", at(var("c"), 1)),
            local("i", num(1)),
        };
        Block round = {
            local("v", array({})),
            discard(call(kCompress, {var("v"), var("p"), paddedBlock(var("u"))})),
            local("u", array({})),
            discard(call(kCompress, {var("u"), var("q"), paddedBlock(var("v"))})),
        };
        for (int m = 0; m < 8; ++m)
            round.append(setAt(var("t"), num(m), at(var("t"), m) ^ at(var("u"), m)));
        round.append(inc("i"));
        body.append(loop(i < var("r"), round));
        body.append(ret(var("t")));
        function(w, kPbkdf2, {"c", "s", "r"}, body);
    }

    // gw$U(s): UTF-8 of each UTF-16 unit of s (typed text as the player holds it).
    function(w, kUtf8, {"s"}, {
        local("b", array({})),
        local("n", prop(var("s"), "length")),
        local("i", num(0)),
        local("j", num(0)),
        loop(i < n, {
            local("c", method(var("s"), "charCodeAt", {i})),
            when(var("c") < num(128), {
                setAt(b, j, var("c")),
                inc("j"),
            }, {
                when(var("c") < num(2048), {
                    setAt(b, j, num(192) | ushr(var("c"), num(6))),
                    setAt(b, j + 1, num(128) | (var("c") & num(63))),
                    inc("j", 2),
                }, {
                    setAt(b, j, num(224) | ushr(var("c"), num(12))),
                    setAt(b, j + 1, num(128) | (ushr(var("c"), num(6)) & num(63))),
                    setAt(b, j + 2, num(128) | (var("c") & num(63))),
                    inc("j", 3),
                }),
            }),
            inc("i"),
        }),
        ret(b),
    });

    // gw$X(b, n): lower-case hex of the first n bytes.
    function(w, kHex, {"b", "n"}, {
        local("d", str("0123456789abcdef")),
        local("s", str("")),
        local("i", num(0)),
        loop(i < n, {
            local("s", var("s") + method(var("d"), "charAt", {ushr(at(b, i), num(4))})
                           + method(var("d"), "charAt", {at(b, i) & num(15)})),
            inc("i"),
        }),
        ret(var("s")),
    });

    // gw$D(c, e, h): decrypts entry e's hex ciphertext h with the derived
    // key c and returns its texts split at zero units: [url, target, ...].
    function(w, kDecrypt, {"c", "e", "h"}, {
        local("d", str("0123456789abcdef")),
        local("b", array({})),
        local("i", num(0)),
        loop(i * 2 < prop(var("h"), "length"), {
            setAt(b, i, (method(var("d"), "indexOf", {method(var("h"), "charAt", {i * 2})}) << num(4))
                           | method(var("d"), "indexOf", {method(var("h"), "charAt", {i * 2 + 1})})),
            inc("i"),
        }),
        local("n", i),
        local("i", num(0)),
        local("k", num(0)),
        loop(i < n, {
            local("z", call(kWordsToBytes, {call(kHmac, {var("c"), array({
                num(101), num(110), num(99),
                ushr(var("e"), num(24)), ushr(var("e"), num(16)) & num(255),
                ushr(var("e"), num(8)) & num(255), var("e") & num(255),
                ushr(k, num(24)), ushr(k, num(16)) & num(255), ushr(k, num(8)) & num(255), k & num(255),
            })})})),
            local("j", num(0)),
            loop((j < num(32)) && (i < n), {
                setAt(b, i, at(b, i) ^ at(var("z"), j)),
                inc("i"),
                inc("j"),
            }),
            inc("k"),
        }),
        local("r", array({})),
        local("s", str("")),
        local("i", num(0)),
        loop(i < n, {
            local("u", (at(b, i) << num(8)) | at(b, i + 1)),
            when(var("u") == num(0), {
                discard(method(var("r"), "push", {var("s")})),
                local("s", str("")),
            }, {
                local("s", var("s") + method(var("String"), "fromCharCode", {var("u")})),
            }),
            inc("i", 2),
        }),
        discard(method(var("r"), "push", {var("s")})),
        ret(var("r")),
    });
}

void Avm1Crypto::defineHexToBytes(Avm1Writer &w)
{
    const Ex b = var("b"), i = var("i"), d = var("d"), h = var("h");
    // gw$H(h): the bytes of lower-case hex.
    function(w, kHexToBytes, {"h"}, {
        local("d", str("0123456789abcdef")),
        local("b", array({})),
        local("i", num(0)),
        loop(i * 2 < prop(h, "length"), {
            setAt(b, i, (method(d, "indexOf", {method(h, "charAt", {i * 2})}) << num(4))
                           | method(d, "indexOf", {method(h, "charAt", {i * 2 + 1})})),
            inc("i"),
        }),
        ret(b),
    });
}
