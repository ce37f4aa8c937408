#pragma once
#include "documents/crvPanelOperazioniDocumentoRighe.h"
#include "documents/sales/RigaFVS.h"

// The editor of one FVS invoice: the shared document editor with the payment date,
// the reference and the agent; what its rows, its warehouse search and its payments
// page do is its column of the table of kinds (crvTipiDocumento). The FVS has no
// packages, no instalments (its payments page stays empty) and no price information.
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
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
};
