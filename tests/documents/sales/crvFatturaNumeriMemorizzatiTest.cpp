// An invoice that an older file holds with numbers in the forms an earlier version left:
// texts typed with thousands marks or a comma, and REALs with seventeen significant
// digits. Each is read as a field reads it, drawn one way, and written back whole.
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/sales/crvTestFatture.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
enum { BARRE, CODICE, DESCR, UM, QTA, IVA, PREZZO, SC1, SC2, TOT, IVATO };
const int OK = 36;
// The invoice list's taxable amount and total.
const int L_IMPONIBILE = 4, L_TOTALE = 5;

class crvFatturaNumeriMemorizzatiTest : public crvTestFatture {
protected:
    // Customer Rossi's invoice of one row of 1234.56 at 22 %, its totals as an earlier
    // version stored them: texts with thousands marks.
    long long FatturaConMigliaia() {
        const long long c = Cliente("Rossi");
        const long long id = FatturaSalvata(1, 2026, c, {Riga("A", "Articolo", "1", "1234.56")});
        EXPECT_TRUE(Db().Esegui("UPDATE fatture SET spese_spedizione=0,totale_ie='1.234,56',"
                                "totale_ic='1.506,16',importo_saldato='1.506,16' WHERE id=?",
                                {id}));
        return id;
    }
};
} // namespace

// "1.234,56" is 1234.56 in the list, in the editor and on paper: the taxable amount is
// never 1.23 beside an IVA of 1504.93, and OK without a change keeps it.
TEST_F(crvFatturaNumeriMemorizzatiTest, UnTotaleConIPuntiDelleMigliaiaSiLeggeIntero) {
    const long long id = FatturaConMigliaia();
    crvPanelFatture* l = ApriLista();
    ASSERT_TRUE(l);
    l->m_testoDataInizio->SetValue("");
    crvTest::SvuotaEventi();
    ASSERT_EQ(l->Griglia()->GetNumberRows(), 1);
    EXPECT_EQ(crvTest::TestoDisegnato(l->Griglia(), 0, L_IMPONIBILE, Cartella()), "1234.56");
    EXPECT_EQ(crvTest::TestoDisegnato(l->Griglia(), 0, L_TOTALE, Cartella()), "1506.16");

    crvPanelOperazioniFatture* e = ApriFattura(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    ASSERT_NO_FATAL_FAILURE(
        TotaliMostratiEStampati(e, "1234.56", "271.60", "1506.16", {}, {"1.23", "1504.93"}));

    Premi(e, OK);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore("SELECT printf('%.2f|%.2f',crv_numero(totale_ie),crv_numero(totale_ic)) "
                     "FROM fatture"),
              "1234.56|1506.16");
}

// The price information under the rows draws every price one way, as the strip's labels
// start: an older "0,945" and "1,89" and a REAL 0.0 are 0.95, 1.89 and 0.00.
TEST_F(crvFatturaNumeriMemorizzatiTest, LeInformazioniPrezziDisegnanoINumeriInUnModo) {
    const long long c = Cliente("Rossi");
    Prodotto("A", "Articolo", "", 10, 2);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET prezzo_listino='1,89',prezzo_listino2=0.0,"
                            "costo_acquisto='1.234,5',costo_medio=0.7"));
    const long long id = FatturaSalvata(1, 2026, c, {Riga("A", "Articolo", "1", "0.945")});
    ASSERT_TRUE(Db().Esegui("UPDATE righe_fatture SET prezzo_unitario='0,945'"));
    crvPanelOperazioniFatture* e = ApriFattura(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    // The first row is shown as the invoice opens.
    const struct {
        wxStaticText* etichetta;
        const char* atteso;
    } casi[] = {{e->m_etichettaUltimoPrezzo, "0.95"},
                {e->m_etichettaListino1, "1.89"},
                {e->m_etichettaListino2, "0.00"},
                {e->m_etichettaAcquisto, "1234.50"},
                {e->m_etichettaCostoMedio, "0.70"}};
    for (const auto& k : casi)
        EXPECT_EQ(k.etichetta->GetLabel(), k.atteso);
}

// The warehouse search draws a stock and a VAT rate that an older file holds as "2,5"
// and "22,0" as the product list draws them, and its prices with two decimals.
TEST_F(crvFatturaNumeriMemorizzatiTest, LaRicercaDisegnaGiacenzaEIvaComeLaListaProdotti) {
    Prodotto("V10", "Vite 10", "", 1, 1);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET quantita_posseduta='2,5',iva_perc='22,0',"
                            "prezzo_listino='1.234,5'"));
    crvPanelOperazioniFatture* e = NuovaFattura();
    ASSERT_TRUE(e);
    crvRicercaMagazzino* m = e->m_magazzino;
    crvTest::Digita(m->m_testoFiltroCodice, "V10");
    vardoGrigliaSelezione* g = m->Griglia();
    ASSERT_EQ(g->GetNumberRows(), 1);
    EXPECT_EQ(crvTest::TestoDisegnato(g, 0, 3, Cartella()), "2.50");
    EXPECT_EQ(crvTest::TestoDisegnato(g, 0, 4, Cartella()), "22.00");
    EXPECT_EQ(crvTest::TestoDisegnato(g, 0, 7, Cartella()), "1234.50");
}

// A REAL with seventeen significant digits is written back to its last digit when
// another cell of its row is typed and the invoice saved: the row's price, not SQLite's
// fifteen-digit text of it.
TEST_F(crvFatturaNumeriMemorizzatiTest, UnRealeMemorizzatoTornaNelFileFinoAllUltimaCifra) {
    const long long c = Cliente("Rossi");
    const long long id = FatturaSalvata(1, 2026, c, {Riga("A", "Articolo", "3", "1")});
    const double prezzo = 3.3333333333333335;
    ASSERT_TRUE(Db().Esegui("UPDATE righe_fatture SET prezzo_unitario=?", {prezzo}));
    crvPanelOperazioniFatture* e = ApriFattura(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    crvTest::DigitaInCella(e->m_grigliaRighe, 0, DESCR, "Articolo nuovo");
    EXPECT_EQ(e->m_grigliaRighe->GetCellValue(0, DESCR), "Articolo nuovo");
    Premi(e, OK);
    ASSERT_EQ(Editore(), nullptr);
    Riapri();
    double letto = 0;
    ASSERT_TRUE(Db().LeggiReale("SELECT prezzo_unitario FROM righe_fatture", {}, letto));
    EXPECT_EQ(letto, prezzo);
    EXPECT_EQ(Valore("SELECT descrizione||'|'||typeof(prezzo_unitario) FROM righe_fatture"),
              "Articolo nuovo|real");
}
