#pragma once
#include "common/crvPianoLista.h"
#include "common/crvPrintoutBase.h"

class wxGrid;

// The invoice list as its grid holds it: number, year, customer, date, total and
// settled amount, 65 rows a page under the column titles, "Pag. n/m" at the foot and,
// under the last rows, the totals of the whole list.
class crvPrintoutListaFatture : public crvPrintoutBase {
public:
    crvPrintoutListaFatture(const wxString& titolo, wxGrid* griglia);

    static constexpr int RIGHE_PER_PAGINA = 65;

protected:
    // The same list of another party's documents: `parte` heads its third column.
    crvPrintoutListaFatture(const wxString& titolo, wxGrid* griglia, const wxString& parte);

    int Pianifica(wxDC& dc) override;
    void DisegnaPagina(wxDC& dc, int pagina) override;

private:
    void StampaIntestazione(wxDC& dc);
    int StampaRighe(wxDC& dc, int pagina);
    void StampaPiede(wxDC& dc, int pagina, int yRiga);

    wxGrid* m_griglia;
    wxString m_parte = "Cliente";
    crvPianoLista m_piano;
    double m_sommaTotale = 0;
    double m_sommaSaldato = 0;
};
