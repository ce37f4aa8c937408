#pragma once
#include "common/crvPanelLista.h"

// The collaborator list.
class crvPanelCollaboratori : public crvPanelLista {
public:
    crvPanelCollaboratori(crvFramePrincipale* frame, crvDatabase* db, int modo);

protected:
    void Ritorna() override;

private:
    void ApriNuovo(wxCommandEvent&);
    void ApriModifica(wxCommandEvent&);
    void ApriVisualizza(wxCommandEvent&);
    void Elimina(wxCommandEvent&);

    wxDECLARE_EVENT_TABLE();
};
