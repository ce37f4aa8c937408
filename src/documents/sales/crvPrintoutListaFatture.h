#pragma once
#include "common/crvPrintoutLista.h"

class wxGrid;

// The invoice list as its grid holds it: number, year, customer, date, total and
// settled amount, 65 rows a page under the column titles, "Pag. n/m" at the foot and,
// under the last rows, the totals of the whole list.
class crvPrintoutListaFatture : public crvPrintoutLista {
public:
    crvPrintoutListaFatture(const wxString& titolo, wxGrid* griglia);

    double TotaleImporto() const { return m_sommaTotale; }
    double TotaleSaldato() const { return m_sommaSaldato; }

protected:
    // The same list of another party's documents: `parte` heads its third column, and
    // the settled amounts end at xSaldato.
    crvPrintoutListaFatture(const wxString& titolo, wxGrid* griglia, const wxString& parte,
                            int xSaldato = 520);

    int NumeroRighe() const override;
    wxString TestoCella(int riga, int colonna) const override;
    void PreparaDati() override;
    // An empty line and two lines of totals.
    int RigheCoda(wxDC&) override { return 3; }
    void DisegnaCoda(wxDC& dc, int y) override;

private:
    wxGrid* m_griglia;
    double m_sommaTotale = 0;
    double m_sommaSaldato = 0;
};
