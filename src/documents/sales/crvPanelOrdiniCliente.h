#pragma once
#include "documents/crvPanelListaDocumenti.h"
#include "documents/sales/crvStatoOrdine.h"

class wxCheckBox;
class wxTextCtrl;

// The customer-order list: every order (MODO_LISTA) or those of one customer
// (MODO_LISTA_CLIENTE), newest first, filtered at every keystroke and by the
// fulfilment status (at first "Da evadere" and "Parzialmente evaso"); new, modify,
// view, print and delete.
class crvPanelOrdiniCliente : public crvPanelListaDocumenti {
public:
    crvPanelOrdiniCliente(crvFramePrincipale* frame, crvDatabase* db, const wxString& idCliente,
                          int modo, const wxString& nomeCliente);

    // The order id of the cursor row; empty when the list is empty.
    wxString IdSelezionato() const;

    wxCheckBox* m_caselleStato[STATI_ORDINE] = {};
    // The year filter reloads nothing by itself: it applies at the next reload.
    wxTextCtrl* m_testoAnno = nullptr;

protected:
    void ComponiFiltri(crvComposizioneQuery& query) override;
    void Ritorna() override;

private:
    void NuovoDocumento(wxCommandEvent&);
    void ModificaDocumento(wxCommandEvent&);
    void VisualizzaDocumento(wxCommandEvent&);
    void EliminaDocumento(wxCommandEvent&);
    void StampaDocumentoSelezionato(wxCommandEvent&);

    wxString m_idCliente;
    wxString m_nomeCliente;

    wxDECLARE_EVENT_TABLE();
};
