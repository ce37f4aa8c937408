#pragma once
#include "common/crvModi.h"
#include "documents/purchases/RigaFornitura.h"
#include "documents/purchases/RigaPagamentoFornitura.h"
#include "documents/purchases/crvAritmeticaFornitura.h"
#include "registries/crvDestinatarioFornitore.h"
#include <wx/panel.h>
#include <map>
#include <memory>
#include <tuple>

class crvDatabase;
class crvFramePrincipale;
class crvGrigliaPagamentiDocumento;
class crvRicercaMagazzino;
class vardoTestoData;
class vardoTestoNumericoIntero;
class vardoTestoNumericoVirgola;
class wxBitmapButton;
class wxCheckBox;
class wxGrid;
class wxGridEvent;
class wxNotebook;
class wxStaticText;
class wxTextCtrl;

// The editor of one supply received from a supplier: header, supplier, shipping
// costs and totals ("Generale"), rows with purchase prices, list prices, margins and
// the average cost, and the warehouse search ("Dettaglio"), instalments
// ("Pagamenti"); print, OK and cancel, and the outgoing document of the shipping
// costs. Saving loads the rows into the warehouse.
class crvPanelOperazioniForniture : public wxPanel, public crvDestinatarioFornitore {
public:
    // `visibile` false builds the editor hidden, only to print a supply.
    crvPanelOperazioniForniture(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                const wxString& idFornitura, bool visibile = true);
    ~crvPanelOperazioniForniture() override;

    // The supplier chosen in the supplier list: only the two labels change.
    void ImpostaFornitore(const wxString& codice, const wxString& ragioneSociale) override;
    void SostituisciRiga(unsigned indice, const RigaFornitura& riga);
    void SostituisciPagamento(unsigned indice, const RigaPagamentoFornitura& pagamento);

    // Prints the supply through the print dialog.
    void StampaDocumento();

    // What the printout reads.
    const arrayRigheForniture& GetRighe() const { return m_righe; }
    const arrayRighePagamentiForniture& GetPagamenti() const { return m_pagamenti; }
    wxString GetNumero() const;
    wxString GetAnno() const;
    wxString GetData() const;
    wxString GetTestoAggiuntivo() const;
    wxString GetSpeseSpedizione() const;
    wxString GetColli() const;
    wxString GetModalitaPagamento() const;
    wxString GetIdFornitore() const;
    wxString GetImponibile() const;
    wxString GetIva() const;
    wxString GetTotale() const;
    crvDatabase* GetDb() const { return m_db; }
    int GetModo() const { return m_modo; }
    wxString GetIdFornitura() const { return m_idFornitura; }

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
        ID_SCHEDE = 28,
    };
    // Columns of the rows grid.
    enum {
        COL_CODICE_BARRE,
        COL_CODICE,
        COL_VUOTA,
        COL_DESCRIZIONE,
        COL_QUANTITA,
        COL_IVA,
        COL_PREZZO_BASE,
        COL_SCONTO,
        COL_PREZZO_UNITARIO,
        COL_TOTALE,
        COL_COSTO_MEDIO,
        COL_LISTINO,
        COL_LISTINO2,
        COL_LISTINO3,
        COL_MARGINE,
        COL_RICARICO,
        COLONNE_RIGHE
    };

    // Controls reached by the tests as a user reaches them.
    wxStaticText* m_titolo = nullptr;
    wxNotebook* m_schede = nullptr;
    vardoTestoNumericoIntero* m_testoNumero = nullptr;
    vardoTestoNumericoIntero* m_testoAnno = nullptr;
    wxBitmapButton* m_pulsanteFornitore = nullptr;
    wxStaticText* m_etichettaIdFornitore = nullptr;
    wxStaticText* m_etichettaNomeFornitore = nullptr;
    vardoTestoData* m_testoData = nullptr;
    wxTextCtrl* m_testoAggiuntivo = nullptr;
    vardoTestoNumericoVirgola* m_testoSpese = nullptr;
    vardoTestoNumericoIntero* m_testoColli = nullptr;
    wxStaticText* m_etichettaImponibile = nullptr;
    wxStaticText* m_etichettaIva = nullptr;
    wxStaticText* m_etichettaTotale = nullptr;
    wxStaticText* m_etichettaSaldato = nullptr;
    wxTextCtrl* m_testoModalitaPagamento = nullptr;
    wxCheckBox* m_checkScaricato = nullptr;
    wxGrid* m_grigliaRighe = nullptr;
    wxGrid* m_grigliaPagamenti = nullptr;
    crvRicercaMagazzino* m_magazzino = nullptr;
    wxBitmapButton* m_pulsanteSalva = nullptr;
    wxBitmapButton* m_pulsanteStampa = nullptr;
    wxBitmapButton* m_pulsanteAnnulla = nullptr;
    wxBitmapButton* m_pulsanteAggiungiRiga = nullptr;
    wxBitmapButton* m_pulsanteEliminaRiga = nullptr;
    wxBitmapButton* m_pulsanteAggiungiPagamento = nullptr;
    wxBitmapButton* m_pulsanteEliminaPagamento = nullptr;
    wxBitmapButton* m_pulsanteUscitaSpese = nullptr;

private:
    void CostruisciGenerale(wxWindow* pagina);
    void CostruisciDettaglio(wxWindow* pagina);
    void CostruisciPagamenti(wxWindow* pagina);
    void CaricaTestata();
    void CaricaRighe();
    void CaricaPagamenti();
    void SolaLettura();
    bool Modificabile() const { return m_modo == MODO_NUOVO || m_modo == MODO_MODIFICA; }

    void SegnaModifica();
    void AggiornaGrigliaRighe();
    void CalcolaTotali();
    void AggiungiRigaVuota(const wxString& costoMedio);
    // The row's product by code or barcode; false when none was found.
    bool CercaProdottoPerCodice(int riga, bool perCodiceBarre, RigaFornitura& prodotto);
    // The average cost of row `riga` of the grid with quantity q and unit price u.
    std::optional<double> CostoMedioRiga(int riga, double q, double u, double& costoProdotto);
    void AggiungiProdotto(int rigaMagazzino);

    void OnSegnaModifica(wxCommandEvent&);
    void ControllaData(wxCommandEvent&);
    void AggiornaTotaliDaSpese(wxCommandEvent&);
    void AggiornaRigaDaCella(wxGridEvent& event);
    void AggiornaPagamentoDaCella(wxGridEvent& event);
    void SalvaDocumento(wxCommandEvent&);
    void OnStampa(wxCommandEvent&);
    void AnnullaModifiche(wxCommandEvent&);
    void ScegliFornitore(wxCommandEvent&);
    void AggiungiRiga(wxCommandEvent&);
    void EliminaRiga(wxCommandEvent&);
    void AggiungiPagamento(wxCommandEvent&);
    void EliminaPagamento(wxCommandEvent&);
    void CreaUscitaSpeseSpedizione(wxCommandEvent&);
    void GestisciTastoRighe(wxKeyEvent& event);
    void GestisciTastoPagamenti(wxKeyEvent& event);

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    wxString m_idFornitura;
    wxString m_idUscitaSpese;
    wxString m_numeroUscitaSpese;
    const int m_modo;
    bool m_modificatoIniziale;
    bool m_costruito = false;
    arrayRigheForniture m_righe;
    arrayRighePagamentiForniture m_pagamenti;
    std::unique_ptr<crvGrigliaPagamentiDocumento> m_pagamentiGriglia;
    // What the stored rows of this supply brought into each product (quantity and
    // value), taken out again when the average cost is computed.
    std::map<std::tuple<wxString, wxString, wxString>, std::pair<double, double>> m_salvato;

    wxDECLARE_EVENT_TABLE();
};
