#pragma once
#include <wx/string.h>

// Page plan of a list printout: a fixed number of rows a page, in order, and room on
// the last page for the lines it adds after its rows (totals). When those lines do not
// fit under the last rows, they go on a page of their own.
class crvPianoLista {
public:
    crvPianoLista() = default;
    // righeCoda: lines the last page adds after its rows (an empty line included);
    // capienza: line places on a page above the footer (0: righePerPagina, which
    // leaves no room for a tail on a full page); sempreUnaPagina: an empty list still
    // prints one page (its headings and totals).
    crvPianoLista(int righe, int righePerPagina, int righeCoda = 0, int capienza = 0,
                  bool sempreUnaPagina = false);

    int NumeroPagine() const { return m_pagine; }
    int NumeroRighe() const { return m_righe; }
    int RighePerPagina() const { return m_righePerPagina; }
    // Pages count from 1. Rows of a page: [PrimaRiga, PrimaRiga + RigheDellaPagina).
    int PrimaRiga(int pagina) const;
    int RigheDellaPagina(int pagina) const;
    bool UltimaPagina(int pagina) const { return pagina == m_pagine; }

    // "Pag. 2/3", the footer of the list printouts.
    static wxString TestoPagina(int pagina, int pagine, const wxString& prefisso = "Pag. ");

private:
    int m_righe = 0;
    int m_righePerPagina = 1;
    int m_pagine = 0;
};
