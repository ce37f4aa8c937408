#pragma once
#include "documents/crvPanelListaDocumenti.h"

class vardoTestoData;
class wxStaticText;

// The FVS invoice list: every FVS (MODO_LISTA) or those of one customer
// (MODO_LISTA_CLIENTE), filtered at every keystroke, with the total of what it
// shows; new, modify, view, print, delete, print the list, and the delivery-note
// screen that builds an FVS from chosen notes.
class crvPanelFVS : public crvPanelListaDocumenti {
public:
    crvPanelFVS(crvFramePrincipale* frame, crvDatabase* db, const wxString& idCliente, int modo,
                const wxString& nomeCliente);

    void Aggiorna() override;

    // The FVS id of the cursor row; empty when the list is empty.
    wxString IdSelezionato() const;
    double SommaTotale() const { return m_totale; }

    vardoTestoData* m_testoDataInizio = nullptr;
    vardoTestoData* m_testoDataFine = nullptr;
    wxStaticText* m_piede = nullptr;

protected:
    void ComponiFiltri(crvComposizioneQuery& query) override;
    void Ritorna() override;

private:
    void NuovoDocumento(wxCommandEvent&);
    void ModificaDocumento(wxCommandEvent&);
    void VisualizzaDocumento(wxCommandEvent&);
    void EliminaDocumento(wxCommandEvent&);
    void StampaDocumentoSelezionato(wxCommandEvent&);
    void StampaLista(wxCommandEvent&);
    void CreaDaDDT(wxCommandEvent&);

    wxString m_idCliente;
    wxString m_nomeCliente;
    double m_totale = 0;
    bool m_completo = false;

    wxDECLARE_EVENT_TABLE();
};
