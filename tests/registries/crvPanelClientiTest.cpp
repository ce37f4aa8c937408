/*
 * Drives the customer list panel through the application frame and an SQLite file, then compares
 * the grid, the message boxes and the tables with what is expected. Rows go into the tables first,
 * the panel is opened from the main screen or as the chooser of a waiting editor, and its fields
 * and buttons are worked by control id. The grid shows what the last load read, so a test that
 * alters the table behind an open panel has to cause a reload. Answers to message boxes are lined
 * up before the press that raises them. After a press that closes a panel, pending events are
 * drained before the frame is asked which panel it shows.
 */
#include "registries/crvPanelClienti.h"
#include "accounts/crvPanelEstrattoConto.h"
#include "common/crvModi.h"
#include "common/crvTabellaQuery.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "registries/crvPanelOperazioniClienti.h"
#include "registries/crvTestAnagrafiche.h"
#include "registries/crvTestEditoreInAttesa.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/textctrl.h>
#include <algorithm>

namespace {
// Ids of the search fields, passed to Scrivi and Campo. The value comes from the position, CODICE
// 0 to CATEGORIA 5, so a name inserted in the middle would shift those after it.
enum { CODICE, RAGIONE, CITTA, PI, CF, CATEGORIA };
// Button ids of this panel only: ESCI is 16 here but 7 on the supplier list, so they cannot be
// shared between the lists' tests.
const int AGGIORNA = 15, NUOVO = 11, MODIFICA = 12, ELIMINA = 13, VISUALIZZA = 14, ESCI = 16,
          SCEGLI = 17, FATTURE = 18, ETICHETTE = 20, STAMPA_LISTA = 21, ESTRATTO = 22;
} // namespace

class crvPanelClientiTest : public crvTestAnagrafiche {
protected:
    // Reads the frame's slot at each call, so the result changes when another customer list opens
    // or closes. A test that needs one particular panel keeps its own pointer.
    crvPanelClienti* Lista() { return m_frame->m_panelClienti; }
    // Takes column 0 from top to bottom, so a comparison with the result also checks the order of
    // the rows.
    std::vector<wxString> Codici() {
        std::vector<wxString> v;
        for (int r = 0; r < Lista()->Griglia()->GetNumberRows(); ++r)
            v.push_back(Lista()->Griglia()->GetCellValue(r, 0));
        return v;
    }
};

// Each search field looks in its own column; what is typed stays a bound value,
// with '%' and '_' as the LIKE wildcards.
TEST_F(crvPanelClientiTest, EverySearchFieldFindsHostileTextsInItsColumn) {
    const struct {
        int campo;
        const char* colonna;
    } campi[] = {{RAGIONE, "ragione_sociale"},
                 {CITTA, "citta"},
                 {PI, "pi"},
                 {CF, "cf"},
                 {CATEGORIA, "categoria"}};
    // The positions matter, since the cases below refer to them. The near twins are there for the
    // wildcards: "50%" must find 500 as well, and "Citt_" both spellings of the city.
    const wxString valori[] = {"D'Amico", L"Città", "Citta",
                               "50%",     "500",    "x'); DELETE FROM clienti; --"};
    long id = 1;
    for (auto& c : campi)
        for (const wxString& v : valori) {
            InserisciCliente(id, wxString::Format("n%ld", id));
            // A column name cannot be a bound parameter, so it is joined in from the literals
            // above, while the text stays bound. The increment comes after InserisciCliente has
            // used the id, so both statements touch the same row.
            ASSERT_TRUE(Db().Esegui(wxString("UPDATE clienti SET ") + c.colonna + "=? WHERE id=?",
                                    {v, id++}));
        }
    m_frame->ApriPanelClientiDaPrincipale();
    for (size_t i = 0; i < sizeof campi / sizeof campi[0]; ++i) {
        // Each field owns six consecutive ids, one per text in `valori`; the 6 must follow that
        // count. For PI, i is 2 and base 12, so position 3 ("50%") is customer 12 + 3 + 1 = 16.
        const long base = long(i) * 6;
        const struct {
            wxString cerca;
            std::vector<long> attesi; // positions in `valori`
        } casi[] = {{"D'A", {0}},        {L"tà", {1}},      {"DELETE FROM", {5}},
                    {"50%", {3, 4}},     {"Citt_", {1, 2}}, {"x'); DELETE%--", {5}}};
        for (auto& caso : casi) {
            Scrivi(Lista(), campi[i].campo, caso.cerca);
            std::vector<wxString> attesi;
            for (long p : caso.attesi)
                attesi.push_back(wxString::Format("%ld", base + p + 1));
            std::vector<wxString> trovati = Codici();
            // The list is ordered by name, so the codes are sorted before comparing. They sort as
            // text, where "10" precedes "9"; the expected pairs still agree because none spans
            // that step: the second field gives 8 and 9, then 10 and 11.
            std::sort(trovati.begin(), trovati.end());
            EXPECT_EQ(trovati, attesi) << campi[i].colonna << " " << caso.cerca;
        }
        // Filled fields are joined with AND, so a text left here would also narrow the searches of
        // the next column.
        Scrivi(Lista(), campi[i].campo, "");
    }
    // Five fields times six texts: the DELETE typed into the searches removed no row.
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM clienti"), 30);
}

TEST_F(crvPanelClientiTest, EachKeystrokeReloads) {
    InserisciCliente(1, "D'Amico");
    InserisciCliente(2, "Dario");
    InserisciCliente(3, "Bruno");
    m_frame->ApriPanelClientiDaPrincipale();
    wxTextCtrl* campo = Campo(Lista(), RAGIONE);
    // Digita adds to what the field already holds, so the next call searches for "D'" and drops
    // Dario.
    crvTest::Digita(campo, "D");
    EXPECT_EQ(Codici(), (std::vector<wxString>{"1", "2"}));
    crvTest::Digita(campo, "'");
    EXPECT_EQ(Codici(), (std::vector<wxString>{"1"}));
    crvTest::PremiTasto(campo, WXK_BACK);
    EXPECT_EQ(Codici(), (std::vector<wxString>{"1", "2"}));
    // The code field takes digits only.
    crvTest::Digita(Campo(Lista(), CODICE), "2x");
    EXPECT_EQ(Campo(Lista(), CODICE)->GetValue(), "2");
    // The name field still holds "D", so both conditions apply, and Dario with code 2 meets both.
    EXPECT_EQ(Codici(), (std::vector<wxString>{"2"}));
}

// Categoria's clause comes before C.F.'s, whatever the order on screen.
TEST_F(crvPanelClientiTest, StatementTakesTheClausesInItsOwnOrder) {
    m_frame->ApriPanelClientiDaPrincipale();
    // Filled in the opposite order to the one expected in the statement, so the order of typing
    // cannot produce the right result by chance.
    Scrivi(Lista(), CF, "RSS");
    Scrivi(Lista(), CATEGORIA, "A");
    // With the table renamed the next read fails, and the error box then quotes the whole
    // statement, which is how the test gets to see its clauses.
    ASSERT_TRUE(Db().EseguiScript("ALTER TABLE clienti RENAME TO vecchi"));
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Lista(), AGGIORNA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante la lettura della tabella clienti (SELECT id,ragione_sociale,"
              "indirizzo,citta,cap,prov,campo_aggiuntivo_testo4,campo_aggiuntivo_testo2,"
              "campo_aggiuntivo_testo3,campo_aggiuntivo_testo1,campo_aggiuntivo_data1,email FROM "
              "clienti WHERE (clienti.categoria LIKE '%' || ? || '%') AND  "
              "(clienti.cf LIKE '%' || ? || '%') ORDER BY ragione_sociale,id): no "
              "such table: clienti");
}

TEST_F(crvPanelClientiTest, ExtraTextsFollowTheGridRows) {
    // Beta has the lower id but Alfa comes first by name, so texts kept in id order would be
    // caught. Alfa's NULL must read as an empty string.
    ASSERT_TRUE(Db().EseguiScript(
        "INSERT INTO clienti (id, ragione_sociale, campo_aggiuntivo_testo2, "
        "campo_aggiuntivo_testo3) VALUES (1, 'Beta', 'b2', 'b3'), (2, 'Alfa', 'a2', NULL)"));
    m_frame->ApriPanelClientiDaPrincipale();
    EXPECT_EQ(Lista()->CampoAggiuntivoTesto2(0), "a2");
    EXPECT_EQ(Lista()->CampoAggiuntivoTesto3(0), "");
    EXPECT_EQ(Lista()->CampoAggiuntivoTesto3(1), "b3");
    Scrivi(Lista(), RAGIONE, "Beta");
    EXPECT_EQ(Lista()->CampoAggiuntivoTesto2(0), "b2");
    // One row is left after the search, so index 1 is past the end and must give an empty text,
    // not one from the previous load.
    EXPECT_EQ(Lista()->CampoAggiuntivoTesto2(1), "");
}

TEST_F(crvPanelClientiTest, ButtonsDependOnTheMode) {
    InserisciCliente(1, "Alfa");
    m_frame->ApriPanelClientiDaPrincipale();
    EXPECT_TRUE(Lista()->FindWindow(FATTURE));
    EXPECT_FALSE(Lista()->FindWindow(SCEGLI));
    for (int id : {AGGIORNA, NUOVO, MODIFICA, ELIMINA, VISUALIZZA, STAMPA_LISTA, ESTRATTO,
                   ETICHETTE, FATTURE, ESCI})
        EXPECT_TRUE(Abilitato(Lista(), id)) << id;
    // With no row found, the buttons that need a selected row go off. ESTRATTO stays on, which the
    // test of the statement from an empty list relies on.
    Scrivi(Lista(), RAGIONE, "nessuno");
    for (int id : {MODIFICA, ELIMINA, VISUALIZZA, ETICHETTE, FATTURE})
        EXPECT_FALSE(Abilitato(Lista(), id)) << id;
    for (int id : {AGGIORNA, NUOVO, STAMPA_LISTA, ESTRATTO, ESCI})
        EXPECT_TRUE(Abilitato(Lista(), id)) << id;
    Premi(Lista(), ESCI);
    crvTest::SvuotaEventi();

    // Every editor's chooser: its own mode and title, and back to that editor.
    void (crvFramePrincipale::*scelte[])() = {
        &crvFramePrincipale::ApriPanelClientiDaOperazioniFatture,
        &crvFramePrincipale::ApriPanelClientiDaOperazioniNoteVendita,
        &crvFramePrincipale::ApriPanelClientiDaOperazioniDDT,
        &crvFramePrincipale::ApriPanelClientiDaOperazioniOrdiniCliente,
        &crvFramePrincipale::ApriPanelClientiDaOperazioniPreventivi,
        &crvFramePrincipale::ApriPanelClientiDaOperazioniFVS,
        &crvFramePrincipale::ApriPanelClientiDaOperazioniVendite};
    // Paired by index with `scelte`, so the two arrays must keep the same order and length.
    const int modi[] = {MODO_SCELTA_FATTURE,        MODO_SCELTA_NOTE_VENDITA, MODO_SCELTA_DDT,
                        MODO_SCELTA_ORDINI_CLIENTE, MODO_SCELTA_PREVENTIVI,   MODO_SCELTA_FVS,
                        MODO_SCELTA_VENDITE};
    // The choosers open on top of this waiting editor, which records the row each one hands back.
    crvTestEditoreInAttesa* editore = ApriEditoreInAttesa();
    for (size_t i = 0; i < 7; ++i) {
        (m_frame->*scelte[i])();
        ASSERT_TRUE(Lista());
        EXPECT_EQ(Lista()->Modo(), modi[i]);
        EXPECT_EQ(Lista()->Titolo(), "Scelta cliente");
        EXPECT_TRUE(Lista()->FindWindow(SCEGLI));
        EXPECT_FALSE(Lista()->FindWindow(FATTURE));
        Premi(Lista(), SCEGLI);
        crvTest::SvuotaEventi();
        EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)editore);
    }
    // The record grows by one "code|name" entry per round and is not cleared, so seven equal
    // entries mean that each chooser delivered exactly once.
    EXPECT_EQ(editore->ricevuti, std::vector<wxString>(7, "1|Alfa"));
}

// New, modify and view work from the chooser too, and come back to it reloaded.
TEST_F(crvPanelClientiTest, EditorOpenedFromTheChooserReturnsToIt) {
    InserisciCliente(1, "Alfa");
    crvTestEditoreInAttesa* editore = ApriEditoreInAttesa();
    m_frame->ApriPanelClientiDaOperazioniDDT();
    // Kept to prove that the editor returns to this same panel and not to a newly built one.
    crvPanelClienti* scelta = Lista();
    Premi(scelta, NUOVO);
    ASSERT_TRUE(m_frame->m_panelOperazioniClienti);
    Scrivi(m_frame->m_panelOperazioniClienti, 1, "Beta");
    // 18 is the editor's OK button, and 1 above is its name field.
    Premi(m_frame->m_panelOperazioniClienti, 18);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)scelta);
    EXPECT_EQ(scelta->Griglia()->GetNumberRows(), 2);
    EXPECT_EQ(scelta->Modo(), MODO_SCELTA_DDT);
    // Beta sorts after Alfa, so the new customer is on row 1.
    scelta->Griglia()->SetGridCursor(1, 0);
    Premi(scelta, SCEGLI);
    crvTest::SvuotaEventi();
    EXPECT_EQ(editore->ricevuti, (std::vector<wxString>{"2|Beta"}));
}

// A customer list opened as a chooser while another one waits lower in the chain
// gives the slot back to the lower one when it closes.
TEST_F(crvPanelClientiTest, TwoCustomerListsInOneChain) {
    InserisciCliente(1, "Alfa");
    m_frame->ApriPanelClientiDaPrincipale();
    crvPanelClienti* prima = Lista();
    // This text is a marker: finding it again at the end shows that the lower list was kept alive
    // and not rebuilt.
    Scrivi(prima, RAGIONE, "Al");
    ApriEditoreInAttesa();
    m_frame->ApriPanelClientiDaOperazioniFatture();
    // The newer list has taken the frame's slot while the first is still open beneath, reachable
    // only through `prima`.
    EXPECT_NE(Lista(), prima);
    Premi(Lista(), ESCI);
    crvTest::SvuotaEventi();
    EXPECT_EQ(Lista(), prima);
    // The waiting editor lies between the two lists, so it has to close before the first one is
    // shown again.
    m_frame->Chiudi(m_editoreInAttesa);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)prima);
    EXPECT_EQ(Campo(prima, RAGIONE)->GetValue(), "Al");
}

// "Estratto conto" on a list that found nothing opens the statement of the empty id
// and name: no customer's movements, zeros, nothing written, whatever dates are typed;
// Esci comes back to the list as it was.
TEST_F(crvPanelClientiTest, StatementFromAnEmptyListOpensWithTheEmptyCustomer) {
    InserisciCliente(1, "Alfa");
    ASSERT_TRUE(Db().Esegui("INSERT INTO vendite (id, numero, anno, id_cliente, data, totale_ic) "
                            "VALUES (1, 1, 2015, 1, '2015-01-10', 100)"));
    // Customer 1 gets a sale of 100 with 40 paid, so a statement that failed to filter by customer
    // would not show zeros.
    ASSERT_TRUE(Db().Esegui("INSERT INTO pagamenti_vendite (id, id_vendita, data, modalita, "
                            "importo, importo_saldato, data_saldo) VALUES (NULL, 1, "
                            "'2015-01-01', 'Contanti', 100, 40, '2015-01-20')"));
    m_frame->ApriPanelClientiDaPrincipale();
    crvPanelClienti* lista = Lista();
    Scrivi(lista, RAGIONE, "nessuno");
    ASSERT_EQ(lista->Griglia()->GetNumberRows(), 0);
    // SQLite counts the rows inserted, updated and deleted on this connection since it was opened,
    // so an equal count later means that nothing was written through it.
    const int modifiche = sqlite3_total_changes(Db().Handle());

    Premi(lista, ESTRATTO);
    crvPanelEstrattoConto* estratto = m_frame->m_panelEstrattoConto;
    ASSERT_TRUE(estratto);
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)estratto);
    EXPECT_EQ(estratto->Titolo(), "Estratto conto ");
    const std::vector<wxString> zeri = {"Saldo precedente    0.00", "Dare    0.00", "Avere    0.00",
                                        "Saldo    0.00"};
    // No date, a start before the January movements and a start after them: in the last case they
    // would count towards the previous balance if they were picked up.
    for (const char* inizio : {"", "01/01/2015", "01/02/2015"}) {
        estratto->DataInizio()->SetValue(inizio);
        EXPECT_EQ(estratto->Griglia()->GetNumberRows(), 0) << inizio;
        EXPECT_EQ((std::vector<wxString>{estratto->GetSaldoPrecedente(), estratto->GetDare(),
                                         estratto->GetAvere(), estratto->GetSaldo()}),
                  zeri)
            << inizio;
    }
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_EQ(sqlite3_total_changes(Db().Handle()), modifiche);

    Premi(estratto, crvPanelEstrattoConto::ID_ESCI);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)lista);
    EXPECT_EQ(Campo(lista, RAGIONE)->GetValue(), "nessuno");
    EXPECT_EQ(sqlite3_total_changes(Db().Handle()), modifiche);
}
