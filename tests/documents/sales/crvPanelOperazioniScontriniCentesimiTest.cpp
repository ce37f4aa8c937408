// Receipt rows whose amount lands on half a cent: the grid, the receipt's total, the
// stored total and the register all take the half cent up.
#include "common/crvModi.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "documents/sales/crvTestScontrini.h"
#include "support/crvTestEventi.h"
#include <wx/grid.h>
#include <wx/stattext.h>

TEST_F(crvTestScontrini, UnaRigaAMezzoCentesimoVaAlCentesimoSopra) {
    Prodotto("G", "Gomma", "", 100, 1);
    Prodotto("M", "Matita", "", 100, 1);
    crvPanelOperazioniScontrini* cassa = NuovoScontrino();
    ASSERT_TRUE(cassa);
    wxGrid* righe = cassa->m_grigliaRighe;
    crvTest::ColonneNellaGriglia(righe);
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
