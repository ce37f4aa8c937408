#pragma once
#include "warehouse/crvAlberoCategorie.h"
#include <wx/arrstr.h>
#include <wx/panel.h>
#include <wx/treectrl.h>
#include <vector>

class crvDatabase;
class crvFramePrincipale;
class crvTabellaMagazzino;
class vardoGrigliaSelezione;
class vardoTestoData;
class wxBoxSizer;
class wxCheckBox;
class wxChoice;
class wxScrolledWindow;
class wxStaticText;
class wxTextCtrl;
class wxPrintout;

// The warehouse screen: the products searched through the filter column and the
// category tree, with stock-value totals under the grid and the buttons that lead to
// the product editor and the stock tools.
class crvPanelMagazzino : public wxPanel {
public:
    enum {
        ID_CODICE_BARRE = 0,
        ID_CODICE = 1,
        ID_DESCRIZIONE = 2,
        ID_FORNITORE = 3,
        ID_DATA_INIZIO = 5,
        ID_DATA_FINE = 6,
        ID_GIACENZE_POSITIVE = 7,
        ID_GIACENZE_NEGATIVE = 8,
        ID_CATEGORIA_NON_IMPOSTATA = 9,
        ID_ORDINA_CATEGORIA = 13,
        ID_ORDINA_CODICE = 14,
        ID_A_LISTINO = 15,
        ID_NON_A_LISTINO = 16,
        ID_NUOVO = 17,
        ID_MODIFICA = 18,
        ID_ELIMINA = 19,
        ID_VISUALIZZA = 20,
        ID_AGGIORNA = 21,
        ID_CARICO_SCARICO = 22,
        ID_PRODOTTI_DA_ORDINARE = 23,
        ID_SCEGLI = 24,
        ID_STAMPA_LISTA = 26,
        ID_VISUALIZZA_LISTA = 27,
        ID_STAMPA_LISTINO = 28,
        ID_CREA_SITO = 29,
        ID_MOSTRA_TOTALI = 30,
        ID_NASCONDI_TOTALI = 31,
        ID_STAMPA_SITUAZIONE = 32,
        ID_ESCI = 33,
        ID_ALBERO = 34,
    };

    crvPanelMagazzino(crvFramePrincipale* frame, crvDatabase* db, int modo);
    ~crvPanelMagazzino() override;

    // Reloads grid, totals and row buttons from the filters.
    void Aggiorna();

    vardoGrigliaSelezione* Griglia() const { return m_griglia; }
    crvTabellaMagazzino* Tabella() const { return m_tabella; }
    wxTreeCtrl* Albero() const { return m_alberoCategorie; }
    wxTreeItemId Radice() const { return m_itemRadice; }
    const std::vector<wxTreeItemId>& ItemCategorie() const { return m_itemCategorie; }
    const wxArrayString& IdCategorie() const { return m_idCategorie; }
    wxChoice* SceltaListino() const { return m_sceltaListino; }
    // The product id of a grid row; empty outside the rows.
    wxString IdProdotto(int riga) const;
    wxString TestoTotale(int i) const;
    bool TotaliVisibili() const;

private:
    void OnAggiorna(wxCommandEvent& event);
    void OnFiltro(wxCommandEvent& event);
    void MostraTotali(wxCommandEvent& event);
    void NascondiTotali(wxCommandEvent& event);
    void ApriNuovo(wxCommandEvent& event);
    void ApriModifica(wxCommandEvent& event);
    void ApriVisualizza(wxCommandEvent& event);
    void ApriCaricoScarico(wxCommandEvent& event);
    void Elimina(wxCommandEvent& event);
    void Chiudi(wxCommandEvent& event);
    // Button 29: the web catalogue from the products and the category tree.
    void CreaSitoWeb(wxCommandEvent& event);
    void ApriProdottiDaOrdinare(wxCommandEvent& event);
    void ApriVisualizzaLista(wxCommandEvent& event);
    void StampaInventario(wxCommandEvent& event);
    void StampaListino(wxCommandEvent& event);

public:
    // The serial ranges of the cursor row's product; no control leads here.
    void ApriSeriali(wxCommandEvent& event);

private:
    // The product of the grid's cursor row; false when the cursor is on no row.
    bool ProdottoCorrente(long& id) const;
    void MostraTotali(bool mostra);
    // Row buttons and totals as the rows are now.
    void MostraStato();
    // Every row read in one go for a printout; false (with its box) when the read
    // failed, and then nothing is printed.
    bool LeggiTutte();
    // A printout walking the rows: a reload found meanwhile waits until it ends.
    void Stampa(wxPrintout& printout);

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    int m_modo;
    wxBoxSizer* m_rigaTotali = nullptr;
    wxStaticText* m_totali[3] = {};
    vardoGrigliaSelezione* m_griglia = nullptr;
    crvTabellaMagazzino* m_tabella = nullptr;
    wxTextCtrl* m_campi[4] = {};
    vardoTestoData* m_dataInizio = nullptr;
    vardoTestoData* m_dataFine = nullptr;
    wxCheckBox* m_caselle[17] = {};
    std::vector<crvNodoCategoria> m_nodiCategorie;
    std::vector<wxTreeItemId> m_itemCategorie;
    wxArrayString m_idCategorie;
    wxTreeItemId m_itemRadice;
    wxTreeCtrl* m_alberoCategorie = nullptr;
    wxChoice* m_sceltaListino = nullptr;
    wxWindow* m_pulsanti[34] = {};
    bool m_inStampa = false;
    bool m_ricaricaDopoStampa = false;

    wxDECLARE_EVENT_TABLE();
};
