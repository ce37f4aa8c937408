#pragma once
#include "documents/crvColonneRiga.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/sales/RigaPagamentoVendita.h"
#include "documents/sales/RigaVendita.h"
#include "documents/sales/crvDatiStampaFattura.h"
#include "documents/sales/crvModelloRigheVendita.h"
#include "documents/sales/crvTestataVendita.h"
#include <memory>
#include <array>
#include <optional>
#include <vector>

// The editor of one pro-forma sale ("prefattura"): the shared document editor with
// packages, payment date, reference and agent, the price information under the
// rows, instalments, and two things of its own: the expense and revenue rows
// ("Spese/Ricavi", one cost row for each product put into the sale, whose sum with
// VAT is the sale's Spese and whose difference with the total its Ricavi) and
// "Crea fattura", which makes an invoice of the current year from what it shows.
class crvPanelOperazioniVendite : public crvPanelOperazioniDocumento {
public:
    // `visibile` false builds the editor hidden, only to print a sale.
    crvPanelOperazioniVendite(crvFramePrincipale* frame, int modo, crvDatabase* db,
                              const wxString& idVendita, bool clienteModificabile,
                              wxString idCliente, wxString nomeCliente, wxString idAgente,
                              wxString nomeAgente, bool visibile = true);
    ~crvPanelOperazioniVendite() override;

    void StampaDocumento() override;
    // What the printout shows.
    crvDatiStampaFattura DatiStampa() const;
    // "Crea fattura": one transaction; "Creata la fattura" only once it is stored.
    // An invoiced sale is invoiced again only when the user says so.
    void CreaFattura();

    const arrayRigheVendite& GetRighe() const { return m_righe; }
    const arrayRigheVendite& GetSpese() const { return m_righeSpese; }
    wxString GetColli() const;
    wxString GetRiferimento() const;
    wxString GetIdVendita() const { return m_idDocumento; }
    // The header as the save and the invoice read it.
    crvTestataVendita Testata() const;

    // Controls reached by the tests as a user reaches them.
    // The packages, the reference and the agent are the base's fields.
    vardoTestoData* m_testoDataPagamento = nullptr;
    wxBitmapButton*& m_pulsanteAgente = m_pulsanteSceltaAgente;
    wxGrid* m_grigliaSpese = nullptr;
    wxBitmapButton* m_pulsanteNuovaSpesa = nullptr;
    wxBitmapButton* m_pulsanteEliminaSpesa = nullptr;
    wxStaticText* m_etichettaSpese = nullptr;
    wxStaticText* m_etichettaRicavi = nullptr;
    wxBitmapButton* m_pulsanteCreaFattura = nullptr;
    wxStaticText*& m_etichettaCodiceCliente = m_etichettaCodiceParte;
    wxStaticText*& m_etichettaNomeCliente = m_etichettaNomeParte;
    wxBitmapButton*& m_pulsanteCliente = m_pulsanteSceltaParte;
    wxStaticText*& m_etichettaSaldato = m_etichettaImportoSaldato;
    wxBitmapButton*& m_pulsanteContanti = m_pulsantePagatoContanti;

protected:
    void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CostruisciAltrePagine(wxNotebook* schede) override;
    void CostruisciAltriPulsanti(wxBoxSizer* pulsanti) override;
    void CaricaDocumento() override;
    void SolaLetturaDocumento() override;
    void DopoTotali(const crvTotaliDocumento& totali) override;
    // The costs, their rows' "Totale ivato" as the cells show them.
    double Costi() const;
    void DopoCella(int riga, int colonna) override;
    void PreparaProdotto(crvRigaDocumento& prodotto) override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
    void Chiudi() override;
    void ApriSceltaParte() override;
    std::vector<crvRigaDocumento> RigheStampa() const override;
    wxString RiferimentoStampa() const override { return GetRiferimento(); }

private:
    void CaricaTestata();
    void CaricaRighe(const crvColonneRiga& colonne, arrayRigheVendite& righe);
    // Refills the expense grid, then AbilitaEliminaSpesa.
    void AggiornaSpese();
    // The delete-expense button is usable while there is a cost row to remove.
    void AbilitaEliminaSpesa();
    // The cost row of a product found by code, barcode and batch; false when none.
    bool CostoProdotto(const crvRigaDocumento& riga, RigaVendita& costo);

    arrayRigheVendite m_righe;
    arrayRigheVendite m_righeSpese;
    crvModelloRigheVendita m_modelloRighe;
    crvModelloInsiemeRighe<RigaVendita> m_modelloSpese;
    std::unique_ptr<crvGrigliaRigheDocumento> m_speseGriglia;
    // The invoice made from this sale while it was open and not yet stored.
    wxString m_segnoFattura;
    // The packages and the revenue the sale was saved with, while what they come from
    // is as the sale was opened: the packages while its rows are, the revenue while its
    // rows, shipping and costs are. None once one changed, or where the file holds none.
    std::optional<double> ColliInVigore() const;
    std::optional<double> RicaviInVigore() const;
    // The packages and the revenue as the file holds them, and each row's and each
    // cost's total, VAT rate and packages as the sale was opened.
    struct Aperta {
        std::optional<double> colli, ricavi;
        std::vector<std::array<crvNumero, 3>> righe, costi;
    };
    std::optional<Aperta> m_aperta;
};
