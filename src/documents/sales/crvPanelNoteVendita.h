#pragma once
#include "documents/crvPanelListaDocumenti.h"

// The sales-note list: every note (MODO_LISTA) or those of one customer
// (MODO_LISTA_CLIENTE), filtered at every keystroke; new, modify, delete, view.
class crvPanelNoteVendita : public crvPanelListaDocumenti {
public:
    crvPanelNoteVendita(crvFramePrincipale* frame, crvDatabase* db, const wxString& idCliente,
                        int modo, const wxString& ragioneSociale);

    // The note id of the cursor row; empty when the list is empty.
    wxString IdSelezionato() const;

    enum {
        ID_NUMERO = 0,
        ID_ANNO = 1,
        ID_CLIENTE = 2,
        ID_DATA = 3,
        ID_NUOVO = 4,
        ID_MODIFICA = 5,
        ID_ELIMINA = 6,
        ID_VISUALIZZA = 7,
        ID_AGGIORNA = 8,
        ID_ESCI = 9,
    };

protected:
    void ComponiFiltri(crvComposizioneQuery& query) override;
    void Ritorna() override;

private:
    void NuovoDocumento(wxCommandEvent&);
    void ModificaDocumento(wxCommandEvent&);
    void VisualizzaDocumento(wxCommandEvent&);
    void EliminaDocumento(wxCommandEvent&);
    void ApriNota(int modo, const wxString& id);

    wxString m_idCliente;
    wxString m_ragioneSociale;

    wxDECLARE_EVENT_TABLE();
};
