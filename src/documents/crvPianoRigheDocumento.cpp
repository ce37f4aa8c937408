#include "documents/crvPianoRigheDocumento.h"
#include <algorithm>

crvPianoRigheDocumento::crvPianoRigheDocumento(const std::vector<int>& lineeRighe, int lineeCoda,
                                               const Geometria& g) {
    int n = static_cast<int>(lineeRighe.size());
    m_y.assign(n, 0);
    int y = g.inizio;
    m_prima.push_back(0);
    m_ultima.push_back(-1);
    for (int i = 0; i < n; ++i) {
        int altezza = g.passoLinea * (std::max(1, lineeRighe[i]) - 1);
        // A row that does not fit goes to a new page, unless the page is still empty:
        // a row taller than a whole page is drawn all the same.
        if (y + altezza > g.limiteRighe && m_ultima.back() >= m_prima.back()) {
            m_prima.push_back(i);
            m_ultima.push_back(-1);
            y = g.inizio;
        }
        m_y[i] = y;
        m_ultima.back() = i;
        y += altezza + g.distanzaRighe;
    }
    if (lineeCoda > 0 && y + g.passoLinea * (lineeCoda - 1) > g.limiteCoda &&
        m_ultima.back() >= 0) {
        // The text does not fit under the last rows: a page of its own.
        m_prima.push_back(n);
        m_ultima.push_back(-1);
        y = g.inizio;
    }
    m_yCoda = y;
    // A text longer than a page of its own holds goes on over further pages, each from
    // the top: below the table it would run over the totals and off the page.
    m_coda.assign(m_prima.size(), Coda());
    for (int da = 0;;) {
        const int posti = std::max(1, (g.limiteCoda - y) / g.passoLinea + 1);
        const int qui = std::min(lineeCoda - da, posti);
        m_coda.back() = {da, qui, y};
        da += qui;
        if (da >= lineeCoda)
            break;
        m_prima.push_back(n);
        m_ultima.push_back(-1);
        m_coda.push_back(Coda());
        y = g.inizio;
    }
}

const crvPianoRigheDocumento::Coda& crvPianoRigheDocumento::CodaDi(int pagina) const {
    static const Coda nessuna;
    if (pagina < 1 || pagina > static_cast<int>(m_coda.size()))
        return nessuna;
    return m_coda[pagina - 1];
}

int crvPianoRigheDocumento::PrimaLineaCoda(int pagina) const {
    return CodaDi(pagina).prima;
}

int crvPianoRigheDocumento::LineeCoda(int pagina) const {
    return CodaDi(pagina).linee;
}

int crvPianoRigheDocumento::YCoda(int pagina) const {
    return CodaDi(pagina).y;
}

int crvPianoRigheDocumento::PrimaRiga(int pagina) const {
    if (pagina < 1 || pagina > NumeroPagine())
        return 0;
    return m_prima[pagina - 1];
}

int crvPianoRigheDocumento::UltimaRiga(int pagina) const {
    if (pagina < 1 || pagina > NumeroPagine())
        return -1;
    return m_ultima[pagina - 1];
}

int crvPianoRigheDocumento::YRiga(int riga) const {
    if (riga < 0 || riga >= static_cast<int>(m_y.size()))
        return 0;
    return m_y[riga];
}
