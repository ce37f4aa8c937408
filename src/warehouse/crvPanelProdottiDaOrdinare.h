#pragma once
#include "accounts/crvPanelResoconto.h"

class crvDatabase;
class crvFramePrincipale;

// "Prodotti da ordinare": every product whose stock is below its minimum, with its
// supplier. Read-only; it can be reloaded and printed.
class crvPanelProdottiDaOrdinare : public crvPanelResoconto {
public:
    enum { ID_AGGIORNA = 0, ID_STAMPA = 1, ID_ESCI = 2 };
    enum {
        COL_FORNITORE,
        COL_CODICE,
        COL_DESCRIZIONE,
        COL_CODICE_BARRE,
        COL_QUANTITA,
        COL_MINIMA,
        COL_COSTO,
        COLONNE
    };

    crvPanelProdottiDaOrdinare(crvFramePrincipale* frame, crvDatabase* db);

    void Aggiorna();
    void StampaLista();
    void Chiudi();

private:
    void OnAggiorna(wxCommandEvent&) { Aggiorna(); }
    void OnStampa(wxCommandEvent&) { StampaLista(); }
    void OnEsci(wxCommandEvent&) { Chiudi(); }

    wxDECLARE_EVENT_TABLE();
};
