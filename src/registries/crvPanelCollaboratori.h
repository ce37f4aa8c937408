/*
 * Declares the collaborator list panel: it supplies filters, editor and way back, and leaves the
 * rest to crvPanelLista.
 */
#pragma once
#include "common/crvPanelLista.h"

// The collaborator list.
class crvPanelCollaboratori : public crvPanelLista {
public:
    crvPanelCollaboratori(crvFramePrincipale* frame, crvDatabase* db, int modo);

protected:
    void ComponiFiltri(crvComposizioneQuery& query) override;
    void Ritorna() override;

private:
    void ApriEditore(int modo, long id) override;
    void Elimina(wxCommandEvent&);

    wxDECLARE_EVENT_TABLE();
};
