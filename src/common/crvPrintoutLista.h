#pragma once
// Base of the list printouts: column headings centred in their boxes on every page,
// rows at a fixed line step, a text wider than its column wrapped onto further lines
// inside it (the row takes as many line places as its longest text), the footer
// "Pag. n/m", and on the last page what the list adds under its rows (totals), with
// room kept for it. Right-aligned columns hold numbers: one that does not fit shows
// the no-fit mark (crvDisegnoStampa::TestoADestra).
//
// A derived list gives the column table and the geometry, the row count and the cell
// texts; sums are computed over all the rows in PreparaDati, never while drawing:
//
//     class crvPrintoutListaFatture : public crvPrintoutLista {
//         crvPrintoutListaFatture(...) : crvPrintoutLista(titolo, {
//             {"Numero", 20, 40, 55, true}, {"Cliente", 100, 230, 105}, ...}, geometria) {}
//         int NumeroRighe() const override { return m_griglia->GetNumberRows(); }
//         wxString TestoCella(int riga, int colonna) const override { ... }
//         void PreparaDati() override { m_totale = ...; }
//         int RigheCoda(wxDC&) override { return 3; }
//         void DisegnaCoda(wxDC& dc, int y) override { ... at y + 11, y + 22 ... }
//     };
#include "common/crvPianoLista.h"
#include "common/crvPrintoutBase.h"
#include <vector>

class wxGrid;

struct crvColonnaLista {
    wxString titolo;
    int sinistra = 0; // heading box
    int larghezza = 0;
    int x = 0; // the cell text's left edge, or its right edge when aDestra
    bool aDestra = false;
};

struct crvGeometriaLista {
    wxSize pagina = crvPrintoutBase::PAGINA_STANDARD;
    // Line places a page's rows take at most.
    int righePerPagina = 65;
    double puntiTitoli = 6;
    int yTitoli = 30;
    int altezzaTitoli = 15;
    double puntiRighe = 5;
    int yPrimaRiga = 50;
    int passo = 11;
    bool conPiede = true;
    wxPoint piede = wxPoint(20, 800);
    // Line places on a page above the footer: the last page's rows plus its tail
    // must fit in them (68 places of 11 from y 50 end at 787, under the footer at 800).
    int capienza = 68;
    // An empty list still prints one page with its headings and tail.
    bool sempreUnaPagina = false;

    // The lists in 8 points: rows every 13 units from y 50, 61 places that end above
    // the bottom of the page, no footer, one page even when empty.
    static crvGeometriaLista OttoPunti();
};

class crvPrintoutLista : public crvPrintoutBase {
public:
    crvPrintoutLista(const wxString& titolo, std::vector<crvColonnaLista> colonne,
                     const crvGeometriaLista& geometria = crvGeometriaLista());

    const crvPianoLista& Piano() const { return m_piano; }

    // The total of an amount column of the grid: the sum of its cells' amounts, each
    // taken to the cent as it is printed, so the total is the sum of what the rows show.
    static double SommaImporti(const wxGrid& griglia, int colonna);
    const crvGeometriaLista& Geometria() const { return m_geometria; }

protected:
    virtual int NumeroRighe() const = 0;
    // Text of the column colonna (index in the column table) of row riga.
    virtual wxString TestoCella(int riga, int colonna) const = 0;
    // Runs once with the plan: sums and whatever else comes from all the data.
    virtual void PreparaDati() {}
    // Lines the last page adds after its rows, an empty separating line included;
    // dc carries the rows' font.
    virtual int RigheCoda(wxDC& dc) { return 0; }
    // Draws the tail on the last page; y is the place of the line after the last row,
    // dc carries the rows' font.
    virtual void DisegnaCoda(wxDC& dc, int y) {}

    int Pianifica(wxDC& dc) override;
    void DisegnaPagina(wxDC& dc, int pagina) override;

    void DisegnaTitoli(wxDC& dc);
    // Where a left-aligned column's text may run: from its x to a unit short of its box.
    static int LarghezzaTesto(const crvColonnaLista& colonna);

private:
    std::vector<crvColonnaLista> m_colonne;
    crvGeometriaLista m_geometria;
    crvPianoLista m_piano;
};
