#pragma once
#include "common/crvPanelLista.h"

// The operator list: search and delete; operators are not edited from here.
// Besides MODO_LISTA it accepts the two chooser modes, titled "Scelta operatore"
// with a "Seleziona" button; no screen opens it in them and no editor waits for an
// operator, so "Seleziona" chooses nothing and "Esci" goes back as in the list.
class crvPanelOperatori : public crvPanelLista {
public:
    enum { MODO_SCELTA_OPERATORE_1 = 17, MODO_SCELTA_OPERATORE_2 = 18 };

    crvPanelOperatori(crvFramePrincipale* frame, crvDatabase* db, int modo);

protected:
    void Ritorna() override;

private:
    void Elimina(wxCommandEvent&);

    wxDECLARE_EVENT_TABLE();
};
