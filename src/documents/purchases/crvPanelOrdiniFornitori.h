#pragma once
#include "documents/crvPanelListaDocumenti.h"

// The list of supplier orders, filtered at every keystroke by number, year, supplier
// and stored date; new, modify, view, delete and print one.
class crvPanelOrdiniFornitori : public crvPanelListaDocumenti {
public:
    crvPanelOrdiniFornitori(crvFramePrincipale* frame, crvDatabase* db);

    // The order id of the cursor row; empty when the list is empty.
    wxString IdSelezionato() const;

protected:
    void ComponiFiltri(crvComposizioneQuery& query) override;
    void Ritorna() override;

private:
    void NuovoDocumento(wxCommandEvent&);
    void ModificaDocumento(wxCommandEvent&);
    void VisualizzaDocumento(wxCommandEvent&);
    void EliminaDocumento(wxCommandEvent&);
    void StampaDocumento(wxCommandEvent&);

    wxDECLARE_EVENT_TABLE();
};
