#pragma once
#include "registries/crvTestAnagrafiche.h"

// Agents and their invoices on a fresh database.
class crvTestAgenti : public crvTestAnagrafiche {
protected:
    void InserisciAgente(long id, const wxString& nome, double percentuale = 0,
                         const wxString& zona = wxString());
    // An invoice of customer `cliente` for agent `agente`, date stored as "%Y-%m-%d".
    void InserisciFattura(long id, long numero, long anno, long cliente, long agente,
                          const wxString& data, const crvValore& totaleIe);
};
