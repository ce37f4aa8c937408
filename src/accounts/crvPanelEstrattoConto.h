#pragma once
#include "accounts/crvPanelResoconto.h"
#include <wx/string.h>

class crvDatabase;
class crvFramePrincipale;
class vardoTestoData;
class wxStaticText;

// A customer's statement: the pro-forma sales as debits and their settled instalments
// as credits, optionally within a date range, with the balance brought forward from
// before the range and the totals. Read-only; every change of a date reloads it.
class crvPanelEstrattoConto : public crvPanelResoconto {
public:
    enum {
        ID_DATA_INIZIO = 0,
        ID_DATA_FINE = 1,
        ID_AGGIORNA = 2,
        ID_STAMPA = 3,
        ID_ESCI = 4,
    };
    enum { COL_DATA, COL_DESCRIZIONE, COL_NUMERO, COL_ANNO, COL_DARE, COL_AVERE, COLONNE };

    crvPanelEstrattoConto(crvFramePrincipale* frame, crvDatabase* db, int modo,
                          const wxString& idCliente, const wxString& nomeCliente);

    void AggiornaEstrattoConto();
    void StampaEstrattoConto();
    void Chiudi();

    // The four total labels as they read now.
    wxString GetSaldoPrecedente() const;
    wxString GetDare() const;
    wxString GetAvere() const;
    wxString GetSaldo() const;

    vardoTestoData* DataInizio() const { return m_dataInizio; }
    vardoTestoData* DataFine() const { return m_dataFine; }

private:
    void OnAggiorna(wxCommandEvent&) { AggiornaEstrattoConto(); }
    void OnFiltroData(wxCommandEvent&) { AggiornaEstrattoConto(); }
    void OnStampa(wxCommandEvent&) { StampaEstrattoConto(); }
    void OnEsci(wxCommandEvent&) { Chiudi(); }

    double m_totaleDare = 0;
    double m_totaleAvere = 0;
    double m_saldoPrecedente = 0;
    wxString m_idCliente;
    wxString m_nomeCliente;
    wxStaticText* m_testoSaldoPrecedente = nullptr;
    wxStaticText* m_testoDare = nullptr;
    wxStaticText* m_testoAvere = nullptr;
    wxStaticText* m_testoSaldo = nullptr;
    vardoTestoData* m_dataInizio = nullptr;
    vardoTestoData* m_dataFine = nullptr;

    wxDECLARE_EVENT_TABLE();
};
