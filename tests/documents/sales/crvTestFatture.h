#pragma once
#include "app/crvFramePrincipale.h"
#include "documents/crvTestDocumenti.h"
#include "documents/sales/crvPanelFatture.h"
#include "documents/sales/crvPanelOperazioniFatture.h"

class wxAnyButton;

// A main window on the document database, with the invoice screens reached as the
// user reaches them.
class crvTestFatture : public crvTestDocumenti {
protected:
    void SetUp() override;
    void TearDown() override;

    crvPanelFatture* Lista() { return m_frame->m_panelFatture; }
    crvPanelOperazioniFatture* Editore() { return m_frame->m_panelOperazioniFatture; }
    // The invoice list from the home panel; a new invoice from it.
    crvPanelFatture* ApriLista();
    crvPanelOperazioniFatture* NuovaFattura();
    // A stored invoice opened from the list in `modo` (the list shows every year).
    crvPanelOperazioniFatture* ApriFattura(long long id, int modo);

    static void Premi(wxWindow* panel, int id);
    static void Premi(wxAnyButton* pulsante);
    // A whole invoice stored as the save stores it; returns its id.
    long long FatturaSalvata(long numero, long anno, long long cliente,
                             const std::vector<RigaFattura>& righe);
    // The editor's taxable amount, VAT and total, and the same on the page its Print
    // button prints, with every text of `anche` and none of `mai`.
    void TotaliMostratiEStampati(crvPanelOperazioniFatture* e, const wxString& imponibile,
                                 const wxString& iva, const wxString& totale,
                                 const std::vector<wxString>& anche,
                                 const std::vector<wxString>& mai);

    crvFramePrincipale* m_frame = nullptr;
};
