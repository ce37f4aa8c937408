#pragma once
#include "documents/crvPanelListaDocumentiSaldati.h"

// The supply list: the supplies that pass the search fields, newest first, reloaded
// at every keystroke, with the totals of what it shows; new, modify, delete, view,
// print one supply, print the list, and the payment schedule of the supplies.
class crvPanelForniture : public crvPanelListaDocumentiSaldati {
public:
    crvPanelForniture(crvFramePrincipale* frame, crvDatabase* db);

    // The supply id of the cursor row; empty when the list is empty.
    wxString IdSelezionato() const;
    double SommaImponibile() const { return m_totaleImponibile; }
    double SommaTotale() const { return m_totaleIvato; }
    double SommaSaldato() const { return m_totaleSaldato; }

    enum {
        ID_NUMERO = 0,
        ID_ANNO = 1,
        ID_FORNITORE = 2,
        ID_DATA_INIZIO = 3,
        ID_DATA_FINE = 4,
        ID_CODICE_PRODOTTO = 5,
        ID_DESCRIZIONE_PRODOTTO = 6,
        ID_SALDATO = 7,
        ID_DA_SALDARE = 8,
        ID_SCARICATO = 9,
        ID_DA_SCARICARE = 10,
        ID_NUOVA = 11,
        ID_MODIFICA = 12,
        ID_ELIMINA = 13,
        ID_VISUALIZZA = 14,
        ID_AGGIORNA = 15,
        ID_STAMPA = 16,
        ID_STAMPA_LISTA = 17,
        ID_SCADENZIARIO = 18,
        ID_MOSTRA_TOTALI = 19,
        ID_NASCONDI_TOTALI = 20,
        ID_ESCI = 21,
    };

    wxCheckBox*& m_checkSaldato = m_casellaSaldato;
    wxCheckBox*& m_checkDaSaldare = m_casellaDaSaldare;
    wxCheckBox* m_checkScaricato = nullptr;
    wxCheckBox* m_checkDaScaricare = nullptr;

protected:
    void ComponiFiltri(crvComposizioneQuery& query) override;
    void DopoAggiorna() override;
    void Ritorna() override;

private:
    void NuovoDocumento(wxCommandEvent&);
    void ModificaDocumento(wxCommandEvent&);
    void VisualizzaDocumento(wxCommandEvent&);
    void EliminaDocumento(wxCommandEvent&);
    void StampaDocumentoSelezionato(wxCommandEvent&);
    void StampaLista(wxCommandEvent&);
    void ApriScadenziario(wxCommandEvent&);

    double m_totaleImponibile = 0;
    double m_totaleIvato = 0;
    double m_totaleSaldato = 0;

    wxDECLARE_EVENT_TABLE();
};
