#include "warehouse/crvPianoCategorie.h"
#include <algorithm>

crvPianoCategorie::crvPianoCategorie(const std::vector<wxString>& categorie, bool perCategoria,
                                     int righePerPagina)
    : m_righePerPagina(std::max(1, righePerPagina)) {
    wxString corrente;
    for (size_t r = 0; r < categorie.size(); ++r) {
        if (perCategoria && categorie[r] != corrente) {
            corrente = categorie[r];
            m_voci.push_back({true, int(r)});
        }
        m_voci.push_back({false, int(r)});
    }
}

int crvPianoCategorie::NumeroPagine() const {
    return int((m_voci.size() + m_righePerPagina - 1) / m_righePerPagina);
}

std::vector<crvPianoCategorie::Voce> crvPianoCategorie::Voci(int pagina) const {
    if (pagina < 1 || pagina > NumeroPagine())
        return {};
    const size_t inizio = size_t(pagina - 1) * m_righePerPagina;
    const size_t fine = std::min(m_voci.size(), inizio + m_righePerPagina);
    return std::vector<Voce>(m_voci.begin() + inizio, m_voci.begin() + fine);
}
