// The date column of the document lists: the statement shows a stored date exactly
// as ConvertiDataDaIso shows it, and a stored text that is not such a date shows
// nothing.
#include "controls/crvConversioni.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/crvPanelListaDocumenti.h"
#include "documents/sales/crvPanelPreventivi.h"
#include "documents/sales/crvPanelVendite.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestDialoghi.h"
#include <wx/datetime.h>
#include <random>

namespace {
// Runs the lists' date expression over chosen values in a small table of its own, so that its
// results can be set beside those of ConvertiDataDaIso for the same texts.
class crvPanelListaDocumentiDataTest : public crvTestAnagrafiche {
protected:
    // What the lists' expression gives for each stored value, in the order given.
    std::vector<wxString> Mostrate(const std::vector<crvValore>& valori) {
        // Mostrate runs twice in one test, so the table may already exist and its old rows must go
        // first. A DATE column has numeric affinity in SQLite, so a text such as "2024" is stored
        // as an integer.
        EXPECT_TRUE(Db().Esegui("CREATE TABLE IF NOT EXISTS date_prova(n INTEGER, d DATE)"));
        EXPECT_TRUE(Db().Esegui("DELETE FROM date_prova"));
        // The index goes into n and the query orders by it, so result i belongs to valori[i].
        for (size_t i = 0; i < valori.size(); ++i)
            EXPECT_TRUE(
                Db().Esegui("INSERT INTO date_prova VALUES(?,?)", {(long long)i, valori[i]}));
        std::vector<wxString> v;
        EXPECT_TRUE(Db().Esegui("SELECT " + crvPanelListaDocumenti::DataMostrata("date_prova.d") +
                                    " FROM date_prova ORDER BY n",
                                {},
                                [&](const crvRigaDb& r) {
                                    v.push_back(r.TestoEsatto(0));
                                    return true;
                                }))
            << Db().UltimoErrore();
        return v;
    }
};
} // namespace

TEST_F(crvPanelListaDocumentiDataTest, TheStatementShowsWhatTheConversionShows) {
    // The odd results come from a part that is exactly "0": the text is built day first and stops
    // there. A zero year leaves "05/03/", a zero month "05/" and a zero day nothing, while "00" is
    // shown like any other number.
    const struct {
        const char* memorizzata;
        const char* mostrata;
    } casi[] = {
        {"2024-03-05", "05/03/2024"},
        {"2024-3-5", "5/3/2024"},
        {"2024-03-05 10:30:00", ""}, // a time after the day: not a number
        {"ab-cd-ef", ""},
        {"2024-03-0", ""},
        {"2024-03", ""},
        {"2024", ""},
        {"-03-05", ""},
        {"2024--05", ""},
        {"2024-03-", ""},
        {"2024-0-05", "05/"},
        {"0-03-05", "05/03/"},
        {"2024-03-00", "00/03/2024"},
        {"05/03/2024", ""},
        {"2024-03--5", "-5/03/2024"}, // the day is all after the second '-'
        {"+-03-05", "05/03/+"},       // a lone sign counts as a number
        {"2024-03-5-", ""},
        {"2024-03-,5", ""},
        {"2024-03-0\xc3\xa9", ""},
        {"", ""},
    };
    std::vector<crvValore> valori;
    for (const auto& c : casi)
        valori.push_back(wxString::FromUTF8(c.memorizzata));
    // NULL has no entry in casi, so v is one longer than the table; the loop below stops at the
    // table's end and v.back() checks this value.
    valori.push_back(crvValore()); // NULL
    std::vector<wxString> v = Mostrate(valori);
    ASSERT_EQ(v.size(), valori.size());
    for (size_t i = 0; i < sizeof casi / sizeof casi[0]; ++i) {
        const wxString memorizzata = wxString::FromUTF8(casi[i].memorizzata);
        EXPECT_EQ(v[i], casi[i].mostrata) << '"' << memorizzata << '"';
        EXPECT_EQ(ConvertiDataDaIso(memorizzata), casi[i].mostrata) << '"' << memorizzata << '"';
    }
    EXPECT_EQ(v.back(), "");

    // Texts made of the characters that matter agree with the conversion one by one.
    std::mt19937 caso(20260316);
    // The '-' stands twice among the 19 characters to come up more often, since the separators
    // decide how a text is split. The fixed seed gives the same texts on every run, so a failure
    // can be repeated.
    const wxString alfabeto = L"0123456789--+ /:a,\u00e8";
    std::vector<crvValore> casuali;
    std::vector<wxString> testi;
    for (int i = 0; i < 3000; ++i) {
        wxString t;
        // Lengths run from 0 to 11, which takes in the empty text and a full ten-character date.
        const int n = int(caso() % 12);
        for (int k = 0; k < n; ++k)
            t += alfabeto[caso() % alfabeto.length()];
        testi.push_back(t);
        casuali.push_back(t);
    }
    v = Mostrate(casuali);
    ASSERT_EQ(v.size(), testi.size());
    // No expected texts are written down here: the conversion itself is the reference for the
    // statement.
    for (size_t i = 0; i < testi.size(); ++i)
        EXPECT_EQ(v[i], ConvertiDataDaIso(testi[i])) << '"' << testi[i] << '"';
}

// Through the lists themselves: what the "Data" cell draws.
TEST_F(crvPanelListaDocumentiDataTest, TheListsDrawTheDateCell) {
    const int anno = wxDateTime::Now().GetYear();
    // The 5 is the client id written into the INSERT below.
    InserisciCliente(5, "Rossi");
    const struct {
        wxString memorizzata, mostrata;
    } casi[] = {
        {wxString::Format("%d-03-05 10:30:00", anno), ""},
        {"ab-cd-ef", ""},
        {wxString::Format("%d-3-5", anno), wxString::Format("5/3/%d", anno)},
        {wxString::Format("%d-03-07", anno), wxString::Format("07/03/%d", anno)},
    };
    const struct {
        const char* tabella;
        // Both lists name six columns in the order of VALUES(?,?,5,1,0,?): number, year, client,
        // total, one further amount left at 0, and the date last.
        const char* colonne; // what the list needs besides the date to show the row
        // The lambdas capture nothing, so they convert to this plain function pointer; each opens
        // its list through a different panel member of the frame.
        crvPanelLista* (*apri)(crvFramePrincipale* f);
    } liste[] = {
        {"vendite", "numero,anno,id_cliente,totale_ic,importo_saldato,data",
         [](crvFramePrincipale* f) -> crvPanelLista* {
             return f->Apri(f->m_panelVendite, f->m_db, wxString(), int(MODO_LISTA), wxString());
         }},
        {"preventivi", "numero,anno,id_cliente,totale_ic,totale_ie,data",
         [](crvFramePrincipale* f) -> crvPanelLista* {
             return f->Apri(f->m_panelPreventivi, f->m_db, wxString(), int(MODO_LISTA), wxString());
         }},
    };
    for (const auto& l : liste) {
        SCOPED_TRACE(l.tabella);
        // Document n + 1 gets the date casi[n], which lets the check below find the case from the
        // number shown.
        for (long n = 0; n < long(sizeof casi / sizeof casi[0]); ++n)
            ASSERT_TRUE(Db().Esegui(wxString("INSERT INTO ") + l.tabella + "(" + l.colonne +
                                        ") VALUES(?,?,5,1,0,?)",
                                    {n + 1, (long long)anno, casi[n].memorizzata}))
                << Db().UltimoErrore();
        crvPanelLista* lista = l.apri(m_frame);
        ASSERT_TRUE(lista);
        vardoGrigliaSelezione* g = lista->Griglia();
        // Rows whose date cannot be shown must still be listed, with an empty cell.
        ASSERT_EQ(g->GetNumberRows(), int(sizeof casi / sizeof casi[0]));
        for (int r = 0; r < g->GetNumberRows(); ++r) {
            long n = 0;
            // The grid's order is not assumed: column 0 gives the document number, and number 3
            // leads back to casi[2] whichever row it stands in.
            ASSERT_TRUE(g->GetCellValue(r, 0).ToLong(&n));
            EXPECT_EQ(crvTest::TestoDisegnato(g, r, 3, Cartella()), casi[n - 1].mostrata)
                << casi[n - 1].memorizzata;
        }
        // An unreadable date must not raise a message box either.
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    }
}
