#pragma once
#include "documents/crvInfoPrezzi.h"
#include "documents/crvModelloRighe.h"
#include "documents/sales/RigaFattura.h"
#include "documents/sales/RigaPagamentoFattura.h"
#include "documents/sales/crvDatiStampaFattura.h"
#include "registries/crvDestinatarioCliente.h"
#include <wx/panel.h>
#include <memory>

class crvDatabase;
class crvFramePrincipale;
class crvGrigliaPagamentiDocumento;
class crvGrigliaRigheDocumento;
class crvRicercaMagazzino;
class crvTestataFattura;
class vardoTestoData;
class vardoTestoNumericoIntero;
class vardoTestoNumericoVirgola;
class wxBitmapButton;
class wxBoxSizer;
class wxCheckBox;
class wxGrid;
class wxGridEvent;
class wxStaticText;
class wxTextCtrl;

// The editor of one invoice or credit note: header ("Generale"), rows with the
// warehouse search and the price information ("Dettaglio"), instalments
// ("Pagamenti"), the totals, and print, OK and cancel.
class crvPanelOperazioniFatture : public wxPanel, public crvDestinatarioCliente {
public:
    // `visibile` false builds the editor hidden, only to print an invoice.
    crvPanelOperazioniFatture(crvFramePrincipale* frame, int modo, crvDatabase* db,
                              const wxString& idFattura, bool clienteModificabile,
                              wxString idCliente, wxString nomeCliente, wxString idAgente,
                              wxString nomeAgente, bool visibile = true);
    ~crvPanelOperazioniFatture() override;

    // Chooser setters: the customer or agent chosen in their lists.
    void ImpostaCliente(const wxString& codice, const wxString& nome) override;
    void ImpostaAgente(const wxString& codice, const wxString& nome);

    // Prints the invoice through the print dialog.
    void StampaDocumento();
    // What the printout shows.
    crvDatiStampaFattura DatiStampa() const;

    // What the printout reads.
    wxString GetNumero() const;
    wxString GetAnno() const;
    wxString GetIdCliente() const;
    wxString GetData() const;
    const arrayRigheFatture& GetRighe() const { return m_righe; }
    wxString GetImponibile() const;
    wxString GetSpeseSpedizione() const;
    wxString GetTestoAggiuntivo() const;
    wxString GetIva() const;
    wxString GetTotale() const;
    wxString GetModalitaPagamento() const;
    wxString GetColli() const;
    bool IsNotaDiCredito() const;
    wxString GetRiferimento() const;

    int GetModo() const { return m_modo; }
    wxString GetIdFattura() const { return m_idFattura; }
    const arrayRighePagamentiFatture& GetPagamenti() const { return m_pagamenti; }
    crvDatabase* GetDb() const { return m_db; }

    // Controls reached by the tests as a user reaches them.
    wxTextCtrl* m_testoNumero;
    wxTextCtrl* m_testoAnno;
    wxCheckBox* m_casellaNotaDiCredito;
    wxCheckBox* m_casellaRitenuta;
    wxStaticText* m_etichettaCodiceCliente;
    wxStaticText* m_etichettaNomeCliente;
    wxBitmapButton* m_pulsanteSceltaCliente;
    vardoTestoData* m_testoData;
    wxTextCtrl* m_testoAggiuntivo;
    wxTextCtrl* m_testoSpeseSpedizione;
    wxTextCtrl* m_testoColli;
    wxTextCtrl* m_testoModalitaPagamento;
    vardoTestoData* m_testoDataPagamento;
    wxTextCtrl* m_testoRiferimento;
    wxStaticText* m_etichettaCodiceAgente;
    wxStaticText* m_etichettaNomeAgente;
    wxBitmapButton* m_pulsanteSceltaAgente;
    wxBitmapButton* m_pulsanteNessunAgente;
    wxGrid* m_grigliaRighe;
    wxBitmapButton* m_pulsanteNuovaRiga;
    wxBitmapButton* m_pulsanteEliminaRiga;
    wxStaticText* m_etichettaUltimoPrezzo;
    wxStaticText* m_etichettaListino1;
    wxStaticText* m_etichettaListino2;
    wxStaticText* m_etichettaAcquisto;
    wxStaticText* m_etichettaCostoMedio;
    crvRicercaMagazzino* m_magazzino;
    wxGrid* m_grigliaPagamenti;
    wxBitmapButton* m_pulsanteNuovoPagamento;
    wxBitmapButton* m_pulsanteEliminaPagamento;
    wxBitmapButton* m_pulsantePagatoContanti;
    wxStaticText* m_etichettaImponibile;
    wxStaticText* m_etichettaIva;
    wxStaticText* m_etichettaTotale;
    wxStaticText* m_etichettaImportoSaldato;
    wxBitmapButton* m_pulsanteStampa;
    wxBitmapButton* m_pulsanteOK;
    wxBitmapButton* m_pulsanteAnnulla;
    wxStaticText* m_titolo;

private:
    void CostruisciGenerale(wxWindow* pagina, bool clienteModificabile);
    void CostruisciDettaglio(wxWindow* pagina);
    void CostruisciPagamenti(wxWindow* pagina);
    void LeggiLarghezze();
    void ScriviLarghezze();
    void SolaLettura();

    void CaricaTestata();
    void CaricaRighe();
    void CaricaPagamenti();
    void ProponiNumero();
    void ImpostaNumero(const wxString& numero);

    void CalcolaTotali();
    void CalcolaInfoPrezzi(size_t riga);
    void MostraInfoPrezzi(int riga);
    void SegnaModificaFlag();

    bool VerificaNumero(long numero, long anno);
    void LeggiTestata(crvTestataFattura& t) const;

    // Handlers.
    void SegnaModifica(wxCommandEvent& event);
    void ControllaData(wxCommandEvent& event);
    void ControllaDataPagamento(wxCommandEvent& event);
    void MostraRitenuta(wxCommandEvent& event);
    void AggiornaTotaliDaSpese(wxCommandEvent& event);
    void AggiornaRigaDaCella(wxGridEvent& event);
    void OnSelezioneCella(wxGridEvent& event);
    void AggiornaPagamentoDaCella(wxGridEvent& event);
    void GestisciTastoRighe(wxKeyEvent& event);
    void GestisciTastoPagamenti(wxKeyEvent& event);
    void SalvaDocumento(wxCommandEvent& event);
    void AnnullaModifiche(wxCommandEvent& event);
    void StampaDocumentoDaPulsante(wxCommandEvent& event);
    void ScegliCliente(wxCommandEvent& event);
    void ScegliAgente(wxCommandEvent& event);
    void AzzeraAgente(wxCommandEvent& event);
    void AggiungiRiga(wxCommandEvent& event);
    void EliminaRiga(wxCommandEvent& event);
    void AggiungiPagamento(wxCommandEvent& event);
    void AggiungiPagamentoContanti(wxCommandEvent& event);
    void EliminaPagamento(wxCommandEvent& event);

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    wxString m_idFattura;
    int m_modo;
    arrayRigheFatture m_righe;
    arrayRighePagamentiFatture m_pagamenti;
    crvModelloInsiemeRighe<RigaFattura> m_modelloRighe;
    std::unique_ptr<crvGrigliaRigheDocumento> m_righeGriglia;
    std::unique_ptr<crvGrigliaPagamentiDocumento> m_pagamentiGriglia;
    crvInfoPrezzi m_infoPrezzi;
    wxString m_numeroProposto;
    wxString m_numeroCaricato;
    wxString m_annoCaricato;
    bool m_modificatoIniziale;
    bool m_modoValido;
    wxBoxSizer* m_sizerTotali = nullptr;

    wxDECLARE_EVENT_TABLE();
};
