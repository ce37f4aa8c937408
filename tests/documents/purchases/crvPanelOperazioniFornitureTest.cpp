// The supply editor as the user drives it: a new supply, rows by code and from the
// warehouse search, the price and average-cost arithmetic, instalments, the save and
// its stock load, view mode and bad input.
#include "documents/purchases/crvTestForniture.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "documents/crvRicercaMagazzino.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <cmath>

namespace {
typedef crvPanelOperazioniForniture E;
wxString Cella(E* e, int r, int c) {
    return e->m_grigliaRighe->GetCellValue(r, c);
}
// The cell as a number, read with a decimal point whatever the locale. It lets a test compare the
// value and not the exact digits the cell happens to show.
double NumeroCella(E* e, int r, int c) {
    double v = 0;
    e->m_grigliaRighe->GetCellValue(r, c).ToCDouble(&v);
    return v;
}
} // namespace

// Adds products that carry costs, list prices and margins, and a way to read one stored column
// back, so that a test can compare a product before and after the save.
class crvPanelOperazioniFornitureTest : public crvTestForniture {
protected:
    // A product of supplier 1: stock at an average cost, purchase price, list prices
    // and margins.
    long long Articolo(const wxString& codice, const wxString& descrizione, double giacenza,
                       double costoMedio, double acquisto, double listino, double ricarico = 0,
                       double margine = 0) {
        // The product is created with stock and first list price, and the update fills in the
        // rest. The second and third list prices are 90% and 80% of the first: 20 gives 18 and 16.
        // Markup and margin are stored as passed, even when they do not fit the prices, so a test
        // can tell stored values from computed ones.
        long long id = Prodotto(codice, descrizione, "", giacenza, listino);
        EXPECT_TRUE(Db().Esegui("UPDATE magazzino SET costo_medio=?,costo_acquisto=?,"
                                "prezzo_listino2=?,prezzo_listino3=?,ricarico=?,margine=? "
                                "WHERE id=?",
                                {costoMedio, acquisto, listino * 0.9, listino * 0.8, ricarico,
                                 margine, id}));
        return id;
    }
    // The column name becomes part of the SQL text, so it must be a literal chosen by the test.
    double Prodotto1(const wxString& colonna, long long id) {
        return Colonna("SELECT " + colonna + " FROM magazzino WHERE id=" +
                       wxString::Format("%lld", id));
    }
};

TEST_F(crvPanelOperazioniFornitureTest, UnaNuovaFornituraParteVuotaEGiaModificata) {
    E* e = NuovaFornitura();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Nuova fornitura");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "");
    EXPECT_EQ(e->m_testoAnno->GetValue(), wxString::Format("%d", wxDateTime::Now().GetYear()));
    EXPECT_EQ(e->m_testoData->GetValue(), wxDateTime::Now().Format("%d/%m/%Y"));
    EXPECT_EQ(e->m_testoSpese->GetValue(), "0.00");
    EXPECT_TRUE(e->m_checkScaricato->GetValue());
    // An id of -1 stands for no supplier chosen yet.
    EXPECT_EQ(e->m_etichettaIdFornitore->GetLabel(), "-1");
    EXPECT_EQ(e->m_etichettaNomeFornitore->GetLabel(), "Fornitore ancora non selezionato");
    EXPECT_EQ(e->m_grigliaRighe->GetNumberRows(), 0);
    EXPECT_FALSE(e->m_pulsanteEliminaRiga->IsEnabled());
    EXPECT_EQ(e->m_grigliaRighe->GetNumberCols(), 16);
    EXPECT_EQ(e->m_grigliaRighe->GetColLabelValue(15), "Ricarico");
    EXPECT_EQ(e->m_magazzino->Griglia()->GetNumberCols(), 10);
    EXPECT_EQ(e->m_magazzino->Griglia()->GetColLabelValue(9), "Prezzo listino 3");
    // A new supply counts as changed from the moment it opens, which is why cancelling asks even
    // though nothing was typed.
    EXPECT_TRUE(m_frame->m_modificato);
    // Cancelling at once asks; No keeps the editor.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e, E::ID_ANNULLA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sono state effettuare modifiche, annullare le modifiche ed uscire?");
    // The pointer is compared, not just the presence of an editor: No must keep this very panel
    // and not open another.
    ASSERT_EQ(Editore(), e);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, E::ID_ANNULLA);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_FALSE(m_frame->m_modificato);
}

// The row has no code, so there is no stock to average with: cost, base price and list price all
// follow from the unit price typed, and the total is 2 * 10 = 20.
TEST_F(crvPanelOperazioniFornitureTest, ArticoloSconosciutoPrendeIlPrezzoDellaRiga) {
    E* e = NuovaFornitura();
    Premi(e, E::ID_NUOVA_RIGA);
    EXPECT_EQ(Cella(e, 0, E::COL_IVA), "22");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_QUANTITA, "2");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_PREZZO_UNITARIO, "10");
    EXPECT_EQ(Cella(e, 0, E::COL_PREZZO_BASE), "10.0000");
    EXPECT_EQ(Cella(e, 0, E::COL_TOTALE), "20.0000");
    EXPECT_EQ(Cella(e, 0, E::COL_COSTO_MEDIO), "10.0000");
    EXPECT_EQ(Cella(e, 0, E::COL_LISTINO), "10");
    // Listino 130 on one unit at 100: markup 30, margin 23.0769; margin 20 back.
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_QUANTITA, "1");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_PREZZO_UNITARIO, "100");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_LISTINO, "130");
    EXPECT_EQ(Cella(e, 0, E::COL_COSTO_MEDIO), "100.0000");
    // Markup is taken over the cost, (130 - 100) * 100 / 100 = 30, and margin over the list price,
    // 30 * 100 / 130 = 23.0769.
    EXPECT_EQ(Cella(e, 0, E::COL_RICARICO), "30");
    EXPECT_EQ(Cella(e, 0, E::COL_MARGINE), "23.0769");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_MARGINE, "20");
    // A typed margin gives the markup back as 20 * 100 / (100 - 20) = 25, and the list price
    // follows from it: 100 + 25% = 125.
    EXPECT_EQ(Cella(e, 0, E::COL_RICARICO), "25");
    EXPECT_EQ(Cella(e, 0, E::COL_LISTINO), "125");
    // Base 100 less 10% is 90; a typed unit price of 45 gives the base 50.
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_PREZZO_BASE, "100");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_SCONTO, "10");
    EXPECT_EQ(Cella(e, 0, E::COL_PREZZO_UNITARIO), "90.0000");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_PREZZO_UNITARIO, "45");
    // The discount of 10 stays and the base price moves: 45 * 100 / (100 - 10) = 50.
    EXPECT_EQ(Cella(e, 0, E::COL_PREZZO_BASE), "50.0000");
    // Digits are never rounded away; an emptied VAT cell comes back.
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_PREZZO_BASE, "1371.742");
    // 1371.742 less 10% is 1234.5678, a value that needs all four decimals of the cell.
    EXPECT_EQ(Cella(e, 0, E::COL_PREZZO_UNITARIO), "1234.5678");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_IVA, "");
    // An emptied rate becomes 21, not the 22 that the new row started with.
    EXPECT_EQ(Cella(e, 0, E::COL_IVA), "21");
    EXPECT_EQ(e->GetRighe()[0].stato, RIGA_NUOVA);
}

TEST_F(crvPanelOperazioniFornitureTest, IlCodiceCercatoPortaPrezziEMarginiDelProdotto) {
    // The stored markup 150 and margin 60 do not fit a list price of 20 on the new average cost,
    // so the row shows whether they were computed again.
    long long id = Articolo("V10", "Vite 10", 10, 5, 8, 20, 150, 60);
    E* e = NuovaFornitura();
    Intestazione(e);
    RigaPerCodice(e, "V10");
    EXPECT_EQ(Cella(e, 0, E::COL_DESCRIZIONE), "Vite 10");
    EXPECT_EQ(Cella(e, 0, E::COL_QUANTITA), "1");
    // As the warehouse holds them: the purchase price is the base price too.
    EXPECT_EQ(Cella(e, 0, E::COL_PREZZO_BASE), "8.0000");
    EXPECT_EQ(Cella(e, 0, E::COL_PREZZO_UNITARIO), "8.0000");
    EXPECT_EQ(Cella(e, 0, E::COL_TOTALE), "8.0000");
    // The product's list price stays; markup and margin follow the new average cost.
    double n = (10 * 5 + 8) / 11.0;
    // Ten in stock at 5 and one bought at 8 give 58 / 11 = 5.2727 as the new average cost.
    EXPECT_NEAR(e->GetRighe()[0].costo_medio.Valore(), n, 1e-9);
    EXPECT_EQ(Cella(e, 0, E::COL_LISTINO), "20");
    // (20 - n) * 100 / n, a percentage: six significant digits.
    EXPECT_EQ(Cella(e, 0, E::COL_RICARICO), "279.31");
    EXPECT_EQ(Cella(e, 0, E::COL_LISTINO2), "18");
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Prodotto1("prezzo_listino", id), 20);
    EXPECT_EQ(Prodotto1("prezzo_listino2", id), 18);
    // Ten in stock and the one unit of this row.
    EXPECT_EQ(Prodotto1("quantita_posseduta", id), 11);
    EXPECT_NEAR(Prodotto1("costo_medio", id), n, 1e-9);
    EXPECT_EQ(Prodotto1("costo_acquisto", id), 8);
    // A code of no product leaves the typed code and fills nothing.
    e = NuovaFornitura();
    // No product is found, so the row keeps only what was typed. This supply is never saved.
    RigaPerCodice(e, "NESSUNO");
    EXPECT_EQ(Cella(e, 0, E::COL_CODICE), "NESSUNO");
    EXPECT_EQ(Cella(e, 0, E::COL_DESCRIZIONE), "");
}

TEST_F(crvPanelOperazioniFornitureTest, CostoMedioDallaGiacenzaPrimaDellaFornitura) {
    long long id = Articolo("V10", "Vite 10", 10, 5, 5, 0);
    E* e = NuovaFornitura();
    Intestazione(e);
    RigaPerCodice(e, "V10", {{E::COL_QUANTITA, "10"}, {E::COL_PREZZO_UNITARIO, "7"}});
    // (10 * 5 + 10 * 7) / 20 = 6: the stock held before the supply is averaged with the row.
    EXPECT_EQ(Cella(e, 0, E::COL_COSTO_MEDIO), "6.0000");
    // A second row of the product counts with the first.
    RigaPerCodice(e, "V10", {{E::COL_QUANTITA, "10"}, {E::COL_PREZZO_UNITARIO, "9"}});
    // (10 * 5 + 10 * 7 + 10 * 9) / 30 = 7. If the first row were left out, it would be (50 + 90) /
    // 20 = 7 too, so the stored stock of 30 and the later edit are what tell the two apart.
    EXPECT_EQ(Cella(e, 1, E::COL_COSTO_MEDIO), "7.0000");
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Prodotto1("quantita_posseduta", id), 30);
    EXPECT_EQ(Prodotto1("costo_medio", id), 7);
    // The first row showed 6 when it was typed. A minimum of 7 proves that it is stored with the
    // average of the whole supply, like the second row.
    EXPECT_EQ(Colonna("SELECT min(costo_medio) FROM righe_forniture"), 7);

    // Reopened and edited, the stored rows are not counted again.
    long long fornitura = 0;
    ASSERT_TRUE(Db().LeggiIntero("SELECT id FROM forniture", {}, fornitura));
    e = ApriFornitura(fornitura, MODO_MODIFICA);
    ASSERT_TRUE(e);
    // Writing the same description back is an edit that changes no number. The stock of 30 already
    // holds both rows, so adding them to it again would shift the average.
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_DESCRIZIONE, "Vite 10");
    EXPECT_EQ(Cella(e, 0, E::COL_COSTO_MEDIO), "7.0000");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_QUANTITA, "20");
    // The average starts again from the stock before the supply: 10 at 5, now 20 at 7, and 10 at
    // 9, that is 280 / 40 = 7.
    EXPECT_EQ(Cella(e, 0, E::COL_COSTO_MEDIO), crvNumeri::Formatta4f((50 + 140 + 90) / 40.0));
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    // The row went from 10 to 20, so the stock rises from 30 to 40. Loading the whole new quantity
    // would give 50.
    EXPECT_EQ(Prodotto1("quantita_posseduta", id), 40); // by the difference only
    EXPECT_EQ(Prodotto1("costo_medio", id), 7);
}

TEST_F(crvPanelOperazioniFornitureTest, ProdottoDalMagazzino) {
    Articolo("P4", "Pennello", 4, 10, 15, 20);
    Articolo("P3", "Pialla", 3, 12.5, 14, 18);
    // Gives the product a rate different from the 21 that the picked row is expected to take
    // below.
    Db().Esegui("UPDATE magazzino SET iva_perc=20 WHERE codice='P3'");
    E* e = NuovaFornitura();
    // The warehouse search lists nothing until a filter is typed.
    EXPECT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 0);
    crvTest::Digita(e->m_magazzino->m_testoFiltroCodice, "P");
    ASSERT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 2);
    EXPECT_EQ(e->m_magazzino->Griglia()->GetCellValue(0, 1), "P4"); // by description
    crvTest::DoppioClickCella(e->m_magazzino->Griglia(), 0, 1);
    crvTest::DoppioClickCella(e->m_magazzino->Griglia(), 1, 1);
    ASSERT_EQ(e->GetRighe().GetCount(), 2u);
    const RigaFornitura& a = e->GetRighe()[0];
    EXPECT_EQ(a.quantita.Valore(), 1);
    EXPECT_EQ(a.prezzo_base.Valore(), 15.0);
    EXPECT_EQ(a.prezzo_unitario.Valore(), 15.0);
    EXPECT_EQ(a.sconto.Valore(), 0);
    // Four in stock at 10 and one bought at 15: 55 / 5 = 11.
    EXPECT_EQ(a.costo_medio.Valore(), 11);
    // Markup and margin of a picked product are over the average cost the warehouse holds, 10, and
    // not over the new 11: (20 - 10) * 100 / 10 = 100 and (20 - 10) * 100 / 20 = 50. A product
    // found by typing its code takes them over the new average cost instead.
    EXPECT_EQ(a.ricarico.Valore(), 100);
    EXPECT_EQ(a.margine.Valore(), 50);
    EXPECT_EQ(a.prezzo_listino2.Valore(), 18.0);
    EXPECT_EQ(a.stato, RIGA_NUOVA);
    const RigaFornitura& b = e->GetRighe()[1];
    // (3 * 12.5 + 14) / 4 = 12.875, while the markup below is over the old cost: (18 - 12.5) * 100
    // / 12.5 = 44.
    EXPECT_EQ(b.costo_medio.Valore(), 12.875);
    EXPECT_EQ(b.ricarico.Valore(), 44);
    EXPECT_EQ(b.iva_perc.Valore(), 21);
    // One unit of each product at its purchase price, 15 + 14.
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "29.00");
    EXPECT_TRUE(e->m_pulsanteEliminaRiga->IsEnabled());
}

// Margin and markup are percentages: the cells show them with six significant digits,
// as typed cells and the warehouse search compute them; the supply's rows and the
// products keep them whole, as prices and costs keep every digit.
TEST_F(crvPanelOperazioniFornitureTest, MargineERicaricoConSeiCifre) {
    Articolo("P3", "Pialla", 3, 12.5, 14, 18);
    E* e = NuovaFornitura();
    Intestazione(e);
    crvTest::Digita(e->m_magazzino->m_testoFiltroCodice, "P3");
    ASSERT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 1);
    crvTest::DoppioClickCella(e->m_magazzino->Griglia(), 0, 1);
    ASSERT_EQ(e->GetRighe().GetCount(), 1u);
    // The margin is derived from the markup, 44 * 100 / 144 = 30.5555..., and compared exactly: a
    // value rounded to the six digits of the cell would fail here.
    EXPECT_EQ(e->GetRighe()[0].margine.Valore(), 44.0 * 100 / 144);
    EXPECT_EQ(e->GetRighe()[0].ricarico.Valore(), 44);
    EXPECT_EQ(e->m_grigliaRighe->GetCellValue(0, E::COL_MARGINE), "30.5556");
    EXPECT_EQ(e->GetRighe()[0].costo_medio.Valore(), 12.875);

    // Products the warehouse does not know, a new row typed cell by cell.
    auto RigaDigitata = [&](std::initializer_list<std::pair<int, const char*>> celle) {
        Premi(e, E::ID_NUOVA_RIGA);
        // A new row is added at the end, so its index is the last one.
        const int r = e->m_grigliaRighe->GetNumberRows() - 1;
        for (const auto& c : celle)
            crvTest::DigitaInCella(e->m_grigliaRighe, r, c.first, c.second);
    };
    RigaDigitata({{E::COL_CODICE, "NUOVO"},
                  {E::COL_DESCRIZIONE, "Squadra"},
                  {E::COL_PREZZO_UNITARIO, "100"},
                  {E::COL_LISTINO, "130"}});
    EXPECT_EQ(Cella(e, 1, E::COL_MARGINE), "23.0769");
    EXPECT_EQ(Cella(e, 1, E::COL_RICARICO), "30");
    // Markup from a typed margin, and a list price that keeps its digits.
    RigaDigitata({{E::COL_CODICE, "ALTRO"},
                  {E::COL_DESCRIZIONE, "Metro"},
                  {E::COL_PREZZO_UNITARIO, "7"},
                  {E::COL_MARGINE, "10"}});
    // 10 * 100 / (100 - 10) = 11.1111, and the list price is 7 with that markup on it.
    EXPECT_EQ(Cella(e, 2, E::COL_RICARICO), "11.1111");
    // A price is shown with every digit of the double, down to the binary rounding in the last
    // one, while the percentage beside it is cut to six digits.
    EXPECT_EQ(Cella(e, 2, E::COL_LISTINO), "7.777777777777779");

    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    // SQLite turns a REAL into text with 15 significant digits, so a margin stored as the cell
    // shows it would read 30.5556 here. The inner select fixes the order in which the rows are
    // joined.
    EXPECT_EQ(Valore("SELECT group_concat(codice||' '||margine||' '||ricarico||' '||"
                     "prezzo_listino,', ') FROM (SELECT * FROM righe_forniture ORDER BY id)"),
              "P3 30.5555555555556 44.0 18.0, NUOVO 23.0769230769231 30.0 130.0, ALTRO 10.0 "
              "11.1111111111111 7.77777777777778");
    // The same percentages must reach the products unrounded, including the two products that this
    // save created.
    EXPECT_EQ(Valore("SELECT group_concat(codice||' '||margine||' '||ricarico,', ') FROM "
                     "(SELECT * FROM magazzino ORDER BY id)"),
              "P3 30.5555555555556 44.0, NUOVO 23.0769230769231 30.0, ALTRO 10.0 "
              "11.1111111111111");
}

// A list price given before any cost is known stays in the row and reaches the product:
// no markup, margin or VAT rate typed while the average cost is 0 computes a list price
// from it. Once the row has a cost, markup and margin follow from the list price.
TEST_F(crvPanelOperazioniFornitureTest, UnListinoSenzaCostoResta) {
    // No stock, no average cost and no purchase price: the list price is the only figure known.
    long long squadra = Articolo("S1", "Squadra", 0, 0, 0, 1.46);
    E* e = NuovaFornitura();
    Intestazione(e);
    RigaPerCodice(e, "S1");
    EXPECT_EQ(Cella(e, 0, E::COL_COSTO_MEDIO), "0.0000");
    auto Digita = [&](int riga, int colonna, const char* testo) {
        crvTest::DigitaInCella(e->m_grigliaRighe, riga, colonna, testo);
    };
    Digita(0, E::COL_RICARICO, "30");
    // Markup and margin still follow each other without a cost, 30 * 100 / 130 = 23.0769. Only the
    // list price must not be derived, as any markup on a cost of 0 would turn 1.46 into 0.
    EXPECT_EQ(Cella(e, 0, E::COL_MARGINE), "23.0769");
    Digita(0, E::COL_MARGINE, "20");
    EXPECT_EQ(Cella(e, 0, E::COL_RICARICO), "25");
    Digita(0, E::COL_IVA, "10");
    EXPECT_DOUBLE_EQ(NumeroCella(e, 0, E::COL_LISTINO), 1.46);

    // A product the warehouse does not know, its list price typed first.
    Premi(e, E::ID_NUOVA_RIGA);
    Digita(1, E::COL_CODICE, "NUOVO");
    Digita(1, E::COL_DESCRIZIONE, "Metro");
    // Typed with a decimal comma; the cell shows it with a point.
    Digita(1, E::COL_LISTINO, "1,46");
    Digita(1, E::COL_RICARICO, "30");
    // A quantity without a price leaves the cost at 0, so the list price must survive this edit as
    // well.
    Digita(1, E::COL_QUANTITA, "2");
    EXPECT_EQ(Cella(e, 1, E::COL_LISTINO), "1.46");
    EXPECT_EQ(Cella(e, 1, E::COL_MARGINE), "23.0769");
    // Now a cost: the list price stays, markup and margin are over the cost.
    Digita(1, E::COL_PREZZO_UNITARIO, "1");
    EXPECT_EQ(Cella(e, 1, E::COL_COSTO_MEDIO), "1.0000");
    EXPECT_EQ(Cella(e, 1, E::COL_LISTINO), "1.46");
    // (1.46 - 1) * 100 / 1 = 46 takes the place of the typed 30, and the margin becomes 46 * 100 /
    // 146 = 31.5068.
    EXPECT_EQ(Cella(e, 1, E::COL_RICARICO), "46");
    EXPECT_EQ(Cella(e, 1, E::COL_MARGINE), "31.5068");

    // Picked from the warehouse search, with no cost and no purchase price either.
    long long livella = Articolo("L1", "Livella", 0, 0, 0, 1.46);
    crvTest::Digita(e->m_magazzino->m_testoFiltroCodice, "L1");
    ASSERT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 1);
    crvTest::DoppioClickCella(e->m_magazzino->Griglia(), 0, 1);
    ASSERT_EQ(e->m_grigliaRighe->GetNumberRows(), 3);
    // No markup over a cost that is not known.
    EXPECT_EQ(Cella(e, 2, E::COL_RICARICO), "");
    // The margin follows as 50 * 100 / 150 = 33.3333, and once more the list price is left alone.
    Digita(2, E::COL_RICARICO, "50");
    Digita(2, E::COL_IVA, "4");
    EXPECT_EQ(Cella(e, 2, E::COL_MARGINE), "33.3333");
    EXPECT_DOUBLE_EQ(NumeroCella(e, 2, E::COL_LISTINO), 1.46);

    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_DOUBLE_EQ(Prodotto1("prezzo_listino", squadra), 1.46);
    EXPECT_DOUBLE_EQ(Prodotto1("prezzo_listino", livella), 1.46);
    EXPECT_EQ(Prodotto1("costo_medio", squadra), 0);
    // Without a cost the last percentages typed are what the product gets: the margin of 20 and
    // the markup of 25 that came from it.
    EXPECT_EQ(Prodotto1("ricarico", squadra), 25);
    EXPECT_EQ(Prodotto1("margine", squadra), 20);
    EXPECT_DOUBLE_EQ(Colonna("SELECT prezzo_listino FROM magazzino WHERE codice='NUOVO'"), 1.46);
    EXPECT_EQ(Colonna("SELECT costo_medio FROM magazzino WHERE codice='NUOVO'"), 1);
    EXPECT_EQ(Colonna("SELECT ricarico FROM magazzino WHERE codice='NUOVO'"), 46);
}

TEST_F(crvPanelOperazioniFornitureTest, TotaliColliEPagamenti) {
    E* e = NuovaFornitura();
    Premi(e, E::ID_NUOVA_RIGA);
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_TOTALE, "100");
    Premi(e, E::ID_NUOVA_RIGA);
    crvTest::CambiaCella(e->m_grigliaRighe, 1, E::COL_IVA, "10");
    crvTest::CambiaCella(e->m_grigliaRighe, 1, E::COL_TOTALE, "50");
    // Emptied first, so that the typed digits do not join the 0.00 that the field starts with.
    e->m_testoSpese->SetValue("");
    crvTest::Digita(e->m_testoSpese, "10");
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "160.00");
    // 22% of 100 is 22, 10% of 50 is 5, and the expenses of 10 are taxed at 22% too, 2.20:
    // together 29.20.
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "29.20");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "189.20");
    // The typed package count stays through every recomputation.
    crvTest::Digita(e->m_testoColli, "7");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_TOTALE, "110");
    EXPECT_EQ(e->m_testoColli->GetValue(), "7");

    Premi(e, E::ID_NUOVO_PAGAMENTO);
    ASSERT_EQ(e->m_grigliaPagamenti->GetNumberRows(), 1);
    // A new instalment starts with the date of the supply.
    EXPECT_EQ(e->m_grigliaPagamenti->GetCellValue(0, 0), e->m_testoData->GetValue());
    // Column 3 holds the settled amount, which the label below adds up.
    crvTest::CambiaCella(e->m_grigliaPagamenti, 0, 3, "50");
    EXPECT_EQ(e->m_etichettaSaldato->GetLabel(), "50.00");
    // No to the delete question keeps the instalment.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e, E::ID_ELIMINA_PAGAMENTO);
    EXPECT_EQ(e->m_grigliaPagamenti->GetNumberRows(), 1);

    Intestazione(e, "5");
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore("SELECT totale_colli FROM forniture"), "7");
    // With the first total at 110 the taxable amount is 170 and the VAT 24.20 + 5 + 2.20 = 31.40.
    EXPECT_EQ(Valore("SELECT printf('%.2f',totale_ic) FROM forniture"), "201.40");
    EXPECT_EQ(Valore("SELECT printf('%.2f',importo_saldato) FROM pagamenti_forniture"), "50.00");
    // The settled amount is kept twice, on the instalment and as a sum on the supply, and the two
    // must agree.
    EXPECT_EQ(Valore("SELECT printf('%.2f',importo_saldato) FROM forniture"), "50.00");
}

TEST_F(crvPanelOperazioniFornitureTest, ControlliDelSalvataggio) {
    E* e = NuovaFornitura();
    e->m_testoAnno->SetValue("");
    e->m_testoData->SetValue("");
    e->m_testoSpese->SetValue("");
    // The save does not stop at the first error: number, year, supplier and date each show a
    // message of their own, so four answers are needed.
    for (int i = 0; i < 4; ++i)
        crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 4u);
    EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[0].titolo, "Errore numero");
    EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[1].titolo, "Errore anno");
    EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[2].titolo, "Errore fornitore");
    EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[3].titolo, "Errore data");
    EXPECT_EQ(Editore(), e);
    // Emptied expenses are no error: the save puts 0.00 back.
    EXPECT_EQ(e->m_testoSpese->GetValue(), "0.00");
    // A date not on the calendar is refused too, and nothing is written.
    crvTest::Digita(e->m_testoAnno, "2026");
    // Well formed, but February has no 31st. With the year and the header filled in, the date is
    // the only thing left to refuse.
    e->m_testoData->SetValue("31/02/2026");
    Intestazione(e);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_SALVA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore data");
    EXPECT_EQ(Editore(), e);
    EXPECT_EQ(Conta("forniture"), 0);
}

TEST_F(crvPanelOperazioniFornitureTest, UnaIstruzioneFallitaNonLasciaNulla) {
    // The first supply, 10 more at 7, takes this product to 20 in stock at an average cost of (50
    // + 70) / 20 = 6. That is the state the failed saves must leave untouched.
    long long id = Articolo("V10", "Vite 10", 10, 5, 5, 12);
    long long fornitura = 0;
    {
        E* e = NuovaFornitura();
        Intestazione(e);
        RigaPerCodice(e, "V10", {{E::COL_QUANTITA, "10"}, {E::COL_PREZZO_UNITARIO, "7"}});
        Premi(e, E::ID_SALVA);
        ASSERT_EQ(Editore(), nullptr);
        ASSERT_TRUE(Db().LeggiIntero("SELECT id FROM forniture", {}, fornitura));
    }
    // Makes the insert of one chosen row fail in the middle of a save. In SQLite, RAISE(ABORT)
    // undoes only the statement that failed, so the earlier ones are undone only if the save rolls
    // back its whole transaction.
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER guasto BEFORE INSERT ON righe_forniture WHEN "
                            "NEW.codice = 'ROTTO' BEGIN SELECT RAISE(ABORT, 'guasto'); END"));
    // Read after the first save, so that the comparison is with the stock already loaded.
    const double giacenza = Prodotto1("quantita_posseduta", id);
    const double costo = Prodotto1("costo_medio", id);
    // A changed row (stock moved) before the failing insert: all of it goes back.
    E* e = ApriFornitura(fornitura, MODO_MODIFICA);
    ASSERT_TRUE(e);
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_QUANTITA, "20");
    Premi(e, E::ID_NUOVA_RIGA);
    crvTest::CambiaCella(e->m_grigliaRighe, 1, E::COL_CODICE, "ROTTO");
    // Changes the supply's own record as well, to check that its update goes back together with
    // rows and stock.
    crvTest::Digita(e->m_testoModalitaPagamento, "Bonifico");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_SALVA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.Contains("guasto"));
    // The editor stays open and still marked as changed, so the user loses nothing that was typed.
    EXPECT_EQ(Editore(), e);
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(Prodotto1("quantita_posseduta", id), giacenza);
    EXPECT_EQ(Prodotto1("costo_medio", id), costo);
    EXPECT_EQ(Conta("righe_forniture"), 1);
    EXPECT_EQ(Colonna("SELECT quantita FROM righe_forniture"), 10);
    EXPECT_EQ(Valore("SELECT modalita_pagamento FROM forniture"), "");
    // No product was left behind for the row that failed.
    EXPECT_EQ(Conta("magazzino"), 1);
    // A new supply whose row fails is not stored at all.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    // The editor still holds unsaved changes, so cancelling asks, and the answer queued above is
    // Yes.
    Premi(e, E::ID_ANNULLA);
    e = NuovaFornitura();
    Intestazione(e, "2");
    RigaPerCodice(e, "V10");
    // The good row comes first, so the supply and that row are written before the failure and have
    // to be undone.
    RigaPerCodice(e, "ROTTO");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_SALVA);
    EXPECT_EQ(Editore(), e);
    EXPECT_EQ(Conta("forniture"), 1);
    EXPECT_EQ(Prodotto1("quantita_posseduta", id), giacenza);
}

TEST_F(crvPanelOperazioniFornitureTest, InputCattivoNelleCelleENeiCampi) {
    long long id = Articolo("V10", "Vite 10", 0, 0, 5, 0);
    E* e = NuovaFornitura();
    Intestazione(e);
    RigaPerCodice(e, "V10");
    // Ten thousand digits are beyond the range of a double, as is 1e999 below: read without a
    // check, both would become infinity.
    const wxString lungo(10000, '9');
    const wxString cattivi[] = {"12abc", "'); DROP TABLE magazzino;--", lungo, "abc", "1e999"};
    for (int c = E::COL_QUANTITA; c < E::COLONNE_RIGHE; ++c)
        for (const wxString& t : cattivi) {
            crvTest::CambiaCella(e->m_grigliaRighe, 0, c, t);
            // A cell recomputes others, so after each bad text all the numeric columns are
            // checked, not only the one typed in.
            for (int k = E::COL_QUANTITA; k < E::COLONNE_RIGHE; ++k) {
                wxString v = Cella(e, 0, k);
                double x = 0;
                // An empty cell does not parse either, so a number that was wiped out fails here
                // just like an infinite one.
                EXPECT_TRUE(v.ToCDouble(&x) && std::isfinite(x))
                    << "column " << k << " shows " << v.Left(30) << " after " << t.Left(30)
                    << " in " << c;
            }
        }
    // Discount 100 and quantity 0: no division by zero reaches a cell.
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_SCONTO, "100");
    // With a discount of 100 the base price cannot be worked out from the unit price: the divisor
    // 100 - 100 is 0.
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_PREZZO_UNITARIO, "10");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_QUANTITA, "0");
    // With a quantity of 0 a typed total has no unit price: 5 / 0.
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_TOTALE, "5");
    for (int k = E::COL_QUANTITA; k < E::COLONNE_RIGHE; ++k) {
        EXPECT_FALSE(Cella(e, 0, k).Lower().Contains("inf")) << k;
        EXPECT_FALSE(Cella(e, 0, k).Lower().Contains("nan")) << k;
    }
    crvTest::Incolla(e->m_testoSpese, "7,5abc");
    crvTest::Incolla(e->m_testoColli, "'; DROP TABLE forniture;--");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_DESCRIZIONE, "l'olio " + wxString(10000, 'x'));
    Premi(e, E::ID_NUOVO_PAGAMENTO);
    crvTest::CambiaCella(e->m_grigliaPagamenti, 0, 3, "abc'); DELETE FROM magazzino;--");
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    // The SQL typed into the cells was taken as plain text: the table is neither dropped nor
    // emptied.
    EXPECT_EQ(Conta("magazzino"), 2);
    // SQLite can keep a text in a column declared as a number, so the stored type is checked
    // column by column. A NULL would be counted too, since its type is 'null'.
    for (const char* c : {"quantita", "prezzo_unitario", "iva_perc", "totale", "costo_medio",
                          "margine", "ricarico", "sconto", "prezzo_base", "prezzo_listino",
                          "prezzo_listino2", "prezzo_listino3", "colli"})
        EXPECT_EQ(Valore(wxString("SELECT count(*) FROM righe_forniture WHERE typeof(") + c +
                         ") NOT IN ('real','integer')"),
                  "0")
            << c;
    for (const char* c : {"numero", "anno", "spese_spedizione", "totale_ie", "totale_ic",
                          "totale_colli", "importo_saldato"})
        EXPECT_EQ(Valore(wxString("SELECT count(*) FROM forniture WHERE typeof(") + c +
                         ") NOT IN ('real','integer')"),
                  "0")
            << c;
    EXPECT_EQ(Valore("SELECT count(*) FROM pagamenti_forniture WHERE typeof(importo_saldato) "
                     "NOT IN ('real','integer')"),
              "0");
    EXPECT_EQ(Valore("SELECT count(*) FROM magazzino WHERE typeof(quantita_posseduta) NOT IN "
                     "('real','integer') OR typeof(costo_medio) NOT IN ('real','integer')"),
              "0");
    // "l'olio " has 7 characters, so 7 + 10000: the text is stored whole, apostrophe included.
    EXPECT_EQ(Valore("SELECT length(descrizione) FROM righe_forniture"), "10007");
    (void)id;
}

TEST_F(crvPanelOperazioniFornitureTest, VisualizzaNonCambiaNulla) {
    long long id = Articolo("V10", "Vite 10", 10, 5, 5, 12);
    E* e = NuovaFornitura();
    Intestazione(e);
    RigaPerCodice(e, "V10", {{E::COL_QUANTITA, "3"}});
    Premi(e, E::ID_NUOVO_PAGAMENTO);
    Premi(e, E::ID_SALVA);
    long long fornitura = 0;
    ASSERT_TRUE(Db().LeggiIntero("SELECT id FROM forniture", {}, fornitura));
    // Cleared by hand, so that the check after opening can only fail if view mode itself marks the
    // window as changed.
    m_frame->m_modificato = false;
    e = ApriFornitura(fornitura, MODO_VISUALIZZA);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Visualizza fornitura");
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_FALSE(e->m_testoNumero->IsEditable());
    EXPECT_FALSE(e->m_pulsanteFornitore->IsEnabled());
    EXPECT_FALSE(e->m_pulsanteEliminaRiga->IsEnabled());
    EXPECT_FALSE(e->m_pulsanteUscitaSpese->IsEnabled());
    EXPECT_FALSE(e->m_checkScaricato->IsEnabled());
    EXPECT_FALSE(e->m_grigliaRighe->IsEditable());
    // Unlike the other fields checked here, the package count can still be typed in view mode.
    EXPECT_TRUE(e->m_testoColli->IsEditable());
    // Tab at the end of the last row and a warehouse pick add nothing.
    e->m_grigliaRighe->SetGridCursor(0, E::COL_RICARICO);
    crvTest::PremiTasto(e->m_grigliaRighe, WXK_TAB);
    crvTest::Digita(e->m_magazzino->m_testoFiltroCodice, "V");
    crvTest::DoppioClickCella(e->m_magazzino->Griglia(), 0, 1);
    EXPECT_EQ(e->GetRighe().GetCount(), 1u);
    // In view mode this command only closes the editor. The stock stays at 10 + 3 = 13; loading
    // the supply again would make it 16.
    Premi(e, E::ID_SALVA);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(Prodotto1("quantita_posseduta", id), 13);
    EXPECT_EQ(Conta("righe_forniture"), 1);
}

TEST_F(crvPanelOperazioniFornitureTest, ModoSconosciuto) {
    // Queued first, because the message is shown from within the constructor below.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    // 9 is not a mode the editor knows. The panel is still built, with its neutral title, and as
    // no frame command opened it the test has to destroy it.
    E* e = new E(m_frame, 9, &Db(), "-1", false);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore interno");
    EXPECT_EQ(e->m_titolo->GetLabel(), "Operazioni forniture");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith("ERRORE INTERNO\n"));
    e->Destroy();
}

TEST_F(crvPanelOperazioniFornitureTest, CodiceOCodiceABarrePortanoListiniEPrezzoBase) {
    // Each product: stock 10 at 5, bought at 8, list prices 20, 18 and 16.
    struct Caso {
        // The column typed into; then the code the row must end up with and the text typed. The
        // second case types a barcode and expects the product's code in the code cell.
        int colonna;
        const char *codice, *cercato;
    } casi[] = {{E::COL_CODICE, "V10", "V10"}, {E::COL_CODICE_BARRE, "V20", "BV20"}};
    // Markup (20 - n) * 100 / n and margin (20 - n) * 100 / 20 as percentages: the
    // cells show six significant digits, the product keeps them whole.
    const double n = (10 * 5 + 8) / 11.0;
    // Both passes share one database, so the second runs with the first supply already stored.
    // That is why the stored row is looked up by its code at the end.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cercato);
        long long id = Articolo(c.codice, wxString("Vite ") + c.codice, 10, 5, 8, 20, 150, 60);
        E* e = NuovaFornitura();
        Intestazione(e);
        Premi(e, E::ID_NUOVA_RIGA);
        crvTest::CambiaCella(e->m_grigliaRighe, 0, c.colonna, c.cercato);
        EXPECT_EQ(Cella(e, 0, E::COL_CODICE), c.codice);
        EXPECT_EQ(Cella(e, 0, E::COL_PREZZO_BASE), "8.0000");
        EXPECT_EQ(Cella(e, 0, E::COL_PREZZO_UNITARIO), "8.0000");
        EXPECT_EQ(Cella(e, 0, E::COL_LISTINO), "20");
        EXPECT_EQ(Cella(e, 0, E::COL_LISTINO2), "18");
        EXPECT_EQ(Cella(e, 0, E::COL_LISTINO3), "16");
        // n is 58 / 11 = 5.2727, so the markup is 279.31 and the margin 14.7273 * 100 / 20 =
        // 73.6364. The 150 and 60 stored with the product must not show.
        EXPECT_EQ(Cella(e, 0, E::COL_RICARICO), "279.31");
        EXPECT_EQ(Cella(e, 0, E::COL_MARGINE), "73.6364");
        Premi(e, E::ID_SALVA);
        ASSERT_EQ(Editore(), nullptr);
        // The product keeps its selling prices; the cost goes only where costs go.
        EXPECT_EQ(Prodotto1("prezzo_listino", id), 20);
        EXPECT_EQ(Prodotto1("prezzo_listino2", id), 18);
        EXPECT_EQ(Prodotto1("prezzo_listino3", id), 16);
        // The tolerance is far below the sixth digit, so a product saved with the percentages as
        // the cells show them would fail.
        EXPECT_NEAR(Prodotto1("ricarico", id), (20 - n) * 100 / n, 1e-12);
        EXPECT_NEAR(Prodotto1("margine", id), (20 - n) * 100 / 20, 1e-12);
        EXPECT_EQ(Prodotto1("costo_acquisto", id), 8);
        EXPECT_NEAR(Prodotto1("costo_medio", id), n, 1e-9);
        EXPECT_EQ(Colonna("SELECT prezzo_base FROM righe_forniture WHERE codice='" +
                          wxString(c.codice) + "'"),
                  8);
    }
}

TEST_F(crvPanelOperazioniFornitureTest, InputCattivoNeiCampiNumericiENeiPagamenti) {
    E* e = NuovaFornitura();
    Intestazione(e);
    RigaPerCodice(e, "NUOVO", {{E::COL_QUANTITA, "2"}, {E::COL_PREZZO_UNITARIO, "10"}});
    Premi(e, E::ID_NUOVO_PAGAMENTO);
    // The last text of each list is what the save finds. A paste longer than a
    // field's limit goes in not at all.
    const wxString cattivi[] = {"'); DROP TABLE forniture;--", wxString(10000, '9'), "abc",
                                "1e999", "9,5,5", "12a"};
    // Every total shown must stay a finite number after each bad text, not only at the save, since
    // the labels are recomputed while the user types.
    auto TotaliNumeri = [&](const wxString& dove) {
        for (wxStaticText* t : {e->m_etichettaImponibile, e->m_etichettaIva, e->m_etichettaTotale,
                                e->m_etichettaSaldato}) {
            double x = 0;
            EXPECT_TRUE(t->GetLabel().ToCDouble(&x) && std::isfinite(x))
                << t->GetLabel().Left(30) << " after " << dove;
        }
    };
    // The cast gives the braced list a single element type, without which the loop could not
    // deduce one.
    for (wxTextCtrl* campo : {e->m_testoNumero, e->m_testoAnno, e->m_testoSpese,
                              static_cast<wxTextCtrl*>(e->m_testoColli)})
        for (const wxString& t : cattivi) {
            // Pasting inserts into what is there, so the text left by the previous paste is
            // removed first.
            campo->SetValue("");
            crvTest::Incolla(campo, t);
            TotaliNumeri(t.Left(30));
        }
    // The two amount columns of the instalment: the amount due and the amount settled.
    for (int c : {2, 3})
        for (const wxString& t : cattivi) {
            crvTest::CambiaCella(e->m_grigliaPagamenti, 0, c, t);
            TotaliNumeri(t.Left(30));
        }
    // The last paste was "12a": the letter is dropped and the digits stay.
    EXPECT_EQ(e->m_testoNumero->GetValue(), "12");
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    // Each of the four fields ends with the 12 of "12a". The expenses read 12.0 because they are
    // stored as a REAL, the others as integers.
    EXPECT_EQ(Valore("SELECT numero||'|'||anno||'|'||spese_spedizione||'|'||totale_colli FROM "
                     "forniture"),
              "12|12|12.0|12");
    for (const char* c : {"numero", "anno", "spese_spedizione", "totale_ie", "totale_ic",
                          "totale_colli", "importo_saldato"})
        EXPECT_EQ(Valore(wxString("SELECT count(*) FROM forniture WHERE typeof(") + c +
                         ") NOT IN ('real','integer')"),
                  "0")
            << c;
    EXPECT_EQ(Valore("SELECT importo||'|'||importo_saldato FROM pagamenti_forniture"), "12.0|12.0");
    // The supply's settled amount is the sum over its instalments, here a single one of 12.
    EXPECT_EQ(Valore("SELECT printf('%.2f',importo_saldato) FROM forniture"), "12.00");
}
