#pragma once
#include "documents/crvPanelOperazioniDocumentoRighe.h"
#include "documents/sales/RigaPreventivo.h"

// The editor of one quote: the shared document editor with the packages
// ("Colli", the rows' sum after every recalculation), the reference, rows with two
// cascaded discounts and a warning when a quantity exceeds the stock. A quote moves
// no stock.
class crvPanelOperazioniPreventivi : public crvPanelOperazioniDocumentoRighe<RigaPreventivo> {
public:
    crvPanelOperazioniPreventivi(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                 const wxString& idPreventivo, bool clienteModificabile,
                                 const wxString& idCliente, const wxString& nomeCliente,
                                 bool visibile = true);

    void StampaDocumento() override;

    // The customer's controls by the names this editor's tests know.
    wxStaticText*& m_etichettaIdCliente = m_etichettaCodiceParte;
    wxStaticText*& m_etichettaNomeCliente = m_etichettaNomeParte;
    wxBitmapButton*& m_pulsanteSceltaCliente = m_pulsanteSceltaParte;

protected:
    void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CaricaDocumento() override;
    void DopoTotali(const crvTotaliDocumento& totali) override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
};
