/*
 * Splits the rows of a list printout into pages in one greedy pass. Both constructors hand their
 * row heights to Impagina, which records each row's line offset on its page and, per page, the
 * first row and the places used. The accessors only look these up, so a changed list needs a new
 * object.
 */
#include "common/crvPianoLista.h"
#include <algorithm>

crvPianoLista::crvPianoLista(int righe, int righePerPagina, int righeCoda, int capienza,
                             bool sempreUnaPagina)
    : m_righePerPagina(std::max(1, righePerPagina)) {
    Impagina(std::vector<int>(size_t(std::max(0, righe)), 1), righeCoda, capienza,
             sempreUnaPagina);
}

crvPianoLista::crvPianoLista(const std::vector<int>& linee, int righePerPagina, int righeCoda,
                             int capienza, bool sempreUnaPagina)
    : m_righePerPagina(std::max(1, righePerPagina)) {
    Impagina(linee, righeCoda, capienza, sempreUnaPagina);
}

void crvPianoLista::Impagina(const std::vector<int>& linee, int righeCoda, int capienza,
                             bool sempreUnaPagina) {
    if (capienza <= 0)
        capienza = m_righePerPagina;
    m_linea.resize(linee.size());
    int usate = 0;
    for (size_t r = 0; r < linee.size(); ++r) {
        const int n = std::max(1, linee[r]);
        // With 3 places a page and rows of 2, 2 and 5 lines, the second row would reach 4 and
        // opens page 2; the third opens page 3 at offset 0 although it overflows it.
        if (m_primaRiga.empty() || (usate > 0 && usate + n > m_righePerPagina)) {
            if (!m_primaRiga.empty())
                m_linee.push_back(usate);
            m_primaRiga.push_back(int(r));
            usate = 0;
        }
        m_linea[r] = usate;
        usate += n;
    }
    if (!m_primaRiga.empty()) {
        m_linee.push_back(usate);
        // With 65 places used, a tail of 4 and a capienza of 68, 69 does not fit: a page without
        // rows is added, its first row being NumeroRighe(), so the page before it still ends at
        // the last row.
        if (righeCoda > 0 && usate + righeCoda > capienza) {
            m_primaRiga.push_back(NumeroRighe());
            m_linee.push_back(0);
        }
    } else if (sempreUnaPagina) {
        m_primaRiga.push_back(0);
        m_linee.push_back(0);
    }
}

int crvPianoLista::PrimaRiga(int pagina) const {
    // Past the end, so a loop from here over RigheDellaPagina rows does nothing.
    if (pagina < 1 || pagina > NumeroPagine())
        return NumeroRighe();
    return m_primaRiga[size_t(pagina - 1)];
}

int crvPianoLista::RigheDellaPagina(int pagina) const {
    if (pagina < 1 || pagina > NumeroPagine())
        return 0;
    const int fine = pagina < NumeroPagine() ? m_primaRiga[size_t(pagina)] : NumeroRighe();
    return fine - PrimaRiga(pagina);
}

int crvPianoLista::LineaRiga(int riga) const {
    return riga >= 0 && riga < NumeroRighe() ? m_linea[size_t(riga)] : 0;
}

int crvPianoLista::LineeDellaPagina(int pagina) const {
    return pagina >= 1 && pagina <= NumeroPagine() ? m_linee[size_t(pagina - 1)] : 0;
}

wxString crvPianoLista::TestoPagina(int pagina, int pagine, const wxString& prefisso) {
    return prefisso + wxString::Format("%d/%d", pagina, pagine);
}
