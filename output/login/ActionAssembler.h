#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <variant>

// Assembles AVM1 action bytecode (SWF 5 actions) with symbolic labels for
// If/Jump targets and function bodies whose sizes are patched in at the end.
class ActionAssembler
{
public:
    // Actions without a payload.
    enum Op : std::uint8_t {
        End = 0x00, NextFrame = 0x04, PreviousFrame = 0x05, Play = 0x06, Stop = 0x07,
        Add = 0x0A, Subtract = 0x0B, Multiply = 0x0C, Divide = 0x0D, Equals = 0x0E, Less = 0x0F,
        And = 0x10, Or = 0x11, Not = 0x12, StringEquals = 0x13, StringLength = 0x14,
        StringExtract = 0x15, Pop = 0x17, ToInteger = 0x18, GetVariable = 0x1C, SetVariable = 0x1D,
        StringAdd = 0x21, GetProperty = 0x22, SetProperty = 0x23, Trace = 0x26, StringLess = 0x29,
        CharToAscii = 0x32, AsciiToChar = 0x33, MBStringLength = 0x31, MBStringExtract = 0x35,
        MBCharToAscii = 0x36, MBAsciiToChar = 0x37,
        Delete = 0x3A, Delete2 = 0x3B, DefineLocal = 0x3C, CallFunction = 0x3D, Return = 0x3E,
        Modulo = 0x3F, NewObject = 0x40, DefineLocal2 = 0x41, InitArray = 0x42, InitObject = 0x43,
        TypeOf = 0x44, Add2 = 0x47, Less2 = 0x48, Equals2 = 0x49, ToNumber = 0x4A, ToString = 0x4B,
        PushDuplicate = 0x4C, StackSwap = 0x4D, GetMember = 0x4E, SetMember = 0x4F,
        Increment = 0x50, Decrement = 0x51, CallMethod = 0x52,
        BitAnd = 0x60, BitOr = 0x61, BitXor = 0x62, BitLShift = 0x63, BitRShift = 0x64,
        BitURShift = 0x65,
    };

    struct Register { std::uint8_t index; };
    struct Null {};
    struct Undefined {};
    // One value of a Push action. QByteArray is a string (Windows-1252 bytes);
    // int is pushed as a 32-bit integer, double as a double.
    using Value = std::variant<QByteArray, std::int32_t, double, bool, Register, Null, Undefined>;

    using Label = int;

    Label newLabel();
    // Binds a label to the current position.
    void bind(Label label);

    void op(Op code);
    void push(const QList<Value> &values);
    void pushString(const QByteArray &text) { push({Value(text)}); }
    void pushInt(std::int32_t value) { push({Value(value)}); }

    void jump(Label target);
    void ifTrue(Label target); // pops a value; jumps when it is true
    void gotoFrame(std::uint16_t frame);
    // Pops target then URL; method 0 sends no variables.
    void getUrl2(std::uint8_t method);
    void storeRegister(std::uint8_t index);

    // A function whose body is the code emitted until endFunction().
    // With an empty name it pushes a function object (an anonymous function).
    void beginFunction(const QByteArray &name, const QList<QByteArray> &params);
    void endFunction();

    // The assembled bytes (without a closing End action). Throws a
    // GatewrightError when a label is unbound or a branch does not fit in 16 bits.
    QByteArray finish() const;

    qsizetype size() const { return m_code.size(); }

private:
    void record(std::uint8_t code, const QByteArray &payload);
    void branch(std::uint8_t code, Label target);

    struct Fixup { qsizetype at; qsizetype from; Label label; };
    QByteArray m_code;
    QList<qsizetype> m_labels;  // position per label, -1 while unbound
    QList<Fixup> m_fixups;
    QList<qsizetype> m_functions; // open functions: position of their size field
};
