#pragma once
#include "documents/crvModelloRighe.h"
#include "documents/sales/RigaDDT.h"
#include "documents/sales/crvDatiStampaDDT.h"
#include "registries/crvDestinatarioCliente.h"
#include <wx/panel.h>
#include <memory>

class crvDatabase;
class crvFramePrincipale;
class crvGrigliaRigheDocumento;
class crvRicercaMagazzino;
class crvTestataDDT;
class vardoTestoData;
class wxBitmapButton;
class wxComboBox;
class wxFocusEvent;
class wxGrid;
class wxGridEvent;
class wxStaticText;
class wxTextCtrl;

// The editor of one delivery note: header, transport data and the invoiced mark
// ("Generale"), rows with the warehouse search ("Dettaglio"), and print, OK and
// cancel. Saving takes the rows out of stock.
class crvPanelOperazioniDDT : public wxPanel, public crvDestinatarioCliente {
public:
    // `visibile` false builds the editor hidden, only to print a delivery note.
    crvPanelOperazioniDDT(crvFramePrincipale* frame, int modo, crvDatabase* db,
                          const wxString& idDDT, bool clienteModificabile, wxString idCliente,
                          wxString nomeCliente, bool visibile = true);
    ~crvPanelOperazioniDDT() override;

    // The customer chosen in the customer list.
    void ImpostaCliente(const wxString& codice, const wxString& nome) override;

    // Prints the delivery note through the print dialog.
    void StampaDocumento();
    crvDatiStampaDDT DatiStampa() const;

    // Rows the editor shows, in grid order.
    const arrayRigheDDT& GetRighe() const { return m_righe; }
    wxString GetNumero() const;
    wxString GetAnno() const;
    wxString GetIdCliente() const;
    wxString GetNomeCliente() const;
    wxString GetData() const;
    wxString GetImponibile() const;
    wxString GetSpeseSpedizione() const;
    wxString GetTestoAggiuntivo() const;
    wxString GetIva() const;
    wxString GetTotale() const;
    wxString GetModalitaPagamento() const;
    wxString GetColli() const;
    wxString GetTrasportoMezzo() const;
    wxString GetAspettoEsteriore() const;
    wxString GetCausaleTrasporto() const;
    wxString GetPorto() const;
    wxString GetDataInizioTrasporto() const;
    wxString GetOraInizioTrasporto() const;

    int GetModo() const { return m_modo; }
    wxString GetIdDDT() const { return m_idDDT; }

    // Empties the five warehouse filters; the search then lists every product.
    void AzzeraFiltriMagazzino();

    // Controls reached by the tests as a user reaches them.
    wxStaticText* m_titolo;
    wxTextCtrl* m_testoNumero;
    wxTextCtrl* m_testoAnno;
    wxStaticText* m_etichettaCodiceCliente;
    wxStaticText* m_etichettaNomeCliente;
    wxBitmapButton* m_pulsanteCliente;
    vardoTestoData* m_testoData;
    wxTextCtrl* m_testoAggiuntivo;
    wxTextCtrl* m_testoSpeseSpedizione;
    wxTextCtrl* m_testoColli;
    wxStaticText* m_etichettaImponibile;
    wxStaticText* m_etichettaIva;
    wxStaticText* m_etichettaTotale;
    wxTextCtrl* m_testoModalitaPagamento;
    vardoTestoData* m_testoDataPagamento;
    vardoTestoData* m_testoDataInizioTrasporto;
    wxTextCtrl* m_testoOraInizioTrasporto;
    wxTextCtrl* m_testoTrasportoMezzo;
    wxTextCtrl* m_testoAspettoEsteriore;
    wxTextCtrl* m_testoCausaleTrasporto;
    wxTextCtrl* m_testoPorto;
    wxComboBox* m_sceltaFatturato;
    wxGrid* m_grigliaRighe;
    wxBitmapButton* m_pulsanteNuovaRiga;
    wxBitmapButton* m_pulsanteEliminaRiga;
    crvRicercaMagazzino* m_magazzino;
    wxBitmapButton* m_pulsanteStampa;
    wxBitmapButton* m_pulsanteSalva;
    wxBitmapButton* m_pulsanteAnnulla;

private:
    void CostruisciGenerale(wxWindow* pagina, bool clienteModificabile);
    void CostruisciDettaglio(wxWindow* pagina);
    void SolaLettura();

    void CaricaTestata();
    void CaricaRighe();
    void ProponiNumero();
    void ImpostaNumero(const wxString& numero);

    void AggiornaGrigliaRighe();
    void CalcolaTotali();
    void SegnaModificaFlag();
    bool VerificaNumero(long numero, long anno);
    void LeggiTestata(crvTestataDDT& t) const;

    // Handlers.
    void SegnaModifica(wxCommandEvent& event);
    void ControllaData(wxCommandEvent& event);
    void ControllaDataPagamento(wxCommandEvent& event);
    void ControllaDataInizioTrasporto(wxCommandEvent& event);
    void AggiornaTotaliDaSpese(wxCommandEvent& event);
    void AggiornaRigaDaCella(wxGridEvent& event);
    void GestisciTastoRighe(wxKeyEvent& event);
    void PerditaFuocoRighe(wxFocusEvent& event);
    void SalvaDocumento(wxCommandEvent& event);
    void AnnullaModifiche(wxCommandEvent& event);
    void OnStampa(wxCommandEvent& event);
    void ScegliCliente(wxCommandEvent& event);
    void AggiungiRiga(wxCommandEvent& event);
    void EliminaRiga(wxCommandEvent& event);

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    wxString m_idDDT;
    int m_modo;
    arrayRigheDDT m_righe;
    crvModelloInsiemeRighe<RigaDDT> m_modelloRighe;
    std::unique_ptr<crvGrigliaRigheDocumento> m_righeGriglia;
    wxString m_numeroProposto;
    wxString m_numeroCaricato;
    wxString m_annoCaricato;
    // The stored invoiced mark, kept when it is neither choice (an upgraded file's "no").
    wxString m_fatturatoCaricato;
    bool m_modificatoIniziale;
    bool m_costruito = false;

    wxDECLARE_EVENT_TABLE();
};
