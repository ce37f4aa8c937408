#pragma once
#include "documents/crvPanelOperazioniDocumentoRighe.h"
#include "documents/purchases/RigaOrdineFornitore.h"

// The editor of one supplier order: the shared document editor with the supplier as
// the party, rows found by their exact code with a delivery date and priced at the
// purchase cost, and the totals row under the pages. An order moves no stock. A
// typed shipping cost counts in the totals and is printed, but the file keeps none for
// an order: a stored order opens with the field empty.
class crvPanelOperazioniOrdiniFornitori
    : public crvPanelOperazioniDocumentoRighe<RigaOrdineFornitore> {
public:
    crvPanelOperazioniOrdiniFornitori(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                      const wxString& idOrdine, bool fornitoreModificabile,
                                      const wxString& idFornitore, const wxString& nomeFornitore,
                                      bool visibile = true);

    void StampaDocumento() override;

    wxString GetIdFornitore() const { return GetIdParte(); }
    wxString GetNomeFornitore() const { return GetNomeParte(); }

protected:
    void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CaricaDocumento() override;
    void PreparaProdotto(crvRigaDocumento& prodotto) override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
};
