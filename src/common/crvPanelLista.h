#pragma once
#include "common/crvComposizioneQuery.h"
#include <wx/panel.h>
#include <vector>

class crvDatabase;
class crvRiferimentiDocumenti;
class crvFramePrincipale;
class crvTabellaQuery;
class vardoGrigliaSelezione;
class wxBoxSizer;
class wxFlexGridSizer;
class wxScrolledWindow;
class wxStaticText;
class wxTextCtrl;

// Base of the list panels: a title over a read-only grid filled from one query, and
// a side panel with the search fields (every keystroke reloads the grid), the
// picture buttons and, in a chooser mode, "Seleziona".
//
// The grid shows the rows as it draws them: a reload counts them (and sums what
// the list totals) in one statement, and the rows are read a block at a time in the
// list's order (see crvTabellaQuery).
//
// A derived list, in its constructor, after the base constructor:
//   1. ImpostaQuery(select, order, table name for the error box); the order gets the
//      table's id as its last key (in the direction of the one before it), so that
//      blocks read one after another agree; AggiungiSomma for each total it shows;
//   2. AggiungiColonna(label[, true for a number column]) for each shown column;
//      the query's first columns fill them, any further columns are kept for
//      Tabella()->Testo(row, column);
//   3. ImpostaTitolo(...) by mode, or MostraErroreInterno("crvPanelX");
//   4. the search block: AggiungiFiltroTesto / AggiungiFiltroIntero (or
//      AggiungiFiltro with a control of its own made on Laterale()), then
//      AggiungiPulsanteAggiorna(id);
//   5. the side buttons top to bottom: AggiungiPulsante(id, picture kind, needs a
//      row), AggiungiPulsanteScegli(id) in a chooser mode, AggiungiPulsanteEsci(id);
//   6. Completa(): column widths, layout, first reload.
// Its own buttons are handled by its event table. It overrides ComponiFiltri when
// the clauses do not follow the order of the fields (or Query for a statement of its
// own), IsModoScelta/ConsegnaScelta
// for the chooser, and Ritorna with the main window's closing operation of its mode.
class crvPanelLista : public wxPanel {
public:
    crvPanelLista(crvFramePrincipale* frame, crvDatabase* db, int modo,
                  const wxString& chiaveGriglia);
    ~crvPanelLista() override;

    // Reloads the grid from the search fields.
    virtual void Aggiorna();

    int Modo() const { return m_modo; }
    vardoGrigliaSelezione* Griglia() const { return m_griglia; }
    crvTabellaQuery* Tabella() const { return m_tabella; }
    // The cursor row, -1 when the grid is empty.
    int RigaCorrente() const;
    // A column of the cursor row; empty when the grid is empty.
    wxString TestoCorrente(int colonna) const;
    // Column 0 of the cursor row as a number; false when the grid is empty.
    bool IdCorrente(long& id) const;
    // The text of a search field by its id; empty for an unknown id.
    wxString TestoFiltro(int id) const;
    wxTextCtrl* CampoFiltro(int id) const;
    wxString Titolo() const;
    // Whether the search fields stand two to a row, as they do when the side column
    // would otherwise be too short for its buttons.
    bool RicercaCompatta() const { return m_ricercaCompatta; }

    bool Layout() override;

protected:
    void ImpostaQuery(const wxString& select, const wxString& ordine, const wxString& tabella);
    // `ordine` with tabella.id after its keys, unless the id is its last key already.
    static wxString OrdineTotale(const wxString& ordine, const wxString& tabella);
    // A sum of a stored amount over the listed rows (a column of the statement's
    // tables), each row's read and taken to the cent as its cell shows it, with a minus
    // where the SQL condition `negativoSe` holds (crvSqlImporto), read with the count at
    // each reload; SommaLista(its index) after Aggiorna.
    int AggiungiSomma(const wxString& colonna, const wxString& negativoSe = {});
    double SommaLista(int i) const;
    // The grid with every row read, for a printout that walks them all; null (after
    // its box) when the rows could not be read, and then nothing is printed.
    vardoGrigliaSelezione* GrigliaCompleta();
    void AggiungiColonna(const wxString& etichetta, bool numerica = false);
    // Only the first `colonne` columns keep their width in the configuration; the
    // others always open at the toolkit's width. Called before Completa().
    void MemorizzaLarghezzeFinoA(int colonne) { m_colonneLarghezzaMemorizzata = colonne; }
    void ImpostaTitolo(const wxString& titolo);
    // Shows the box for a mode the list does not serve.
    void MostraErroreInterno(const wxString& classe);

    wxWindow* Laterale() const;
    wxTextCtrl* AggiungiFiltroTesto(int id, const wxString& etichetta, const wxString& colonna);
    wxTextCtrl* AggiungiFiltroIntero(int id, const wxString& etichetta, const wxString& colonna);
    // The gap between the search rows while they stand one to a row, for a list whose
    // rows stand apart by another gap than the others'; it holds through every layout.
    void ImpostaSpazioRighe(int pixel);
    // A field made by the caller on Laterale(); a text control reloads on each change.
    // An empty column keeps it out of the default clauses.
    void AggiungiFiltro(const wxString& etichetta, wxWindow* campo, const wxString& colonna);
    // Two controls made on Laterale() on one row of the search block, the first in
    // the captions' column and the second in the fields' (a pair of check boxes).
    void AggiungiFiltriAffiancati(wxWindow* sinistra, wxWindow* destra);
    wxWindow* AggiungiPulsanteAggiorna(int id);
    wxWindow* AggiungiPulsante(int id, int tipo, bool richiedeRiga);
    // Room that grows with the column: the buttons after it stand at its foot.
    void AggiungiSpaziatore();
    // A chooser's Seleziona, and the Esci that follows it, stand under the side column,
    // in view however long the column is.
    wxWindow* AggiungiPulsanteScegli(int id);
    wxWindow* AggiungiPulsanteEsci(int id);
    void Completa();

    // The statement of a reload: the select, ComponiFiltri's clauses, the order.
    virtual crvComposizioneQuery Query();
    // The WHERE clauses: by default one "contains" clause per field with a column,
    // in the order the fields were added.
    virtual void ComponiFiltri(crvComposizioneQuery& query);
    virtual bool IsModoScelta() const { return false; }
    // Hands the chosen row's id and name to the waiting editor.
    virtual void ConsegnaScelta(const wxString& id, const wxString& nome) {}
    // Calls the main window's closing operation of the mode; the panel is gone after it.
    virtual void Ritorna() {}

    // Asks `domanda`; on Yes runs `sql` with the cursor row's id (column 0) in one
    // transaction, shows `prefissoErrore` + SQLite's message if it fails, and reloads.
    // A record that `riferimenti` finds documents for is kept, with a box saying how
    // many refer to it.
    void EliminaCorrente(const wxString& domanda, const wxString& sql,
                         const wxString& prefissoErrore,
                         const crvRiferimentiDocumenti* riferimenti = nullptr);

    // Handlers of the standard buttons.
    void Scegli();
    void Esci();
    // New, Modify and View around the list's editor: Modify and View open the
    // cursor row's record and do nothing on an empty grid.
    void ApriNuovo(wxCommandEvent&);
    void ApriModifica(wxCommandEvent&);
    void ApriVisualizza(wxCommandEvent&);
    // Opens the list's editor in `modo` on record `id` (-1 for a new one).
    virtual void ApriEditore(int modo, long id) {}

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    const int m_modo;

private:
    struct Filtro {
        int id;
        wxWindow* campo;
        wxString colonna;
    };

    wxString m_chiaveGriglia;
    // Columns whose widths are kept in the configuration; -1: all of them.
    int m_colonneLarghezzaMemorizzata = -1;
    wxString m_select;
    wxString m_ordine;
    wxString m_tabellaDb;
    std::vector<wxString> m_aggregati;
    wxStaticText* m_titolo = nullptr;
    vardoGrigliaSelezione* m_griglia = nullptr;
    crvTabellaQuery* m_tabella = nullptr;
    std::vector<int> m_colonneNumeriche;
    wxScrolledWindow* m_laterale = nullptr;
    wxBoxSizer* m_sizerLaterale = nullptr;
    // A chooser's Seleziona and the Esci after it, under the column: never scrolled away.
    wxBoxSizer* m_sizerFondo = nullptr;
    wxBoxSizer* m_sizerRicerca = nullptr;
    wxFlexGridSizer* m_grigliaRicerca = nullptr;
    std::vector<Filtro> m_filtri;
    std::vector<wxWindow*> m_pulsantiRiga;
    // The side column's least height with one search field to a row.
    int m_altezzaDistesa = 0;
    bool m_ricercaCompatta = false;
    // The search rows' gap one to a row (two to a row they stand closer, alike in
    // every list).
    int m_spazioRighe;

    void DisponiRicerca(bool compatta);
};
