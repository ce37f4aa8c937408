#pragma once
#include "warehouse/crvCodaEtichette.h"
#include <wx/panel.h>
#include <vector>

class crvDatabase;
class crvFramePrincipale;
class crvTabellaQuery;
class vardoGrigliaSelezione;
class wxCheckBox;
class wxGrid;
class wxGridEvent;
class wxStaticText;
class wxTextCtrl;

// "Stampa prezzi": the queue of price labels (one grid row a label, barcode, code,
// description, unit price) over a product search. Rows come from a double click on a
// product, from a code or barcode typed in a row, from empty rows typed by hand and
// from the labels still to print of every product. The queue lives only in its grid;
// printing hands it to the label sheet, which counts the labels printed.
class crvPanelStampaEtichette : public wxPanel {
public:
    enum {
        ID_CODICE_BARRE = 2,
        ID_CODICE = 3,
        ID_DESCRIZIONE = 4,
        ID_FORNITORE = 5,
        ID_PROD_LISTINO = 6,
        ID_PROD_NON_LISTINO = 7,
        ID_GRIGLIA_MAGAZZINO = 8,
        ID_GRIGLIA_ETICHETTE = 9,
        ID_CHIUDI = 10,
        ID_STAMPA = 12,
        ID_NON_STAMPATE = 13,
        ID_NUOVA_RIGA = 14,
        ID_ELIMINA_RIGA = 15,
    };
    // Queue columns.
    enum { COL_CODICE_BARRE, COL_CODICE, COL_DESCRIZIONE, COL_PREZZO, COLONNE_ETICHETTE };

    static const char* const CHIAVE_ETICHETTE;
    static const char* const CHIAVE_MAGAZZINO;

    crvPanelStampaEtichette(crvFramePrincipale* frame, crvDatabase* db);
    ~crvPanelStampaEtichette() override;

    wxGrid* GrigliaEtichette() const { return m_grigliaEtichette; }
    vardoGrigliaSelezione* GrigliaMagazzino() const { return m_grigliaMagazzino; }
    crvTabellaQuery* TabellaMagazzino() const { return m_tabellaMagazzino; }

    // Rebuilds the search grid from the filters.
    void CercaMagazzino();

private:
    void OnFiltroMagazzino(wxCommandEvent& event);
    void AggiungiProdottoDaMagazzino(wxGridEvent& event);
    void CercaProdottoPerCodice(wxGridEvent& event);
    void Chiudi(wxCommandEvent& event);
    void StampaPrezzi(wxCommandEvent& event);
    void CaricaNonStampate(wxCommandEvent& event);
    void NuovaRiga(wxCommandEvent& event);
    void EliminaRiga(wxCommandEvent& event);
    void GestisciTastoRighe(wxKeyEvent& event);

    // Appends the labels at the end of the queue in one step, each as many times as
    // its count says.
    void AggiungiEtichette(const std::vector<crvCodaEtichette::Voce>& voci);
    void ScriviRiga(int riga, const crvEtichettaPrezzo& etichetta);
    // The cell being edited, if any, is stored in the grid first.
    void ChiudiModifica();

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    wxGrid* m_grigliaEtichette = nullptr;
    // The queue's rows, owned by its grid.
    crvCodaEtichette* m_coda = nullptr;
    vardoGrigliaSelezione* m_grigliaMagazzino = nullptr;
    crvTabellaQuery* m_tabellaMagazzino = nullptr;
    wxStaticText* m_titolo = nullptr;
    wxStaticText* m_testoMagazzino = nullptr;
    wxTextCtrl* m_codiceBarre = nullptr;
    wxTextCtrl* m_codice = nullptr;
    wxTextCtrl* m_descrizione = nullptr;
    wxTextCtrl* m_fornitore = nullptr;
    wxCheckBox* m_prodListino = nullptr;
    wxCheckBox* m_prodNonListino = nullptr;

    wxDECLARE_EVENT_TABLE();
};
