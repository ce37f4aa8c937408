#pragma once
#include "documents/crvPanelListaDocumentiSaldati.h"

// The pro-forma sales list ("Prefatture"): every sale (MODO_LISTA) or those of one
// customer (MODO_LISTA_CLIENTE), filtered at every keystroke, with the totals of what
// it shows (taxable, total, settled, still to settle, revenue); new, modify, view,
// print, delete, print the list, and the payment schedule of the sales.
class crvPanelVendite : public crvPanelListaDocumentiSaldati {
public:
    enum {
        ID_NUMERO = 0,
        ID_ANNO = 1,
        ID_CLIENTE = 2,
        ID_DATA_INIZIO = 3,
        ID_DATA_FINE = 4,
        ID_CODICE_PRODOTTO = 7,
        ID_DESCRIZIONE_PRODOTTO = 8,
        ID_SALDATO = 10,
        ID_DA_SALDARE = 11,
        ID_NUOVO = 12,
        ID_MODIFICA = 13,
        ID_ELIMINA = 14,
        ID_VISUALIZZA = 15,
        ID_AGGIORNA = 16,
        ID_STAMPA = 17,
        ID_STAMPA_LISTA = 18,
        ID_SCADENZIARIO = 19,
        ID_MOSTRA_TOTALI = 20,
        ID_NASCONDI_TOTALI = 21,
        ID_ESCI = 22,
    };
    // The grid's columns, then what the list keeps of each row.
    enum Colonna { NUMERO, ANNO, CLIENTE, DATA, IMPONIBILE, TOTALE, SALDATO, RICAVI, ID };

    crvPanelVendite(crvFramePrincipale* frame, crvDatabase* db, const wxString& idCliente, int modo,
                    const wxString& nomeCliente);

    // The sale id of the cursor row; empty when the list is empty.
    wxString IdSelezionato() const;
    double SommaImponibile() const { return m_imponibile; }
    double SommaTotale() const { return m_totale; }
    double SommaSaldato() const { return m_saldato; }
    double SommaRicavi() const { return m_ricavi; }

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

    wxString m_nomeCliente;
    double m_imponibile = 0;
    double m_totale = 0;
    double m_saldato = 0;
    double m_ricavi = 0;

    wxDECLARE_EVENT_TABLE();
};
