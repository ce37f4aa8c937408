#pragma once
#include "common/crvPrintoutLista.h"

class crvPanelClienti;
class wxGrid;

// The customer list as the grid shows it (filtered by the search fields): six
// columns, up to 65 customers a page, headings on every page and the "Pag. n/N" footer.
class crvPrintoutListaClienti : public crvPrintoutLista {
public:
    crvPrintoutListaClienti(const wxString& titolo, crvPanelClienti* lista, wxGrid* griglia);

protected:
    int NumeroRighe() const override;
    wxString TestoCella(int riga, int colonna) const override;

private:
    wxGrid* m_griglia;
};
