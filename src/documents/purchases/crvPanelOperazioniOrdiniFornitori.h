#pragma once
#include "documents/crvModelloRighe.h"
#include "documents/crvPanelOperazioniDocumentoCliente.h"
#include "documents/purchases/RigaOrdineFornitore.h"
#include "registries/crvDestinatarioFornitore.h"

// The editor of one supplier order: the shared document editor with the supplier as
// the party, rows found by their exact code with a delivery date and priced at the
// purchase cost, and the totals row under the pages. An order moves no stock. The
// file keeps no shipping cost for an order, so the field stays at 0.00 and the
// totals, the list's print and the printout all go without it.
class crvPanelOperazioniOrdiniFornitori : public crvPanelOperazioniDocumentoCliente,
                                          public crvDestinatarioFornitore {
public:
    crvPanelOperazioniOrdiniFornitori(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                      const wxString& idOrdine, bool fornitoreModificabile,
                                      const wxString& idFornitore, const wxString& nomeFornitore,
                                      bool visibile = true);

    void ImpostaFornitore(const wxString& codice, const wxString& ragioneSociale) override;
    void StampaDocumento() override;

    const arrayRigheOrdiniFornitori& GetRighe() const { return m_righe; }
    wxString GetIdFornitore() const { return GetIdCliente(); }
    wxString GetNomeFornitore() const { return GetNomeCliente(); }

protected:
    void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CostruisciPiede(wxBoxSizer* sizer) override;
    void CaricaDocumento() override;
    void PreparaProdotto(crvRigaDocumento& prodotto) override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
    void Chiudi() override;
    void ApriSceltaCliente() override;
    std::vector<crvRigaDocumento> RigheStampa() const override;

private:
    arrayRigheOrdiniFornitori m_righe;
    crvModelloInsiemeRighe<RigaOrdineFornitore> m_modelloRighe;
};
