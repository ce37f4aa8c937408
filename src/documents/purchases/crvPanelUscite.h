#pragma once
#include "documents/crvPanelListaDocumentiSaldati.h"

// The list of the outgoing documents to suppliers, filtered at every keystroke by
// number, year, supplier, dates, product, paid and unloaded state, with the totals of
// what it shows; new, modify, view, delete, print one, print the list, and the
// payment schedule of these documents.
class crvPanelUscite : public crvPanelListaDocumentiSaldati {
public:
    crvPanelUscite(crvFramePrincipale* frame, crvDatabase* db, const wxString& id, int modo,
                   const wxString& ragioneSociale);

    // The document id of the cursor row; empty when the list is empty.
    wxString IdSelezionato() const;
    double SommaImponibile() const { return m_imponibile; }
    double SommaTotale() const { return m_totale; }
    double SommaSaldato() const { return m_saldato; }

    wxCheckBox* m_casellaScaricato = nullptr;
    wxCheckBox* m_casellaDaScaricare = nullptr;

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

    double m_totale = 0;
    double m_saldato = 0;
    double m_imponibile = 0;

    wxDECLARE_EVENT_TABLE();
};
