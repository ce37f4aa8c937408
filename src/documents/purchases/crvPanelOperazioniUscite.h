#pragma once
#include "documents/crvModelloRighe.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/purchases/RigaPagamentoUscita.h"
#include "documents/purchases/RigaUscita.h"
class wxCheckBox;

// The editor of one outgoing document to a supplier: the shared document editor with
// the supplier as the party, rows with two discounts found by their exact code and
// priced at the average cost, the warning when a quantity exceeds the stock, the
// "Scaricato" mark, packages and reference, a third page of instalments, and the
// totals row with the settled amount. Saving takes the goods out of stock.
class crvPanelOperazioniUscite : public crvPanelOperazioniDocumento {
public:
    crvPanelOperazioniUscite(crvFramePrincipale* frame, int modo, crvDatabase* db,
                             const wxString& idUscita, bool fornitoreModificabile,
                             const wxString& codiceFornitore, const wxString& ragioneSociale,
                             bool visibile = true);

    void StampaDocumento() override;

    const arrayRigheUscite& GetRighe() const { return m_righe; }
    wxString GetIdFornitore() const { return GetIdParte(); }
    wxString GetColli() const;

    wxCheckBox* m_checkScaricato = nullptr;
    wxTextCtrl* m_testoColli = nullptr;
    wxTextCtrl* m_testoRiferimento = nullptr;

protected:
    void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CaricaDocumento() override;
    void SolaLetturaDocumento() override;
    void DopoTotali() override;
    void PreparaProdotto(crvRigaDocumento& prodotto) override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
    void Chiudi() override;
    void ApriSceltaParte() override;
    std::vector<crvRigaDocumento> RigheStampa() const override;
    wxString RiferimentoStampa() const override;

private:
    arrayRigheUscite m_righe;
    crvModelloInsiemeRighe<RigaUscita> m_modelloRighe;
};
