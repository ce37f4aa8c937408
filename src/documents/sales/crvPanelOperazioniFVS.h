#pragma once
#include "documents/crvModelloRighe.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/sales/RigaFVS.h"

// The editor of one FVS invoice: the shared document editor with the payment date,
// the reference and the agent. The rows take a product's own VAT when its code is
// typed (a product from the warehouse search comes with 22), the VAT is summed
// without rounding each row, and the FVS has no packages, no instalments and no
// price information.
class crvPanelOperazioniFVS : public crvPanelOperazioniDocumento {
public:
    // `visibile` false builds the editor hidden, only to print an FVS.
    crvPanelOperazioniFVS(crvFramePrincipale* frame, int modo, crvDatabase* db,
                          const wxString& idFVS, bool clienteModificabile, wxString idCliente,
                          wxString nomeCliente, wxString idAgente, wxString nomeAgente,
                          bool visibile = true);

    // The agent: no list chooses one for an FVS; a new FVS has none ("0").
    void ImpostaAgente(const wxString& codice, const wxString& nome);

    void StampaDocumento() override;

    const arrayRigheFVS& GetRighe() const { return m_righe; }
    wxString GetRiferimento() const;

    // Controls reached by the tests as a user reaches them.
    vardoTestoData* m_testoDataPagamento = nullptr;
    wxTextCtrl* m_testoRiferimento = nullptr;
    wxStaticText* m_etichettaIdAgente = nullptr;
    wxStaticText* m_etichettaNomeAgente = nullptr;
    wxBitmapButton* m_pulsanteSceltaAgente = nullptr;
    wxBitmapButton* m_pulsanteAzzeraAgente = nullptr;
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
    void Chiudi() override;
    void ApriSceltaParte() override;
    std::vector<crvRigaDocumento> RigheStampa() const override;
    wxString RiferimentoStampa() const override { return GetRiferimento(); }

private:
    arrayRigheFVS m_righe;
    crvModelloInsiemeRighe<RigaFVS> m_modelloRighe;
};
