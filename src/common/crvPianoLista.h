#pragma once
#include <wx/string.h>
#include <vector>

// Page plan of a list printout: rows in order, each taking one or more line places
// (a long text wraps inside its column), as many a page as its line places hold, and
// room on the last page for the lines it adds after its rows (totals). When those
// lines do not fit under the last rows, they go on a page of their own.
class crvPianoLista {
public:
    crvPianoLista() = default;
    // righe rows of one line each. righeCoda: lines the last page adds after its rows
    // (an empty line included); capienza: line places on a page above the footer (0:
    // righePerPagina, which leaves no room for a tail on a full page); sempreUnaPagina:
    // an empty list still prints one page (its headings and totals).
    crvPianoLista(int righe, int righePerPagina, int righeCoda = 0, int capienza = 0,
                  bool sempreUnaPagina = false);
    // Row r takes linee[r] line places (at least one); a page's rows take at most
    // righePerPagina places. A row longer than a whole page has a page of its own.
    crvPianoLista(const std::vector<int>& linee, int righePerPagina, int righeCoda = 0,
                  int capienza = 0, bool sempreUnaPagina = false);

    int NumeroPagine() const { return int(m_primaRiga.size()); }
    int NumeroRighe() const { return int(m_linea.size()); }
    int RighePerPagina() const { return m_righePerPagina; }
    // Pages count from 1. Rows of a page: [PrimaRiga, PrimaRiga + RigheDellaPagina).
    int PrimaRiga(int pagina) const;
    int RigheDellaPagina(int pagina) const;
    bool UltimaPagina(int pagina) const { return pagina == NumeroPagine(); }
    // The line place of a row on its page, from 0, and the places a page's rows take.
    int LineaRiga(int riga) const;
    int LineeDellaPagina(int pagina) const;

    // "Pag. 2/3", the footer of the list printouts.
    static wxString TestoPagina(int pagina, int pagine, const wxString& prefisso = "Pag. ");

private:
    void Impagina(const std::vector<int>& linee, int righeCoda, int capienza,
                  bool sempreUnaPagina);

    int m_righePerPagina = 1;
    std::vector<int> m_linea;     // per row
    std::vector<int> m_primaRiga; // per page
    std::vector<int> m_linee;     // per page
};
