#include "warehouse/crvPrintoutStampaPrezzi.h"
#include "common/crvDisegnoStampa.h"
#include "warehouse/crvDisegnoCodiceBarre.h"
#include "warehouse/crvEtichetteStampate.h"
#include <wx/dc.h>
#include <wx/grid.h>
#include <cmath>

crvPrintoutStampaPrezzi::crvPrintoutStampaPrezzi(const wxString& titolo,
                                                 crvPanelStampaEtichette* panel, wxGrid* griglia,
                                                 crvDatabase* db)
    : crvPrintoutStampaPrezzi(titolo, LeggiGriglia(griglia), db) {
    m_panel = panel;
}

crvPrintoutStampaPrezzi::crvPrintoutStampaPrezzi(const wxString& titolo,
                                                 const std::vector<crvEtichettaPrezzo>& etichette,
                                                 crvDatabase* db)
    : crvPrintoutBase(titolo, PAGINA_DOPPIA), m_etichette(etichette), m_db(db) {}

std::vector<crvEtichettaPrezzo> crvPrintoutStampaPrezzi::LeggiGriglia(wxGrid* griglia) {
    std::vector<crvEtichettaPrezzo> etichette;
    if (!griglia)
        return etichette;
    const int righe = griglia->GetNumberRows();
    etichette.reserve(righe);
    for (int r = 0; r < righe; ++r)
        etichette.push_back({griglia->GetCellValue(r, 0), griglia->GetCellValue(r, 1),
                             griglia->GetCellValue(r, 2), griglia->GetCellValue(r, 3)});
    return etichette;
}

wxPoint crvPrintoutStampaPrezzi::Posizione(int i) {
    return wxPoint(LARGHEZZA_ETICHETTA * (i % COLONNE), 106 + 150 * (i / COLONNE));
}

int crvPrintoutStampaPrezzi::Pianifica(wxDC&) {
    return PaginePer(static_cast<int>(m_etichette.size()));
}

void crvPrintoutStampaPrezzi::DisegnaPagina(wxDC& dc, int pagina) {
    const size_t prima = static_cast<size_t>(pagina - 1) * PER_PAGINA;
    for (int i = 0; i < PER_PAGINA && prima + i < m_etichette.size(); ++i)
        DisegnaEtichetta(dc, m_etichette[prima + i], Posizione(i));
    m_pagineDisegnate.insert(pagina);
}

void crvPrintoutStampaPrezzi::DisegnaEtichetta(wxDC& dc, const crvEtichettaPrezzo& etichetta,
                                               const wxPoint& p) {
    const wxString& codice = etichetta.codiceBarre;
    if (!codice.empty()) {
        // 20 units in from the label's edge while the symbol and its quiet zone fit;
        // a longer one is drawn narrower, within the label with its quiet zones.
        const int moduli = 35 + 11 * static_cast<int>(codice.length());
        if (20 + moduli + crvDisegnoCodiceBarre::ZONA_QUIETA <= LARGHEZZA_ETICHETTA) {
            crvDisegnoCodiceBarre::Disegna(dc, p.x + 20, p.y - 86, codice,
                                           crvDisegnoCodiceBarre::VERSO_DESTRA, 30);
        } else {
            const double modulo = crvDisegnoCodiceBarre::Modulo(codice, LARGHEZZA_ETICHETTA - 2);
            crvDisegnoCodiceBarre::Disegna(
                dc, p.x + 1 + int(std::ceil(crvDisegnoCodiceBarre::ZONA_QUIETA * modulo)),
                p.y - 86, codice, crvDisegnoCodiceBarre::VERSO_DESTRA, 30, modulo);
        }
    }
    // The barcode's text in the band between the bars and the description, within
    // the label: a long one in a smaller type.
    crvDisegnoStampa::Font(dc, PUNTI_CODICE, false);
    crvDisegnoStampa::TestoIn(dc, codice, p.x + 2, p.y - 52, LARGHEZZA_ETICHETTA - 4,
                              crvDisegnoStampa::CENTRATO, 0.25);
    crvDisegnoStampa::Font(dc, PUNTI_DESCRIZIONE, false);
    const wxArrayString righe = SpezzaTesto(dc, etichetta.descrizione, LARGHEZZA_DESCRIZIONE);
    for (size_t i = 0; i < righe.size() && i < RIGHE_DESCRIZIONE; ++i)
        crvDisegnoStampa::TestoCentrato(dc, righe[i], p.x, LARGHEZZA_ETICHETTA,
                                        p.y + 18 * static_cast<int>(i));
}

bool crvPrintoutStampaPrezzi::RegistraEtichetteStampate() {
    std::vector<wxString> codici;
    for (int pagina : m_pagineDisegnate) {
        const size_t prima = static_cast<size_t>(pagina - 1) * PER_PAGINA;
        for (size_t i = prima; i < prima + PER_PAGINA && i < m_etichette.size(); ++i)
            codici.push_back(m_etichette[i].codiceBarre);
    }
    m_pagineDisegnate.clear();
    if (codici.empty() || !m_db)
        return true;
    return crvEtichetteStampate::Registra(*m_db, codici);
}
