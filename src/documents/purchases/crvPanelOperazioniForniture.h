#pragma once
#include "documents/crvModelloRighe.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/purchases/RigaFornitura.h"
#include "documents/purchases/RigaPagamentoFornitura.h"
#include "documents/purchases/crvColonneFornitura.h"

class crvGrigliaRigheFornitura;
class vardoTestoNumericoIntero;
class wxCheckBox;

// The editor of one supply received from a supplier: the shared document editor with
// the supplier as the party and a number the user types, the "Scaricato" mark, the
// shipping costs with the command that records them as an outgoing document, the
// packages, the totals and payment terms on page 1; rows with purchase prices, list
// prices, margins and the average cost (crvGrigliaRigheFornitura); instalments.
// Saving loads the rows into the warehouse (crvSalvataggioFornitura).
class crvPanelOperazioniForniture : public crvPanelOperazioniDocumento,
                                    public crvColonneFornitura {
public:
    // `visibile` false builds the editor hidden, only to print a supply.
    crvPanelOperazioniForniture(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                const wxString& idFornitura, bool visibile = true);

    void SostituisciRiga(unsigned indice, const RigaFornitura& riga);
    void SostituisciPagamento(unsigned indice, const RigaPagamentoFornitura& pagamento);

    void StampaDocumento() override;

    // What the printout reads.
    const arrayRigheForniture& GetRighe() const { return m_righe; }
    wxString GetIdFornitore() const { return GetIdParte(); }
    wxString GetColli() const;
    // The rows' taxable amount, which the printout lists beside the shipping and the
    // VAT ("Totale IVA esclusa" holds the shipping as well).
    double GetImponibileRighe() const;
    wxString GetIdFornitura() const { return GetIdDocumento(); }

    // Control ids.
    enum {
        ID_NUMERO = 0,
        ID_ANNO = 1,
        ID_DATA = 2,
        ID_TESTO_AGGIUNTIVO = 3,
        ID_SPESE = 4,
        ID_COLLI = 5,
        ID_MODALITA = 6,
        ID_SCARICATO = 7,
        ID_FILTRI = 8, // 8 to 12, then the boxes 13 and 14
        ID_GRIGLIA_MAGAZZINO = 15,
        ID_GRIGLIA_RIGHE = 16,
        ID_GRIGLIA_PAGAMENTI = 17,
        ID_SALVA = 18,
        ID_STAMPA = 19,
        ID_ANNULLA = 20,
        ID_FORNITORE = 21,
        ID_NUOVA_RIGA = 22,
        ID_ELIMINA_RIGA = 24,
        ID_NUOVO_PAGAMENTO = 25,
        ID_ELIMINA_PAGAMENTO = 26,
        ID_USCITA_SPESE = 27,
    };

    // Controls of the supply's own, and the shared ones by the names the tests know.
    vardoTestoNumericoIntero* m_testoColli = nullptr;
    wxCheckBox* m_checkScaricato = nullptr;
    wxBitmapButton* m_pulsanteUscitaSpese = nullptr;
    wxStaticText*& m_etichettaIdFornitore = m_etichettaCodiceParte;
    wxStaticText*& m_etichettaNomeFornitore = m_etichettaNomeParte;
    wxBitmapButton*& m_pulsanteFornitore = m_pulsanteSceltaParte;
    wxTextCtrl*& m_testoSpese = m_testoSpeseSpedizione;
    wxStaticText*& m_etichettaSaldato = m_etichettaImportoSaldato;

protected:
    std::unique_ptr<crvGrigliaRigheDocumento> CreaGrigliaRighe(wxGrid* griglia) override;
    void CostruisciDopoNumero(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) override;
    void SolaLetturaDocumento() override;
    void CaricaDocumento() override;
    void DopoTotali(const crvTotaliDocumento& totali) override;
    std::vector<crvRigaDocumento> RigheStampa() const override;
    // A supply keeps the number the user types: none is proposed, and another supply
    // may have it.
    void ProponiNumero() override {}
    bool VerificaNumero(const wxString&, const wxString&) override { return true; }
    void PrimaDiSalvare() override;
    bool VerificaTestata() override;
    bool VerificaData() override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
    void Chiudi() override;
    void ApriSceltaParte() override;

private:
    void CreaUscitaSpeseSpedizione(wxCommandEvent&);

    arrayRigheForniture m_righe;
    crvModelloInsiemeRighe<RigaFornitura> m_modelloRighe;
    crvGrigliaRigheFornitura* m_grigliaFornitura = nullptr;
    wxString m_idUscitaSpese;
    wxString m_numeroUscitaSpese;
};
