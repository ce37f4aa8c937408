#pragma once
#include <wx/string.h>
#include <cstdint>
#include <optional>
#include <string>

// A value bound to a statement parameter: NULL, integer, real or text.
class crvValore {
public:
    enum Tipo { NULLO, INTERO, REALE, TESTO };

    crvValore() : m_tipo(NULLO) {}
    crvValore(std::nullptr_t) : m_tipo(NULLO) {}
    crvValore(int v) : m_tipo(INTERO), m_intero(v) {}
    crvValore(long v) : m_tipo(INTERO), m_intero(v) {}
    crvValore(long long v) : m_tipo(INTERO), m_intero(v) {}
    crvValore(double v) : m_tipo(REALE), m_reale(v) {}
    // A number the file may not hold: nothing is bound as NULL.
    crvValore(const std::optional<double>& v) : m_tipo(v ? REALE : NULLO), m_reale(v.value_or(0)) {}
    crvValore(const char* v) : m_tipo(TESTO), m_testo(v ? v : "") {}
    crvValore(const std::string& v) : m_tipo(TESTO), m_testo(v) {}
    crvValore(const wxString& v) : m_tipo(TESTO), m_testo(v.utf8_str().data()) {}

    Tipo GetTipo() const { return m_tipo; }
    long long GetIntero() const { return m_intero; }
    double GetReale() const { return m_reale; }
    const std::string& GetTestoUtf8() const { return m_testo; }

private:
    Tipo m_tipo;
    long long m_intero = 0;
    double m_reale = 0;
    std::string m_testo;
};
