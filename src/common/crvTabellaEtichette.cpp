#include "common/crvTabellaEtichette.h"
#include <algorithm>

crvTabellaEtichette::crvTabellaEtichette(int colonne)
    : m_etichette(static_cast<size_t>(std::max(colonne, 0))) {}

wxString crvTabellaEtichette::GetColLabelValue(int colonna) {
    // A column without a label shows none, never the grid's letter.
    if (colonna >= 0 && colonna < Colonne())
        return m_etichette[colonna];
    return wxGridTableBase::GetColLabelValue(colonna);
}

void crvTabellaEtichette::SetColLabelValue(int colonna, const wxString& etichetta) {
    if (colonna >= 0 && colonna < Colonne())
        m_etichette[colonna] = etichetta;
}
