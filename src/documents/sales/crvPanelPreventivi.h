#pragma once
#include "documents/crvPanelListaDocumenti.h"

class vardoTestoData;

// The quote list: every quote (MODO_LISTA) or those of one customer
// (MODO_LISTA_CLIENTE), newest first, filtered at every keystroke, with the sum of
// the listed totals under the grid; new, modify, view, print and delete.
class crvPanelPreventivi : public crvPanelListaDocumenti {
public:
    crvPanelPreventivi(crvFramePrincipale* frame, crvDatabase* db, const wxString& idCliente,
                       int modo, const wxString& nomeCliente);

    void Aggiorna() override;

    // The quote id of the cursor row; empty when the list is empty.
    wxString IdSelezionato() const;
    double Totale() const { return m_totale; }

    vardoTestoData* m_testoDataInizio = nullptr;
    vardoTestoData* m_testoDataFine = nullptr;
    wxStaticText* m_testoTotale = nullptr;

protected:
    void ComponiFiltri(crvComposizioneQuery& query) override;
    void Ritorna() override;

private:
    void NuovoDocumento(wxCommandEvent&);
    void ModificaDocumento(wxCommandEvent&);
    void VisualizzaDocumento(wxCommandEvent&);
    void EliminaDocumento(wxCommandEvent&);
    void StampaDocumentoSelezionato(wxCommandEvent&);
    void StampaLista(wxCommandEvent&) {}

    wxString m_idCliente;
    wxString m_nomeCliente;
    double m_totale = 0;

    wxDECLARE_EVENT_TABLE();
};
