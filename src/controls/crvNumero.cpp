/*
 * Turns typed text into an optional number and back: blanks give nothing, but "abc" gives 0.
 */
#include "controls/crvNumero.h"
#include "controls/crvNumeri.h"

crvNumero crvNumero::Digitato(const wxString& testo) {
    if (wxString(testo).Strip(wxString::both).empty())
        return crvNumero();
    return crvNumeri::LeggiReale(testo);
}

wxString crvNumero::Testo() const {
    return m_valore ? crvNumeri::FormattaEsatto(*m_valore) : wxString();
}
