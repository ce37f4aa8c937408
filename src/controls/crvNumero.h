#pragma once
#include <optional>
#include <wx/string.h>

// A number a record holds, or nothing (a NULL in the file, a cell emptied). It is kept
// as it was read or computed, every digit, and becomes text only where it is drawn, so
// a value nobody changed is written back as it was.
class crvNumero {
public:
    crvNumero() = default;
    crvNumero(double valore) : m_valore(valore) {}
    crvNumero(std::optional<double> valore) : m_valore(valore) {}

    // What the user typed into a field or a cell, read once: an empty text is nothing,
    // any other the number it reads ("0,5" is 0.5).
    static crvNumero Digitato(const wxString& testo);

    bool Vuoto() const { return !m_valore; }
    // Nothing counts as 0, as an empty cell does in a sum.
    double Valore() const { return m_valore.value_or(0); }
    const std::optional<double>& Opzionale() const { return m_valore; }
    // The text a cell's editor starts from: every digit, a point as the decimal mark;
    // empty for nothing.
    wxString Testo() const;

    bool operator==(const crvNumero& altro) const { return m_valore == altro.m_valore; }
    bool operator!=(const crvNumero& altro) const { return !(*this == altro); }

private:
    std::optional<double> m_valore;
};
