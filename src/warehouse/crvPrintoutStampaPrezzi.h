#pragma once
#include "common/crvPrintoutBase.h"
#include "warehouse/crvEtichettaPrezzo.h"
#include <set>
#include <vector>

class crvDatabase;
class crvPanelStampaEtichette;
class wxGrid;

// Sheets of adhesive price labels, 3 across and 11 down, on a logical page of
// 1140 x 1700: each label has the Code 128 symbol of the barcode (narrower when it
// would not fit the label with its quiet zones), the barcode in large type under it
// (wrapped at 70 % of the size when longer than the label, the bars higher, on as
// many lines as leave the bars BARRE_MINIME, the last marked when the code goes on)
// and the description on two lines, made smaller down to 70 % to fit them and only
// then cut, the cut marked. Page p carries labels 33 (p - 1) to 33 p - 1 of the queue,
// as the queue stood when the printout was made.
//
// The labels printed are counted in magazzino.etichette_stampate once the print has
// gone through (RegistraEtichetteStampate), each page once however often it was drawn.
class crvPrintoutStampaPrezzi : public crvPrintoutBase {
public:
    static constexpr int COLONNE = 3;
    static constexpr int RIGHE = 11;
    static constexpr int PER_PAGINA = COLONNE * RIGHE;
    static constexpr int LARGHEZZA_ETICHETTA = 364;
    static constexpr int LARGHEZZA_DESCRIZIONE = 344;
    static constexpr int RIGHE_DESCRIZIONE = 2;
    // The barcode's text: its line box (1.16 of the size) ends above the description.
    static constexpr double PUNTI_CODICE = 40;
    // From a place's reference y up to the label's top edge, two units clear of it; the
    // least height of the bars when a wrapped code takes their room.
    static constexpr int ALTO_ETICHETTA = 104;
    static constexpr int BARRE_MINIME = 20;
    // The description's lines, 18 apart: their line boxes (1.16 of the size) do not meet.
    // A longer description is made smaller, down to 70 %, to keep to the two lines.
    static constexpr double PUNTI_DESCRIZIONE = 15;
    static constexpr int PASSO_DESCRIZIONE = 18;

    // The queue grid's columns: 0 barcode, 1 code, 2 description, 3 unit price.
    crvPrintoutStampaPrezzi(const wxString& titolo, crvPanelStampaEtichette* panel, wxGrid* griglia,
                            crvDatabase* db);
    crvPrintoutStampaPrezzi(const wxString& titolo,
                            const std::vector<crvEtichettaPrezzo>& etichette, crvDatabase* db);

    static std::vector<crvEtichettaPrezzo> LeggiGriglia(wxGrid* griglia);
    static int PaginePer(int etichette) { return (etichette + PER_PAGINA - 1) / PER_PAGINA; }
    // Top-left corner reference (x0, y0) of place i (0 to 32) of a page.
    static wxPoint Posizione(int i);

    // Counts the labels of the pages drawn so far and forgets them; true when stored.
    bool RegistraEtichetteStampate();
    const std::set<int>& PagineDisegnate() const { return m_pagineDisegnate; }

protected:
    bool FoglioDiEtichette() const override { return true; }
    int Pianifica(wxDC& dc) override;
    void DisegnaPagina(wxDC& dc, int pagina) override;

private:
    void DisegnaEtichetta(wxDC& dc, const crvEtichettaPrezzo& etichetta, const wxPoint& p);

    crvPanelStampaEtichette* m_panel = nullptr;
    std::vector<crvEtichettaPrezzo> m_etichette;
    crvDatabase* m_db;
    std::set<int> m_pagineDisegnate;
};
