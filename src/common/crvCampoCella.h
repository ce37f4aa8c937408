#pragma once
#include "controls/crvNumero.h"
#include "common/crvStatoRiga.h"
#include <wx/string.h>

// The field of a record that a column of an editor's grid writes: a text as typed, or
// a number read once from what is typed. Every editor grid (a document's rows, a
// receipt's rows, the instalments, an agent's commissions) writes its cells through one
// of these, so that a value typed again as it stood changes nothing and an edit
// writes its own field only.
template <class R> class crvCampoCella {
public:
    // What a changed number becomes as it goes in (an amount to the cent); none: as read.
    using Presa = double (*)(double);

    crvCampoCella() = default;
    crvCampoCella(wxString R::*testo) : m_testo(testo) {}
    crvCampoCella(crvNumero R::*numero, Presa presa = nullptr) : m_numero(numero), m_presa(presa) {}

    bool IsCampo() const { return m_testo || m_numero; }
    bool IsNumero() const { return m_numero != nullptr; }
    crvNumero* Numero(R& record) const { return m_numero ? &(record.*m_numero) : nullptr; }
    const crvNumero* Numero(const R& record) const {
        return m_numero ? &(record.*m_numero) : nullptr;
    }

    // The text the cell's editor starts from: a text as held, a number with every digit.
    wxString Testo(const R& record) const {
        if (m_testo)
            return record.*m_testo;
        return m_numero ? (record.*m_numero).Testo() : wxString();
    }

    // `digitato` goes into the record's field. A number is compared with the one held by
    // the number it reads ("0,945" over 0.945 is no change); a text as written. Only a
    // change is written, and it marks the record changed; false when nothing changed.
    bool Scrivi(R& record, const wxString& digitato) const {
        if (m_testo) {
            if (record.*m_testo == digitato)
                return false;
            record.*m_testo = digitato;
        } else if (m_numero) {
            crvNumero letto = crvNumero::Digitato(digitato);
            if (letto == record.*m_numero)
                return false;
            if (m_presa && !letto.Vuoto())
                letto = m_presa(letto.Valore());
            record.*m_numero = letto;
        } else {
            return false;
        }
        record.stato = crvStatoRiga::DopoModifica(record.stato);
        return true;
    }

private:
    wxString R::*m_testo = nullptr;
    crvNumero R::*m_numero = nullptr;
    Presa m_presa = nullptr;
};

// The cell last written into, its text and whether it changed its record, kept while
// the change it started is under way.
struct crvCellaScritta {
    long riga = -1;
    int colonna = -1;
    wxString testo;
    bool cambiata = true;

    bool E(long r, int c) const { return riga == r && colonna == c; }
    // Whether an edit of that cell changed its record (a cell not written here did).
    bool Cambiata(long r, int c) const { return !E(r, c) || cambiata; }
};
