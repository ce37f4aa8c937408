/*
 * Keeps the report's rows in memory and serves the grid's reads and edits from them; a row may
 * hold fewer cells than the grid has columns.
 */
#include "accounts/crvTabellaResoconto.h"
#include "common/crvRicaricaGriglia.h"

crvTabellaResoconto::crvTabellaResoconto(int colonne) : crvTabellaEtichette(colonne) {}

void crvTabellaResoconto::Sostituisci(Righe righe) {
    // Counted before the move replaces m_righe, since the notice needs both old and new counts.
    const int prima = GetNumberRows();
    m_righe = std::move(righe);
    crvNotificaRicarica(this, prima, GetNumberRows());
}

wxString crvTabellaResoconto::GetValue(int riga, int colonna) {
    if (riga < 0 || riga >= GetNumberRows() || colonna < 0 || colonna >= int(m_righe[riga].size()))
        return wxString();
    return m_righe[riga][colonna];
}

void crvTabellaResoconto::SetValue(int riga, int colonna, const wxString& valore) {
    if (riga < 0 || riga >= GetNumberRows() || colonna < 0 || colonna >= GetNumberCols())
        return;
    std::vector<wxString>& celle = m_righe[riga];
    // Writing column 4 of a 2-cell row grows it to 5 cells, columns 2 and 3 staying empty.
    if (int(celle.size()) <= colonna)
        celle.resize(colonna + 1);
    celle[colonna] = valore;
}

bool crvTabellaResoconto::IsEmptyCell(int riga, int colonna) {
    return GetValue(riga, colonna).empty();
}
