#pragma once
#include "documents/crvPanelListaDocumentiSaldati.h"

// The invoice list: every invoice (MODO_LISTA) or those of one customer
// (MODO_LISTA_CLIENTE), filtered at every keystroke, with the totals of what it
// shows; new, modify, view, print, delete, print the list, and the hooks to the
// delivery-note screen and the payment schedule.
class crvPanelFatture : public crvPanelListaDocumentiSaldati {
public:
    crvPanelFatture(crvFramePrincipale* frame, crvDatabase* db, const wxString& idCliente, int modo,
                    const wxString& nomeCliente);

    // The invoice id of the cursor row; empty when the list is empty.
    wxString IdSelezionato() const;
    double SommaImponibile() const { return m_sommaImponibile; }
    double SommaTotale() const { return m_sommaTotale; }
    double SommaSaldato() const { return m_sommaSaldato; }

protected:
    void ComponiFiltri(crvComposizioneQuery& query) override;
    void DopoAggiorna() override;
    void Ritorna() override;

private:
    void NuovoDocumento(wxCommandEvent&);
    void ModificaDocumento(wxCommandEvent&);
    void VisualizzaDocumento(wxCommandEvent&);
    void EliminaDocumento(wxCommandEvent&);
    void StampaDocumentoSelezionato(wxCommandEvent&);
    void StampaLista(wxCommandEvent&);
    void CreaDaDDT(wxCommandEvent&);
    void ApriScadenziario(wxCommandEvent&);

    wxString m_nomeCliente;
    double m_sommaImponibile = 0;
    double m_sommaTotale = 0;
    double m_sommaSaldato = 0;

    wxDECLARE_EVENT_TABLE();
};
