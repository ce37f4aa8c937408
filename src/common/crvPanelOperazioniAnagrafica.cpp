/*
 * Builds a data-entry form for one row of one table, fills it from the database or proposes a new
 * code, and writes it back in a transaction. The list m_campi ties the parts together: each field
 * made through Prepara is recorded there with its column name, and loading, saving and making the
 * form read-only all walk that list. Mostra turns a database value into field text and ValoreCampo
 * turns it back. The texts and columns must be set before the code field is made, and the fields
 * must exist before Avvia, which loads into them. Salva and Chiudi both leave through
 * TornaIndietro, which restores the main window's unsaved-changes flag and then calls Ritorna.
 */
#include "common/crvPanelOperazioniAnagrafica.h"
#include "common/crvTitolo.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvElementiPanel.h"
#include "common/crvModi.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/crvLimiteDigitazione.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"
#include "documents/crvSalvataggioDocumento.h"
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// Quotes a name for use as an SQL identifier by wrapping it in double quotes and doubling the ones
// inside, so a"b becomes "a""b". SpostaRiferimenti needs it because its table names come from the
// database file and may hold spaces or reserved words.
wxString Virgolette(const wxString& nome) {
    wxString n = nome;
    n.Replace("\"", "\"\"");
    return "\"" + n + "\"";
}
} // namespace

// The flag's value is copied here, before any field exists, because the fields' change events and
// Avvia later raise it; TornaIndietro puts this copy back.
crvPanelOperazioniAnagrafica::crvPanelOperazioniAnagrafica(crvFramePrincipale* frame, int modo,
                                                           crvDatabase* db, long id)
    : wxPanel(frame, wxID_ANY), m_framePrincipale(frame), m_db(db), m_id(id),
      m_modificatoIniziale(frame->m_modificato), m_modo(modo) {
    SetBackgroundColour(crvColoreSfondo());
}

// The label starts as the generic title, so a mode outside the three known ones keeps that title
// after its error box.
wxStaticText* crvPanelOperazioniAnagrafica::CreaTitolo(const wxString& generico,
                                                       const wxString& nuovo,
                                                       const wxString& modifica,
                                                       const wxString& visualizza,
                                                       const wxString& classe) {
    m_titolo = new crvTitolo(this, generico, 30);
    switch (m_modo) {
    case MODO_NUOVO:
        m_titolo->SetLabel(nuovo);
        break;
    case MODO_MODIFICA:
        m_titolo->SetLabel(modifica);
        break;
    case MODO_VISUALIZZA:
        m_titolo->SetLabel(visualizza);
        break;
    default:
        crvSegnalatoreErrori::Mostra("Errore interno",
                                     "ERRORE INTERNO\n" + classe +
                                         " e' stato chiamato con paramtri inesistenti\n"
                                         "Contattare il fornitore per risolvere il problema");
    }
    return m_titolo;
}

wxString crvPanelOperazioniAnagrafica::Titolo() const {
    return m_titolo ? m_titolo->GetLabel() : wxString();
}

// Common last step of the field makers. The order of these calls matters: the first field
// registered gets the focus in Avvia, and the UPDATE lists its columns in the same order.
void crvPanelOperazioniAnagrafica::Prepara(wxTextCtrl* campo, const wxString& colonna,
                                           int lunghezzaMassima, bool decimale) {
    campo->SetBackgroundColour(crvColoreCampi());
    // SetValue raises this event as well as typing, which is why Avvia resets the flag after
    // loading a row. Skip lets other handlers of the same event run too.
    campo->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        m_framePrincipale->m_modificato = true;
        e.Skip();
    });
    crvLimiteDigitazione::Applica(campo, lunghezzaMassima);
    m_campi.push_back({campo, colonna, decimale});
}

wxTextCtrl* crvPanelOperazioniAnagrafica::CreaCampoCodice(wxWindow* parent, int id,
                                                          int lunghezzaMassima) {
    wxTextCtrl* campo = new vardoTestoNumericoIntero(parent, id, wxEmptyString);
    // The key column is the first of m_testi.colonne; "id" stands in when the texts have not been
    // set yet.
    Prepara(campo, m_testi.colonne.empty() ? wxString("id") : m_testi.colonne[0], lunghezzaMassima);
    return campo;
}

wxTextCtrl* crvPanelOperazioniAnagrafica::CreaCampoTesto(wxWindow* parent, int id,
                                                         const wxString& colonna,
                                                         int lunghezzaMassima) {
    wxTextCtrl* campo = new wxTextCtrl(parent, id, wxEmptyString);
    Prepara(campo, colonna, lunghezzaMassima);
    return campo;
}

wxTextCtrl* crvPanelOperazioniAnagrafica::CreaCampoDecimale(wxWindow* parent, int id,
                                                            const wxString& colonna,
                                                            int lunghezzaMassima) {
    wxTextCtrl* campo = new vardoTestoNumericoVirgola(parent, id, wxEmptyString);
    Prepara(campo, colonna, lunghezzaMassima, true);
    return campo;
}

// Text columns are shown exactly as stored. A decimal field also remembers the number read and the
// text drawn for it, so that ValoreCampo can tell an untouched field from an edited one.
void crvPanelOperazioniAnagrafica::Mostra(Campo_& c, const crvRigaDb& r, int i) {
    if (!c.decimale) {
        c.campo->SetValue(r.TestoEsatto(i));
        return;
    }
    // A number as the one reader reads it (an older file's "12,5"), drawn as the
    // product editor draws its numbers.
    c.letto = r.Importo(i);
    // Without a number to read the field is left blank and letto stays empty, so saving it
    // untouched stores 0.
    c.disegnato = c.letto ? crvNumeri::FormattaG(*c.letto) : wxString();
    c.campo->SetValue(c.disegnato);
}

// Gives the value to store for a field: its text as it stands, or a number for a decimal field. An
// emptied decimal field is first rewritten as "0" on screen and then read like typed text.
crvValore crvPanelOperazioniAnagrafica::ValoreCampo(const Campo_& c) const {
    if (!c.decimale)
        return c.campo->GetValue();
    // An untouched field returns the number read rather than parsing its text again, so digits
    // that the drawing left out are not lost on a save that changed something else.
    if (c.letto && c.campo->GetValue() == c.disegnato)
        return *c.letto;
    // The user sees what is stored.
    if (c.campo->GetValue().empty())
        c.campo->SetValue("0");
    return crvNumeri::LeggiReale(c.campo->GetValue());
}

// The three stretch spacers have equal weight, so the spare width is split in thirds: with 300
// pixels left over, 100 go before, between and after the buttons.
wxBoxSizer* crvPanelOperazioniAnagrafica::CreaPulsanti(int idOk, int idAnnulla) {
    wxWindow* ok = CreaPulsanteImmagine(this, idOk, 7);
    wxWindow* annulla = CreaPulsanteImmagine(this, idAnnulla, 8);
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Salva(); });
    annulla->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Chiudi(); });
    wxBoxSizer* riga = new wxBoxSizer(wxHORIZONTAL);
    riga->AddStretchSpacer();
    riga->Add(ok, 0, wxALL, 10);
    riga->AddStretchSpacer();
    riga->Add(annulla, 0, wxALL, 10);
    riga->AddStretchSpacer();
    return riga;
}

// The fields are children of the scrolled area, not of the panel, so they scroll together with
// their labels. The entries are read during the call and no pointer to them is kept in the form.
wxScrolledWindow* crvPanelOperazioniAnagrafica::CreaModulo(const VoceModulo* voci, size_t numero) {
    wxScrolledWindow* area = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                  wxVSCROLL | wxTAB_TRAVERSAL);
    // A horizontal rate of 0 leaves only vertical scrolling, in steps of 5 pixels.
    area->SetScrollRate(0, 5);
    area->SetBackgroundColour(crvColoreSfondo());
    wxFlexGridSizer* griglia = new wxFlexGridSizer(int(numero), 3, 5, 5);
    // Columns 1 and 2 share the spare width equally, so a field gets about half of it and the
    // empty third cell the rest, while the labels keep their natural width.
    griglia->AddGrowableCol(1, 1);
    griglia->AddGrowableCol(2, 1);
    wxWindow* precedente = nullptr;
    for (size_t i = 0; i < numero; ++i) {
        const VoceModulo& v = voci[i];
        griglia->Add(new wxStaticText(area, wxID_ANY, v.etichetta), 0, wxEXPAND);
        wxTextCtrl* campo = v.tipo == CAMPO_CODICE ? CreaCampoCodice(area, v.id, v.lunghezzaMassima)
                            : v.tipo == CAMPO_DECIMALE
                                ? CreaCampoDecimale(area, v.id, v.colonna, v.lunghezzaMassima)
                                : CreaCampoTesto(area, v.id, v.colonna, v.lunghezzaMassima);
        // Chaining each field after the previous one makes the Tab key follow the order of the
        // entries.
        if (precedente)
            campo->MoveAfterInTabOrder(precedente);
        precedente = campo;
        griglia->Add(campo, 0, wxEXPAND);
        // Fills the third cell; without it the next label would land there and each later row
        // would shift.
        griglia->AddStretchSpacer(1);
    }
    area->SetSizer(griglia);
    // Kept so that Layout can rearrange the form when the panel changes size.
    m_areaModulo = area;
    m_grigliaModulo = griglia;
    return area;
}

// The base layout runs first so that the area already has its new size when the fields are fitted
// into it. Editors that do not use CreaModulo, and calls that come before it, have no area and get
// the plain layout.
bool crvPanelOperazioniAnagrafica::Layout() {
    const bool fatto = wxPanel::Layout();
    if (m_areaModulo)
        crvVociInVista(m_areaModulo, m_grigliaModulo, 3);
    return fatto;
}

// Fills in just the table and the four error texts. The caller still has to set colonne, whose
// first entry is read as the key, and riferimento if renumbering is to carry over to other tables.
crvPanelOperazioniAnagrafica::Testi
crvPanelOperazioniAnagrafica::TestiAnagrafica(const wxString& tabella, const wxString& nome,
                                              const wxString& delNome) {
    Testi t;
    t.tabella = tabella;
    t.erroreCodice = "Errore durante la ricerca del prossimo codice " + nome + ": ";
    t.erroreLettura = "Errore durante la lettura della tabella " + tabella + ": ";
    t.erroreScrittura = "Errore durante la scrittura " + delNome + ": ";
    t.erroreModifica = "Errore durante la modifica " + delNome + ": ";
    return t;
}

// The order is binding: Scrivi inserts without naming columns, so this list must match the table
// position by position, key first. It gives 12 fixed columns, campo_aggiuntivo_testo1 to 4 and
// categoria, 17 in all, followed by the caller's own.
std::vector<wxString>
crvPanelOperazioniAnagrafica::ColonneAnagrafica(std::initializer_list<const char*> altre) {
    std::vector<wxString> colonne = {"id",        "ragione_sociale",
                                     "indirizzo", "citta",
                                     "cap",       "prov",
                                     "cf",        "pi",
                                     "fax",       "tel",
                                     "cell",      "email"};
    for (int i = 1; i <= 4; ++i)
        colonne.push_back(wxString::Format("campo_aggiuntivo_testo%d", i));
    colonne.push_back("categoria");
    colonne.insert(colonne.end(), altre.begin(), altre.end());
    return colonne;
}

// Entries that name no type are text fields by the default in VoceModulo. The four extra text
// columns have no entry here, so unless an editor adds fields for them a new row takes them from
// ValoreNuovo and an UPDATE leaves them alone.
std::vector<crvPanelOperazioniAnagrafica::VoceModulo>
crvPanelOperazioniAnagrafica::VociAnagrafica(const char* codice, int idCategoria) {
    return {{codice, "id", 0, 10, CAMPO_CODICE},
            {"Rag. sociale", "ragione_sociale", 1, 200},
            {"Indirizzo", "indirizzo", 2, 150},
            {"Citta'", "citta", 3, 50},
            {"C.A.P.", "cap", 4, 10},
            {"Prov.", "prov", 5, 10},
            {"C.F.", "cf", 6, 20},
            {"P.I.", "pi", 7, 20},
            {"Fax", "fax", 8, 30},
            {"Tel.", "tel", 9, 30},
            {"Cell.", "cell", 10, 30},
            {"E-Mail", "email", 11, 50},
            {"Categoria", "categoria", idCategoria, 10}};
}

// CreaModulo has to come before Avvia, which loads into the fields it registers. Spare height goes
// to title and form in the ratio 1 to 3, and the button row keeps its own height.
void crvPanelOperazioniAnagrafica::CostruisciModulo(const wxString& nome, const wxString& classe,
                                                    const std::vector<VoceModulo>& voci, int idOk,
                                                    int idAnnulla) {
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(CreaTitolo("Operazioni " + nome, "Nuovo " + nome, "Modifica " + nome,
                          "Visualizza " + nome, classe),
               1, wxEXPAND | wxALL, 10);
    sizer->Add(CreaModulo(voci.data(), voci.size()), 3, wxEXPAND | wxALL, 10);
    Avvia();
    sizer->Add(CreaPulsanti(idOk, idAnnulla), 0, wxEXPAND | wxALL, 10);
    SetSizer(sizer);
}

// Compares names exactly, including case, and returns the first match.
wxTextCtrl* crvPanelOperazioniAnagrafica::Campo(const wxString& colonna) const {
    for (const Campo_& c : m_campi)
        if (c.colonna == colonna)
            return c.campo;
    return nullptr;
}

// Needs the fields and the texts in place, since it fills the first from the second. In an unknown
// mode it loads nothing and leaves the flag as it is.
void crvPanelOperazioniAnagrafica::Avvia() {
    if (!m_campi.empty())
        m_campi.front().campo->SetFocus();
    switch (m_modo) {
    case MODO_NUOVO:
        // A new record counts as changed from the start, so Annulla asks for confirmation even if
        // nothing was typed.
        m_framePrincipale->m_modificato = true;
        ProponiCodice();
        break;
    case MODO_MODIFICA:
    case MODO_VISUALIZZA:
        Carica();
        // Filling the fields raised their change events.
        m_framePrincipale->m_modificato = m_modificatoIniziale;
        if (m_modo == MODO_VISUALIZZA)
            for (const Campo_& c : m_campi)
                c.campo->SetEditable(false);
        break;
    default:
        break;
    }
}

// Proposes the highest code plus one: 41 gives 42, and an empty result, as from a table without
// rows, gives 1. It is just a suggestion in an editable field, and if the query fails the field
// stays blank after the error box.
void crvPanelOperazioniAnagrafica::ProponiCodice() {
    const wxString& chiave = m_testi.colonne.front();
    wxString massimo;
    if (!m_db->LeggiTesto("SELECT max(" + chiave + ") from " + m_testi.tabella + ";", {},
                          massimo)) {
        crvSegnalatoreErrori::ErroreDb(m_testi.erroreCodice, m_db->UltimoErrore(), "Errore DB");
        return;
    }
    wxString codice = "1";
    if (!massimo.empty())
        codice = wxString::Format("%ld", crvNumeri::LeggiIntero(massimo) + 1);
    if (wxTextCtrl* c = Campo(chiave))
        c->SetValue(codice);
}

// Matches columns to fields by name, so the order of the table does not matter here and columns
// without a field are passed over. The row is looked up by the code the editor was opened with.
void crvPanelOperazioniAnagrafica::Carica() {
    const wxString& t = m_testi.tabella;
    const wxString& chiave = m_testi.colonne.front();
    bool ok = m_db->Esegui("SELECT * FROM " + t + " WHERE (" + t + "." + chiave + " = ?)", {m_id},
                           [this](const crvRigaDb& r) {
                               for (int i = 0; i < r.NumeroColonne(); ++i)
                                   for (Campo_& c : m_campi)
                                       if (c.colonna == r.NomeColonna(i))
                                           Mostra(c, r, i);
                               // Stops after the first row; one record is all the form can show.
                               return false;
                           });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb(m_testi.erroreLettura, m_db->UltimoErrore(), "Errore db");
}

// Blanks around the code are dropped before it is read. A blank field gives a default crvValore
// instead of a parsed number, and Scrivi moves references only for an INTERO value.
crvValore crvPanelOperazioniAnagrafica::ValoreCodice() const {
    wxTextCtrl* c = Campo(m_testi.colonne.front());
    wxString testo = c ? c->GetValue() : wxString();
    testo.Trim().Trim(false);
    if (testo.empty())
        return crvValore();
    return crvValore(crvNumeri::LeggiIntero(testo));
}

// Carries a renumbering over to the other tables. It finds every table that has the column
// m_testi.riferimento, then replaces the old code in each: with id_cliente and a change from 5 to
// 9, rows holding 5 then hold 9. It must run inside Scrivi's transaction, because a failure
// partway returns false and the earlier updates must not be confirmed.
bool crvPanelOperazioniAnagrafica::SpostaRiferimenti(long long nuovo) {
    std::vector<wxString> tabelle;
    bool ok = m_db->Esegui("SELECT name FROM sqlite_master WHERE type='table' AND name IN "
                           "(SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) c "
                           "WHERE m.type='table' AND c.name=?)",
                           {m_testi.riferimento}, [&](const crvRigaDb& r) {
                               // The names are gathered first so that the updates start once this
                               // query has finished.
                               tabelle.push_back(r.TestoEsatto(0));
                               return true;
                           });
    for (size_t i = 0; ok && i < tabelle.size(); ++i)
        ok = m_db->Esegui("UPDATE " + Virgolette(tabelle[i]) + " SET " + m_testi.riferimento +
                              "=? WHERE " + m_testi.riferimento + "=?",
                          {nuovo, m_id});
    return ok;
}

// Returns false with the text for the error box in errore; showing it is left to Salva. Conferma
// is reached only if each statement before it succeeded.
bool crvPanelOperazioniAnagrafica::Scrivi(wxString& errore) {
    const wxString& t = m_testi.tabella;
    const wxString& chiave = m_testi.colonne.front();
    const wxString& prefisso =
        m_modo == MODO_NUOVO ? m_testi.erroreScrittura : m_testi.erroreModifica;
    // A file held by another program past the busy wait is said in words, as the
    // document saves say it.
    auto testoErrore = [&](const wxString& testo) {
        // Reads the database's last code and message at the moment of the call, so it has to be
        // called right after the failure, before another statement replaces them.
        return crvSalvataggioDocumento::TestoOccupato(crvSalvataggioDocumento::Azione::SALVATAGGIO,
                                                      testo, m_db->UltimoCodice(),
                                                      m_db->UltimoErrore());
    };
    crvTransazione transazione(*m_db);
    if (!transazione.IsAttiva()) {
        errore = testoErrore(prefisso);
        return false;
    }
    bool ok = true;
    wxString sql;
    crvDatabase::Parametri valori;
    if (m_modo == MODO_NUOVO) {
        // With no column names in the statement, there must be one value for each table column, in
        // table order. Three columns give "VALUES(?,?,?);", each filled from the key, a field or
        // ValoreNuovo.
        sql = "INSERT INTO " + t + " VALUES(";
        for (size_t i = 0; i < m_testi.colonne.size(); ++i) {
            const wxString& colonna = m_testi.colonne[i];
            sql += i ? ",?" : "?";
            const Campo_* c = nullptr;
            for (const Campo_& k : m_campi)
                if (k.colonna == colonna)
                    c = &k;
            if (colonna == chiave)
                valori.push_back(ValoreCodice());
            else
                valori.push_back(c ? ValoreCampo(*c) : ValoreNuovo(colonna));
        }
        sql += ");";
        ok = m_db->Esegui(sql, valori);
        if (!ok)
            errore =
                testoErrore(prefisso + (m_testi.scritturaConStatement ? sql + "\n" : wxString()));
    } else {
        // Only columns with a field are written, for example "UPDATE t SET id=?,cap=? WHERE (t.id
        // = ?);". Values are bound by position, so those of the fields go first and the key for
        // the WHERE last.
        sql = "UPDATE " + t + " SET ";
        for (size_t i = 0; i < m_campi.size(); ++i) {
            sql += (i ? "," : "") + m_campi[i].colonna + "=?";
            if (m_campi[i].colonna == chiave)
                valori.push_back(ValoreCodice());
            else
                valori.push_back(ValoreCampo(m_campi[i]));
        }
        sql += " WHERE (" + t + "." + chiave + " = ?);";
        // The code at opening, not the one in the field, finds the row; a retyped code would
        // otherwise match no row or a different one.
        valori.push_back(m_id);
        crvValore codice = ValoreCodice();
        ok = m_db->Esegui(sql, valori);
        // References move only when a referring column is set, the new code is a number other than
        // the old one, and the UPDATE really changed a row. Modifiche is read before
        // SpostaRiferimenti runs statements of its own.
        if (ok && !m_testi.riferimento.empty() && codice.GetTipo() == crvValore::INTERO &&
            codice.GetIntero() != m_id && m_db->Modifiche() > 0)
            ok = SpostaRiferimenti(codice.GetIntero());
        if (!ok)
            errore = testoErrore(prefisso);
    }
    // A failed commit counts as a failed write, so the editor stays open as it does for a failed
    // statement.
    if (ok && !transazione.Conferma()) {
        ok = false;
        errore = testoErrore(prefisso);
    }
    return ok;
}

// Viewing writes nothing, so OK then simply closes. After a failed write the flag is raised again,
// so that leaving with Annulla still asks first.
void crvPanelOperazioniAnagrafica::Salva() {
    if (m_modo == MODO_NUOVO || m_modo == MODO_MODIFICA) {
        wxString errore;
        if (!Scrivi(errore)) {
            // Nothing was stored: the editor stays open with what was typed.
            crvSegnalatoreErrori::Mostra("Errore DB", errore);
            m_framePrincipale->m_modificato = true;
            return;
        }
    }
    TornaIndietro();
}

void crvPanelOperazioniAnagrafica::Chiudi() {
    // The question appears only while the flag is raised; a No keeps the editor open and the flag
    // unchanged.
    if (m_framePrincipale->m_modificato &&
        !crvDomandaSiNo::Si("Sono state effettuare modifiche, annullare le modifiche ed uscire?",
                            "Richiesta conferma"))
        return;
    TornaIndietro();
}

// The flag is restored before Ritorna because the panel may no longer exist once that returns;
// nothing here or in the callers may touch a member afterwards.
void crvPanelOperazioniAnagrafica::TornaIndietro() {
    m_framePrincipale->m_modificato = m_modificatoIniziale;
    Ritorna();
}
