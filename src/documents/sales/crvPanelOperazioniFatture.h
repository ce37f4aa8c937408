#pragma once
#include "documents/crvPanelOperazioniDocumentoRighe.h"
#include "documents/sales/RigaFattura.h"
#include "documents/sales/RigaPagamentoFattura.h"
#include "documents/sales/crvDatiStampaFattura.h"

class wxCheckBox;

// The editor of one invoice or credit note: the shared document editor with the
// credit-note and withholding boxes, packages, payment date, reference and agent,
// the price information under the rows, instalments ("Pagamenti") and the settled
// amount among the totals.
class crvPanelOperazioniFatture : public crvPanelOperazioniDocumentoRighe<RigaFattura> {
public:
    // `visibile` false builds the editor hidden, only to print an invoice.
    crvPanelOperazioniFatture(crvFramePrincipale* frame, int modo, crvDatabase* db,
                              const wxString& idFattura, bool clienteModificabile,
                              wxString idCliente, wxString nomeCliente, wxString idAgente,
                              wxString nomeAgente, bool visibile = true);

    void StampaDocumento() override;
    // What the printout shows.
    crvDatiStampaFattura DatiStampa() const;

    bool IsNotaDiCredito() const;
    wxString GetIdFattura() const { return m_idDocumento; }

    // Controls reached by the tests as a user reaches them.
    wxCheckBox* m_casellaNotaDiCredito = nullptr;
    wxCheckBox* m_casellaRitenuta = nullptr;
    vardoTestoData* m_testoDataPagamento = nullptr;
    wxStaticText*& m_etichettaCodiceCliente = m_etichettaCodiceParte;
    wxStaticText*& m_etichettaNomeCliente = m_etichettaNomeParte;
    wxBitmapButton*& m_pulsanteSceltaCliente = m_pulsanteSceltaParte;
    wxBitmapButton*& m_pulsanteOK = m_pulsanteSalva;

protected:
    void CostruisciDopoNumero(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CaricaDocumento() override;
    void SolaLetturaDocumento() override;
    void PrimaDiSalvare() override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
};
