#include "warehouse/crvPrintoutStampaPrezzi.h"
#include "common/crvDisegnoStampa.h"
#include "warehouse/crvDescrizioneEtichetta.h"
#include "warehouse/crvDisegnoCodiceBarre.h"
#include "warehouse/crvEtichetteStampate.h"
#include <wx/dc.h>
#include <wx/grid.h>
#include <algorithm>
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
    // The barcode's text in the band between the bars and the description: a long one
    // in a smaller type, and one too long even so wrapped over lines, the bars rising
    // toward the label's top to make room for them, down to BARRE_MINIME.
    crvDisegnoStampa::Font(dc, PUNTI_CODICE, false);
    const int larghezza = LARGHEZZA_ETICHETTA - 4;
    const bool aCapo =
        !crvDisegnoStampa::Entra(dc, codice, larghezza, crvDisegnoStampa::RIDUZIONE_MINIMA);
    wxArrayString righe;
    int altezzaRiga = 0, yCodice = p.y - 52, yBarre = p.y - 86, altezzaBarre = 30;
    if (aCapo) {
        crvDisegnoStampa::FontPunti(dc, PUNTI_CODICE * crvDisegnoStampa::RIDUZIONE_MINIMA);
        // Filled line by line between any two characters: a blank is no better place
        // to break a code than another.
        wxString unito = codice;
        unito.Replace(" ", wxString(wxUniChar(0xA0)));
        righe = SpezzaTesto(dc, unito, larghezza);
        altezzaRiga = dc.GetCharHeight();
        // The bars keep the height a scanner needs under the label's top: the code's
        // lines stop there, the last marked when more of it does not show.
        const int stanno = (ALTO_ETICHETTA - 10 - BARRE_MINIME) / std::max(1, altezzaRiga);
        crvDisegnoStampa::Tronca(dc, righe, size_t(std::max(1, stanno)), larghezza);
        yCodice = p.y - 6 - altezzaRiga * static_cast<int>(righe.size());
        yBarre = std::max(p.y - ALTO_ETICHETTA, yCodice - 4 - altezzaBarre);
        altezzaBarre = std::max(BARRE_MINIME, yCodice - 4 - yBarre);
    }
    if (!codice.empty()) {
        // 20 units in from the label's edge while the symbol and its quiet zone fit;
        // a longer one is drawn narrower, within the label with its quiet zones.
        const int moduli = 35 + 11 * static_cast<int>(codice.length());
        if (20 + moduli + crvDisegnoCodiceBarre::ZONA_QUIETA <= LARGHEZZA_ETICHETTA) {
            crvDisegnoCodiceBarre::Disegna(dc, p.x + 20, yBarre, codice,
                                           crvDisegnoCodiceBarre::VERSO_DESTRA, altezzaBarre);
        } else {
            const double modulo = crvDisegnoCodiceBarre::Modulo(codice, LARGHEZZA_ETICHETTA - 2);
            crvDisegnoCodiceBarre::Disegna(
                dc, p.x + 1 + int(std::ceil(crvDisegnoCodiceBarre::ZONA_QUIETA * modulo)),
                yBarre, codice, crvDisegnoCodiceBarre::VERSO_DESTRA, altezzaBarre, modulo);
        }
    }
    if (!aCapo) {
        crvDisegnoStampa::TestoIn(dc, codice, p.x + 2, yCodice, larghezza,
                                  crvDisegnoStampa::CENTRATO, crvDisegnoStampa::RIDUZIONE_MINIMA);
    } else {
        for (size_t i = 0; i < righe.size(); ++i) {
            wxString riga = righe[i];
            riga.Replace(wxString(wxUniChar(0xA0)), " ");
            crvDisegnoStampa::TestoCentrato(dc, riga, p.x, LARGHEZZA_ETICHETTA,
                                            yCodice + altezzaRiga * static_cast<int>(i));
        }
    }
    // The description on its two lines, 18 apart: a longer one in a smaller type,
    // and marked where it is cut only when even the least size does not hold it.
    crvDisegnoStampa::Font(dc, PUNTI_DESCRIZIONE, false);
    const wxArrayString descrizione = crvDescrizioneEtichetta::Righe(
        dc, etichetta.descrizione, LARGHEZZA_DESCRIZIONE, RIGHE_DESCRIZIONE);
    for (size_t i = 0; i < descrizione.size(); ++i)
        crvDisegnoStampa::TestoCentrato(dc, descrizione[i], p.x, LARGHEZZA_ETICHETTA,
                                        p.y + PASSO_DESCRIZIONE * static_cast<int>(i));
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
