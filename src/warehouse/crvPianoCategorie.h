#pragma once
#include <wx/string.h>
#include <vector>

// Page plan of the product printouts: line slots of a fixed number a page, each a
// product row or, when the rows are grouped by category, the heading that opens a new
// category (a row whose category text differs from the last heading's; rows without a
// category before the first heading get none).
class crvPianoCategorie {
public:
    struct Voce {
        bool intestazione = false;
        int riga = 0; // the product row, or the row whose category the heading names
    };

    crvPianoCategorie() = default;
    crvPianoCategorie(const std::vector<wxString>& categorie, bool perCategoria,
                      int righePerPagina = 65);

    int NumeroPagine() const;
    // The slots of a page (from 1), in order.
    std::vector<Voce> Voci(int pagina) const;

private:
    std::vector<Voce> m_voci;
    int m_righePerPagina = 65;
};
