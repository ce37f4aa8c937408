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
        for (const char* tabella : {"forniture", "righe_forniture", "magazzino"})
            ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + tabella));
        ASSERT_TRUE(Db().Esegui("INSERT INTO forniture(id,numero,anno,id_fornitore,data,"
                                "testo_aggiuntivo,spese_spedizione,totale_ie,totale_ic,"
                                "modalita_pagamento,totale_colli,importo_saldato,scaricato) "
                                "VALUES(1,7,2026,1,'2026-12-01','',0,0,0,'',0,0,0)"));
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
                // A rewritten row's arithmetic fills what the file left NULL: markup and
                // margin with those that give its list price back, the other cells with 0.
                if (!atteso && ritocco.riscritta) {
                    const double ricarico = (1.05 - 0.7) * 100 / 0.7;
                    const wxString nome = colonna;
                    atteso = nome == "ricarico"  ? ricarico
                             : nome == "margine" ? ricarico * 100 / (ricarico + 100)
                                                 : 0.0;
                }
                EXPECT_EQ(dopo.at(chi), atteso) << chi;
            }
    }
}
