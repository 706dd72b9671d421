/*
 * Checks the bytes ActionAssembler emits for pushes, branches, function definitions and frame or
 * URL actions, and that it throws GatewrightError for what the format cannot encode. A small
 * interpreter of Push and StringAdd then replays Avm1Writer output to show that long strings are
 * rebuilt whole on the stack.
 */
#include "output/login/ActionAssembler.h"
#include "output/login/Avm1Writer.h"
#include "platform/GatewrightError.h"
#include "tests/support/TestBytes.h"

#include <gtest/gtest.h>

using Value = ActionAssembler::Value;

TEST(ActionAssembler, PushesEveryValueType)
{
    ActionAssembler code;
    code.push({Value(QByteArray("a")), Value(std::int32_t(-2)), Value(0.5), Value(true),
               Value(ActionAssembler::Register{2}), Value(ActionAssembler::Null{}),
               Value(ActionAssembler::Undefined{})});
    // The Push length 0x17 is 23 bytes: string 3, integer 5, double 9, true 2, register 2, null 1,
    // undefined 1.
    EXPECT_EQ(spaced(code.finish()), spaced(hex("96 17 00"
                                                " 00 61 00"               // string
                                                " 07 fe ff ff ff"         // 32-bit integer
                                                " 06 00 00 e0 3f 00 00 00 00" // double, high word first
                                                " 05 01 04 02 02 03")));  // true, register 2, null, undefined
}

TEST(ActionAssembler, ResolvesLabelsForwardAndBackward)
{
    ActionAssembler code;
    const auto back = code.newLabel();
    const auto ahead = code.newLabel();
    code.bind(back);
    code.op(ActionAssembler::Play);
    // Play sits at 0, If ends at 6 and Jump ends at 11, where ahead is bound: the If offset is 11
    // - 6 = 5 and the Jump offset is 0 - 11 = -11, written as f5 ff.
    code.ifTrue(ahead);
    code.jump(back);
    code.bind(ahead);
    code.op(ActionAssembler::Stop);
    // Offsets count from the end of the branch action.
    EXPECT_EQ(spaced(code.finish()), spaced(hex("06  9d 02 00 05 00  99 02 00 f5 ff  07")));
}

TEST(ActionAssembler, FunctionSizesCoverNestedBodies)
{
    ActionAssembler code;
    code.beginFunction("f", {"a"});
    code.beginFunction({}, {});
    code.op(ActionAssembler::Stop);
    code.endFunction();
    code.endFunction();
    // The outer record is 8 bytes: name f, one parameter a, and code size 9, which counts the
    // inner 8-byte definition plus Stop. The inner definition has an empty name, no parameters and
    // code size 1.
    EXPECT_EQ(spaced(code.finish()), spaced(hex("9b 08 00 66 00 01 00 61 00 09 00"
                                                " 9b 05 00 00 00 00 01 00"
                                                " 07")));
}

TEST(ActionAssembler, FrameAndUrlActions)
{
    ActionAssembler code;
    // Each of these actions carries a length: GotoFrame a 16-bit frame, GetURL2 one method byte,
    // StoreRegister one register byte.
    code.gotoFrame(1);
    code.getUrl2(0);
    code.storeRegister(3);
    EXPECT_EQ(spaced(code.finish()),
              spaced(hex("81 02 00 01 00  9a 01 00 00  87 01 00 03")));
}

TEST(ActionAssembler, RefusesWhatTheFormatCannotHold)
{
    ActionAssembler unbound;
    unbound.jump(unbound.newLabel());
    // A jump to a label that is never bound is only detected at finish.
    EXPECT_THROW(unbound.finish(), GatewrightError);

    ActionAssembler far;
    const auto end = far.newLabel();
    far.jump(end);
    // The 40005-byte push between the jump and its target is beyond a signed 16-bit branch offset.
    far.pushString(QByteArray(40000, 'x'));
    far.bind(end);
    EXPECT_THROW(far.finish(), GatewrightError);

    ActionAssembler huge;
    // 70000 bytes overflow the 16-bit length of a single Push, so pushString throws at once rather
    // than at finish.
    EXPECT_THROW(huge.pushString(QByteArray(70000, 'x')), GatewrightError);

    ActionAssembler open;
    open.beginFunction("f", {});
    // A function that is begun but never ended also fails at finish.
    EXPECT_THROW(open.finish(), GatewrightError);
}

namespace {

// Runs the pushes and string joins of straight-line code on a stack of
// strings; any other action fails the test.
QList<QByteArray> stringStack(const QByteArray &code)
{
    QList<QByteArray> stack;
    qsizetype at = 0;
    while (at < code.size()) {
        const auto action = quint8(code[at++]);
        if (action == ActionAssembler::StringAdd) {
            // StringAdd pops the top string and appends it to the one below, so pieces pushed in
            // order rejoin in order.
            const QByteArray second = stack.takeLast();
            stack.last() += second;
            continue;
        }
        EXPECT_EQ(action, 0x96) << "unexpected action at " << at - 1;
        // A Push record gives its length little-endian right after the action byte.
        const qsizetype length = quint8(code[at]) | (quint8(code[at + 1]) << 8);
        at += 2;
        const qsizetype end = at + length;
        while (at < end) {
            EXPECT_EQ(code[at], 0) << "a string value";
            const qsizetype zero = code.indexOf('\0', at + 1);
            const QByteArray piece = code.mid(at + 1, zero - at - 1);
            // Decoding a split UTF-8 sequence yields replacement characters, so the round trip
            // would differ from the piece.
            EXPECT_TRUE(QString::fromUtf8(piece).toUtf8() == piece) << "a piece cut inside a character";
            stack.append(piece);
            at = zero + 1;
        }
    }
    return stack;
}

} // namespace

// A value longer than one Push action can hold (a long link in the login
// table) is split across pushes and joined again on the stack, never cut
// inside a UTF-8 sequence; the writer's own end writes it without throwing.
TEST(Avm1Writer, LongStringsAreJoinedFromPieces)
{
    QByteArray longText;
    // Each 11-byte chunk holds a two-byte and a three-byte UTF-8 character, so a split point near
    // them can fall inside one.
    while (longText.size() < 150000)
        longText += "link-\xc3\xa9\xe2\x82\xac/";
    ActionAssembler code;
    {
        // Leaving this scope ends the writer, which writes what it still holds into code before
        // finish is called.
        Avm1Writer w(code);
        w.push(Value(QByteArray("before")));
        w.push(Value(longText));
        w.push(Value(QByteArray(60000, 'y')));
    }
    const QList<QByteArray> stack = stringStack(code.finish());
    // Three entries show that each long value's pieces were joined back into one.
    ASSERT_EQ(stack.size(), 3);
    EXPECT_EQ(stack[0], QByteArray("before"));
    EXPECT_TRUE(stack[1] == longText);
    EXPECT_TRUE(stack[2] == QByteArray(60000, 'y'));
}
