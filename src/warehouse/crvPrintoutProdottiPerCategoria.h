#pragma once
#include "common/crvPrintoutBase.h"
#include "warehouse/crvPianoCategorie.h"

class crvPanelMagazzino;
class wxGrid;

// Base of the product-list printouts (inventory, price list): the grid's rows as the
// list shows them, 65 line slots a page from y 50, a bold heading at x 200 opening each
// category when grouped, and "Pag. n/m" at the foot. Code and description wrap in their
// columns and the category in its heading, the entry taking as many slots as its
// longest text. A derived printout draws its heading lines, the numbers of a product,
// and what its last page adds (with room kept for it).
class crvPrintoutProdottiPerCategoria : public crvPrintoutBase {
public:
    static constexpr int RIGHE_PER_PAGINA = 65;
    static constexpr int COLONNA_CATEGORIA = 8;

    crvPrintoutProdottiPerCategoria(const wxString& titolo, crvPanelMagazzino* panel,
                                    wxGrid* griglia, bool perCategoria);

    const crvPianoCategorie& Piano() const { return m_piano; }

protected:
    int Pianifica(wxDC& dc) override;
    void DisegnaPagina(wxDC& dc, int pagina) override;

    virtual void PreparaDati() {}
    virtual void StampaIntestazione(wxDC& dc) = 0;
    // A product's numbers at its first line; its code and description are the base's.
    virtual void StampaProdotto(wxDC& dc, int riga, int y) = 0;
    // On the last page, in the rows' font; y is the slot after the last one drawn.
    // RigheCoda: the slots it takes from there, the empty one included.
    virtual void StampaCoda(wxDC& dc, int y) {}
    virtual int RigheCoda() const { return 0; }

    // The text of a grid cell; empty when the grid has no table.
    wxString Cella(int riga, int colonna) const;
    // A line centred across the page at y, kept within the columns' edges and the band
    // from y - 6 to y + 10.
    static void Centrato(wxDC& dc, const wxString& testo, int y);

    crvPanelMagazzino* m_panel;
    wxGrid* m_griglia;
    bool m_perCategoria;

private:
    int Linee(const wxDC& dc, const crvPianoCategorie::Voce& voce) const;

    crvPianoCategorie m_piano;
};
