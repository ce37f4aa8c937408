#pragma once
#include "common/crvPanelOperazioniAnagrafica.h"

// The supplier editor: one row of `fornitori`.
class crvPanelOperazioniFornitori : public crvPanelOperazioniAnagrafica {
public:
    crvPanelOperazioniFornitori(crvFramePrincipale* frame, int modo, crvDatabase* db, long id);

protected:
    void Ritorna() override;
};
