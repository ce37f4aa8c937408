#pragma once
#include "common/crvPrintoutLista.h"

class crvPanelProdottiDaOrdinare;
class wxGrid;

// The products to reorder: supplier, code, description, stock and minimum, 55 rows a
// page under the column heads, without title or page number.
class crvPrintoutProdottiDaOrdinare : public crvPrintoutLista {
public:
    crvPrintoutProdottiDaOrdinare(const wxString& titolo, crvPanelProdottiDaOrdinare* panel,
                                  wxGrid* griglia);

protected:
    int NumeroRighe() const override;
    wxString TestoCella(int riga, int colonna) const override;

private:
    wxGrid* m_griglia;
};
