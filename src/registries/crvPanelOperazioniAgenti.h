#pragma once
#include "common/crvPanelOperazioniAnagrafica.h"

// The editor of one agent: registry data, commission percentage and assigned zone.
class crvPanelOperazioniAgenti : public crvPanelOperazioniAnagrafica {
public:
    crvPanelOperazioniAgenti(crvFramePrincipale* frame, int modo, crvDatabase* db, long id);

protected:
    void Ritorna() override;
};
