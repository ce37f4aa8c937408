#pragma once
#include "documents/crvModelloRighe.h"
#include "documents/crvPanelOperazioniDocumentoCliente.h"
#include "documents/purchases/RigaPagamentoUscita.h"
#include "documents/purchases/RigaUscita.h"
#include "registries/crvDestinatarioFornitore.h"
#include <memory>

class crvGrigliaPagamentiDocumento;
class wxCheckBox;

// The editor of one outgoing document to a supplier: the shared document editor with
// the supplier as the party, rows with two discounts found by their exact code and
// priced at the average cost, the warning when a quantity exceeds the stock, the
// "Scaricato" mark, packages and reference, a third page of instalments, and the
// totals row with the settled amount. Saving takes the goods out of stock.
class crvPanelOperazioniUscite : public crvPanelOperazioniDocumentoCliente,
                                 public crvDestinatarioFornitore {
public:
    crvPanelOperazioniUscite(crvFramePrincipale* frame, int modo, crvDatabase* db,
                             const wxString& idUscita, bool fornitoreModificabile,
                             const wxString& codiceFornitore, const wxString& ragioneSociale,
                             bool visibile = true);
    ~crvPanelOperazioniUscite() override;

    void ImpostaFornitore(const wxString& codice, const wxString& ragioneSociale) override;
    void StampaDocumento() override;

    const arrayRigheUscite& GetRighe() const { return m_righe; }
    const arrayRighePagamentiUscite& GetPagamenti() const { return m_pagamenti; }
    wxString GetIdFornitore() const { return GetIdCliente(); }
    wxString GetColli() const;

    wxCheckBox* m_checkScaricato = nullptr;
    wxTextCtrl* m_testoColli = nullptr;
    wxTextCtrl* m_testoRiferimento = nullptr;
    wxStaticText* m_etichettaImportoSaldato = nullptr;
    wxGrid* m_grigliaPagamenti = nullptr;
    wxBitmapButton* m_pulsanteAggiungiPagamento = nullptr;
    wxBitmapButton* m_pulsanteEliminaPagamento = nullptr;

protected:
    void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CostruisciPiede(wxBoxSizer* sizer) override;
    void CaricaDocumento() override;
    void SolaLetturaDocumento() override;
    void DopoTotali() override;
    void PreparaProdotto(crvRigaDocumento& prodotto) override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
    void Chiudi() override;
    void ApriSceltaCliente() override;
    std::vector<crvRigaDocumento> RigheStampa() const override;
    wxString RiferimentoStampa() const override;

private:
    void CostruisciPagamenti();
    void AggiornaPulsantePagamenti();

    arrayRigheUscite m_righe;
    crvModelloInsiemeRighe<RigaUscita> m_modelloRighe;
    arrayRighePagamentiUscite m_pagamenti;
    std::unique_ptr<crvGrigliaPagamentiDocumento> m_pagamentiGriglia;
};
