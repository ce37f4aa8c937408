#pragma once
#include "common/crvPianoLista.h"
#include "common/crvPrintoutBase.h"

class crvPanelClienti;
class wxGrid;

// The customer list as the grid shows it (filtered by the search fields): six
// columns, 65 customers a page, headings on every page and the "Pag. n/N" footer.
class crvPrintoutListaClienti : public crvPrintoutBase {
public:
    crvPrintoutListaClienti(const wxString& titolo, crvPanelClienti* lista, wxGrid* griglia);

protected:
    int Pianifica(wxDC& dc) override;
    void DisegnaPagina(wxDC& dc, int pagina) override;

private:
    crvPanelClienti* m_lista;
    wxGrid* m_griglia;
    crvPianoLista m_piano;
};
