// The registry-editor machinery, driven through the customer and supplier editors.
#include "common/crvPanelOperazioniAnagrafica.h"
#include "common/crvModi.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPanelClienti.h"
#include "registries/crvPanelFornitori.h"
#include "registries/crvPanelOperazioniClienti.h"
#include "registries/crvPanelOperazioniFornitori.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/textctrl.h>
#include <sqlite3.h>

namespace {
// What distinguishes one registry editor from the other: table, button ids, fields and their
// limits. The tests loop over these vectors instead of naming fields, so a field added here is
// covered by the loops.
struct Editore {
    const char* nome;
    const char* tabella;
    const char* parola; // "cliente" / "fornitore"
    int idOk, idAnnulla;
    // Field id and column of every field after the code.
    std::vector<std::pair<int, const char*>> campi;
    // Runs parallel to campi: lunghezze[i] is the most characters campi[i] accepts. Both vectors
    // need the same size and order, since the tests index them with the same i.
    std::vector<int> lunghezze;
    const char* riferimento; // table.column that names the row in other tables
};

// Twelve fields. The ids are not continuous, as categoria has 17 after email's 11, so a position
// in campi can't be used as an id.
const Editore CLIENTE = {"Cliente",
                         "clienti",
                         "cliente",
                         18,
                         19,
                         {{1, "ragione_sociale"},
                          {2, "indirizzo"},
                          {3, "citta"},
                          {4, "cap"},
                          {5, "prov"},
                          {6, "cf"},
                          {7, "pi"},
                          {8, "fax"},
                          {9, "tel"},
                          {10, "cell"},
                          {11, "email"},
                          {17, "categoria"}},
                         {200, 150, 50, 10, 10, 20, 20, 30, 30, 30, 50, 10},
                         "fatture.id_cliente"};
// Thirteen fields, and the ids don't mean the same as for customers: 6 is pi here and cf there,
// while tel and fax are 7 and 8 instead of 9 and 8.
const Editore FORNITORE = {"Fornitore",
                           "fornitori",
                           "fornitore",
                           14,
                           15,
                           {{1, "ragione_sociale"},
                            {2, "indirizzo"},
                            {3, "citta"},
                            {4, "cap"},
                            {5, "prov"},
                            {6, "pi"},
                            {7, "tel"},
                            {8, "fax"},
                            {9, "email"},
                            {10, "cod_presso_fornitore"},
                            {11, "pers_rif_cognome"},
                            {12, "pers_rif_nome"},
                            {13, "pers_rif_interno"}},
                           {200, 150, 50, 10, 10, 20, 30, 30, 50, 15, 100, 100, 50},
                           "magazzino.id_fornitore"};

// Has to be in the namespace of Editore for GoogleTest to find it and print the name in place of
// raw bytes.
void PrintTo(const Editore& e, std::ostream* os) {
    *os << e.nome;
}
} // namespace

class crvPanelOperazioniAnagraficaTest : public crvTestAnagrafiche,
                                         public ::testing::WithParamInterface<Editore> {
protected:
    const Editore& E() const { return GetParam(); }
    // Compared as text through wxString. The tests branch on this where the two editors can't be
    // described by data alone.
    bool Clienti() const { return E().tabella == wxString("clienti"); }
    void Inserisci(long id, const wxString& nome) {
        if (Clienti())
            InserisciCliente(id, nome);
        else
            InserisciFornitore(id, nome);
    }
    // Opens the list from the home panel, then the editor from the list.
    crvPanelOperazioniAnagrafica* Apri(int modo, long id) {
        if (Clienti()) {
            // The list comes first because the editor is opened from it and gives the screen back
            // to it on closing.
            m_frame->ApriPanelClientiDaPrincipale();
            m_frame->ApriPanelOperazioniClientiDaClienti(modo, id);
            return m_frame->m_panelOperazioniClienti;
        }
        m_frame->ApriPanelFornitoriDaPrincipale();
        m_frame->ApriPanelOperazioniFornitoriDaFornitori(modo, id);
        return m_frame->m_panelOperazioniFornitori;
    }
    // Returned as the base class, so the tests can read the grid and press buttons without knowing
    // which list it is. Valid while that list is open.
    crvPanelLista* Lista() {
        if (Clienti())
            return m_frame->m_panelClienti;
        return m_frame->m_panelFornitori;
    }
    // Runs the pending events before looking at the frame's pointer, so a close still in progress
    // is counted as done. Tests call it right after pressing a button for this reason too.
    bool EditoreAperto() {
        crvTest::SvuotaEventi();
        return Clienti() ? m_frame->m_panelOperazioniClienti != nullptr
                         : m_frame->m_panelOperazioniFornitori != nullptr;
    }
    // The whole row as one text, columns joined by '|'. A missing row gives "-", which can't be
    // confused with a row of empty columns.
    wxString Riga(long id) {
        auto r = Righe(wxString("SELECT * FROM ") + E().tabella + " WHERE id=?", {id});
        return r.empty() ? wxString("-") : r.front();
    }
    // Finds a field by column name, where Campo(e, id) goes by window id. The cast is unchecked,
    // so the window passed has to be a registry editor.
    wxTextCtrl* CampoDi(wxWindow* e, const char* colonna) {
        return static_cast<crvPanelOperazioniAnagrafica*>(e)->Campo(colonna);
    }
};

TEST_P(crvPanelOperazioniAnagraficaTest, NewProposesTheNextCodeAndStoresEveryField) {
    // On an empty table the proposed code is 1.
    crvPanelOperazioniAnagrafica* e = Apri(MODO_NUOVO, -1);
    EXPECT_EQ(e->Titolo(), wxString("Nuovo ") + E().parola);
    EXPECT_EQ(CampoDi(e, "id")->GetValue(), "1");
    // A new record counts as changed from the start, even before typing. That is why the cancel
    // below has to be answered with a yes.
    EXPECT_TRUE(m_frame->m_modificato);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, E().idAnnulla);
    crvTest::SvuotaEventi();

    // The highest code is 41 and was put in first, so the 42 expected later is the maximum plus
    // one, not the number of rows plus one or the last code inserted plus one.
    Inserisci(41, "Alfa");
    Inserisci(7, "Beta");
    // Forgets the boxes of the first half before the second begins.
    crvTestDialoghi::Get().Azzera();
    e = Apri(MODO_NUOVO, -1);
    EXPECT_EQ(CampoDi(e, "id")->GetValue(), "42");
    // Each field gets a text made from its own id, so two fields stored in each other's columns
    // would be noticed.
    for (size_t i = 0; i < E().campi.size(); ++i)
        Scrivi(e, E().campi[i].first, wxString::Format("v%d", E().campi[i].first));
    Premi(e, E().idOk);
    EXPECT_FALSE(EditoreAperto());
    EXPECT_FALSE(m_frame->m_modificato);
    wxString atteso = "42";
    // Good as it stands for suppliers, whose fields follow the table's order and leave one empty
    // column at the end. The customers' text is rebuilt below.
    for (auto& c : E().campi)
        atteso += wxString::Format("|v%d", c.first);
    // The columns without a field get the empty text.
    atteso += Clienti() ? "|||||v17|" : "|";
    // For customers, v11 is followed by four empty texts, then v17, then an empty date: that is
    // "|||||v17|", five bars before the value and one after it.
    if (Clienti()) { // categoria sits between the extra texts and the extra date
        atteso = "42";
        for (int id = 1; id <= 11; ++id)
            atteso += wxString::Format("|v%d", id);
        atteso += "|||||v17|";
    }
    EXPECT_EQ(Riga(42), atteso);
    // The list shown again has reloaded.
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)Lista());
    // Codes 7, 41 and the new 42.
    EXPECT_EQ(Lista()->Griglia()->GetNumberRows(), 3);
}

TEST_P(crvPanelOperazioniAnagraficaTest, EmptyCodeLetsTheDatabaseChoose) {
    Inserisci(5, "Alfa");
    crvPanelOperazioniAnagrafica* e = Apri(MODO_NUOVO, -1);
    // Removes the proposed code. The row then gets 6, one above the highest code present.
    Scrivi(e, 0, "");
    Scrivi(e, 1, "Nuovo");
    Premi(e, E().idOk);
    EXPECT_FALSE(EditoreAperto());
    // Looked up by name, because the editor was given no code to search for.
    EXPECT_EQ(
        Intero(wxString("SELECT id FROM ") + E().tabella + " WHERE ragione_sociale=?", {"Nuovo"}),
        6);
}

// Quotes, accents, wildcards and SQL in every field are stored as typed; of a pasted
// text longer than the field, what fits is kept.
TEST_P(crvPanelOperazioniAnagraficaTest, HostileTextsAreStoredExactly) {
    // An apostrophe, an accent, both LIKE wildcards, a piece of SQL, and a text longer than any of
    // the fields.
    const wxString valori[] = {"D'Amico", L"Città", "50%_", "x'); DROP TABLE clienti; --",
                               wxString('y', 10000)};
    for (const wxString& v : valori) {
        crvPanelOperazioniAnagrafica* e = Apri(MODO_NUOVO, -1);
        // The proposed code is read before saving: once the editor has closed, it is what finds
        // the new row.
        long codice = 0;
        CampoDi(e, "id")->GetValue().ToLong(&codice);
        for (auto& c : E().campi) {
            // Emptied first, so that the whole length of the field is available to the paste.
            Campo(e, c.first)->Clear();
            Incolla(Campo(e, c.first), v);
        }
        Premi(e, E().idOk);
        ASSERT_FALSE(EditoreAperto()) << v.Left(10);
        // What should be stored is the start of the text up to the field's limit. The SQL text has
        // 27 characters: whole in a field of 200, just "x'); DROP " with its final space in one of
        // 10.
        for (size_t i = 0; i < E().campi.size(); ++i)
            EXPECT_EQ(Testo(wxString("SELECT ") + E().campi[i].second + " FROM " + E().tabella +
                                " WHERE id=?",
                            {codice}),
                      v.Left(E().lunghezze[i]))
                << E().campi[i].second;
        // These are the exit buttons of the two lists, 16 for customers and 7 for suppliers.
        // Closing the list lets the next Apri start from the home panel again.
        Premi(Lista(), Clienti() ? 16 : 7);
        crvTest::SvuotaEventi();
    }
    // One row for each value: no save was lost and none replaced another.
    EXPECT_EQ(Intero(wxString("SELECT COUNT(*) FROM ") + E().tabella), 5);

    // Pasted into the code, such a text keeps only its digits.
    crvPanelOperazioniAnagrafica* e = Apri(MODO_NUOVO, -1);
    Campo(e, 0)->Clear();
    // Of "77' OR 1=1" the digits 7, 7, 1 and 1 remain, so the row is looked for below as 7711.
    Incolla(Campo(e, 0), "77' OR 1=1");
    Scrivi(e, 1, "Codice incollato");
    Premi(e, E().idOk);
    ASSERT_FALSE(EditoreAperto());
    EXPECT_EQ(Testo(wxString("SELECT ragione_sociale FROM ") + E().tabella + " WHERE id=7711"),
              "Codice incollato");
    EXPECT_EQ(Intero(wxString("SELECT COUNT(*) FROM ") + E().tabella), 6);
    // The table named in the pasted SQL still exists, whichever editor is being tested.
    EXPECT_TRUE(Db().EsisteTabella("clienti"));
}

// A refused write leaves nothing stored and the editor open with what was typed.
TEST_P(crvPanelOperazioniAnagraficaTest, FailedInsertKeepsTheEditorOpen) {
    Inserisci(3, "Esistente");
    crvPanelOperazioniAnagrafica* e = Apri(MODO_NUOVO, -1);
    // Replaces the proposed 4 with a code already in use, so the INSERT breaks the key's
    // uniqueness.
    Scrivi(e, 0, "3");
    Scrivi(e, 1, "Doppione");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E().idOk);
    const crvBoxMostrato& box = crvTestDialoghi::Get().Ultimo();
    EXPECT_EQ(box.titolo, "Errore DB");
    // The middle of the message comes from SQLite, so the test checks the fixed beginning and one
    // telling phrase.
    wxString prefisso = wxString("Errore durante la scrittura del ") + E().parola + ": ";
    EXPECT_TRUE(box.testo.StartsWith(prefisso)) << box.testo;
    EXPECT_TRUE(box.testo.Contains("UNIQUE constraint failed")) << box.testo;
    // The two editors differ here: the customer message also quotes the INSERT statement, the
    // supplier one doesn't. The comparison checks both cases.
    EXPECT_EQ(Clienti(), box.testo.Contains("INSERT INTO clienti VALUES("));
    ASSERT_TRUE(EditoreAperto());
    EXPECT_EQ(Campo(e, 1)->GetValue(), "Doppione");
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(Intero(wxString("SELECT COUNT(*) FROM ") + E().tabella), 1);
    // The failed write has closed its transaction; one left open would get in the way of the
    // second attempt below.
    EXPECT_EQ(Db().ProfonditaTransazione(), 0);
    // The user mends the code and saves.
    Scrivi(e, 0, "4");
    // No answer is queued this time, since a successful save shows no box.
    Premi(e, E().idOk);
    EXPECT_FALSE(EditoreAperto());
    EXPECT_EQ(Testo(wxString("SELECT ragione_sociale FROM ") + E().tabella + " WHERE id=4"),
              "Doppione");
}

TEST_P(crvPanelOperazioniAnagraficaTest, FailedUpdateKeepsTheEditorOpen) {
    Inserisci(3, "Alfa");
    Inserisci(4, "Beta");
    // The trigger refuses only the name 'vietato', so later saves with another name get past it
    // and can be tested for other failures.
    ASSERT_TRUE(Db().EseguiScript(wxString("CREATE TRIGGER no BEFORE UPDATE ON ") + E().tabella +
                                  " WHEN NEW.ragione_sociale = 'vietato' BEGIN SELECT "
                                  "RAISE(ABORT, 'rifiutato'); END;"));
    crvPanelOperazioniAnagrafica* e = Apri(MODO_MODIFICA, 3);
    // An existing row opens as unchanged, unlike a new one.
    EXPECT_FALSE(m_frame->m_modificato);
    Scrivi(e, 1, "vietato");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E().idOk);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString("Errore durante la modifica del ") + E().parola + ": rifiutato");
    ASSERT_TRUE(EditoreAperto());
    EXPECT_EQ(Campo(e, 1)->GetValue(), "vietato");
    EXPECT_TRUE(m_frame->m_modificato);
    // The refused text remains in the editor, but the table still has the old name.
    EXPECT_EQ(Testo(wxString("SELECT ragione_sociale FROM ") + E().tabella + " WHERE id=3"),
              "Alfa");
    // A code already taken, or none, is refused as well.
    Scrivi(e, 1, "Alfa 2");
    // Code 4 belongs to Beta. The empty code, which a new record may have, is refused when
    // modifying. The name "Alfa 2" passes the trigger, so the refusal is due to the code.
    for (const char* codice : {"4", ""}) {
        Scrivi(e, 0, codice);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(e, E().idOk);
        EXPECT_TRUE(EditoreAperto()) << codice;
    }
    // After three refused saves, neither the name nor the code of any row has moved.
    EXPECT_EQ(Righe(wxString("SELECT id, ragione_sociale FROM ") + E().tabella + " ORDER BY id"),
              (std::vector<wxString>{"3|Alfa", "4|Beta"}));
}

// Renumbering a row carries the rows of other tables that name it along.
TEST_P(crvPanelOperazioniAnagraficaTest, ChangedCodeRenumbersAndReferencesFollow) {
    Inserisci(3, "Alfa");
    Inserisci(8, "Beta");
    // Splits the reference at the dot: "fatture.id_cliente" gives the table "fatture" and the
    // column "id_cliente".
    wxString tabella = wxString(E().riferimento).BeforeFirst('.');
    wxString colonna = wxString(E().riferimento).AfterFirst('.');
    // Rows 1 and 3 name code 3, the one to be changed; row 2 names 8 and is there to show that
    // other references are left alone.
    ASSERT_TRUE(Db().EseguiScript("INSERT INTO " + tabella + " (id, " + colonna +
                                  ") VALUES (1, 3), (2, 8), (3, 3)"));
    crvPanelOperazioniAnagrafica* e = Apri(MODO_MODIFICA, 3);
    Scrivi(e, 0, "30");
    Premi(e, E().idOk);
    EXPECT_FALSE(EditoreAperto());
    // Code 3 is gone and 30 has its name: the row was renumbered, not copied.
    EXPECT_EQ(Righe(wxString("SELECT id, ragione_sociale FROM ") + E().tabella + " ORDER BY id"),
              (std::vector<wxString>{"8|Beta", "30|Alfa"}));
    // By row id: the two references to 3 now say 30 and the one to 8 is unchanged.
    EXPECT_EQ(Righe("SELECT " + colonna + " FROM " + tabella + " ORDER BY id"),
              (std::vector<wxString>{"30", "8", "30"}));
}

TEST_P(crvPanelOperazioniAnagraficaTest, UpdateKeepsTheColumnsWithoutAField) {
    Inserisci(3, "Alfa");
    // Fills the columns the editor doesn't show. A save that wrote the whole row from its fields
    // alone would empty them.
    if (Clienti())
        ASSERT_TRUE(Db().EseguiScript(
            "UPDATE clienti SET campo_aggiuntivo_testo1='t1', campo_aggiuntivo_testo2='t2', "
            "campo_aggiuntivo_testo3='t3', campo_aggiuntivo_testo4='t4', "
            "campo_aggiuntivo_data1='2015-03-07'"));
    else
        ASSERT_TRUE(Db().EseguiScript("UPDATE fornitori SET sigla='SG'"));
    crvPanelOperazioniAnagrafica* e = Apri(MODO_MODIFICA, 3);
    EXPECT_EQ(e->Titolo(), wxString("Modifica ") + E().parola);
    EXPECT_EQ(Campo(e, 1)->GetValue(), "Alfa");
    Scrivi(e, 1, "Alfa bis");
    Premi(e, E().idOk);
    EXPECT_FALSE(EditoreAperto());
    // For customers, ten empty fields stand between the name and t1, and the empty categoria
    // between t4 and the date. For suppliers, twelve empty fields come before SG.
    if (Clienti())
        EXPECT_EQ(Riga(3), "3|Alfa bis|||||||||||t1|t2|t3|t4||2015-03-07");
    else
        EXPECT_EQ(Riga(3), "3|Alfa bis|||||||||||||SG");
}

// The unsaved-changes flag: every way out gives back the value found at opening.
TEST_P(crvPanelOperazioniAnagraficaTest, CancelAsksOnlyAfterChanges) {
    Inserisci(3, "Alfa");
    // Both starting values are tried, since an exit that just cleared the flag would pass with
    // false and lose a true set elsewhere.
    for (bool iniziale : {false, true}) {
        // Set before the editor opens, because the value present at opening is the one to be given
        // back.
        m_frame->m_modificato = iniziale;
        crvPanelOperazioniAnagrafica* e = Apri(MODO_MODIFICA, 3);
        EXPECT_EQ(m_frame->m_modificato, iniziale);
        if (!iniziale) {
            Premi(e, E().idAnnulla); // nothing changed: leaves without asking
            EXPECT_FALSE(EditoreAperto());
            // The list is still open here, so the editor is opened from it directly rather than
            // through Apri, which begins at the home panel. Each branch opens the editor and then,
            // after the comma, yields its pointer; the casts give both branches one type.
            e = (Clienti() ? (m_frame->ApriPanelOperazioniClientiDaClienti(MODO_MODIFICA, 3),
                              (crvPanelOperazioniAnagrafica*)m_frame->m_panelOperazioniClienti)
                           : (m_frame->ApriPanelOperazioniFornitoriDaFornitori(MODO_MODIFICA, 3),
                              (crvPanelOperazioniAnagrafica*)m_frame->m_panelOperazioniFornitori));
        }
        Scrivi(e, 2, "Via Roma");
        EXPECT_TRUE(m_frame->m_modificato);
        // Answering no has to leave both the editor and the raised flag as they were.
        crvTestDialoghi::Get().Rispondi(wxID_NO);
        Premi(e, E().idAnnulla);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  "Sono state effettuare modifiche, annullare le modifiche ed uscire?");
        EXPECT_TRUE(EditoreAperto());
        EXPECT_TRUE(m_frame->m_modificato);
        crvTestDialoghi::Get().Rispondi(wxID_YES);
        Premi(e, E().idAnnulla);
        EXPECT_FALSE(EditoreAperto());
        // Back to the value found at opening: false in the first round, true in the second.
        EXPECT_EQ(m_frame->m_modificato, iniziale);
        // The address typed before cancelling was not stored. The table has a single row, so no
        // condition is needed.
        EXPECT_EQ(Testo(wxString("SELECT indirizzo FROM ") + E().tabella), "");
        // Closes the list, so that the next round starts from home.
        Premi(Lista(), Clienti() ? 16 : 7);
        crvTest::SvuotaEventi();
    }
}

TEST_P(crvPanelOperazioniAnagraficaTest, ViewIsReadOnlyAndWritesNothing) {
    Inserisci(3, "Alfa");
    // Raised beforehand, so that the check at the end can tell whether viewing touches the flag.
    m_frame->m_modificato = true;
    crvPanelOperazioniAnagrafica* e = Apri(MODO_VISUALIZZA, 3);
    EXPECT_EQ(e->Titolo(), wxString("Visualizza ") + E().parola);
    EXPECT_EQ(Campo(e, 1)->GetValue(), "Alfa");
    EXPECT_FALSE(Campo(e, 0)->IsEditable());
    for (auto& c : E().campi)
        EXPECT_FALSE(Campo(e, c.first)->IsEditable()) << c.second;
    // Changes the row behind the open editor, which still shows "Alfa". If OK wrote anything, the
    // new name would be overwritten.
    ASSERT_TRUE(
        Db().EseguiScript(wxString("UPDATE ") + E().tabella + " SET ragione_sociale='cambiato'"));
    Premi(e, E().idOk);
    EXPECT_FALSE(EditoreAperto());
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(Testo(wxString("SELECT ragione_sociale FROM ") + E().tabella), "cambiato");
}

TEST_P(crvPanelOperazioniAnagraficaTest, MissingRowOpensEmptyAndChangesNothing) {
    Inserisci(3, "Alfa");
    // Code 99 is not in the table. The editor opens with empty fields and without a message.
    crvPanelOperazioniAnagrafica* e = Apri(MODO_MODIFICA, 99);
    EXPECT_EQ(Campo(e, 1)->GetValue(), "");
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    Premi(e, E().idOk);
    EXPECT_FALSE(EditoreAperto());
    // OK neither altered row 3 nor added a row for 99.
    EXPECT_EQ(Righe(wxString("SELECT id, ragione_sociale FROM ") + E().tabella),
              (std::vector<wxString>{"3|Alfa"}));
}

TEST_P(crvPanelOperazioniAnagraficaTest, QueryFailuresAreReported) {
    // With the table renamed, any query under its usual name fails, and the message is
    // predictable.
    ASSERT_TRUE(Db().EseguiScript(wxString("ALTER TABLE ") + E().tabella + " RENAME TO altro"));
    crvTestDialoghi::Get().Rispondi(wxID_OK); // the list's reload
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvPanelOperazioniAnagrafica* e = Apri(MODO_NUOVO, -1);
    // The last box is the one for the next code, shown after the list's own error.
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString("Errore durante la ricerca del prossimo codice ") + E().parola +
                  ": no such table: " + E().tabella);
    // When the search for the next code fails, the field stays empty instead of proposing a
    // number.
    EXPECT_EQ(Campo(e, 0)->GetValue(), "");
    // A new record counts as changed, so cancelling asks first; then the list, shown again,
    // reloads and fails once more.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    crvTestDialoghi::Get().Rispondi(wxID_OK); // reload of the list
    Premi(e, E().idAnnulla);
    crvTest::SvuotaEventi();

    // The list is already open, so the editor is opened from it directly and one box is enough,
    // for reading the row.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    if (Clienti())
        m_frame->ApriPanelOperazioniClientiDaClienti(MODO_VISUALIZZA, 3);
    else
        m_frame->ApriPanelOperazioniFornitoriDaFornitori(MODO_VISUALIZZA, 3);
    // Reading a row uses the title "Errore db", while the search for the next code uses "Errore
    // DB"; the comparison tells them apart.
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString("Errore durante la lettura della tabella ") + E().tabella +
                  ": no such table: " + E().tabella);
}

TEST_P(crvPanelOperazioniAnagraficaTest, UnknownModeBuildsAnEditorThatSavesNothing) {
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    // 42 is no known mode. The editor is still built, with the neutral title "Operazioni" checked
    // below.
    crvPanelOperazioniAnagrafica* e = Apri(42, 3);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore interno");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString("ERRORE INTERNO\ncrvPanelOperazioni") +
                  (Clienti() ? "Clienti" : "Fornitori") +
                  " e' stato chiamato con paramtri inesistenti\nContattare il fornitore per "
                  "risolvere il problema");
    EXPECT_EQ(e->Titolo(), wxString("Operazioni ") + E().parola);
    Scrivi(e, 0, "5");
    Scrivi(e, 1, "Nulla");
    // The flag is put to false whatever the typing did to it, and no answer is queued: OK has to
    // close without asking.
    m_frame->m_modificato = false;
    Premi(e, E().idOk);
    EXPECT_FALSE(EditoreAperto());
    // The code and name typed above reached no row.
    EXPECT_EQ(Intero(wxString("SELECT COUNT(*) FROM ") + E().tabella), 0);
}

// A paste keeps what fits in the field's length, and the bell rings for the rest.
TEST_P(crvPanelOperazioniAnagraficaTest, FieldsRefuseTextBeyondTheirLength) {
    crvPanelOperazioniAnagrafica* e = Apri(MODO_NUOVO, -1);
    Campo(e, 0)->Clear();
    // The bell count covers the whole program and is not reset, so each check compares it with a
    // value read just before.
    unsigned long suonati = vardoCampanello::Suonati();
    // Eleven digits for a field of ten: the last one is dropped, with one ring for the whole
    // paste.
    Incolla(Campo(e, 0), "12345678901");
    EXPECT_EQ(Campo(e, 0)->GetValue(), "1234567890");
    EXPECT_EQ(vardoCampanello::Suonati(), suonati + 1);
    for (size_t i = 0; i < E().campi.size(); ++i) {
        wxTextCtrl* c = Campo(e, E().campi[i].first);
        c->SetValue("ab");
        // Puts the cursor between 'a' and 'b', so the paste has text on both sides that must
        // survive.
        c->SetInsertionPoint(1);
        suonati = vardoCampanello::Suonati();
        // With the two letters already there, this is one character too many. For a length of 10,
        // nine are pasted and eight fit, giving 'a', eight 'z' and 'b'.
        Incolla(c, wxString('z', E().lunghezze[i] - 1));
        EXPECT_EQ(c->GetValue(), "a" + wxString('z', E().lunghezze[i] - 2) + "b")
            << E().campi[i].second;
        EXPECT_EQ(vardoCampanello::Suonati(), suonati + 1) << E().campi[i].second;
        // The field is now full, so a single typed key is refused too, with a second ring.
        crvTest::Digita(c, "q");
        EXPECT_EQ(c->GetValue().length(), size_t(E().lunghezze[i])) << E().campi[i].second;
        EXPECT_EQ(vardoCampanello::Suonati(), suonati + 2) << E().campi[i].second;
    }
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, E().idAnnulla);
}

// A value stored longer than its field (an older file, an import) is shown whole in
// every field, the code's too, and written back as it is when another field changes.
TEST_P(crvPanelOperazioniAnagraficaTest, LongerStoredValuesAreShownWholeAndKept) {
    const long codice = 12345678901; // eleven digits in a field of ten
    // Inserted straight into the table, as the code field itself would not accept eleven digits.
    Inserisci(codice, "x");
    std::vector<wxString> lunghi;
    wxString sql = wxString("UPDATE ") + E().tabella + " SET ";
    crvDatabase::Parametri valori;
    for (size_t i = 0; i < E().campi.size(); ++i) {
        // Each field gets its own letter repeated seven times beyond its limit: the first is 207
        // times 'a' for a limit of 200. A value in the wrong column would show by its letter.
        lunghi.push_back(wxString(wxUniChar('a' + int(i)), E().lunghezze[i] + 7));
        // A comma goes before each column but the first. The values are added in the same order as
        // the question marks.
        sql += wxString(i ? "," : "") + E().campi[i].second + "=?";
        valori.push_back(lunghi.back());
    }
    ASSERT_TRUE(Db().Esegui(sql, valori)) << Db().UltimoErrore();

    crvPanelOperazioniAnagrafica* e = Apri(MODO_MODIFICA, codice);
    EXPECT_EQ(Campo(e, 0)->GetValue(), "12345678901");
    for (size_t i = 0; i < E().campi.size(); ++i)
        EXPECT_EQ(Campo(e, E().campi[i].first)->GetValue(), lunghi[i]) << E().campi[i].second;
    // Loading values over the limit doesn't count as a change.
    EXPECT_FALSE(m_frame->m_modificato);
    // The user shortens the name by one character; nothing else is touched.
    wxTextCtrl* nome = Campo(e, 1);
    // Backspace at the end takes the name from 207 characters to 206, still over 200. Shortening
    // is allowed without first coming down to the limit.
    nome->SetInsertionPointEnd();
    crvTest::PremiTasto(nome, WXK_BACK);
    EXPECT_TRUE(m_frame->m_modificato);
    Premi(e, E().idOk);
    ASSERT_FALSE(EditoreAperto());
    // The expected name loses its last letter too; the other fields are compared as they were
    // stored.
    lunghi[0].RemoveLast();
    for (size_t i = 0; i < E().campi.size(); ++i)
        EXPECT_EQ(Testo(wxString("SELECT ") + E().campi[i].second + " FROM " + E().tabella +
                            " WHERE id=?",
                        {codice}),
                  lunghi[i])
            << E().campi[i].second;
    // The row was updated under its eleven-digit code, not saved a second time under a shortened
    // one.
    EXPECT_EQ(Intero(wxString("SELECT COUNT(*) FROM ") + E().tabella), 1);
}

// Another program holding the file longer than the busy wait: the save says so in the
// user's words, stores nothing and keeps the editor open with what was typed; once
// the file is free, OK saves.
TEST_P(crvPanelOperazioniAnagraficaTest, AFileHeldByAnotherProgramIsSaidInWords) {
    Inserisci(3, "Alfa");
    // The two ways of saving, a new row and a modified one, which differ in the start of the
    // message.
    const struct {
        int modo;
        long id;
        const char* nome;
        const char* prefisso;
    } casi[] = {{MODO_NUOVO, -1, "Nuovo", "Errore durante la scrittura del "},
                {MODO_MODIFICA, 3, "Cambiato", "Errore durante la modifica del "}};
    for (const auto& c : casi) {
        crvPanelOperazioniAnagrafica* e = Apri(c.modo, c.id);
        Scrivi(e, 1, c.nome);
        // A second program on the same database file, started after the editor has read what it
        // needs, so that just the save meets the lock.
        crvSecondoProgramma altro(Db().Percorso());
        // BEGIN IMMEDIATE takes SQLite's write lock at once and keeps it until the ROLLBACK. The
        // update changes no values.
        ASSERT_TRUE(altro.Esegui("BEGIN IMMEDIATE; UPDATE operatori SET arma=arma;"));
        // The wait is cut to 50 milliseconds so that the save gives up quickly.
        sqlite3_busy_timeout(Db().Handle(), 50);
        // Clears what earlier steps left, so the count of one below refers to this save alone.
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(e, E().idOk);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u) << c.nome;
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  c.prefisso + wxString(E().parola) +
                      wxString::FromUTF8(": il file è in uso da un altro programma; riprovare "
                                         "più tardi.\nNon è stato salvato nulla."));
        ASSERT_TRUE(EditoreAperto()) << c.nome;
        EXPECT_EQ(Campo(e, 1)->GetValue(), c.nome);
        EXPECT_TRUE(m_frame->m_modificato);
        // No transaction stays open after the refusal, so the same editor can save again.
        EXPECT_EQ(Db().ProfonditaTransazione(), 0);

        ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
        // Lock released and wait set to 2000 milliseconds before the second attempt, which is
        // expected to succeed without a box.
        sqlite3_busy_timeout(Db().Handle(), 2000);
        Premi(e, E().idOk);
        ASSERT_FALSE(EditoreAperto()) << c.nome;
        // The list is closed so that the next case can open it from home.
        Premi(Lista(), Clienti() ? 16 : 7);
        crvTest::SvuotaEventi();
    }
    // The new row got code 4, one above the existing 3, and the second case renamed row 3. Neither
    // refused attempt left an extra row.
    EXPECT_EQ(Righe(wxString("SELECT id, ragione_sociale FROM ") + E().tabella + " ORDER BY id"),
              (std::vector<wxString>{"3|Cambiato", "4|Nuovo"}));
}

// Runs every test of this fixture for both editors, with the name from Editore at the end of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Anagrafiche, crvPanelOperazioniAnagraficaTest,
                         ::testing::Values(CLIENTE, FORNITORE),
                         [](const ::testing::TestParamInfo<Editore>& i) {
                             return std::string(i.param.nome);
                         });
