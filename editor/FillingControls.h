#pragma once

// Tells the change handlers of a window's controls that the program, not the
// author, is setting their values: while it is on they change nothing.
//
//   void Twindow::refresh() { const FillingControls::Scope filling(fillingControls); ...set the controls... }
//   void Twindow::captionEdited() { if (fillingControls) return; ...change the document... }
//
// Scopes nest (a refresh may run another) and end however their block is
// left, an exception included, so the handlers never stay switched off.
class FillingControls
{
public:
    class Scope
    {
    public:
        explicit Scope(FillingControls &filling) : m_filling(filling) { ++m_filling.m_depth; }
        ~Scope() { --m_filling.m_depth; }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        FillingControls &m_filling;
    };

    explicit operator bool() const { return m_depth > 0; }

private:
    int m_depth = 0;
};
