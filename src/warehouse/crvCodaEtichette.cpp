/*
 * Holds the label queue as a grid table whose rows are shared pointers to constant labels. Edits
 * never change a label in place: they point the row at a new one, so the other rows sharing it
 * keep their texts. Methods that change the number of rows update m_righe first and then tell the
 * grid through Notifica, which keeps the view's row count in step.
 */
#include "warehouse/crvCodaEtichette.h"
#include <algorithm>

namespace {
enum { COLONNE = 4 };

const wxString& Cella(const crvEtichettaPrezzo& e, int colonna) {
    switch (colonna) {
    case 0:
        return e.codiceBarre;
    case 1:
        return e.codice;
    case 2:
        return e.descrizione;
    default:
        return e.prezzo;
    }
}

// Reuses the switch above; the const_cast is sound because e itself was passed as non-const.
wxString& Cella(crvEtichettaPrezzo& e, int colonna) {
    return const_cast<wxString&>(Cella(static_cast<const crvEtichettaPrezzo&>(e), colonna));
}
} // namespace

crvCodaEtichette::crvCodaEtichette()
    : crvTabellaEtichette(COLONNE), m_vuota(std::make_shared<crvEtichettaPrezzo>()) {}

bool crvCodaEtichette::Dentro(int riga, int colonna) const {
    return riga >= 0 && riga < static_cast<int>(m_righe.size()) && colonna >= 0 &&
           colonna < COLONNE;
}

// Without a grid attached there is nobody to tell.
void crvCodaEtichette::Notifica(int messaggio, int primo, int secondo) {
    if (!GetView())
        return;
    wxGridTableMessage m(this, messaggio, primo, secondo);
    GetView()->ProcessTableMessage(m);
}

void crvCodaEtichette::Aggiungi(const std::vector<Voce>& voci) {
    // Counting first allows a single reserve and a single message to the grid.
    size_t totale = 0;
    for (const Voce& v : voci)
        totale += v.second;
    if (totale == 0)
        return;
    m_righe.reserve(m_righe.size() + totale);
    for (const Voce& v : voci)
        if (v.second > 0)
            m_righe.insert(m_righe.end(), v.second, std::make_shared<crvEtichettaPrezzo>(v.first));
    Notifica(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(totale));
}

void crvCodaEtichette::Imposta(int riga, const crvEtichettaPrezzo& etichetta) {
    if (!Dentro(riga, 0))
        return;
    m_righe[riga] = std::make_shared<crvEtichettaPrezzo>(etichetta);
}

wxString crvCodaEtichette::GetValue(int riga, int colonna) {
    return Dentro(riga, colonna) ? Cella(*m_righe[riga], colonna) : wxString();
}

void crvCodaEtichette::SetValue(int riga, int colonna, const wxString& valore) {
    // An unchanged text returns early, so the row goes on sharing its label.
    if (!Dentro(riga, colonna) || Cella(*m_righe[riga], colonna) == valore)
        return;
    auto propria = std::make_shared<crvEtichettaPrezzo>(*m_righe[riga]);
    Cella(*propria, colonna) = valore;
    m_righe[riga] = std::move(propria);
}

bool crvCodaEtichette::IsEmptyCell(int riga, int colonna) {
    return GetValue(riga, colonna).empty();
}

void crvCodaEtichette::Clear() {
    // Empties the texts but keeps the rows, so the grid needs no message about their number.
    std::fill(m_righe.begin(), m_righe.end(), m_vuota);
}

bool crvCodaEtichette::InsertRows(size_t posizione, size_t numero) {
    // A position equal to the row count is accepted and inserts at the end.
    if (posizione > m_righe.size())
        return false;
    m_righe.insert(m_righe.begin() + posizione, numero, m_vuota);
    Notifica(wxGRIDTABLE_NOTIFY_ROWS_INSERTED, static_cast<int>(posizione),
             static_cast<int>(numero));
    return true;
}

bool crvCodaEtichette::AppendRows(size_t numero) {
    m_righe.insert(m_righe.end(), numero, m_vuota);
    Notifica(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(numero));
    return true;
}

bool crvCodaEtichette::DeleteRows(size_t posizione, size_t numero) {
    if (posizione >= m_righe.size())
        return false;
    // Trims the count to the rows that exist: with 10 rows, deleting 5 from position 8 removes 2,
    // and the grid is told 2.
    numero = std::min(numero, m_righe.size() - posizione);
    m_righe.erase(m_righe.begin() + posizione, m_righe.begin() + posizione + numero);
    Notifica(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(posizione),
             static_cast<int>(numero));
    return true;
}
