#pragma once
#include "common/crvPanelLista.h"

// The operator list: search and delete; operators are not edited from here.
class crvPanelOperatori : public crvPanelLista {
public:
    crvPanelOperatori(crvFramePrincipale* frame, crvDatabase* db, int modo);

protected:
    void Ritorna() override;

private:
    void Elimina(wxCommandEvent&);

    wxDECLARE_EVENT_TABLE();
};
