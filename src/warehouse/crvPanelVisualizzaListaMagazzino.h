#pragma once
#include "accounts/crvPanelResoconto.h"
#include <wx/arrstr.h>

class crvDatabase;
class crvFramePrincipale;
class wxStaticText;

// "Visualizza lista magazzino": the products of one supplier at a time with their stock
// value (quantity times purchase cost), the supplier's total and the whole warehouse's.
class crvPanelVisualizzaListaMagazzino : public crvPanelResoconto {
public:
    enum { ID_AGGIORNA = 0, ID_STAMPA = 1, ID_PRECEDENTE = 2, ID_SUCCESSIVO = 3, ID_ESCI = 4 };
    enum {
        COL_FORNITORE,
        COL_CODICE,
        COL_DESCRIZIONE,
        COL_CODICE_BARRE,
        COL_QUANTITA,
        COL_MINIMA,
        COL_COSTO,
        COL_COSTO_TOTALE,
        COLONNE
    };

    crvPanelVisualizzaListaMagazzino(crvFramePrincipale* frame, crvDatabase* db);

    // Reloads the products of the supplier on screen and its total.
    void Aggiorna();

    const wxArrayString& IdFornitori() const { return m_idFornitori; }
    int IndiceFornitore() const { return m_indiceFornitore; }
    wxString TestoTotaleFornitore() const;
    wxString TestoTotaleLista() const;

private:
    void OnAggiorna(wxCommandEvent&) { Aggiorna(); }
    void OnStampa(wxCommandEvent&) {}
    void FornitorePrecedente(wxCommandEvent&);
    void FornitoreSuccessivo(wxCommandEvent&);
    void Chiudi(wxCommandEvent&);

    wxArrayString m_idFornitori;
    int m_indiceFornitore = 0;
    double m_totaleFornitore = 0;
    double m_totaleLista = 0;
    wxStaticText* m_testoTotaleFornitore = nullptr;
    wxStaticText* m_testoTotaleLista = nullptr;

    wxDECLARE_EVENT_TABLE();
};
