#pragma once
#include "common/crvPianoLista.h"
#include <wx/string.h>
#include <vector>

// Page plan of the product printouts: entries in order, each a product row or, when the
// rows are grouped by category, the heading that opens a new category (a row whose
// category text differs from the last heading's; rows without a category before the
// first heading get none). Each entry takes one line place, or as many as Impagina
// gives it (a long text wraps), up to a fixed number a page.
class crvPianoCategorie {
public:
    struct Voce {
        bool intestazione = false;
        int riga = 0;  // the product row, or the row whose category the heading names
        int linea = 0; // its first line place on its page, from 0
    };

    crvPianoCategorie() = default;
    crvPianoCategorie(const std::vector<wxString>& categorie, bool perCategoria,
                      int righePerPagina = 65);

    // Every entry, in order, before paging.
    const std::vector<Voce>& TutteLeVoci() const { return m_voci; }
    // Pages again, entry i taking linee[i] line places, and room on the last page for
    // righeCoda lines within capienza places (crvPianoLista).
    void Impagina(const std::vector<int>& linee, int righeCoda = 0, int capienza = 0);

    int NumeroPagine() const { return m_piano.NumeroPagine(); }
    // The entries of a page (from 1), in order.
    std::vector<Voce> Voci(int pagina) const;
    // Line places a page's entries take.
    int LineeDellaPagina(int pagina) const { return m_piano.LineeDellaPagina(pagina); }

private:
    std::vector<Voce> m_voci;
    int m_righePerPagina = 65;
    crvPianoLista m_piano;
};
