#pragma once
#include "documents/crvPanelOperazioniDocumentoRighe.h"
#include "documents/sales/RigaFVS.h"

// The editor of one FVS invoice: the shared document editor with the payment date,
// the reference and the agent. The rows take a product's own VAT when its code is
// typed (a product from the warehouse search comes with 22), the VAT is summed
// without rounding each row, and the FVS has no packages, no instalments and no
// price information.
class crvPanelOperazioniFVS : public crvPanelOperazioniDocumentoRighe<RigaFVS> {
public:
    // `visibile` false builds the editor hidden, only to print an FVS.
    crvPanelOperazioniFVS(crvFramePrincipale* frame, int modo, crvDatabase* db,
                          const wxString& idFVS, bool clienteModificabile, wxString idCliente,
                          wxString nomeCliente, wxString idAgente, wxString nomeAgente,
                          bool visibile = true);

    void StampaDocumento() override;

    // Controls reached by the tests as a user reaches them.
    vardoTestoData* m_testoDataPagamento = nullptr;
    // The agent: no list chooses one for an FVS; a new FVS has none ("0").
    wxStaticText*& m_etichettaIdAgente = m_etichettaCodiceAgente;
    wxBitmapButton*& m_pulsanteAzzeraAgente = m_pulsanteNessunAgente;
    wxStaticText*& m_etichettaIdCliente = m_etichettaCodiceParte;
    wxStaticText*& m_etichettaNomeCliente = m_etichettaNomeParte;
    wxBitmapButton*& m_pulsanteSceltaCliente = m_pulsanteSceltaParte;
    wxBitmapButton*& m_pulsanteOk = m_pulsanteSalva;

protected:
    void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CaricaDocumento() override;
    void SolaLetturaDocumento() override;
    void PreparaProdotto(crvRigaDocumento& prodotto) override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
};
