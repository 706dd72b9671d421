/*
 * Tests the ActionScript that PlainLoginTable generates by running it. Avm1 is a stack machine for
 * just the action codes the table emits. tryLogin runs the frame actions, which build the table in
 * variables, then stores the typed user and password and runs the button's release actions. It
 * returns whether a URL was opened or the movie went to frame 1 and stopped. The tests check the
 * exact frame bytes, which entry wins a lookup, the outcome with no users, and that ten thousand
 * users keep each record within its 16-bit length.
 */
#include "PlainLoginTable.h"
#include "SwfTestSupport.h"

#include <QHash>

#include <cmath>
#include <memory>
#include <variant>

#include <gtest/gtest.h>

namespace {

// A small AVM1 interpreter for the actions the login table writes, with
// SWF 5 conversions (undefined joins as ""). It checks every record's
// structure and every branch target on the way.
struct Avm1Value;
using Avm1Array = std::shared_ptr<QList<Avm1Value>>;
// A value is undefined (monostate), a number, a byte string or an array. Arrays are held by shared
// pointer, so copies of one value on the stack refer to the same list.
struct Avm1Value
{
    std::variant<std::monostate, double, QByteArray, Avm1Array> v;

    QByteArray text() const
    {
        if (const auto *s = std::get_if<QByteArray>(&v))
            return *s;
        // Whole numbers print without a fraction, so 3.0 becomes "3", the same text a pushed
        // string "3" gives.
        if (const auto *n = std::get_if<double>(&v))
            return QByteArray::number(*n);
        // Undefined and arrays become empty text, which is how an untouched field joins as "".
        return {};
    }
    double number() const
    {
        if (const auto *n = std::get_if<double>(&v))
            return *n;
        if (const auto *s = std::get_if<QByteArray>(&v)) {
            bool ok = false;
            const double d = s->toDouble(&ok);
            // Text that is not a number gives NaN, which truthy and Less both treat as false.
            return ok ? d : NAN;
        }
        return NAN;
    }
    bool truthy() const
    {
        const double n = number();
        // So undefined, "", "abc", 0 and NaN are false, while "1" and 2 are true.
        return !std::isnan(n) && n != 0;
    }
};

struct Outcome
{
    QByteArray url, target;
    bool opened = false;
    // -1 means no GotoFrame action ran.
    int gotoFrame = -1;
    bool stopped = false;
    QString error;
};

struct Avm1
{
    // Variables survive from one run to the next on the same machine, which is how the frame
    // actions hand their table to the release actions.
    QHash<QByteArray, Avm1Value> variables;
    Avm1Value registers[4];
    // The longest record length seen over every run on this machine, checked against the 16-bit
    // limit.
    qsizetype largestRecord = 0;

    Outcome run(const QByteArray &code)
    {
        Outcome out;
        QList<Avm1Value> stack;
        // Popping an empty stack sets error and yields undefined; the loop then stops after the
        // current action.
        auto pop = [&]() {
            if (stack.isEmpty()) {
                out.error = QStringLiteral("stack underflow");
                return Avm1Value{};
            }
            return stack.takeLast();
        };
        auto u16 = [&](qsizetype at) { return int(std::uint8_t(code[at]) | (std::uint8_t(code[at + 1]) << 8)); };
        qsizetype pc = 0;
        int steps = 0;
        while (pc < code.size() && out.error.isEmpty()) {
            // Stops a branch cycle from hanging the test.
            if (++steps > 5'000'000) {
                out.error = QStringLiteral("endless loop");
                break;
            }
            const auto op = std::uint8_t(code[pc]);
            int length = 0;
            // Codes from 0x80 up are followed by a 16-bit length, while lower codes are one byte.
            // For "96 0b 00", the data starts three bytes in and the next record begins 11 bytes
            // after that.
            if (op >= 0x80) {
                if (pc + 3 > code.size()) {
                    out.error = QStringLiteral("record header cut off");
                    break;
                }
                length = u16(pc + 1);
                largestRecord = std::max<qsizetype>(largestRecord, length);
            }
            const qsizetype data = pc + (op >= 0x80 ? 3 : 1);
            qsizetype next = data + length;
            if (next > code.size()) {
                out.error = QStringLiteral("record runs past the end");
                break;
            }
            switch (op) {
            // End stops the run by moving past the last byte.
            case 0x00: next = code.size(); break;
            // Push reads typed items until the record ends: 0 is a NUL-terminated string, 7 a
            // 32-bit integer and 4 a register number. "00 75 00" pushes "u".
            case 0x96: {
                qsizetype at = data;
                while (at < next) {
                    const auto type = std::uint8_t(code[at++]);
                    if (type == 0) {
                        const qsizetype zero = code.indexOf('\0', at);
                        stack.append(Avm1Value{code.mid(at, zero - at)});
                        at = zero + 1;
                    } else if (type == 7) {
                        stack.append(Avm1Value{double(std::int32_t(u16(at) | (u16(at + 2) << 16)))});
                        at += 4;
                    } else if (type == 4) {
                        stack.append(registers[std::uint8_t(code[at++])]);
                    } else {
                        out.error = QStringLiteral("push type %1 not expected").arg(type);
                        // This break leaves only the item loop; the error set here then ends the
                        // outer loop.
                        break;
                    }
                }
                break;
            }
            // GetVariable: an unknown name reads as undefined.
            case 0x1C: stack.append(variables.value(pop().text())); break;
            // SetVariable pops the value first, then the name beneath it.
            case 0x1D: { const Avm1Value value = pop(); variables.insert(pop().text(), value); break; }
            // StringAdd pops the right operand first, so pushing "a" then "b" gives "ab".
            case 0x21: { const QByteArray b = pop().text(); stack.append(Avm1Value{pop().text() + b}); break; }
            // StoreRegister copies the top of the stack without popping it.
            case 0x87: registers[std::uint8_t(code[data])] = stack.isEmpty() ? Avm1Value{} : stack.last(); break;
            case 0x17: pop(); break;
            case 0x4E: {
                const Avm1Value name = pop();
                const Avm1Value object = pop();
                const auto *array = std::get_if<Avm1Array>(&object.v);
                if (!array)
                    stack.append(Avm1Value{});
                else if (name.text() == "length")
                    stack.append(Avm1Value{double((*array)->size())});
                else
                    stack.append((*array)->value(qsizetype(name.number())));
                break;
            }
            // Less yields undefined when either side is NaN, and undefined counts as false in a
            // following If.
            case 0x48: {
                const double b = pop().number(), a = pop().number();
                stack.append(std::isnan(a) || std::isnan(b) ? Avm1Value{} : Avm1Value{a < b ? 1.0 : 0.0});
                break;
            }
            // Not inverts truthiness, giving 1 or 0.
            case 0x12: stack.append(Avm1Value{pop().truthy() ? 0.0 : 1.0}); break;
            // StringEquals compares text, so 3 and "3" are equal.
            case 0x13: { const QByteArray b = pop().text(); stack.append(Avm1Value{pop().text() == b ? 1.0 : 0.0}); break; }
            // Add2 concatenates when either operand is a string and adds numbers otherwise.
            case 0x47: {
                const Avm1Value b = pop(), a = pop();
                if (std::holds_alternative<QByteArray>(a.v) || std::holds_alternative<QByteArray>(b.v))
                    stack.append(Avm1Value{a.text() + b.text()});
                else
                    stack.append(Avm1Value{a.number() + b.number()});
                break;
            }
            // InitArray pops the count, then that many elements. Pushing "t", "u", "k" then 3
            // gives ["k", "u", "t"].
            case 0x42: {
                auto array = std::make_shared<QList<Avm1Value>>();
                const int count = int(pop().number());
                for (int i = 0; i < count; ++i)
                    array->append(pop()); // the first popped is element 0
                stack.append(Avm1Value{array});
                break;
            }
            // CallMethod accepts only concat on an array. Array arguments are spliced in one level
            // deep, and other arguments are appended as single elements.
            case 0x52: {
                const QByteArray name = pop().text();
                const Avm1Value object = pop();
                const int count = int(pop().number());
                QList<Avm1Value> args;
                for (int i = 0; i < count; ++i)
                    args.append(pop());
                const auto *array = std::get_if<Avm1Array>(&object.v);
                if (name != "concat" || !array) {
                    out.error = QStringLiteral("unexpected method call");
                    break;
                }
                auto joined = std::make_shared<QList<Avm1Value>>(**array);
                for (const Avm1Value &a : args) {
                    if (const auto *more = std::get_if<Avm1Array>(&a.v))
                        joined->append(**more);
                    else
                        joined->append(a);
                }
                stack.append(Avm1Value{joined});
                break;
            }
            // Jump (0x99) always branches, and If (0x9D) branches when the popped value is truthy.
            // The signed offset counts from the end of the branch record, so an offset of -20 with
            // the next record at 50 lands at 30.
            case 0x99:
            case 0x9D: {
                const int offset = std::int16_t(u16(data));
                if (op == 0x99 || pop().truthy()) {
                    next += offset;
                    // A target equal to the code size is allowed and simply ends the run.
                    if (next < 0 || next > code.size())
                        out.error = QStringLiteral("branch outside the code");
                }
                break;
            }
            // GetURL2 pops the target frame first, then the URL beneath it.
            case 0x9A: out.target = pop().text(); out.url = pop().text(); out.opened = true; break;
            // GotoFrame's frame number is taken from the record data, not from the stack.
            case 0x81: out.gotoFrame = u16(data); break;
            case 0x07: out.stopped = true; break;
            // Any other action fails the run.
            default: out.error = QStringLiteral("action 0x%1 not expected").arg(op, 2, 16, QLatin1Char('0'));
            }
            pc = next;
        }
        return out;
    }
};

// typed false models fields never touched: the variables are not set, so they read as undefined
// and join as "".
struct Login { QByteArray user, password; bool typed = true; };

// Passing a machine lets the caller read largestRecord afterwards. A setup error is returned
// before any login is tried.
Outcome tryLogin(const PlainLoginTable &table, const Login &login, Avm1 *machine = nullptr)
{
    Avm1 local;
    Avm1 &avm = machine ? *machine : local;
    const Outcome setup = avm.run(table.frameActions());
    if (!setup.error.isEmpty())
        return setup;
    if (login.typed) {
        avm.variables.insert(LoginTable::kUserVariable, {login.user});
        avm.variables.insert(LoginTable::kPasswordVariable, {login.password});
    }
    return avm.run(table.releaseActions(LoginTable::kUserVariable, LoginTable::kPasswordVariable));
}

} // namespace

TEST(PlainLoginTable, FrameActionsBuildTheTableInListOrder)
{
    PlainLoginTable table;
    table.addEntry("k", "u", "t");
    // "gw_logins", then target, URL, key (InitArray takes element 0 first),
    // the count, InitArray, SetVariable.
    EXPECT_EQ(spaced(table.frameActions()),
              spaced(hex("96 0b 00 00 67 77 5f 6c 6f 67 69 6e 73 00"
                         " 96 09 00 00 74 00 00 75 00 00 6b 00"
                         " 96 05 00 07 03 00 00 00  42  1d")));
}

TEST(PlainLoginTable, LooksUpTheJoinedKeyInListOrder)
{
    PlainLoginTable table;
    table.addEntry("alicesecret", "https://example.org/alice", "_self");
    table.addEntry("bobpw", "https://example.org/bob", "");
    table.addEntry("alicesecret", "https://example.org/second", "_blank"); // same key: never reached
    // An empty key can match only when both parts join to nothing, as with untouched fields.
    table.addEntry("", "https://example.org/nobody", "main");

    struct Case { const char *name; Login login; const char *url; const char *target; };
    // Each case's key is user plus password joined, so "ali" with "cesecret" forms "alicesecret".
    // A null URL means no entry matches, so the movie goes to frame 1 and stops.
    const Case cases[] = {
        {"first of two equal keys wins", {"alice", "secret"}, "https://example.org/alice", "_self"},
        {"empty target frame", {"bob", "pw"}, "https://example.org/bob", ""},
        {"only the joined text counts", {"ali", "cesecret"}, "https://example.org/alice", "_self"},
        {"untouched fields join as empty", {{}, {}, false}, "https://example.org/nobody", "main"},
        {"wrong password", {"alice", "Secret"}, nullptr, nullptr},
        {"name alone", {"alicesecret", "x"}, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        const Outcome out = tryLogin(table, c.login);
        ASSERT_TRUE(out.error.isEmpty()) << c.name << ": " << out.error.toStdString();
        if (c.url) {
            EXPECT_TRUE(out.opened) << c.name;
            EXPECT_EQ(out.url, QByteArray(c.url)) << c.name;
            EXPECT_EQ(out.target, QByteArray(c.target)) << c.name;
            // A successful match opens the URL without going to any frame.
            EXPECT_EQ(out.gotoFrame, -1) << c.name;
        } else {
            EXPECT_FALSE(out.opened) << c.name;
            EXPECT_EQ(out.gotoFrame, 1) << c.name;
            EXPECT_TRUE(out.stopped) << c.name;
        }
    }
}

TEST(PlainLoginTable, EveryLoginFailsWithoutUsers)
{
    PlainLoginTable table;
    // Both a typed login and untouched fields must fall through to the failure frame when the
    // table is empty.
    for (const Login &login : {Login{"a", "b"}, Login{{}, {}, false}}) {
        const Outcome out = tryLogin(table, login);
        EXPECT_TRUE(out.error.isEmpty()) << out.error.toStdString();
        EXPECT_FALSE(out.opened);
        EXPECT_EQ(out.gotoFrame, 1);
        EXPECT_TRUE(out.stopped);
    }
}

TEST(PlainLoginTable, TenThousandUsersStayWithinTheActionLimits)
{
    PlainLoginTable small;
    small.addEntry("a", "b", "c");
    PlainLoginTable table;
    const int users = 10'000;
    // key(3) is "user3password21", because 3 × 7 = 21; the multiplier keeps every key distinct.
    auto key = [](int i) { return "user" + QByteArray::number(i) + "password" + QByteArray::number(i * 7); };
    const QByteArray longUrl = "https://example.org/" + QByteArray(150, 'p') + "/";
    for (int i = 0; i < users; ++i)
        table.addEntry(key(i), longUrl + QByteArray::number(i), "_self");

    // The button's code does not grow with the table.
    EXPECT_EQ(table.releaseActions("u", "p").size(), small.releaseActions("u", "p").size());

    // Entries on both sides of the first chunk boundary, plus the first and last entries, exercise
    // the lookup across chunks.
    for (int i : {0, PlainLoginTable::kChunkEntries - 1, PlainLoginTable::kChunkEntries, users - 1}) {
        Avm1 avm;
        const QByteArray k = key(i);
        // The key is split after five characters: key(0) "user0password0" becomes "user0" and
        // "password0".
        const Outcome out = tryLogin(table, {k.left(5), k.mid(5)}, &avm);
        ASSERT_TRUE(out.error.isEmpty()) << out.error.toStdString();
        EXPECT_EQ(out.url, longUrl + QByteArray::number(i)) << i;
        // 0xFFFF is the most that a record's 16-bit length field can hold.
        EXPECT_LE(avm.largestRecord, 0xFFFF);
    }
    // "user1nothing" matches no key, so the lookup must end on frame 1.
    const Outcome miss = tryLogin(table, {"user1", "nothing"});
    EXPECT_EQ(miss.gotoFrame, 1);
}
