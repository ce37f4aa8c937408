#pragma once
#include "documents/crvPrintoutDocumentoCliente.h"
#include "documents/sales/crvDatiStampaNotaVendita.h"

class crvPanelOperazioniNoteVendita;

// The printed sales note: customer, date, the rows table with serial numbers and the
// additional text, totals, payment terms, signatures and the page box. No letterhead
// and no number. A note too long for one sheet continues on the next, the totals on
// the last page only.
class crvPrintoutNotaVendita : public crvPrintoutDocumentoCliente {
public:
    crvPrintoutNotaVendita(const wchar_t* titolo, const crvPanelOperazioniNoteVendita* editor,
                           crvDatabase* db);
    crvPrintoutNotaVendita(const wchar_t* titolo, const crvDatiStampaNotaVendita& dati,
                           crvDatabase* db);

    // What the editor shows now.
    static crvDatiStampaNotaVendita Dati(const crvPanelOperazioniNoteVendita& editor);

    static constexpr int LARGHEZZA_SERIALI = 90;
    static constexpr int LARGHEZZA_DESCRIZIONE = 200;
    static constexpr double PUNTI = 8;

    static crvStileStampaDocumentoCliente Stile();

protected:
    wxFont FontIniziale() const override;
    // The serial numbers in the place of the code.
    wxString TestoCodice(const crvRigaDocumento& riga) const override;
    wxArrayString RigheCodice(const wxDC& dc, const crvRigaDocumento& riga,
                              const wxString& seriali) const override;
    void StampaValori(wxDC& dc, const crvRigaDocumento& riga, int y) override;
};
