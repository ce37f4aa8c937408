#include "common/crvComposizioneQuery.h"

void crvComposizioneQuery::AggiungiClausola(const wxString& clausola,
                                            const crvDatabase::Parametri& parametri) {
    m_testo += m_clausole == 0 ? " WHERE" : " AND ";
    m_testo += clausola;
    m_parametri.insert(m_parametri.end(), parametri.begin(), parametri.end());
    ++m_clausole;
}

void crvComposizioneQuery::AggiungiContiene(const wxString& colonna, const wxString& valore) {
    if (valore.empty())
        return;
    AggiungiClausola(" (" + colonna + " LIKE '%' || ? || '%')", {valore});
}
