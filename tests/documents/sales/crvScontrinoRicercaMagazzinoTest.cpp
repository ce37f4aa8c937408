// The receipt's warehouse search over a product an older file holds with texts typed with
// a comma or thousands marks: each number is drawn as its column draws numbers.
#include "controls/vardoGrigliaSelezione.h"
#include "documents/sales/crvTestScontrini.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include <wx/textctrl.h>

namespace {
class crvScontrinoRicercaMagazzinoTest : public crvTestScontrini {};
} // namespace

TEST_F(crvScontrinoRicercaMagazzinoTest, IlListinoEGliAltriNumeriSiDisegnanoComeNumeri) {
    Prodotto("P1", "Penna", "", 1, 1);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET quantita_posseduta='2,5',"
                            "costo_acquisto='1.234,5',costo_medio=0.06,prezzo_listino='12,50'"));
    crvPanelOperazioniScontrini* s = NuovoScontrino();
    ASSERT_TRUE(s);
    crvTest::Digita(s->m_filtroCodice, "P1");
    vardoGrigliaSelezione* g = s->m_grigliaMagazzino;
    ASSERT_EQ(g->GetNumberRows(), 1);
    const char* const attesi[] = {"2.50", "1234.50", "0.06", "12.50"};
    for (int c = 4; c <= 7; ++c)
        EXPECT_EQ(crvTest::TestoDisegnato(g, 0, c, Cartella()), attesi[c - 4]) << c;
    EXPECT_EQ(crvTest::TestoDisegnato(g, 0, 2, Cartella()), "Penna");
}
