// A supply that an earlier version stored, with the numbers as it left them: REALs of
// 17 significant digits, texts with a decimal comma, markups of six digits, NULLs.
// Cells of its rows typed as the user types them, left with Tab or Enter, and OK:
// what the user did not change is read back from the file, on another connection,
// to its last digit.
#include "documents/purchases/crvTestForniture.h"
#include "support/crvTestEventi.h"
#include <map>
#include <optional>
#include <wx/grid.h>

namespace {
typedef crvPanelOperazioniForniture E;

// One stored row: its code and description, then the stored values of the columns
// checked, as SQL literals.
struct Caso {
    const char* codice;
    const char* descrizione;
    const char* quantita;
    const char* prezzo_unitario;
    const char* totale;
    const char* costo_medio;
    const char* prezzo_listino;
    const char* prezzo_listino2;
    const char* prezzo_listino3;
    const char* ricarico;
    const char* margine;
    const char* prezzo_base;
    const char* sconto;
    // The product's stock and average cost as the save of that version left them.
    double giacenza;
    const char* costoProdotto;
};

const Caso CASI[] = {
    {"R17", "Vite", "3", "3.3333333333333335", "10.000000000000002", "3.7179487179487181",
     "4.9572649572649574", "4.1000000000000005", "3.9000000000000004", "33.333333333333336",
     "25.000000000000004", "3.3333333333333335", "0", 13, "3.7179487179487181"},
    {"SEI", "Tassello", "100", "0.02075", "2.075", "0.020749999999999998", "0.315", "0.3", "0.29",
     "1418.07", "93.4127", "0.02075", "0", 400, "0.020749999999999998"},
    {"VIR", "Chiodo", "'2,5'", "'12,50'", "'31,25'", "'12,5'", "'18,75'", "'17,1'", "NULL", "'50'",
     "'33,3333'", "'12,50'", "'0'", 2.5, "'12,5'"},
    {"NUL", "Dado", "4", "0.7", "2.8", "0.7", "1.05", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
     4, "0.7"},
};

const char* const COLONNE[] = {"quantita",        "prezzo_unitario", "totale",
                               "costo_medio",     "prezzo_listino",  "prezzo_listino2",
                               "prezzo_listino3", "ricarico",        "margine",
                               "prezzo_base"};
} // namespace

class crvFornituraFileVecchioTest : public crvTestForniture {
protected:
    // The supply and its products as the earlier version stored them.
    void FileVecchio() {
        ASSERT_NO_FATAL_FAILURE(SoloFornitura1());
        for (const Caso& c : CASI) {
            ASSERT_TRUE(Db().Esegui(
                wxString("INSERT INTO righe_forniture(id_fornitura,codice,descrizione,quantita,"
                         "prezzo_unitario,iva_perc,unita_misura,colli,lotto,totale,costo_medio,"
                         "prezzo_listino,prezzo_listino2,prezzo_listino3,ricarico,margine,"
                         "prezzo_base,sconto,codice_barre) VALUES(1,'") +
                c.codice + "','" + c.descrizione + "'," + c.quantita + "," + c.prezzo_unitario +
                ",22,'pz',1,''," + c.totale + "," + c.costo_medio + "," + c.prezzo_listino + "," +
                c.prezzo_listino2 + "," + c.prezzo_listino3 + "," + c.ricarico + "," + c.margine +
                "," + c.prezzo_base + "," + c.sconto + ",'')"))
                << Db().UltimoErrore();
            const long long id = Prodotto(c.codice, c.descrizione, "", c.giacenza);
            ASSERT_TRUE(Db().Esegui(wxString("UPDATE magazzino SET costo_medio=") +
                                    c.costoProdotto + ",prezzo_listino=" + c.prezzo_listino +
                                    ",ricarico=" + c.ricarico + ",margine=" + c.margine +
                                    " WHERE id=" + wxString::Format("%lld", id)));
        }
    }

    // Each column of each row as the file holds it, read on a connection of its own:
    // NULL as none, a number whole.
    std::map<wxString, std::optional<double>> Memorizzati(bool riscritti) {
        crvDatabase altra;
        EXPECT_TRUE(altra.Apri(PercorsoDb(), SQLITE_OPEN_READONLY));
        std::map<wxString, std::optional<double>> v;
        for (const Caso& c : CASI)
            for (const char* colonna : COLONNE) {
                std::optional<double> letto;
                EXPECT_TRUE(altra.Esegui(wxString("SELECT typeof(") + colonna + ")," + colonna +
                                             " FROM righe_forniture WHERE codice=?",
                                         {c.codice},
                                         [&](const crvRigaDb& d) {
                                             // What was written back is a number.
                                             if (riscritti) {
                                                 EXPECT_NE(d.TestoEsatto(0), "text") << colonna;
                                             }
                                             letto = d.Importo(1);
                                             return true;
                                         }))
                    << altra.UltimoErrore();
                v[wxString(c.codice) + "." + colonna] = letto;
            }
        return v;
    }
};

// Each row's cells typed as the user types them, then OK: the rows keep every stored
// digit of cost, markup, margin and prices, a markup of 17 digits and one of six alike.
// A row the edit rewrote writes a comma text back as the number it reads.
TEST_F(crvFornituraFileVecchioTest, UnaRigaRitoccataTieneOgniCifra) {
    typedef void (*Ritocco)(wxGrid*, int);
    const struct {
        const char* nome;
        Ritocco ritocca;
        bool riscritta;
    } ritocchi[] = {
        {"nothing typed", [](wxGrid*, int) {}, false},
        {"quantity typed again, with a point and with a comma",
         [](wxGrid* g, int r) {
             const wxString quantita = g->GetCellValue(r, E::COL_QUANTITA);
             crvTest::DigitaInCellaETab(g, r, E::COL_QUANTITA, quantita);
             wxString virgola = quantita;
             virgola.Replace(".", ",");
             crvTest::DigitaInCella(g, r, E::COL_QUANTITA, virgola);
         },
         false},
        {"description typed over and typed back",
         [](wxGrid* g, int r) {
             const wxString descrizione = g->GetCellValue(r, E::COL_DESCRIZIONE);
             crvTest::DigitaInCellaETab(g, r, E::COL_DESCRIZIONE, descrizione + " nuova");
             crvTest::DigitaInCella(g, r, E::COL_DESCRIZIONE, descrizione);
         },
         true},
        {"another VAT rate",
         [](wxGrid* g, int r) { crvTest::DigitaInCellaETab(g, r, E::COL_IVA, "10"); }, true},
    };
    for (const auto& ritocco : ritocchi) {
        SCOPED_TRACE(ritocco.nome);
        ASSERT_NO_FATAL_FAILURE(FileVecchio());
        const auto prima = Memorizzati(false);
        E* e = ApriFornitura(1, MODO_MODIFICA);
        ASSERT_TRUE(e);
        ASSERT_EQ(e->m_grigliaRighe->GetNumberRows(), int(std::size(CASI)));
        for (int r = 0; r < int(std::size(CASI)); ++r)
            ritocco.ritocca(e->m_grigliaRighe, r);
        Premi(e, E::ID_SALVA);
        ASSERT_EQ(Editore(), nullptr);
        const auto dopo = Memorizzati(ritocco.riscritta);
        for (const Caso& c : CASI)
            for (const char* colonna : COLONNE) {
                const wxString chi = wxString(c.codice) + "." + colonna;
                std::optional<double> atteso = prima.at(chi);
                // A rewritten row's arithmetic fills the markup and margin the file left
                // NULL with those that give its list price back; the other cells it does
                // not hold stay so.
                const wxString nome = colonna;
                if (!atteso && ritocco.riscritta && (nome == "ricarico" || nome == "margine")) {
                    const double ricarico = (1.05 - 0.7) * 100 / 0.7;
                    atteso = nome == "ricarico" ? ricarico : ricarico * 100 / (ricarico + 100);
                }
                EXPECT_EQ(dopo.at(chi), atteso) << chi;
            }
    }
}

// A stored row keeps the numbers the file does not hold when another of its cells is
// typed: no quantity 1, VAT 21 or discount 0 is put into its empty cells, the file keeps
// them as not held, and its product's stock stays as stored. In the same supply a new
// row's emptied quantity and VAT still take 1 and 21.
TEST_F(crvFornituraFileVecchioTest, UnaRigaSalvataTieneINumeriCheIlFileNonHa) {
    const struct {
        const char* codice;
        const char* descrizione;
        const char* quantita;
        const char* iva;
        const char* sconto;
        const char* giacenza;
    } righe[] = {
        {"VUO", "Vite", "''", "NULL", "''", "'2,5'"},
        {"NUL", "Dado", "NULL", "''", "NULL", "NULL"},
    };
    const char* const colonne[] = {"quantita", "iva_perc", "sconto"};
    typedef void (*Ritocco)(wxGrid*, int);
    const struct {
        const char* nome;
        Ritocco ritocca;
    } ritocchi[] = {
        {"list price 2, Enter",
         [](wxGrid* g, int r) { crvTest::DigitaInCella(g, r, E::COL_LISTINO2, "9"); }},
        {"description typed over and back, Tab",
         [](wxGrid* g, int r) {
             const wxString descrizione = g->GetCellValue(r, E::COL_DESCRIZIONE);
             crvTest::DigitaInCellaETab(g, r, E::COL_DESCRIZIONE, descrizione + " nuova");
             crvTest::DigitaInCellaETab(g, r, E::COL_DESCRIZIONE, descrizione);
         }},
        {"base price, Tab",
         [](wxGrid* g, int r) { crvTest::DigitaInCellaETab(g, r, E::COL_PREZZO_BASE, "3"); }},
    };
    // Type and value of each checked column of a row, read on another connection.
    auto Colonne = [&](const char* codice) {
        crvDatabase altra;
        EXPECT_TRUE(altra.Apri(PercorsoDb(), SQLITE_OPEN_READONLY));
        std::map<wxString, std::pair<wxString, std::optional<double>>> v;
        for (const char* colonna : colonne)
            EXPECT_TRUE(altra.Esegui(wxString("SELECT typeof(") + colonna + ")," + colonna +
                                         " FROM righe_forniture WHERE codice=?",
                                     {codice},
                                     [&](const crvRigaDb& d) {
                                         v[colonna] = {d.TestoEsatto(0), d.Importo(1)};
                                         return true;
                                     }))
                << altra.UltimoErrore();
        return v;
    };
    for (const auto& ritocco : ritocchi) {
        SCOPED_TRACE(ritocco.nome);
        ASSERT_NO_FATAL_FAILURE(SoloFornitura1());
        std::vector<long long> prodotti;
        for (const auto& r : righe) {
            ASSERT_TRUE(Db().Esegui(wxString("INSERT INTO righe_forniture(id_fornitura,codice,"
                                             "descrizione,quantita,prezzo_unitario,iva_perc,"
                                             "lotto,totale,costo_medio,prezzo_listino,"
                                             "prezzo_base,sconto) VALUES(1,?,?,") +
                                        r.quantita + ",2," + r.iva + ",'',0,2,3," + "2," +
                                        r.sconto + ")",
                                    {r.codice, r.descrizione}))
                << Db().UltimoErrore();
            prodotti.push_back(Prodotto(r.codice, r.descrizione, "", 0));
            ImpostaGiacenza(prodotti.back(), r.giacenza);
        }
        std::vector<GiacenzaMemorizzata> giacenze;
        std::vector<std::map<wxString, std::pair<wxString, std::optional<double>>>> prima;
        for (size_t i = 0; i < std::size(righe); ++i) {
            giacenze.push_back(GiacenzaDaFuori(prodotti[i]));
            prima.push_back(Colonne(righe[i].codice));
        }

        E* e = ModificaFornitura1();
        ASSERT_TRUE(e);
        wxGrid* g = e->m_grigliaRighe;
        ASSERT_EQ(g->GetNumberRows(), int(std::size(righe)));
        for (int r = 0; r < int(std::size(righe)); ++r) {
            ritocco.ritocca(g, r);
            EXPECT_EQ(g->GetCellValue(r, E::COL_QUANTITA), "");
            EXPECT_EQ(g->GetCellValue(r, E::COL_IVA), "");
            EXPECT_TRUE(e->GetRighe()[size_t(r)].sconto.Vuoto());
        }
        // A new row: its emptied quantity and VAT take the defaults.
        Premi(e, E::ID_NUOVA_RIGA);
        const int nuova = int(std::size(righe));
        crvTest::DigitaInCellaETab(g, nuova, E::COL_CODICE, "NUOVO");
        crvTest::SvuotaInCella(g, nuova, E::COL_QUANTITA);
        crvTest::SvuotaInCella(g, nuova, E::COL_IVA);
        EXPECT_EQ(g->GetCellValue(nuova, E::COL_QUANTITA), "1");
        EXPECT_EQ(g->GetCellValue(nuova, E::COL_IVA), "21");
        Premi(e, E::ID_SALVA);
        ASSERT_EQ(Editore(), nullptr);

        for (size_t i = 0; i < std::size(righe); ++i) {
            SCOPED_TRACE(righe[i].codice);
            EXPECT_EQ(GiacenzaDaFuori(prodotti[i]), giacenze[i]);
            const auto dopo = Colonne(righe[i].codice);
            for (const char* colonna : colonne) {
                // Not held before and after; a NULL stays NULL.
                EXPECT_FALSE(dopo.at(colonna).second) << colonna;
                if (prima[i].at(colonna).first == "null") {
                    EXPECT_EQ(dopo.at(colonna).first, "null") << colonna;
                }
            }
        }
        EXPECT_EQ(Colonna("SELECT quantita FROM righe_forniture WHERE codice='NUOVO'"), 1);
        EXPECT_EQ(Colonna("SELECT iva_perc FROM righe_forniture WHERE codice='NUOVO'"), 21);
        EXPECT_EQ(Colonna("SELECT quantita_posseduta FROM magazzino WHERE codice='NUOVO'"), 1);
    }
}
