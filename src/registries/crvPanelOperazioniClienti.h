#pragma once
#include "common/crvPanelOperazioniAnagrafica.h"

// The customer editor: one row of `clienti`.
class crvPanelOperazioniClienti : public crvPanelOperazioniAnagrafica {
public:
    crvPanelOperazioniClienti(crvFramePrincipale* frame, int modo, crvDatabase* db, long idCliente);

protected:
    void Ritorna() override;
};
