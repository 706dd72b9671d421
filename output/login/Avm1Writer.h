#pragma once

#include "ActionAssembler.h"

#include <QByteArray>
#include <QList>

#include <exception>

// A thin layer over ActionAssembler for generated code: consecutive pushes
// are merged into one Push action (fewer actions for the player to decode
// in hot loops), and common idioms get short names.
class Avm1Writer
{
public:
    using Op = ActionAssembler::Op;
    using Value = ActionAssembler::Value;
    using Label = ActionAssembler::Label;

    explicit Avm1Writer(ActionAssembler &assembler) : m_asm(assembler) {}
    // Writes what is pending, unless an error is already on its way out:
    // a second one thrown from here would end the program.
    ~Avm1Writer()
    {
        if (std::uncaught_exceptions() == m_uncaught)
            flush();
    }
    Avm1Writer(const Avm1Writer &) = delete;
    Avm1Writer &operator=(const Avm1Writer &) = delete;

    // A string too long for one Push action is split and joined again.
    void push(const Value &value);
    void pushName(const char *name) { push(Value(QByteArray(name))); }
    void pushReg(int index) { push(Value(ActionAssembler::Register{std::uint8_t(index)})); }
    void op(Op code);

    // Pushes the value of a variable.
    void get(const char *name) { pushName(name); op(Op::GetVariable); }
    void get(const QByteArray &name) { push(Value(name)); op(Op::GetVariable); }
    // Leaves the top of the stack in a register (without popping it).
    void storeReg(int index);

    Label newLabel() { return m_asm.newLabel(); }
    void bind(Label label);
    void jump(Label target);
    void ifTrue(Label target);
    void beginFunction(const QByteArray &name, const QList<QByteArray> &params);
    void endFunction();
    void getUrl2(std::uint8_t method);
    void gotoFrame(std::uint16_t frame);

    // Writes the pending pushes into the assembler.
    void flush();

private:
    ActionAssembler &m_asm;
    QList<Value> m_pending;
    qsizetype m_pendingBytes = 0;
    int m_uncaught = std::uncaught_exceptions();
};
