#pragma once
#include "documents/crvPanelListaDocumenti.h"

class vardoGrigliaSelezione;

// The delivery-note list: every note (MODO_LISTA), or, opened from the invoice list
// (MODO_SCELTA_FATTURE) or the FVS list (MODO_SCELTA_FVS), the screen that turns
// chosen notes into one new invoice or FVS invoice through its "Crea fattura da"
// grid. Filtered at every keystroke; new, modify, delete, view, print one note and
// print the list. MODO_LISTA_CLIENTE keeps to one customer.
class crvPanelDDT : public crvPanelListaDocumenti {
public:
    crvPanelDDT(crvFramePrincipale* frame, crvDatabase* db, const wxString& idCliente, int modo,
                const wxString& nomeCliente);

    // The note id of the cursor row; empty when the list is empty.
    wxString IdSelezionato() const;
    // The notes chosen for the new invoice; null outside the invoicing modes.
    vardoGrigliaSelezione* GrigliaDaFatturare() const { return m_daFatturare; }

protected:
    crvComposizioneQuery Query() override;
    void Ritorna() override;

private:
    bool IsModoFatturazione() const;

    void NuovoDocumento(wxCommandEvent&);
    void ModificaDocumento(wxCommandEvent&);
    void VisualizzaDocumento(wxCommandEvent&);
    void EliminaDocumento(wxCommandEvent&);
    void StampaDocumentoSelezionato(wxCommandEvent&);
    void StampaLista(wxCommandEvent&);
    void AggiungiDDTDaFatturare(wxCommandEvent&);
    void CreaFatturaDaDDT(wxCommandEvent&);

    wxString m_idCliente;
    wxString m_nomeCliente;
    vardoGrigliaSelezione* m_daFatturare = nullptr;

    wxDECLARE_EVENT_TABLE();
};
