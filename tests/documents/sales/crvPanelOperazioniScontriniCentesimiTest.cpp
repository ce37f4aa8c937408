// Receipt rows and their cents: an amount on half a cent is taken up by the grid, the
// receipt's total, the stored total and the register alike, and a receipt keeps every
// amount through its reopening.
#include "controls/crvNumeri.h"
#include "common/crvModi.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/vardoGrigliaSelezione.h"
#include "db/crvRigaDb.h"
#include "documents/sales/crvTestScontrini.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include <wx/grid.h>
#include <wx/stattext.h>
#include <optional>
#include <vector>

TEST_F(crvTestScontrini, UnaRigaAMezzoCentesimoVaAlCentesimoSopra) {
    Prodotto("G", "Gomma", "", 100, 1);
    Prodotto("M", "Matita", "", 100, 1);
    crvPanelOperazioniScontrini* cassa = NuovoScontrino();
    ASSERT_TRUE(cassa);
    wxGrid* righe = cassa->m_grigliaRighe;
    enum { C_CODICE = 1, C_QUANTITA = 4, C_PREZZO = 5, C_TOTALE = 7 };
    // 0.945 and 2.675 are doubles just below the half (0.94499999..., 2.67499999...).
    struct {
        const char* codice;
        const char* prezzo;
        const char* totale;
    } casi[] = {{"G", "0,945", "0.95"}, {"M", "2,675", "2.68"}};
    int r = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.prezzo);
        crvTest::DigitaInCella(righe, r, C_CODICE, c.codice);
        crvTest::DigitaInCellaETab(righe, r, C_PREZZO, c.prezzo);
        crvTest::DigitaInCellaETab(righe, r, C_QUANTITA, "1");
        EXPECT_EQ(crvDisegnoCellaNumerica::Testo(righe->GetCellValue(r, C_TOTALE), 2), c.totale);
        EXPECT_EQ(crvDisegnoCellaNumerica::Testo(righe->GetCellValue(r, C_PREZZO), 2), c.totale);
        ++r;
    }
    EXPECT_EQ(cassa->m_valoreTotale->GetLabel(), "3.63");

    Inviati();
    Premi(cassa->m_bottoneStampaScontrino);
    ASSERT_FALSE(Cassa());
    const std::string inviate = "KR095R1Gomma\r\nKR268R1Matita\r\n";
    EXPECT_EQ(Inviati(), inviate);
    EXPECT_EQ(Valore("SELECT totale FROM scontrini"), "3.63");
    EXPECT_EQ(Valore("SELECT group_concat(prezzo_unitario, ';') FROM (SELECT prezzo_unitario "
                     "FROM righe_scontrini ORDER BY id)"),
              "0.945;2.675");

    // The list sends the stored receipt again at the same cents; opened again, each row
    // shows the amount it was charged.
    ASSERT_EQ(m_frame->PanelMostrato(), ListaScontrini());
    Premi(ListaScontrini(), crvPanelScontrini::ID_STAMPA);
    EXPECT_EQ(Inviati(), "KXCL\n" + inviate);
    long long id = 0;
    ASSERT_TRUE(Db().LeggiIntero("SELECT id FROM scontrini", {}, id));
    cassa = ApriScontrino(id, MODO_VISUALIZZA);
    ASSERT_TRUE(cassa);
    EXPECT_EQ(crvDisegnoCellaNumerica::Testo(cassa->m_grigliaRighe->GetCellValue(0, C_TOTALE), 2),
              "0.95");
    EXPECT_EQ(crvDisegnoCellaNumerica::Testo(cassa->m_grigliaRighe->GetCellValue(1, C_TOTALE), 2),
              "2.68");
    EXPECT_EQ(cassa->m_valoreTotale->GetLabel(), "3.63");
}

namespace {
// Every stored row of the receipt's tables, each number with all its digits: what a
// save that changes nothing must leave as it found.
wxString Archivio(crvDatabase& db) {
    auto Colonne = [](std::initializer_list<const char*> colonne) {
        wxString e;
        for (const char* c : colonne)
            e += wxString(e.empty() ? "" : "||'|'||") + "CASE WHEN " + c +
                 " IS NULL THEN 'NULL' WHEN typeof(" + c + ")='real' THEN printf('%.17g'," + c +
                 ") ELSE " + c + " END";
        return e;
    };
    const wxString tabelle[][2] = {
        {"scontrini", Colonne({"id", "numero", "data", "totale"})},
        {"righe_scontrini",
         Colonne({"id", "id_scontrino", "codice", "descrizione", "quantita", "prezzo_unitario",
                  "iva_perc", "unita_misura", "codice_barre", "sconto1", "sconto2", "sconto3"})},
        {"magazzino", Colonne({"id", "quantita_posseduta", "ultima_modifica"})}};
    wxString tutto;
    for (const auto& tabella : tabelle) {
        wxString righe;
        EXPECT_TRUE(db.LeggiTesto("SELECT group_concat(" + tabella[1] +
                                      ", ';') FROM (SELECT * FROM " + tabella[0] + " ORDER BY id)",
                                  {}, righe));
        tutto += tabella[0] + ": " + righe + "\n";
    }
    return tutto;
}
} // namespace

// Rows whose total is typed (with and without a discount, on half a cent) and a price of
// three decimals: each row shows, stores and charges the total typed, to the cent. The
// receipt opened again shows the same amounts, OK without a change stores every value as
// it was, and the list's Stampa charges again exactly what was charged the first time.
TEST_F(crvTestScontrini, LoScontrinoRiapertoESalvatoSenzaModificheRestaComEra) {
    long long p = Prodotto("P1", "Penna", "", 100, 10); // 12.2 with VAT
    crvPanelOperazioniScontrini* cassa = NuovoScontrino();
    ASSERT_TRUE(cassa);
    wxGrid* righe = cassa->m_grigliaRighe;
    righe->SetDefaultRowSize(righe->GetGridWindow()->GetClientSize().y / 10, true);
    enum { C_CODICE = 1, C_DESCRIZIONE = 2, C_QUANTITA = 4, C_PREZZO = 5, C_SCONTO = 6 };
    enum { C_TOTALE = 7 };
    const struct {
        const char* descrizione; // or the code of a product, looked up
        bool codice;
        const char* quantita;
        const char* sconto;
        int colonna; // the total or the price, typed last
        const char* testo;
        double prezzo; // as the row keeps and stores it, every digit
        const char* totale; // as the grid shows it
    } casi[] = {
        {"Dado", false, "3", nullptr, C_TOTALE, "10", 10.0 / 3, "10.00"},
        {"Vite", false, "1", "10", C_TOTALE, "9", 10, "9.00"},
        {"Cavo", false, "2", nullptr, C_TOTALE, "4,005", 2.005, "4.01"},
        {"Rondella", false, "3", nullptr, C_PREZZO, "1,235", 1.235, "3.71"},
        {"P1", true, "7", "15", C_TOTALE, "100", 100 / (7 * (1 - 15.0 / 100)), "100.00"},
    };
    int r = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.descrizione);
        if (r >= righe->GetNumberRows())
            Premi(cassa->m_bottoneNuovaRiga);
        ASSERT_EQ(righe->GetNumberRows(), r + 1);
        crvTest::DigitaInCella(righe, r, c.codice ? C_CODICE : C_DESCRIZIONE, c.descrizione);
        crvTest::DigitaInCella(righe, r, C_QUANTITA, c.quantita);
        if (c.sconto)
            crvTest::DigitaInCella(righe, r, C_SCONTO, c.sconto);
        crvTest::DigitaInCella(righe, r, c.colonna, c.testo);
        EXPECT_EQ(cassa->GetRighe()[r].prezzo_unitario.Valore(), c.prezzo);
        EXPECT_EQ(crvDisegnoCellaNumerica::Testo(righe->GetCellValue(r, C_TOTALE), 2), c.totale);
        ++r;
    }
    EXPECT_EQ(cassa->m_valoreTotale->GetLabel(), "126.72");
    Inviati();
    Premi(cassa->m_bottoneStampaScontrino);
    ASSERT_FALSE(Cassa());
    const std::string inviate = "KR1000R1Dado\r\n"
                                "KR900R1Vite\r\n"
                                "KR401R1Cavo\r\n"
                                "KR371R1Rondella\r\n"
                                "KR10000R1Penna\r\n";
    EXPECT_EQ(Inviati(), inviate);
    EXPECT_EQ(Valore("SELECT printf('%.2f', totale) FROM scontrini"), "126.72");
    EXPECT_DOUBLE_EQ(Giacenza(p), 93);
    // The file holds each price with every digit the row kept.
    std::vector<double> prezzi;
    ASSERT_TRUE(Db().Esegui("SELECT prezzo_unitario FROM righe_scontrini ORDER BY id", {},
                            [&](const crvRigaDb& v) {
                                prezzi.push_back(v.Reale(0));
                                return true;
                            }));
    ASSERT_EQ(prezzi.size(), 5u);
    for (size_t i = 0; i < prezzi.size(); ++i)
        EXPECT_EQ(prezzi[i], casi[i].prezzo) << casi[i].descrizione;
    const wxString archivio = Archivio(Db());

    long long id = 0;
    ASSERT_TRUE(Db().LeggiIntero("SELECT id FROM scontrini", {}, id));
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        cassa = ApriScontrino(id, MODO_MODIFICA);
        ASSERT_TRUE(cassa);
        ASSERT_EQ(cassa->m_grigliaRighe->GetNumberRows(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(cassa->m_grigliaRighe->GetCellValue(i, C_TOTALE), casi[i].totale) << i;
        EXPECT_EQ(cassa->m_valoreTotale->GetLabel(), "126.72");
        Premi(cassa->m_bottoneOk);
        ASSERT_FALSE(Cassa());
        EXPECT_EQ(Archivio(Db()), archivio);
    }

    // The list's Stampa charges what the receipt was charged.
    ASSERT_EQ(m_frame->PanelMostrato(), ListaScontrini());
    ASSERT_EQ(ListaScontrini()->Griglia()->GetNumberRows(), 1);
    Inviati();
    Premi(ListaScontrini(), crvPanelScontrini::ID_STAMPA);
    EXPECT_EQ(Inviati(), "KXCL\n" + inviate);
    EXPECT_EQ(Archivio(Db()), archivio);
}

// A stored row at a price of more decimals than the two drawn (0.02075, drawn 0.02) keeps
// it when its quantity is typed: 1000 pieces are 20.75, not the 20.00 of the drawn price,
// and OK stores the price as it was.
TEST_F(crvTestScontrini, UnPrezzoConPiuDecimaliRestaQuandoCambiaLaQuantita) {
    const long long id = ScontrinoSalvato(1, Oggi(), {{"", "Dado", "1", "0.02075"}});
    crvPanelOperazioniScontrini* cassa = ApriScontrino(id, MODO_MODIFICA);
    ASSERT_TRUE(cassa);
    wxGrid* righe = cassa->m_grigliaRighe;
    enum { C_QUANTITA = 4, C_PREZZO = 5, C_TOTALE = 7 };
    ASSERT_EQ(righe->GetNumberRows(), 1);
    EXPECT_EQ(righe->GetCellValue(0, C_PREZZO), "0.02");
    crvTest::DigitaInCellaETab(righe, 0, C_QUANTITA, "1000");
    crvTest::SvuotaEventi();
    EXPECT_EQ(crvDisegnoCellaNumerica::Testo(righe->GetCellValue(0, C_TOTALE), 2), "20.75");
    EXPECT_EQ(cassa->m_valoreTotale->GetLabel(), "20.75");
    Premi(cassa->m_bottoneOk);
    ASSERT_FALSE(Cassa());
    EXPECT_EQ(Valore("SELECT quantita || ' ' || prezzo_unitario FROM righe_scontrini"),
              "1000.0 0.02075");
    EXPECT_EQ(Valore("SELECT printf('%.2f', totale) FROM scontrini"), "20.75");
}

// A stored price of 17 significant digits is written back to its last digit when
// another cell of its row is typed.
TEST_F(crvTestScontrini, UnPrezzoDiDiciassetteCifreRestaQuandoSiScriveUnAltraCella) {
    enum { C_DESCRIZIONE = 2, C_QUANTITA = 4 };
    const struct {
        int colonna;
        const char* testo;
        const char* quantita; // as stored after OK
    } casi[] = {{C_QUANTITA, "2", "2.0"}, {C_DESCRIZIONE, "Dado grande", "3.0"}};
    const double prezzo = 10.0 / 3; // 3.3333333333333335
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        ASSERT_TRUE(Db().Esegui("DELETE FROM righe_scontrini"));
        ASSERT_TRUE(Db().Esegui("DELETE FROM scontrini"));
        const long long id = ScontrinoSalvato(1, Oggi(), {{"", "Dado", "3", "1"}});
        ASSERT_TRUE(Db().Esegui("UPDATE righe_scontrini SET prezzo_unitario = ?", {prezzo}));
        crvPanelOperazioniScontrini* cassa = ApriScontrino(id, MODO_MODIFICA);
        ASSERT_TRUE(cassa);
        ASSERT_EQ(cassa->m_grigliaRighe->GetNumberRows(), 1);
        crvTest::DigitaInCellaETab(cassa->m_grigliaRighe, 0, c.colonna, c.testo);
        crvTest::SvuotaEventi();
        Premi(cassa->m_bottoneOk);
        ASSERT_FALSE(Cassa());
        EXPECT_EQ(Valore("SELECT quantita FROM righe_scontrini"), c.quantita);
        double salvato = 0;
        ASSERT_TRUE(Db().LeggiReale("SELECT prezzo_unitario FROM righe_scontrini", {}, salvato));
        EXPECT_EQ(salvato, prezzo);
    }
}

// An older receipt's total off the cent (1.1529, where its row shows 1.16) is the one
// it shows, as its list does, and keeps when it is saved with nothing changed; the
// quantity typed again as it stood keeps it too, another quantity or a discount makes it
// the rows', and a total the file holds NULL is the rows' at once.
TEST_F(crvTestScontrini, UnoScontrinoVecchioTieneIlTotaleSalvato) {
    Prodotto("G", "Gomma", "", 100, 1.16);
    const long long id = ScontrinoSalvato(1, Oggi(), {{"G", "Gomma", "1", "1.16"}});
    enum { C_QUANTITA = 4, C_SCONTO = 6 };
    // Each round: the total as the file then holds it (null: NULL), what is typed into
    // the row ("" nothing; the quantity typed again as it stood, then another), the
    // total shown opened and after each cell, and the total stored at OK.
    const struct {
        std::optional<double> salvato;
        int colonna;
        std::vector<const char*> digitato;
        std::vector<const char*> mostrato;
        double atteso;
    } giri[] = {
        {1.1529, C_QUANTITA, {}, {"1.15"}, 1.1529},
        {1.1529, C_QUANTITA, {"1", "2"}, {"1.15", "1.15", "2.32"}, 2.32},
        // 2.32 less 10 %.
        {2.3149, C_SCONTO, {"10"}, {"2.31", "2.09"}, 2.09},
        {std::nullopt, C_QUANTITA, {}, {"2.09"}, 2.09},
    };
    for (const auto& g : giri) {
        SCOPED_TRACE(g.atteso);
        if (g.salvato)
            ASSERT_TRUE(Db().Esegui("UPDATE scontrini SET totale = ?", {*g.salvato}));
        else
            ASSERT_TRUE(Db().Esegui("UPDATE scontrini SET totale = NULL"));
        crvPanelOperazioniScontrini* cassa = ApriScontrino(id, MODO_MODIFICA);
        ASSERT_TRUE(cassa);
        EXPECT_EQ(cassa->m_valoreTotale->GetLabel(), g.mostrato[0]);
        for (size_t i = 0; i < g.digitato.size(); ++i) {
            crvTest::DigitaInCellaETab(cassa->m_grigliaRighe, 0, g.colonna, g.digitato[i]);
            crvTest::SvuotaEventi();
            EXPECT_EQ(cassa->m_valoreTotale->GetLabel(), g.mostrato[i + 1]);
        }
        Premi(cassa->m_bottoneOk);
        ASSERT_FALSE(Cassa());
        double v = -1;
        EXPECT_TRUE(Db().LeggiReale("SELECT totale FROM scontrini", {}, v));
        EXPECT_EQ(v, g.atteso);
    }
}

// An older receipt's row at a price of 17 digits, a quantity stored as the comma text
// "1,5" and a discount of '10,5': its description typed anew, then its price typed
// again as it stood, the row is written back with every stored digit.
TEST_F(crvTestScontrini, UnaRigaModificataAltroveTieneOgniCifraSalvata) {
    Prodotto("G", "Gomma", "", 100, 1.16);
    const long long id = ScontrinoSalvato(1, Oggi(), {{"G", "Gomma", "1", "1.16"}});
    ASSERT_TRUE(Db().Esegui("UPDATE righe_scontrini SET prezzo_unitario = 3.3333333333333335, "
                            "quantita = '1,5', sconto1 = '10,5'"));
    enum { C_DESCRIZIONE = 2, C_QUANTITA = 4, C_PREZZO = 5, C_SCONTO = 6, C_TOTALE = 7 };
    for (const auto& [colonna, testo] : std::vector<std::pair<int, const char*>>{
             {C_DESCRIZIONE, "Gomma pane"}, {C_PREZZO, "3,3333333333333335"}}) {
        SCOPED_TRACE(testo);
        crvPanelOperazioniScontrini* cassa = ApriScontrino(id, MODO_MODIFICA);
        ASSERT_TRUE(cassa);
        wxGrid* righe = cassa->m_grigliaRighe;
        // 1.5 x 3.3333333333333335 is 5, less 10.5 %: 4.475, taken up.
        EXPECT_EQ(crvTest::TestoDisegnato(righe, 0, C_QUANTITA, Cartella()), "1.50");
        EXPECT_EQ(crvTest::TestoDisegnato(righe, 0, C_SCONTO, Cartella()), "10.50");
        EXPECT_EQ(crvTest::TestoDisegnato(righe, 0, C_TOTALE, Cartella()), "4.48");
        crvTest::DigitaInCellaETab(righe, 0, colonna, testo);
        crvTest::SvuotaEventi();
        Premi(cassa->m_bottoneOk);
        ASSERT_FALSE(Cassa());
        double prezzo = -1, quantita = -1, sconto = -1;
        EXPECT_TRUE(Db().LeggiReale("SELECT prezzo_unitario FROM righe_scontrini", {}, prezzo));
        EXPECT_TRUE(Db().LeggiReale("SELECT quantita FROM righe_scontrini", {}, quantita));
        EXPECT_TRUE(Db().LeggiReale("SELECT sconto1 FROM righe_scontrini", {}, sconto));
        EXPECT_EQ(prezzo, 3.3333333333333335);
        EXPECT_EQ(quantita, 1.5);
        EXPECT_EQ(sconto, 10.5);
        EXPECT_EQ(Valore("SELECT descrizione FROM righe_scontrini"), "Gomma pane");
    }
}
