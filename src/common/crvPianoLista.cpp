#include "common/crvPianoLista.h"
#include <algorithm>

crvPianoLista::crvPianoLista(int righe, int righePerPagina, int righeCoda, int capienza,
                             bool sempreUnaPagina)
    : m_righe(std::max(0, righe)), m_righePerPagina(std::max(1, righePerPagina)) {
    if (capienza <= 0)
        capienza = m_righePerPagina;
    m_pagine = (m_righe + m_righePerPagina - 1) / m_righePerPagina;
    if (m_pagine == 0) {
        if (sempreUnaPagina)
            m_pagine = 1;
        return;
    }
    const int sulUltima = m_righe - (m_pagine - 1) * m_righePerPagina;
    if (righeCoda > 0 && sulUltima + righeCoda > capienza)
        ++m_pagine;
}

int crvPianoLista::PrimaRiga(int pagina) const {
    if (pagina < 1 || pagina > m_pagine)
        return m_righe;
    return std::min(m_righe, (pagina - 1) * m_righePerPagina);
}

int crvPianoLista::RigheDellaPagina(int pagina) const {
    if (pagina < 1 || pagina > m_pagine)
        return 0;
    return std::min(m_righePerPagina, m_righe - PrimaRiga(pagina));
}

wxString crvPianoLista::TestoPagina(int pagina, int pagine, const wxString& prefisso) {
    return prefisso + wxString::Format("%d/%d", pagina, pagine);
}
