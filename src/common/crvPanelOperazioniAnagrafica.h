#pragma once
#include "db/crvDatabase.h"
#include <optional>
#include <wx/panel.h>
#include <vector>

class crvFramePrincipale;
class wxBoxSizer;
class wxFlexGridSizer;
class wxScrolledWindow;
class wxStaticText;
class wxTextCtrl;

// Base of the registry editors (customers, suppliers, agents, collaborators,
// operators): the form of one row of one table, opened in MODO_NUOVO (id -1),
// MODO_MODIFICA or MODO_VISUALIZZA.
//
// A derived editor, in its constructor, after the base constructor:
//   1. ImpostaTesti({...}) with its table, columns in table order and box texts;
//   2. CreaTitolo(generic title, the three mode titles, class name) — shows the
//      "Errore interno" box for a mode it does not know;
//   3. its fields through CreaCampoCodice / CreaCampoTesto (any parent, laid out
//      as it likes) and the OK / Annulla buttons through CreaPulsanti;
//   4. Avvia(): proposes the next code or loads the row, gives the unsaved-changes
//      flag back its value at opening, makes the fields read-only in MODO_VISUALIZZA;
//   5. sets its sizer.
// It overrides Ritorna with the main window's closing operation.
//
// OK writes the row in one transaction (INSERT with every column in table order,
// or UPDATE of the columns that have a field, the key found by the code the row
// had at opening) and closes; a failed write shows its box and keeps the editor
// open with what was typed. Annulla asks before dropping changes. Every way out
// gives crvFramePrincipale::m_modificato back the value it had at opening.
class crvPanelOperazioniAnagrafica : public wxPanel {
public:
    struct Testi {
        wxString tabella;              // "clienti"
        std::vector<wxString> colonne; // every column, in table order
        // Column of the other tables that names a row of this one ("id_cliente");
        // when a row is renumbered, the rows that name it follow it.
        wxString riferimento;
        wxString erroreCodice;    // "Errore durante la ricerca del prossimo codice cliente: "
        wxString erroreLettura;   // "Errore durante la lettura della tabella clienti: "
        wxString erroreScrittura; // "Errore durante la scrittura del cliente: "
        bool scritturaConStatement = false; // the insert box also shows the statement
        wxString erroreModifica;            // "Errore durante la modifica del cliente: "
    };

    crvPanelOperazioniAnagrafica(crvFramePrincipale* frame, int modo, crvDatabase* db, long id);

    // One row of a form laid out by CreaModulo.
    enum TipoCampo { CAMPO_CODICE, CAMPO_TESTO, CAMPO_DECIMALE };
    struct VoceModulo {
        const char* etichetta;
        const char* colonna;
        int id;
        int lunghezzaMassima;
        TipoCampo tipo = CAMPO_TESTO;
    };

    int Modo() const { return m_modo; }
    long Id() const { return m_id; }
    bool ModificatoIniziale() const { return m_modificatoIniziale; }
    wxString Titolo() const;
    // The field of a column, null when the column has none.
    wxTextCtrl* Campo(const wxString& colonna) const;

    // OK and Annulla.
    void Salva();
    void Chiudi();

    // The fields go two to a row where the form's area is too short for them one to a
    // row.
    bool Layout() override;

protected:
    void ImpostaTesti(const Testi& testi) { m_testi = testi; }
    wxStaticText* CreaTitolo(const wxString& generico, const wxString& nuovo,
                             const wxString& modifica, const wxString& visualizza,
                             const wxString& classe);
    // The code field: an integer field bound to the key column (the first one).
    wxTextCtrl* CreaCampoCodice(wxWindow* parent, int id, int lunghezzaMassima);
    wxTextCtrl* CreaCampoTesto(wxWindow* parent, int id, const wxString& colonna,
                               int lunghezzaMassima);
    // A decimal field of a numeric column: written as a number, an empty field as 0.
    wxTextCtrl* CreaCampoDecimale(wxWindow* parent, int id, const wxString& colonna,
                                  int lunghezzaMassima);
    // Picture buttons 7 (OK) and 8 (Annulla) on this panel, centred in a row with
    // equal space around them; the caller adds the row where it belongs.
    wxBoxSizer* CreaPulsanti(int idOk, int idAnnulla);

    // A scrolling area with one row per field (label, field, an empty third cell),
    // the fields in tab order; the caller adds it to its sizer.
    wxScrolledWindow* CreaModulo(const VoceModulo* voci, size_t numero);
    void Avvia();

    // What the registries of people (customers, agents, collaborators) share.
    // The box texts of `tabella`, whose rows are each one `nome` ("cliente"),
    // `delNome` in the write boxes ("del cliente").
    static Testi TestiAnagrafica(const wxString& tabella, const wxString& nome,
                                 const wxString& delNome);
    // The columns id ... email, the four extra texts and categoria, then `altre`.
    static std::vector<wxString> ColonneAnagrafica(std::initializer_list<const char*> altre);
    // The form rows of those columns (ids 0 to 11, the category's `idCategoria`)
    // under the code's caption `codice`.
    static std::vector<VoceModulo> VociAnagrafica(const char* codice, int idCategoria);
    // The screen as one form: the titles ("Operazioni", "Nuovo", "Modifica",
    // "Visualizza" and `nome`), the rows of `voci`, then the record loaded or
    // proposed (Avvia) and the OK and Annulla buttons under the form.
    void CostruisciModulo(const wxString& nome, const wxString& classe,
                          const std::vector<VoceModulo>& voci, int idOk, int idAnnulla);

    // The value a new row gets in a column without a field.
    virtual crvValore ValoreNuovo(const wxString& colonna) const { return wxString(); }
    // The main window's closing operation; the editor is gone after it.
    virtual void Ritorna() {}

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;

private:
    struct Campo_ {
        wxTextCtrl* campo;
        wxString colonna;
        bool decimale;
        // A decimal field's number as read from the file and the text drawn for it: a
        // field left as drawn writes back the number read, every digit.
        std::optional<double> letto = std::nullopt;
        wxString disegnato = wxString();
    };

    void Prepara(wxTextCtrl* campo, const wxString& colonna, int lunghezzaMassima,
                 bool decimale = false);
    void Mostra(Campo_& c, const crvRigaDb& r, int i);
    crvValore ValoreCampo(const Campo_& c) const;

    void ProponiCodice();
    void Carica();
    bool Scrivi(wxString& errore);
    bool SpostaRiferimenti(long long nuovo);
    crvValore ValoreCodice() const;
    void TornaIndietro();

    const long m_id;
    const bool m_modificatoIniziale;
    const int m_modo;
    Testi m_testi;
    wxStaticText* m_titolo = nullptr;
    std::vector<Campo_> m_campi;
    // The form's scrolled area and its grid, once CreaModulo has made them.
    wxScrolledWindow* m_areaModulo = nullptr;
    wxFlexGridSizer* m_grigliaModulo = nullptr;
};
