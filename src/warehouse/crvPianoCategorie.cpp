/*
 * Flattens the product rows into one list of entries and splits it into pages. The constructor
 * fixes the entries and pages them at one line each; Impagina can then be called again with
 * measured heights, changing only the page plan.
 */
#include "warehouse/crvPianoCategorie.h"
#include <algorithm>

crvPianoCategorie::crvPianoCategorie(const std::vector<wxString>& categorie, bool perCategoria,
                                     int righePerPagina)
    : m_righePerPagina(std::max(1, righePerPagina)) {
    wxString corrente;
    for (size_t r = 0; r < categorie.size(); ++r) {
        // Categories "", "A", "A", "B" give six entries: headings open before rows 1 and 3 only.
        if (perCategoria && categorie[r] != corrente) {
            corrente = categorie[r];
            m_voci.push_back({true, int(r)});
        }
        m_voci.push_back({false, int(r)});
    }
    Impagina(std::vector<int>(m_voci.size(), 1));
}

// linee needs one value per entry, headings included.
void crvPianoCategorie::Impagina(const std::vector<int>& linee, int righeCoda, int capienza) {
    m_piano = crvPianoLista(linee, m_righePerPagina, righeCoda, capienza);
}

std::vector<crvPianoCategorie::Voce> crvPianoCategorie::Voci(int pagina) const {
    std::vector<Voce> voci;
    const int prima = m_piano.PrimaRiga(pagina);
    for (int i = prima; i < prima + m_piano.RigheDellaPagina(pagina); ++i) {
        voci.push_back(m_voci[size_t(i)]);
        voci.back().linea = m_piano.LineaRiga(i);
    }
    return voci;
}
