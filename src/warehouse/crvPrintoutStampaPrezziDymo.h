#pragma once
#include "common/crvPrintoutBase.h"

// One price label for a label printer such as a Dymo, at a fixed scale of 3 device
// units a logical unit whatever the paper: the Code 128 symbol of the barcode with its
// bars across the label (x 40 to 60) and its modules advancing down from its quiet
// zone under the top edge (narrower when the paper is too short for it), and beside it
// the description on one line of LARGHEZZA_DESCRIZIONE, turned to read downwards: a
// longer one made smaller, down to 70 %, and only then cut, the cut marked.
// The price is kept with the label but not printed; nothing is written anywhere.
class crvPrintoutStampaPrezziDymo : public crvPrintoutBase {
public:
    static constexpr double SCALA = 3;
    static constexpr int LARGHEZZA_DESCRIZIONE = 200;

    crvPrintoutStampaPrezziDymo(const wxString& titolo, const wxString& codiceBarre,
                                const wxString& descrizione, const wxString& prezzo);

    const wxString& CodiceBarre() const { return m_codiceBarre; }
    const wxString& Descrizione() const { return m_descrizione; }
    const wxString& Prezzo() const { return m_prezzo; }
    // The line of the description the last page drawn carries.
    const wxString& RigaStampata() const { return m_rigaStampata; }

protected:
    int Pianifica(wxDC& dc) override { return 1; }
    void DisegnaPagina(wxDC& dc, int pagina) override;

private:
    wxString m_codiceBarre;
    wxString m_descrizione;
    wxString m_prezzo;
    wxString m_rigaStampata;
};
