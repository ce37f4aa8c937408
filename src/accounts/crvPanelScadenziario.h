#pragma once
#include "accounts/crvPanelResoconto.h"

class crvDatabase;
class crvFramePrincipale;
class vardoTestoData;
class wxStaticText;
class wxTextCtrl;

// The open instalments of one document family (invoices, pro-forma sales, supplies or
// outgoing supplier documents, named by their chooser mode), filtered by due date and
// by the counterpart's name, with their totals. Read-only; every keystroke reloads: the
// rows are counted and summed in one statement and read as the grid shows them.
class crvPanelScadenziario : public crvPanelResoconto {
public:
    enum {
        ID_DATA_INIZIO = 0,
        ID_DATA_FINE = 1,
        ID_NOME = 2,
        ID_AGGIORNA = 4,
        ID_STAMPA = 5,
        ID_ESCI = 6,
    };
    enum {
        COL_DATA,
        COL_CONTROPARTE,
        COL_NUMERO,
        COL_ANNO,
        COL_MODALITA,
        COL_IMPORTO,
        COL_SALDATO,
        COLONNE
    };

    crvPanelScadenziario(crvFramePrincipale* frame, crvDatabase* db, int tipo);

    void AggiornaScadenziario();
    void StampaScadenziario();
    void ChiudiScadenziario();

    wxString GetTotale() const;
    wxString GetSaldato() const;
    wxString GetDaSaldare() const;

    vardoTestoData* DataInizio() const { return m_dataInizio; }
    vardoTestoData* DataFine() const { return m_dataFine; }
    wxTextCtrl* Nome() const { return m_nome; }

private:
    // The footer from the sums read with the count.
    void MostraTotali();
    void OnFiltro(wxCommandEvent&) { AggiornaScadenziario(); }
    void OnStampa(wxCommandEvent&) { StampaScadenziario(); }
    void OnEsci(wxCommandEvent&) { ChiudiScadenziario(); }

    wxStaticText* m_testoTotale = nullptr;
    wxStaticText* m_testoSaldato = nullptr;
    wxStaticText* m_testoDaSaldare = nullptr;
    vardoTestoData* m_dataInizio = nullptr;
    vardoTestoData* m_dataFine = nullptr;
    wxTextCtrl* m_nome = nullptr;

    wxDECLARE_EVENT_TABLE();
};
