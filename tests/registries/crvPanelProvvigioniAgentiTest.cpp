#include "registries/crvPanelProvvigioniAgenti.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPanelAgenti.h"
#include "registries/crvTestAgenti.h"
#include "controls/crvNumeri.h"
#include "controls/vardoCampanello.h"
#include "registries/crvCalcoloProvvigioni.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <sqlite3.h>
#include <cstdio>
#include <string>

namespace {
enum { AGGIORNA = 0, STAMPA = 1, OK = 2, ANNULLA = 3, ELIMINA = 4, NUOVA = 5 };
enum { CODICE = 7, DESCRIZIONE = 8, CLIENTE = 9, DATA_INIZIO = 10, DATA_FINE = 11 };
wxColour Rosso() {
    return wxColour(255, 100, 100);
}
} // namespace

class crvPanelProvvigioniAgentiTest : public crvTestAgenti {
protected:
    void SetUp() override {
        crvTestAgenti::SetUp();
        InserisciAgente(5, "Rossi", 10);
        InserisciAgente(6, "Bruni", 20);
        InserisciCliente(1, "D'Amico");
        InserisciCliente(2, "Bar Sport");
    }
    crvPanelProvvigioniAgenti* Apri(long agente = 5) {
        m_frame->ApriPanelAgentiDaPrincipale();
        m_frame->ApriPanelProvvigioniAgentiDaAgenti(wxString::Format("%ld", agente), "Rossi");
        return m_frame->m_panelProvvigioniAgenti;
    }
    wxGrid* G() { return m_frame->m_panelProvvigioniAgenti->Griglia(); }
    // The cells' texts: an amount with every digit it holds, as its editor starts from it.
    std::vector<wxString> Grigia() {
        std::vector<wxString> v;
        for (int r = 0; r < G()->GetNumberRows(); ++r) {
            wxString riga;
            for (int c = 1; c < 10; ++c)
                riga += (c > 1 ? "|" : "") + G()->GetCellValue(r, c);
            v.push_back(riga);
        }
        return v;
    }
    void InserisciProvvigione(long id, const wxString& data, long fattura, double provvigione) {
        ASSERT_TRUE(
            Db().Esegui("INSERT INTO provvigioni_agenti VALUES(?,?,'c','d',0,0,0,0,0,?,5,?)",
                        {id, data, provvigione, fattura}));
    }
    // The pages that the panel's print button prints.
    std::vector<crvPaginaPdf> Stampata(crvPanelProvvigioniAgenti* p) {
        return crvTestPdf::StampaCon(
            [&] {
                Premi(p, STAMPA);
                return true;
            },
            Percorso("provvigioni.pdf"));
    }
    // Opens the cell's editor, deletes its whole text and leaves with Enter or Tab.
    void SvuotaCella(int riga, int colonna, bool conTab) {
        G()->GoToCell(riga, colonna);
        G()->EnableCellEditControl();
        wxGridCellEditor* editor = G()->GetCellEditor(riga, colonna);
        wxTextCtrl* campo = dynamic_cast<wxTextCtrl*>(editor->GetControl());
        editor->DecRef();
        ASSERT_TRUE(campo);
        campo->SelectAll();
        crvTest::PremiTasto(campo, WXK_DELETE);
        ASSERT_EQ(campo->GetValue(), "");
        crvTest::PremiTasto(campo, conTab ? WXK_TAB : WXK_RETURN);
        if (!conTab && G()->IsCellEditControlEnabled())
            G()->DisableCellEditControl();
        crvTest::SvuotaEventi();
    }
    // Types into a cell the way the grid's editor hands it over.
    void Modifica(int riga, int colonna, const wxString& testo) {
        G()->SetCellValue(riga, colonna, testo);
        wxGridEvent e(G()->GetId(), wxEVT_GRID_CELL_CHANGED, G(), riga, colonna);
        G()->GetEventHandler()->ProcessEvent(e);
    }
};

TEST_F(crvPanelProvvigioniAgentiTest, OpeningImportsEachInvoiceOfTheAgentOnce) {
    InserisciFattura(1, 12, 2026, 1, 5, "2026-02-01", 1234.5);
    InserisciFattura(2, 13, 2026, 2, 5, "2026-01-15", 2000000.5);
    InserisciFattura(3, 14, 2026, 1, 6, "2026-01-20", 100); // another agent
    InserisciFattura(4, 15, 2026, 9, 5, "2026-01-21", 100); // no such customer
    InserisciFattura(5, 16, 2026, 2, 5, "2026-01-22", 50);  // already has its row
    InserisciProvvigione(1, "2025-12-01", 5, 7);
    ASSERT_TRUE(Db().Esegui("UPDATE fatture SET nota_credito=1 WHERE id=2"));

    crvPanelProvvigioniAgenti* p = Apri();
    EXPECT_EQ(p->Titolo(), "Provvigioni agente\nRossi");
    EXPECT_EQ(p->UltimoId(), 1);
    EXPECT_EQ(Grigia(), (std::vector<wxString>{
                            "01/12/2025|c|d|0|0|0|0|0|7",
                            "15/01/2026|Bar Sport|Fattura 13/2026|2000000.5|0|0|2000000.5|10|"
                            "200000.05",
                            "01/02/2026|D'Amico|Fattura 12/2026|1234.5|0|0|1234.5|10|123.45",
                        }));
    // The rows of this opening are red, the older one is not.
    EXPECT_NE(G()->GetCellBackgroundColour(0, 3), Rosso());
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(G()->GetCellBackgroundColour(1, c), Rosso());
    EXPECT_EQ(p->Totale(), "Totale    200130.50");
    EXPECT_TRUE(G()->IsReadOnly(0, 0));
    EXPECT_FALSE(m_frame->m_modificato);
    // A search that leaves the older row where a red one stood draws it as before.
    Scrivi(p, DESCRIZIONE, "Fattura 12");
    ASSERT_EQ(G()->GetNumberRows(), 1);
    EXPECT_EQ(G()->GetCellBackgroundColour(0, 3), Rosso());
    Scrivi(p, DESCRIZIONE, "d");
    ASSERT_EQ(G()->GetNumberRows(), 1);
    EXPECT_NE(G()->GetCellBackgroundColour(0, 3), Rosso());
    EXPECT_TRUE(G()->IsReadOnly(0, 0));
    Scrivi(p, DESCRIZIONE, "");
    EXPECT_EQ(G()->GetNumberRows(), 3);
    EXPECT_FALSE(m_frame->m_modificato);

    // A second opening adds nothing.
    Premi(p, ANNULLA);
    crvTest::SvuotaEventi();
    Apri();
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM provvigioni_agenti"), 3);
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM provvigioni_agenti WHERE id_fattura=3"), 0);
}

namespace {
// The import done the slow way, one invoice at a time: read the agent's invoices, test
// each for an existing row, insert its row with the values read, the taxable amount
// taken to the cent as its cell shows it. What the panel stores must be exactly this.
void ImportaUnaAllaVolta(crvDatabase& db, long agente) {
    struct Fattura {
        wxString data, cliente, numero, anno;
        double totale, percentuale;
        long long id;
    };
    std::vector<Fattura> fatture;
    ASSERT_TRUE(
        db.Esegui("SELECT fatture.data,clienti.ragione_sociale,fatture.numero,fatture.anno,"
                  "fatture.totale_ie,agenti.percentuale,fatture.id FROM clienti,fatture,agenti "
                  "WHERE (fatture.id_cliente = clienti.id) AND (fatture.id_agente = agenti.id) AND "
                  "(agenti.id = ?);",
                  {agente}, [&](const crvRigaDb& r) {
                      fatture.push_back({r.TestoEsatto(0), r.TestoEsatto(1), r.TestoEsatto(2),
                                         r.TestoEsatto(3), r.Reale(4), r.Reale(5), r.Intero(6)});
                      return true;
                  }));
    for (const Fattura& f : fatture) {
        long long esistenti = 0;
        ASSERT_TRUE(db.LeggiIntero("SELECT COUNT(*) FROM provvigioni_agenti WHERE id_fattura=?",
                                   {f.id}, esistenti));
        if (esistenti > 0)
            continue;
        const double totale = ImportoAlCentesimo(f.totale);
        const double provvigione = crvNumeri::LeggiReale(
            crvNumeri::FormattaG(crvCalcoloProvvigioni::Provvigione(totale, f.percentuale)));
        ASSERT_TRUE(db.Esegui("INSERT INTO provvigioni_agenti VALUES(NULL,?,?,?,?,0,0,?,?,?,?,?);",
                              {f.data, f.cliente, "Fattura " + f.numero + "/" + f.anno, totale,
                               totale, f.percentuale, provvigione, agente, f.id}));
    }
}

// Every stored value with its type; numbers to the last bit, texts as their bytes.
std::vector<std::string> Fotografia(crvDatabase& db) {
    std::vector<std::string> righe;
    db.Esegui("SELECT * FROM provvigioni_agenti ORDER BY id", {}, [&](const crvRigaDb& r) {
        std::string riga;
        for (int c = 0; c < r.NumeroColonne(); ++c) {
            char buf[64];
            int n = 0;
            const char* byte = nullptr;
            switch (r.Tipo(c)) {
            case SQLITE_INTEGER:
                riga += "i:" + std::to_string(r.Intero(c));
                break;
            case SQLITE_FLOAT:
                std::snprintf(buf, sizeof buf, "r:%a", r.Reale(c));
                riga += buf;
                break;
            case SQLITE_NULL:
                riga += "null";
                break;
            default:
                byte = r.ByteEsatti(c, n);
                riga += "t:" + std::string(byte, byte + n);
            }
            riga += "|";
        }
        righe.push_back(riga);
        return true;
    });
    return righe;
}
} // namespace

TEST_F(crvPanelProvvigioniAgentiTest, TheImportStoresWhatImportingEachInvoiceAloneWould) {
    // Percentages and amounts whose product is one bit away from its fifteen-digit form.
    ASSERT_TRUE(Db().Esegui("UPDATE agenti SET percentuale=19.01 WHERE id=5"));
    ASSERT_TRUE(Db().Esegui("UPDATE agenti SET percentuale=14.08 WHERE id=6"));
    InserisciAgente(7, "Verdi");
    ASSERT_TRUE(Db().Esegui("UPDATE agenti SET percentuale=NULL WHERE id=7"));
    // A customer name written by an older version in Latin-1.
    ASSERT_TRUE(Db().Esegui("INSERT INTO clienti (id, ragione_sociale) "
                            "VALUES (3, CAST(X'43616666E8204E65726F' AS TEXT))"));
    InserisciFattura(1, 1, 2026, 1, 5, "2026-01-10", 236253.68);
    InserisciFattura(2, 2, 2026, 3, 5, "2026-01-11", 48907.91);
    InserisciFattura(3, 3, 2026, 2, 6, "2026-01-12", -66185.99);
    ASSERT_TRUE(Db().Esegui("UPDATE fatture SET nota_credito=1 WHERE id=3"));
    InserisciFattura(4, 4, 2026, 2, 6, "2026-01-13", 442758.07);
    InserisciFattura(10, 10, 2026, 2, 6, "2026-01-19", 70.125); // an older file's half cent
    InserisciFattura(5, 5, 2026, 1, 5, "2026-01-14", 100);  // already has its row
    InserisciFattura(6, 6, 2026, 9, 5, "2026-01-15", 100);  // no such customer
    InserisciFattura(7, 7, 2026, 2, 7, "2026-01-16", 1000); // agent without a percentage
    InserisciFattura(8, 8, 2026, 1, 5, "2026-01-17", 0);
    ASSERT_TRUE(Db().Esegui("UPDATE fatture SET totale_ie=NULL,numero=NULL WHERE id=8"));
    InserisciFattura(9, 9, 2026, 3, 6, "2026-01-18", 0);
    ASSERT_TRUE(Db().Esegui("UPDATE fatture SET totale_ie='12.5abc',data=NULL WHERE id=9"));
    InserisciProvvigione(1, "2025-12-01", 5, 7);
    ASSERT_TRUE(Db().Esegui("UPDATE provvigioni_agenti SET id_agente=6 WHERE id=1"));

    const long agenti[] = {5, 6, 7};
    // Inside a transaction that is then undone, so the panel starts from the same file.
    ASSERT_TRUE(Db().Inizia());
    for (long agente : agenti)
        ImportaUnaAllaVolta(Db(), agente);
    const std::vector<std::string> attese = Fotografia(Db());
    ASSERT_TRUE(Db().Annulla());
    ASSERT_EQ(attese.size(), 9u);

    for (long agente : agenti) {
        crvPanelProvvigioniAgenti* p = Apri(agente);
        Premi(p, ANNULLA);
        crvTest::SvuotaEventi();
    }
    EXPECT_EQ(Fotografia(Db()), attese);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_EQ(Testo("SELECT cliente FROM provvigioni_agenti WHERE id_fattura=2"),
              wxString::FromUTF8("Caff\xc3\xa8 Nero"));
}

TEST_F(crvPanelProvvigioniAgentiTest, AFailedImportStoresNothingAndSaysWhichPartFailed) {
    InserisciFattura(1, 1, 2026, 1, 5, "2026-01-10", 1000);
    InserisciFattura(2, 2, 2026, 2, 5, "2026-02-10", 500);
    const struct {
        const char* guasto;
        const char* titolo;
        const char* inizio;
        const char* fine;
    } casi[] = {
        // Only the second invoice's row is refused: the first is not kept alone.
        {"CREATE TRIGGER no BEFORE INSERT ON provvigioni_agenti WHEN NEW.id_fattura=2 "
         "BEGIN SELECT RAISE(ABORT,'rifiutato'); END",
         "Errore DB",
         "Errore durante la scrittura della nuova provvigione: INSERT INTO "
         "provvigioni_agenti SELECT ",
         "\nrifiutato"},
        {"DROP TABLE clienti", "Errore db",
         "Errore durante la lettura delle tabelle fatture,clienti,agenti: ",
         "no such table: clienti"},
    };
    for (const auto& caso : casi) {
        ASSERT_TRUE(Db().Inizia());
        ASSERT_TRUE(Db().Esegui(caso.guasto));
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        crvPanelProvvigioniAgenti* p = Apri();
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u) << caso.guasto;
        const crvBoxMostrato& box = crvTestDialoghi::Get().Ultimo();
        EXPECT_EQ(box.titolo, caso.titolo);
        EXPECT_TRUE(box.testo.StartsWith(caso.inizio)) << box.testo;
        EXPECT_TRUE(box.testo.EndsWith(caso.fine)) << box.testo;
        EXPECT_EQ(G()->GetNumberRows(), 0);
        EXPECT_EQ(Intero("SELECT COUNT(*) FROM provvigioni_agenti"), 0);
        Premi(p, ANNULLA);
        crvTest::SvuotaEventi();
        ASSERT_TRUE(Db().Annulla());
    }
    // Once mended, the next opening imports both.
    Apri();
    EXPECT_EQ(G()->GetNumberRows(), 2);
}

TEST_F(crvPanelProvvigioniAgentiTest, SearchFieldsNarrowTheRows) {
    InserisciFattura(1, 1, 2026, 1, 5, "2026-01-10", 100);
    InserisciFattura(2, 2, 2026, 2, 5, "2026-02-10", 100);
    InserisciFattura(3, 3, 2026, 2, 5, "2026-03-10", 100);
    crvPanelProvvigioniAgenti* p = Apri();
    const struct {
        int campo;
        wxString testo;
        size_t righe;
    } casi[] = {{CLIENTE, "d'am", 1},          {CLIENTE, "%", 3}, // '%' and '_': LIKE wildcards
                {CLIENTE, "d_am", 1},          {DESCRIZIONE, "%", 3},
                {DESCRIZIONE, "Fattura 2", 1}, {DATA_INIZIO, "10/02/2026", 2},
                {DATA_INIZIO, "10/02", 3},     {DATA_FINE, "10/02/2026", 2}};
    for (const auto& caso : casi) {
        Scrivi(p, caso.campo, caso.testo);
        EXPECT_EQ(size_t(G()->GetNumberRows()), caso.righe) << caso.campo << " " << caso.testo;
        Scrivi(p, caso.campo, "");
    }
    Scrivi(p, DATA_INIZIO, "01/02/2026");
    Scrivi(p, DATA_FINE, "28/02/2026");
    EXPECT_EQ(Grigia().size(), 1u);
    EXPECT_EQ(p->Totale(), "Totale    10.00");
}

TEST_F(crvPanelProvvigioniAgentiTest, EditsRecomputeTheRowAndSurviveAReload) {
    InserisciFattura(1, 1, 2026, 1, 5, "2026-01-10", 1000);
    InserisciFattura(2, 2, 2026, 2, 5, "2026-02-10", 500);
    crvPanelProvvigioniAgenti* p = Apri();
    Modifica(0, 5, "100");
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(G()->GetCellValue(0, 7), "900");
    EXPECT_EQ(G()->GetCellValue(0, 9), "90");
    EXPECT_EQ(p->Totale(), "Totale    140.00");
    Modifica(0, 3, "Nota");
    // A filter that hides the row and then shows it again keeps the edit.
    Scrivi(p, CLIENTE, "Bar");
    EXPECT_EQ(G()->GetNumberRows(), 1);
    Scrivi(p, CLIENTE, "");
    ASSERT_EQ(G()->GetNumberRows(), 2);
    EXPECT_EQ(G()->GetCellValue(0, 3), "Nota");
    EXPECT_EQ(G()->GetCellValue(0, 9), "90");

    Premi(p, OK);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(Righe("SELECT data_contratto,descrizione,spese_tecniche,totale_netto,provvigioni "
                    "FROM provvigioni_agenti ORDER BY id"),
              (std::vector<wxString>{"2026-01-10|Nota|100.0|900.0|90.0",
                                     "2026-02-10|Fattura 2/2026|0.0|500.0|50.0"}));
}

TEST_F(crvPanelProvvigioniAgentiTest, AFailedSaveKeepsThePanelAndWritesNothing) {
    InserisciFattura(1, 1, 2026, 1, 5, "2026-01-10", 1000);
    InserisciFattura(2, 2, 2026, 2, 5, "2026-02-10", 500);
    crvPanelProvvigioniAgenti* p = Apri();
    ASSERT_TRUE(
        Db().Esegui("CREATE TRIGGER no BEFORE UPDATE ON provvigioni_agenti "
                    "WHEN NEW.cliente='rifiuta' BEGIN SELECT RAISE(ABORT,'rifiutato'); END"));
    Modifica(0, 8, "20");
    Modifica(1, 2, "rifiuta");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, OK);
    crvTest::SvuotaEventi();
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante l'aggiornamento della provvigione: "));
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith("rifiutato"));
    ASSERT_EQ(m_frame->PanelMostrato(), p);
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(G()->GetCellValue(0, 9), "200");
    // The first row's edit is not stored alone.
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM provvigioni_agenti WHERE percentuale=20"), 0);
}

// Another program holding the file past the busy wait: every write of the panel (the
// import at opening, a new row, a deletion, OK) says so in words and stores nothing;
// OK keeps the panel with its edits for another try.
TEST_F(crvPanelProvvigioniAgentiTest, AFileHeldByAnotherProgramIsSaidInWords) {
    InserisciFattura(1, 1, 2026, 1, 5, "2026-01-10", 1000);
    InserisciProvvigione(7, "2026-01-05", -1, 3);
    const wxString occupato =
        wxString::FromUTF8("il file è in uso da un altro programma; riprovare più tardi.\n"
                           "Non è stato salvato nulla.");
    crvSecondoProgramma altro(Db().Percorso());
    ASSERT_TRUE(altro.Esegui("BEGIN IMMEDIATE; UPDATE operatori SET arma=arma;"));
    sqlite3_busy_timeout(Db().Handle(), 50);
    auto box = [](const char* inizio, const wxString& fine) {
        const crvBoxMostrato& b = crvTestDialoghi::Get().Ultimo();
        EXPECT_EQ(b.titolo, "Errore DB") << inizio;
        EXPECT_TRUE(b.testo.StartsWith(inizio)) << b.testo;
        EXPECT_TRUE(b.testo.EndsWith(fine)) << b.testo;
    };

    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvPanelProvvigioniAgenti* p = Apri();
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    box("Errore durante la scrittura della nuova provvigione: INSERT INTO provvigioni_agenti ",
        "\n" + occupato);
    ASSERT_EQ(G()->GetNumberRows(), 1);

    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, NUOVA);
    box("Errore durante la scrittura della nuova provvigione: ", "\n" + occupato);
    EXPECT_EQ(G()->GetNumberRows(), 1);

    crvTestDialoghi::Get().Rispondi(wxID_YES);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, ELIMINA);
    // What failed is a deletion, and the box says so.
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString::FromUTF8("Errore durante l'eliminazione della provvigione: il file è in "
                                 "uso da un altro programma; riprovare più tardi.\n"
                                 "Non è stato eliminato nulla."));
    EXPECT_EQ(G()->GetNumberRows(), 1);

    Modifica(0, 8, "20");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, OK);
    crvTest::SvuotaEventi();
    box("Errore durante l'aggiornamento della provvigione: UPDATE provvigioni_agenti ",
        "\n" + occupato);
    ASSERT_EQ(m_frame->PanelMostrato(), p);
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(Righe("SELECT id,percentuale FROM provvigioni_agenti"),
              std::vector<wxString>{"7|0.0"});

    // Once the other program lets go, the same OK stores the edit.
    ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
    sqlite3_busy_timeout(Db().Handle(), 2000);
    Premi(p, OK);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
    EXPECT_EQ(Righe("SELECT id,percentuale FROM provvigioni_agenti"),
              std::vector<wxString>{"7|20.0"});
}

TEST_F(crvPanelProvvigioniAgentiTest, NewRowsAndDeletionsGoStraightToTheFile) {
    crvPanelProvvigioniAgenti* p = Apri();
    EXPECT_FALSE(Abilitato(p, ELIMINA));
    EXPECT_EQ(p->Totale(), "Totale    0.00");
    Premi(p, NUOVA);
    ASSERT_EQ(G()->GetNumberRows(), 1);
    EXPECT_EQ(G()->GetCellValue(0, 1), wxDateTime::Now().Format("%d/%m/%Y"));
    EXPECT_EQ(G()->GetCellBackgroundColour(0, 0), Rosso());
    EXPECT_EQ(Righe("SELECT cliente,provvigioni,id_agente,id_fattura FROM provvigioni_agenti"),
              std::vector<wxString>{"|0.0|5|-1"});
    EXPECT_TRUE(Abilitato(p, ELIMINA));

    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(p, ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare la provvigione selezionata?");
    EXPECT_EQ(G()->GetNumberRows(), 1);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(p, ELIMINA);
    EXPECT_EQ(G()->GetNumberRows(), 0);
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM provvigioni_agenti"), 0);

    // Leaving asks, since the visit changed things.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(p, ANNULLA);
    crvTest::SvuotaEventi();
    ASSERT_EQ(m_frame->PanelMostrato(), p);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(p, ANNULLA);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
    EXPECT_FALSE(m_frame->m_modificato);
}

TEST_F(crvPanelProvvigioniAgentiTest, ADeletedImportedRowComesBackAtTheNextOpening) {
    InserisciFattura(1, 1, 2026, 1, 5, "2026-01-10", 1000);
    crvPanelProvvigioniAgenti* p = Apri();
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(p, ELIMINA);
    ASSERT_TRUE(Db().Esegui("UPDATE agenti SET percentuale=15 WHERE id=5"));
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(p, ANNULLA);
    crvTest::SvuotaEventi();
    Apri();
    EXPECT_EQ(Righe("SELECT percentuale,provvigioni FROM provvigioni_agenti"),
              std::vector<wxString>{"15.0|150.0"});
}

TEST_F(crvPanelProvvigioniAgentiTest, ACancelledPrintSaysSo) {
    crvPanelProvvigioniAgenti* p = Apri();
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Stampa");
}

// A commission that lands on half a cent (9 at a typed 10.5 %: 0.945) is computed, shown,
// totalled, printed and stored as the cent above.
TEST_F(crvPanelProvvigioniAgentiTest, AHalfCentCommissionRoundsUp) {
    InserisciFattura(1, 1, 2026, 1, 5, "2026-01-10", 9);
    crvPanelProvvigioniAgenti* p = Apri();
    ASSERT_EQ(G()->GetNumberRows(), 1);
    crvTest::DigitaInCella(G(), 0, crvCalcoloProvvigioni::PERCENTUALE, "10,5");
    crvTest::SvuotaEventi();
    EXPECT_EQ(G()->GetCellValue(0, crvCalcoloProvvigioni::PROVVIGIONE), "0.95");
    EXPECT_EQ(crvTest::TestoDisegnato(G(), 0, crvCalcoloProvvigioni::PROVVIGIONE, Cartella()),
              "0.95");
    EXPECT_EQ(crvTest::TestoDisegnato(G(), 0, crvCalcoloProvvigioni::PERCENTUALE, Cartella()),
              "10.50");
    EXPECT_EQ(p->Totale(), "Totale    0.95");

    const std::vector<crvPaginaPdf> pagine = Stampata(p);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_TRUE(pagine[0].Trova("10.50")) << pagine[0].Testo();
    // The row's commission and the total.
    EXPECT_EQ(pagine[0].Volte("0.95"), 2) << pagine[0].Testo();
    EXPECT_TRUE(pagine[0].Contiene("Totale provvigioni 0.95")) << pagine[0].Testo();
    EXPECT_FALSE(pagine[0].Trova("0.94")) << pagine[0].Testo();

    Premi(p, OK);
    crvTest::SvuotaEventi();
    EXPECT_EQ(Righe("SELECT percentuale,provvigioni FROM provvigioni_agenti"),
              (std::vector<wxString>{"10.5|0.95"}));
}

// Commissions an older file holds with half a cent (0.315, shown 0.32) and one imported
// now from an invoice of 3.15 at 10 %: the import stores the cent the row shows, and
// the total on screen and on paper is the sum of the rows' 0.32, not 0.945 rounded.
TEST_F(crvPanelProvvigioniAgentiTest, TheTotalAddsTheCommissionsAsTheRowsShowThem) {
    InserisciProvvigione(1, "2025-12-01", -1, 0.315);
    InserisciProvvigione(2, "2025-12-02", -1, 0.315);
    InserisciFattura(1, 1, 2026, 1, 5, "2026-01-10", 3.15);
    crvPanelProvvigioniAgenti* p = Apri();
    ASSERT_EQ(G()->GetNumberRows(), 3);
    EXPECT_EQ(Testo("SELECT provvigioni FROM provvigioni_agenti WHERE id_fattura=1"), "0.32");
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(crvTest::TestoDisegnato(G(), r, crvCalcoloProvvigioni::PROVVIGIONE, Cartella()),
                  "0.32")
            << r;
    EXPECT_EQ(p->Totale(), "Totale    0.96");

    const std::vector<crvPaginaPdf> pagine = Stampata(p);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(pagine[0].Volte("0.32"), 3) << pagine[0].Testo();
    EXPECT_TRUE(pagine[0].Contiene("Totale provvigioni 0.96")) << pagine[0].Testo();
}

// A date typed into a contract date cell that is not a whole calendar date is refused
// there with the bell, Enter or Tab alike: the cell and then the file keep the date it
// had. An emptied cell empties the date; a good date replaces it. A date an older file
// holds off the calendar, left alone, goes back as it was read.
TEST_F(crvPanelProvvigioniAgentiTest, ADateThatIsNotOnTheCalendarIsRefusedInItsCell) {
    const struct {
        const char* memorizzataPrima;
        const char* digitato; // null: the date cell is not edited

        bool conTab;
        const char* cella;
        const char* memorizzata;
        bool campanello;
    } casi[] = {
        {"2026-01-10", "31/02/2026", false, "10/01/2026", "2026-01-10", true},
        {"2026-01-10", "00/13/2026", true, "10/01/2026", "2026-01-10", true},
        {"2026-01-10", "12/03", false, "10/01/2026", "2026-01-10", true},
        {"2026-01-10", "", true, "", "", false},
        {"2026-01-10", "28/02/2026", false, "28/02/2026", "2026-02-28", false},
        {"2026-01-10", "29/2/2028", true, "29/2/2028", "2028-02-29", false},
        {"2025-02-30", nullptr, false, "30/02/2025", "2025-02-30", false},
    };
    const int n = int(sizeof casi / sizeof casi[0]);
    for (int i = 0; i < n; ++i)
        InserisciProvvigione(i + 1, casi[i].memorizzataPrima, -1, 1);
    crvPanelProvvigioniAgenti* p = Apri();
    ASSERT_EQ(G()->GetNumberRows(), n);
    for (int r = 0; r < n; ++r) {
        const long id = crvNumeri::LeggiIntero(G()->GetCellValue(r, 0));
        ASSERT_GE(id, 1);
        const auto& c = casi[id - 1];
        SCOPED_TRACE(id);
        // Another cell of the row first, so OK writes the row whatever its date does.
        crvTest::DigitaInCella(G(), r, 2, "Nota");
        const unsigned long campanelli = vardoCampanello::Suonati();
        if (c.digitato && !*c.digitato)
            SvuotaCella(r, 1, c.conTab);
        else if (c.digitato && c.conTab)
            crvTest::DigitaInCellaETab(G(), r, 1, c.digitato);
        else if (c.digitato)
            crvTest::DigitaInCella(G(), r, 1, c.digitato);
        crvTest::SvuotaEventi();
        EXPECT_EQ(G()->GetCellValue(r, 1), c.cella);
        EXPECT_EQ(vardoCampanello::Suonati() > campanelli, c.campanello);
    }
    Premi(p, OK);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(Testo("SELECT data_contratto || '|' || cliente FROM provvigioni_agenti "
                        "WHERE id=?",
                        {i + 1}),
                  wxString(casi[i].memorizzata) + "|Nota")
            << i + 1;
}

// Text typed into the customer and description cells, on the first row and on one
// scrolled to below it: each cell takes it, the row's amounts stay, and OK stores it.
// The grid scrolls after an edit without the toolkit's warnings about its editors.
TEST_F(crvPanelProvvigioniAgentiTest, TypedCustomerAndDescriptionAreKeptAndStored) {
    const int n = 60;
    for (int i = 1; i <= n; ++i)
        InserisciProvvigione(i, wxString::Format("2025-12-%02d", 1 + i % 28), -1, 1.5);
    crvPanelProvvigioniAgenti* p = Apri();
    ASSERT_EQ(G()->GetNumberRows(), n);
    const struct {
        int riga, colonna;
        const char* testo;
    } casi[] = {{0, 3, "Provvigione di gennaio"},
                {0, 2, "L'Aquila srl"},
                {n - 1, 3, "Ultima"},
                {n - 1, 2, "Bar Sport"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        // The user scrolls the cell into sight before typing into it; the grid then
        // scrolls with the editors of the cells typed before.
        G()->MakeCellVisible(c.riga, c.colonna);
        crvTest::SvuotaEventi();
        EXPECT_EQ(crvTest::DigitaInCella(G(), c.riga, c.colonna, c.testo), c.testo);
        crvTest::SvuotaEventi();
        EXPECT_EQ(G()->GetCellValue(c.riga, c.colonna), c.testo);
        EXPECT_EQ(G()->GetCellValue(c.riga, crvCalcoloProvvigioni::PROVVIGIONE), "1.5");
    }
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(p->Totale(), "Totale    90.00");
    const long primo = crvNumeri::LeggiIntero(G()->GetCellValue(0, 0));
    const long ultimo = crvNumeri::LeggiIntero(G()->GetCellValue(n - 1, 0));
    Premi(p, OK);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
    EXPECT_EQ(Testo("SELECT cliente || '|' || descrizione || '|' || provvigioni FROM "
                    "provvigioni_agenti WHERE id=?",
                    {primo}),
              "L'Aquila srl|Provvigione di gennaio|1.5");
    EXPECT_EQ(Testo("SELECT cliente || '|' || descrizione FROM provvigioni_agenti WHERE id=?",
                    {ultimo}),
              "Bar Sport|Ultima");
}

// A row an earlier version left with amounts stored NULL or as typed ("100,05"): typing
// into its description changes no amount, and typing an amount moves only what follows
// from it; OK stores what was typed and leaves an amount the file holds as NULL empty.
TEST_F(crvPanelProvvigioniAgentiTest, AnEditLeavesTheOtherAmountsOfAnOlderRowAsStored) {
    ASSERT_TRUE(Db().Esegui("INSERT INTO provvigioni_agenti VALUES(1,'2025-12-01','c','d',"
                            "'100,05',NULL,NULL,'100,05',10,'10,01',5,-1)"));
    ASSERT_TRUE(Db().Esegui("INSERT INTO provvigioni_agenti VALUES(2,'2025-12-02','c','e',"
                            "50,NULL,NULL,50,10,5,5,-1)"));
    crvPanelProvvigioniAgenti* p = Apri();
    ASSERT_EQ(G()->GetNumberRows(), 2);
    EXPECT_EQ(crvTest::DigitaInCella(G(), 0, 3, "Nota"), "Nota");
    crvTest::SvuotaEventi();
    EXPECT_EQ(G()->GetCellValue(0, crvCalcoloProvvigioni::SPESE), "");
    EXPECT_EQ(G()->GetCellValue(0, crvCalcoloProvvigioni::SCONTI), "");
    EXPECT_EQ(crvTest::TestoDisegnato(G(), 0, crvCalcoloProvvigioni::IMPONIBILE, Cartella()),
              "100.05");
    crvTest::DigitaInCellaETab(G(), 1, crvCalcoloProvvigioni::SPESE, "5");
    crvTest::SvuotaEventi();
    EXPECT_EQ(G()->GetCellValue(1, crvCalcoloProvvigioni::NETTO), "45");
    EXPECT_EQ(G()->GetCellValue(1, crvCalcoloProvvigioni::SCONTI), "");
    EXPECT_EQ(p->Totale(), "Totale    14.51");
    Premi(p, OK);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
    EXPECT_EQ(
        Righe("SELECT descrizione,totale_imponibile,IFNULL(spese_tecniche,'NULL'),"
              "IFNULL(sconti_omaggi,'NULL'),totale_netto,provvigioni FROM "
              "provvigioni_agenti ORDER BY id"),
        (std::vector<wxString>{"Nota|100.05|NULL|NULL|100.05|10.01", "e|50.0|5.0|NULL|45.0|4.5"}));
}

// Emptying a cell the file holds as NULL changes nothing: it stays empty, and stays NULL.
// Emptying an amount makes it 0, and the row is worked out again from that.
TEST_F(crvPanelProvvigioniAgentiTest, AnEmptiedAmountIsZeroAndAnEmptyOneStaysNull) {
    typedef crvCalcoloProvvigioni C;
    ASSERT_TRUE(Db().Esegui("INSERT INTO provvigioni_agenti VALUES(1,'2026-01-10','c','d',"
                            "100,NULL,10,90,10,9,5,-1)"));
    crvPanelProvvigioniAgenti* p = Apri();
    ASSERT_EQ(G()->GetNumberRows(), 1);
    crvTest::SvuotaInCella(G(), 0, C::SPESE);
    crvTest::SvuotaEventi();
    EXPECT_EQ(G()->GetCellValue(0, C::SPESE), "");
    EXPECT_FALSE(m_frame->m_modificato);
    crvTest::SvuotaInCella(G(), 0, C::SCONTI);
    crvTest::SvuotaEventi();
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(Grigia(), std::vector<wxString>{"10/01/2026|c|d|100||0|100|10|10"});
    EXPECT_EQ(p->Totale(), "Totale    10.00");
    Premi(p, OK);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
    EXPECT_EQ(Righe("SELECT totale_imponibile,IFNULL(spese_tecniche,'NULL'),sconti_omaggi,"
                    "totale_netto,percentuale,provvigioni FROM provvigioni_agenti"),
              std::vector<wxString>{"100.0|NULL|0.0|100.0|10.0|10.0"});
}

// An amount typed with more decimals than cents is taken to the cent in its cell, and
// the net, discounts and commission computed from it are the differences and the share
// of the cents the row shows; OK stores them so.
TEST_F(crvPanelProvvigioniAgentiTest, ATypedAmountIsKeptToTheCentAndTheRowAddsUp) {
    InserisciFattura(1, 1, 2026, 1, 5, "2026-01-10", 10);
    crvPanelProvvigioniAgenti* p = Apri();
    ASSERT_EQ(G()->GetNumberRows(), 1);
    crvTest::DigitaInCella(G(), 0, crvCalcoloProvvigioni::SPESE, "0,945");
    crvTest::SvuotaEventi();
    EXPECT_EQ(Grigia(), std::vector<wxString>{"10/01/2026|D'Amico|Fattura 1/2026|10|0.95|0|9.05|10|0.91"});
    crvTest::DigitaInCella(G(), 0, crvCalcoloProvvigioni::NETTO, "9.055");
    crvTest::SvuotaEventi();
    EXPECT_EQ(Grigia(), std::vector<wxString>{"10/01/2026|D'Amico|Fattura 1/2026|10|0.95|-0.01|9.06|10|"
                                              "0.91"});
    EXPECT_EQ(p->Totale(), "Totale    0.91");
    Premi(p, OK);
    crvTest::SvuotaEventi();
    EXPECT_EQ(Righe("SELECT spese_tecniche,sconti_omaggi,totale_netto,provvigioni FROM "
                    "provvigioni_agenti"),
              std::vector<wxString>{"0.95|-0.01|9.06|0.91"});
}

// An invoice an older version stored off the cent (100.045; 0.945) is imported as its
// row shows it: taxable and net 100.05, the commission the 10 % of that (10.01, not the
// 10.00 of 100.045), drawn and totalled so. Typing into "Spese tecniche" the 0 it already
// shows, leaving with Tab or with Enter, changes no cell, no total and nothing stored.
TEST_F(crvPanelProvvigioniAgentiTest, AnOlderInvoiceOffTheCentIsImportedAsItsRowShowsIt) {
    InserisciFattura(1, 1, 2026, 1, 5, "2026-01-10", 100.045);
    InserisciFattura(2, 2, 2026, 2, 5, "2026-01-11", 0.945);
    crvPanelProvvigioniAgenti* p = Apri();
    ASSERT_EQ(G()->GetNumberRows(), 2);
    typedef crvCalcoloProvvigioni C;
    const int importi[] = {C::IMPONIBILE, C::SPESE, C::SCONTI, C::NETTO, C::PERCENTUALE,
                           C::PROVVIGIONE};
    auto disegnate = [&] {
        std::vector<wxString> v;
        for (int r = 0; r < G()->GetNumberRows(); ++r) {
            wxString riga;
            for (int c : importi)
                riga += (c > C::IMPONIBILE ? "|" : "") +
                        crvTest::TestoDisegnato(G(), r, c, Cartella());
            v.push_back(riga);
        }
        return v;
    };
    const std::vector<wxString> attese = {"100.05|0.00|0.00|100.05|10.00|10.01",
                                          "0.95|0.00|0.00|0.95|10.00|0.10"};
    const char* const memorizzate = "SELECT totale_imponibile,spese_tecniche,sconti_omaggi,"
                                    "totale_netto,percentuale,provvigioni FROM "
                                    "provvigioni_agenti ORDER BY id_fattura";
    const std::vector<wxString> inFile = {"100.05|0.0|0.0|100.05|10.0|10.01",
                                          "0.95|0.0|0.0|0.95|10.0|0.1"};
    EXPECT_EQ(disegnate(), attese);
    EXPECT_EQ(p->Totale(), "Totale    10.11");
    EXPECT_EQ(Righe(memorizzate), inFile);

    for (int r = 0; r < 2; ++r) {
        const bool conTab = r == 0;
        SCOPED_TRACE(conTab ? "Tab" : "Enter");
        if (conTab)
            crvTest::DigitaInCellaETab(G(), r, C::SPESE, "0");
        else
            crvTest::DigitaInCella(G(), r, C::SPESE, "0");
        crvTest::SvuotaEventi();
        EXPECT_FALSE(G()->IsCellEditControlShown());
        EXPECT_EQ(disegnate(), attese);
        EXPECT_EQ(p->Totale(), "Totale    10.11");
    }
    Premi(p, OK);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
    EXPECT_EQ(Righe(memorizzate), inFile);
}

// A commission row an older file left (amounts off the cent, with a comma, with
// thousands marks): typing again the number a cell holds, in another form, leaving with
// Tab or Enter, is no change: nothing is worked out again, nothing is marked changed,
// and OK writes back what was stored.
TEST_F(crvPanelProvvigioniAgentiTest, TypingAgainTheNumberACellHoldsChangesNothing) {
    typedef crvCalcoloProvvigioni C;
    ASSERT_TRUE(Db().Esegui("INSERT INTO provvigioni_agenti VALUES(1,'2026-01-10','c','d',"
                            "100.045,'0,945','1.234,56',0.30000000000000004,'12,5',"
                            "3.3333333333333335,5,-1)"));
    const char* const memorizzate = "SELECT totale_imponibile,spese_tecniche,sconti_omaggi,"
                                    "totale_netto,percentuale,provvigioni FROM provvigioni_agenti";
    ASSERT_EQ(Righe(memorizzate),
              std::vector<wxString>{
                  "100.045|0,945|1.234,56|0.30000000000000004|12,5|3.3333333333333335"});
    const struct {
        int colonna;
        const char* digitato;
    } casi[] = {{C::IMPONIBILE, "100,045"}, {C::SPESE, "0.945"},
                {C::SCONTI, "1234,56"},     {C::NETTO, "0,30000000000000004"},
                {C::PERCENTUALE, "12.5"},   {C::PROVVIGIONE, "3,3333333333333335"}};
    crvPanelProvvigioniAgenti* p = Apri();
    ASSERT_EQ(G()->GetNumberRows(), 1);
    const std::vector<wxString> prima = Grigia();
    const wxString totale = p->Totale();
    for (const auto& c : casi) {
        for (bool conTab : {true, false}) {
            SCOPED_TRACE(wxString(c.digitato) + (conTab ? " Tab" : " Enter"));
            if (conTab)
                crvTest::DigitaInCellaETab(G(), 0, c.colonna, c.digitato);
            else
                crvTest::DigitaInCella(G(), 0, c.colonna, c.digitato);
            crvTest::SvuotaEventi();
            EXPECT_EQ(Grigia(), prima);
            EXPECT_EQ(p->Totale(), totale);
            EXPECT_FALSE(m_frame->m_modificato);
        }
    }
    // The row written for another cell's sake keeps every amount as the one reader
    // reads it, to the last digit.
    crvTest::DigitaInCella(G(), 0, 3, "Nota");
    crvTest::SvuotaEventi();
    EXPECT_EQ(Grigia().front().AfterFirst('|').AfterFirst('|').AfterFirst('|'),
              prima.front().AfterFirst('|').AfterFirst('|').AfterFirst('|'));
    Premi(p, OK);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelAgenti);
    EXPECT_EQ(Righe(memorizzate),
              std::vector<wxString>{
                  "100.045|0.945|1234.56|0.30000000000000004|12.5|3.3333333333333335"});
}

// The taxable amount of an invoice, in every form an older file keeps it (a number, a
// text with a comma or a point, off the cent, NULL), is imported as the invoice list
// reads it, and its commission computed from that: "100,05" is 100.05 and 10.01, never
// the 100.0 and 10.0 of SQLite's own reading. Every amount cell draws two decimals,
// "Totale imponibile" too.
TEST_F(crvPanelProvvigioniAgentiTest, EveryStoredFormOfTheTaxableAmountIsImportedAsTheListsReadIt) {
    const struct {
        crvValore memorizzato;
        const char *disegnate, *inFile;
    } casi[] = {
        {100.05, "100.05|100.05|10.01", "100.05|100.05|10.01"},
        {"100,05", "100.05|100.05|10.01", "100.05|100.05|10.01"},
        {"100.05", "100.05|100.05|10.01", "100.05|100.05|10.01"},
        {"100,045", "100.05|100.05|10.01", "100.05|100.05|10.01"},
        {10.0, "10.00|10.00|1.00", "10.0|10.0|1.0"},
        {crvValore(), "0.00|0.00|0.00", "0.0|0.0|0.0"},
        // Thousands marks as a field reads them: 1234.56, not 1.234.
        {"1.234,56", "1234.56|1234.56|123.46", "1234.56|1234.56|123.46"},
    };
    long id = 0;
    for (const auto& c : casi) {
        ++id;
        InserisciFattura(id, id, 2026, 1, 5, wxString::Format("2026-01-%02ld", id), c.memorizzato);
    }
    crvPanelProvvigioniAgenti* p = Apri();
    ASSERT_EQ(G()->GetNumberRows(), int(id));
    typedef crvCalcoloProvvigioni C;
    std::vector<wxString> inFile;
    ASSERT_TRUE(Db().Esegui("SELECT totale_imponibile||'|'||totale_netto||'|'||provvigioni FROM "
                            "provvigioni_agenti ORDER BY id_fattura",
                            {}, [&](const crvRigaDb& r) {
                                inFile.push_back(r.TestoEsatto(0));
                                return true;
                            }));
    ASSERT_EQ(inFile.size(), size_t(id));
    for (int r = 0; r < int(id); ++r) {
        SCOPED_TRACE(casi[r].inFile);
        EXPECT_EQ(inFile[r], casi[r].inFile);
        EXPECT_EQ(crvTest::TestoDisegnato(G(), r, C::IMPONIBILE, Cartella()) + "|" +
                      crvTest::TestoDisegnato(G(), r, C::NETTO, Cartella()) + "|" +
                      crvTest::TestoDisegnato(G(), r, C::PROVVIGIONE, Cartella()),
                  casi[r].disegnate);
    }
    EXPECT_EQ(p->Totale(), "Totale    164.50");
    // On paper as on screen: taxable and net 100.05 in four rows.
    const std::vector<crvPaginaPdf> pagine = Stampata(p);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(pagine[0].Volte("100.05"), 8) << pagine[0].Testo();
    EXPECT_TRUE(pagine[0].Contiene("Totale provvigioni 164.50")) << pagine[0].Testo();
    EXPECT_EQ(pagine[0].Volte("1234.56"), 2) << pagine[0].Testo();
    EXPECT_FALSE(pagine[0].Trova("100.00")) << pagine[0].Testo();
}
