#pragma once
#include "documents/crvPanelListaDocumenti.h"

class vardoTestoData;
class wxStaticText;

// The receipt list: newest first, filtered by number, period and product, with the
// sum of what it shows; it opens on today's receipts. New, modify, delete, view,
// and the re-send of a stored receipt to the cash register.
class crvPanelScontrini : public crvPanelListaDocumenti {
public:
    crvPanelScontrini(crvFramePrincipale* frame, crvDatabase* db);

    void Aggiorna() override;

    // The receipt id of the cursor row; empty when the list is empty.
    wxString IdSelezionato() const;
    double Somma() const { return m_totale; }

    enum {
        ID_NUMERO = 0,
        ID_DATA_INIZIO = 2,
        ID_DATA_FINE = 3,
        ID_CODICE = 4,
        ID_DESCRIZIONE = 5,
        ID_NUOVO = 6,
        ID_MODIFICA = 7,
        ID_ELIMINA = 8,
        ID_VISUALIZZA = 9,
        ID_AGGIORNA = 10,
        ID_STAMPA = 11,
        ID_STAMPA_LISTA = 12,
        ID_ESCI = 13,
    };

    vardoTestoData* m_testoDataInizio = nullptr;
    vardoTestoData* m_testoDataFine = nullptr;
    wxStaticText* m_etichettaTotale = nullptr;

protected:
    void ComponiFiltri(crvComposizioneQuery& query) override;
    void Ritorna() override;

private:
    void NuovoDocumento(wxCommandEvent&);
    void ModificaDocumento(wxCommandEvent&);
    void VisualizzaDocumento(wxCommandEvent&);
    void EliminaDocumento(wxCommandEvent&);
    void RistampaScontrino(wxCommandEvent&);
    void StampaLista(wxCommandEvent&) {}

    double m_totale = 0;
    bool m_completo = false;

    wxDECLARE_EVENT_TABLE();
};
