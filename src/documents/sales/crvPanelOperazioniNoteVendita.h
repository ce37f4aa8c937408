#pragma once
#include "documents/sales/RigaNotaVendita.h"
#include "registries/crvDestinatarioCliente.h"
#include <wx/panel.h>

class crvDatabase;
class crvFramePrincipale;
class vardoGrigliaSelezione;
class vardoTestoData;
class wxBitmapButton;
class wxStaticText;
class wxTextCtrl;

// The editor of one sales note: number within the year, customer, date as typed,
// rows with serial numbers, additional text, shipping, payment terms and the total
// without VAT. It never marks the main window as changed: closing asks nothing.
class crvPanelOperazioniNoteVendita : public wxPanel, public crvDestinatarioCliente {
public:
    crvPanelOperazioniNoteVendita(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                  const wxString& id, bool clienteModificabile,
                                  const wxString& codiceCliente, const wxString& nomeCliente);
    ~crvPanelOperazioniNoteVendita() override;

    void ImpostaCliente(const wxString& codice, const wxString& ragioneSociale) override;
    // Row entry from outside the screen: a copy goes in, then grid and totals follow.
    void InserisciRiga(const RigaNotaVendita& riga);
    void SostituisciRiga(size_t indice, const RigaNotaVendita& riga);

    // Prints the note through the print dialog, saved or not.
    void StampaDocumento();

    // What the printout reads.
    wxString GetIdCliente() const;
    wxString GetData() const;
    const arrayRigheNoteVendita& GetRighe() const { return m_righe; }
    wxString GetImponibile() const;
    wxString GetSpeseSpedizione() const;
    wxString GetTotale() const;
    wxString GetTestoAggiuntivo() const;
    wxString GetModalitaPagamento() const;

    int GetModo() const { return m_modo; }
    wxString GetId() const { return m_id; }
    crvDatabase* GetDb() const { return m_db; }

    // Controls reached by the tests as a user reaches them.
    wxStaticText* m_titolo;
    wxTextCtrl* m_testoNumero;
    wxTextCtrl* m_testoAnno;
    wxStaticText* m_etichettaCodiceCliente;
    wxStaticText* m_etichettaNomeCliente;
    wxBitmapButton* m_pulsanteSceltaCliente;
    vardoTestoData* m_testoData;
    vardoGrigliaSelezione* m_griglia;
    wxBitmapButton* m_pulsanteNuovaRiga;
    wxBitmapButton* m_pulsanteModificaRiga;
    wxBitmapButton* m_pulsanteEliminaRiga;
    wxTextCtrl* m_testoAggiuntivo;
    wxTextCtrl* m_testoSpeseSpedizione;
    wxStaticText* m_etichettaTotale;
    wxTextCtrl* m_testoModalitaPagamento;
    wxBitmapButton* m_pulsanteStampa;
    wxBitmapButton* m_pulsanteOK;
    wxBitmapButton* m_pulsanteAnnulla;

private:
    void Costruisci(bool clienteModificabile);
    void ProponiNumero();
    void CaricaTestata();
    void CaricaRighe();
    void AggiornaGrigliaRighe();
    void CalcolaTotali();
    // False when the save must stop: the number is taken or could not be checked.
    bool VerificaNumero();

    void AggiornaTotaliDaSpese(wxCommandEvent&);
    void ControllaData(wxCommandEvent&);
    void SalvaDocumento(wxCommandEvent&);
    void Chiudi(wxCommandEvent&);
    void StampaDaPulsante(wxCommandEvent&);
    void ScegliCliente(wxCommandEvent&);
    void AggiungiRiga(wxCommandEvent&);
    void ModificaRiga(wxCommandEvent&);
    void EliminaRiga(wxCommandEvent&);

    crvFramePrincipale* m_frame;
    crvDatabase* m_db;
    wxString m_id;
    int m_modo;
    arrayRigheNoteVendita m_righe;
    wxString m_numeroProposto;
    wxString m_numeroCaricato;
    wxString m_annoCaricato;
    double m_totaleRighe = 0;

    wxDECLARE_EVENT_TABLE();
};
