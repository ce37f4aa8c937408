/*
 * Declares the collaborator editor, which adds only its setup and way back to the shared registry
 * editor.
 */
#pragma once
#include "common/crvPanelOperazioniAnagrafica.h"

// The editor of one collaborator.
class crvPanelOperazioniCollaboratori : public crvPanelOperazioniAnagrafica {
public:
    crvPanelOperazioniCollaboratori(crvFramePrincipale* frame, int modo, crvDatabase* db, long id);

protected:
    void Ritorna() override;
};
