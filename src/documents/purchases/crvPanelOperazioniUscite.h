#pragma once
#include "documents/crvPanelOperazioniDocumentoRighe.h"
#include "documents/purchases/RigaPagamentoUscita.h"
#include "documents/purchases/RigaUscita.h"
class wxCheckBox;

// The editor of one outgoing document to a supplier: the shared document editor with
// the supplier as the party, rows with two discounts found by their exact code and
// priced at the average cost, the warning when a quantity exceeds the stock, the
// "Scaricato" mark, packages and reference, a third page of instalments, and the
// totals row with the settled amount. Saving takes the goods out of stock.
class crvPanelOperazioniUscite : public crvPanelOperazioniDocumentoRighe<RigaUscita> {
public:
    crvPanelOperazioniUscite(crvFramePrincipale* frame, int modo, crvDatabase* db,
                             const wxString& idUscita, bool fornitoreModificabile,
                             const wxString& codiceFornitore, const wxString& ragioneSociale,
                             bool visibile = true);

    void StampaDocumento() override;

    wxString GetIdFornitore() const { return GetIdParte(); }

    wxCheckBox* m_checkScaricato = nullptr;

protected:
    void CostruisciDopoNumero(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CaricaDocumento() override;
    void SolaLetturaDocumento() override;
    void DopoTotali(const crvTotaliDocumento& totali) override;
    void PreparaProdotto(crvRigaDocumento& prodotto) override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
};
