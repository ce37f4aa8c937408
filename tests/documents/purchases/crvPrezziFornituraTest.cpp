// What a supply's rows do to the prices and costs of its products, typed into the
// cells as the user types: list prices that no unrelated edit moves, the average
// cost of stock held before the supply, the totals to the cent, and a code emptied.
#include "documents/purchases/crvTestForniture.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/crvRicercaMagazzino.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <cmath>

namespace {
typedef crvPanelOperazioniForniture E;

wxString Cella(E* e, int r, int c) {
    return e->m_grigliaRighe->GetCellValue(r, c);
}

// A number as the user types it, with a decimal comma.
wxString Virgola(double v) {
    wxString t = crvNumeri::FormattaG(v);
    t.Replace(".", ",");
    return t;
}

} // namespace

class crvPrezziFornituraTest : public crvTestForniture {
protected:
    long long Articolo(const wxString& codice, const wxString& descrizione, double giacenza,
                       double costoMedio, double acquisto, double listino, double ricarico = 0) {
        long long id = Prodotto(codice, descrizione, "", giacenza, listino);
        EXPECT_TRUE(Db().Esegui(
            "UPDATE magazzino SET costo_medio=?,costo_acquisto=?,ricarico=?,margine=? WHERE id=?",
            {costoMedio, acquisto, ricarico, ricarico * 100 / (ricarico + 100), id}));
        return id;
    }
    double DiProdotto(const wxString& colonna, long long id) {
        return Colonna("SELECT " + colonna +
                       " FROM magazzino WHERE id=" + wxString::Format("%lld", id));
    }
    // A new row by the button, then each cell typed into its editor and left with Enter.
    void RigaDigitata(E* e, const std::vector<std::pair<int, wxString>>& celle) {
        Premi(e, E::ID_NUOVA_RIGA);
        const int r = e->m_grigliaRighe->GetNumberRows() - 1;
        for (const auto& c : celle)
            crvTest::DigitaInCella(e->m_grigliaRighe, r, c.first, c.second);
    }
    // The product of one code found in the warehouse search and picked with a double
    // click, as a new row.
    void ScegliDalMagazzino(E* e, const wxString& codice) {
        const size_t righe = e->GetRighe().GetCount();
        crvTest::Digita(e->m_magazzino->m_testoFiltroCodice, codice);
        ASSERT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 1) << codice;
        crvTest::DoppioClickCella(e->m_magazzino->Griglia(), 0, 1);
        ASSERT_EQ(e->GetRighe().GetCount(), righe + 1) << codice;
    }
    // The list price the product and its stored supply row hold.
    void ListinoSalvato(long long id, const char* codice, double listino) {
        EXPECT_EQ(DiProdotto("prezzo_listino", id), listino) << codice;
        EXPECT_EQ(Colonna("SELECT prezzo_listino FROM righe_forniture WHERE codice='" +
                          wxString(codice) + "'"),
                  listino)
            << codice;
    }
    // A new supply ready to save.
    E* FornituraIntestata() {
        E* e = NuovaFornitura();
        Intestazione(e);
        return e;
    }
    // The last supply stored, opened to be changed.
    E* UltimaDaModificare() { return ApriFornitura(UltimaFornitura(), MODO_MODIFICA); }
    long long UltimaFornitura() {
        long long id = 0;
        EXPECT_TRUE(Db().LeggiIntero("SELECT max(id) FROM forniture", {}, id));
        return id;
    }
};

// A row takes its product's list price; the markup it computes over the new average
// cost shows with "%g" but feeds the VAT rate's rule whole, so neither a VAT rate nor
// a quantity nor a purchase price moves the list price, in the row, in the stored row
// or in the product, and the product keeps the markup whole. A markup the warehouse
// holds with six digits only still stands for the price's own.
TEST_F(crvPrezziFornituraTest, UnListinoNonDerivaPerIvaQuantitaOCosto) {
    const struct {
        const char* codice;
        double costo, listino, ricaricoSalvato; // ricaricoSalvato < 0: the price's own
        const char* listinoMostrato;
    } casi[] = {
        {"A315", 0.02075, 0.315, -1, "0.315"},
        {"A085", 0.0347, 0.85, -1, "0.85"},
        {"A450", 0.37, 4.5, 1116.22, "4.5"},
        {"A995", 0.013, 9.95, 76438.5, "9.95"},
    };
    std::vector<long long> id;
    for (const auto& c : casi) {
        const double proprio = (c.listino - c.costo) * 100 / c.costo;
        id.push_back(Articolo(c.codice, wxString("Articolo ") + c.codice, 10, c.costo, c.costo,
                              c.listino, c.ricaricoSalvato < 0 ? proprio : c.ricaricoSalvato));
    }
    E* e = NuovaFornitura();
    Intestazione(e);
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        const int r = static_cast<int>(i);
        // The VAT first: the row still holds the product's markup and cost.
        RigaDigitata(e, {{E::COL_CODICE, c.codice}, {E::COL_IVA, "22"}});
        EXPECT_EQ(Cella(e, r, E::COL_LISTINO), c.listinoMostrato) << c.codice;
        // A purchase at another price moves the average cost: markup and margin follow
        // from the list price, which stays.
        for (const auto& p : std::vector<std::pair<int, wxString>>{
                 {E::COL_QUANTITA, "3"},
                 {E::COL_PREZZO_UNITARIO, Virgola(c.costo * 2)},
                 {E::COL_IVA, "10"},
                 {E::COL_QUANTITA, "4"},
                 {E::COL_LISTINO, Virgola(c.listino)},
                 {E::COL_IVA, "22"}}) {
            crvTest::DigitaInCella(e->m_grigliaRighe, r, p.first, p.second);
            EXPECT_EQ(crvNumeri::LeggiReale(Cella(e, r, E::COL_LISTINO)), c.listino)
                << c.codice << " after " << p.second;
        }
        const double n = (10 * c.costo + 4 * c.costo * 2) / 14;
        const double ricarico = (c.listino - n) * 100 / n;
        EXPECT_EQ(Cella(e, r, E::COL_RICARICO), crvNumeri::FormattaPercentuale(ricarico))
            << c.codice;
        EXPECT_EQ(e->GetRighe()[i].prezzo_listino.Valore(), c.listino) << c.codice;
        EXPECT_NEAR(e->GetRighe()[i].ricarico.Valore(), ricarico,
                    std::fabs(ricarico) * 1e-14)
            << c.codice;
    }
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        ListinoSalvato(id[i], c.codice, c.listino);
        const double n = DiProdotto("costo_medio", id[i]);
        EXPECT_NEAR(n, (10 * c.costo + 4 * c.costo * 2) / 14, 1e-15) << c.codice;
        // Whole, not the six digits the cell shows.
        EXPECT_NEAR(DiProdotto("ricarico", id[i]), (c.listino - n) * 100 / n,
                    (c.listino - n) * 100 / n * 1e-14)
            << c.codice;
    }

    // Opened again, the stored rows take a VAT rate and keep their list price.
    e = UltimaDaModificare();
    ASSERT_TRUE(e);
    for (size_t i = 0; i < std::size(casi); ++i) {
        crvTest::DigitaInCella(e->m_grigliaRighe, static_cast<int>(i), E::COL_IVA, "4");
        EXPECT_EQ(crvNumeri::LeggiReale(Cella(e, static_cast<int>(i), E::COL_LISTINO)),
                  casi[i].listino)
            << casi[i].codice;
    }
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    for (size_t i = 0; i < std::size(casi); ++i)
        EXPECT_EQ(DiProdotto("prezzo_listino", id[i]), casi[i].listino) << casi[i].codice;

    // Picked from the warehouse at a purchase price other than its average cost, the
    // row's markup is over that cost, not over the row's new one: a VAT rate still
    // leaves the list price, in the row, the stored row and the product.
    const double costo = 0.0886538461538462;
    const long long scelto =
        Articolo("P315", "Scelto 0,315", 13, costo, 0.315, 0.315, (0.315 - costo) * 100 / costo);
    e = NuovaFornitura();
    Intestazione(e, "2");
    ASSERT_NO_FATAL_FAILURE(ScegliDalMagazzino(e, "P315"));
    crvTest::DigitaInCella(e->m_grigliaRighe, 0, E::COL_IVA, "22");
    EXPECT_EQ(Cella(e, 0, E::COL_LISTINO), "0.315");
    EXPECT_EQ(e->GetRighe()[0].prezzo_listino.Valore(), 0.315);
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(DiProdotto("prezzo_listino", scelto), 0.315);
    EXPECT_EQ(Colonna("SELECT prezzo_listino FROM righe_forniture WHERE codice='P315'"), 0.315);

    // A markup typed over the one shown does move the price.
    e = NuovaFornitura();
    RigaDigitata(e, {{E::COL_CODICE, "A450"}, {E::COL_RICARICO, "1000"}});
    EXPECT_DOUBLE_EQ(crvNumeri::LeggiReale(Cella(e, 0, E::COL_LISTINO)),
                     1100 * e->GetRighe()[0].costo_medio.Valore() / 100);
}

// Stock held before the supply counts once at its cost: a stored row removed keeps
// its stock, which is held before the supply like any other, in the rows grid, in
// the warehouse pick and at the save; stock of no known cost takes the supply's price.
TEST_F(crvPrezziFornituraTest, CostoMedioDellaGiacenzaTenutaPrima) {
    long long vite = Articolo("V10", "Vite 10", 0, 0, 5, 20);
    E* e = NuovaFornitura();
    Intestazione(e);
    RigaDigitata(e,
                 {{E::COL_CODICE, "V10"}, {E::COL_QUANTITA, "10"}, {E::COL_PREZZO_UNITARIO, "5"}});
    EXPECT_EQ(Cella(e, 0, E::COL_COSTO_MEDIO), "5.0000");
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    ASSERT_EQ(DiProdotto("quantita_posseduta", vite), 10);
    ASSERT_EQ(DiProdotto("costo_medio", vite), 5);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET costo_acquisto = 7 WHERE id = ?", {vite}));

    // The stored row of 10 at 5 removed: its 10 stay in stock at 5.
    e = ApriFornitura(UltimaFornitura(), MODO_MODIFICA);
    ASSERT_TRUE(e);
    e->m_grigliaRighe->SetGridCursor(0, 0);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, E::ID_ELIMINA_RIGA);
    ASSERT_EQ(e->GetRighe().GetCount(), 0u);
    // The pick: one unit at the purchase price 7 over those 10 at 5.
    ASSERT_NO_FATAL_FAILURE(ScegliDalMagazzino(e, "V10"));
    EXPECT_DOUBLE_EQ(e->GetRighe()[0].costo_medio.Valore(), (10 * 5.0 + 7) / 11);
    // Ten at 7 typed into the picked row: 20 in stock at 6.
    crvTest::DigitaInCella(e->m_grigliaRighe, 0, E::COL_QUANTITA, "10");
    EXPECT_EQ(Cella(e, 0, E::COL_COSTO_MEDIO), "6.0000");
    EXPECT_EQ(Cella(e, 0, E::COL_RICARICO), "233.333");
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(DiProdotto("quantita_posseduta", vite), 20);
    EXPECT_EQ(DiProdotto("costo_medio", vite), 6);
    EXPECT_EQ(Colonna("SELECT costo_medio FROM righe_forniture"), 6);

    // 500 m at no cost, then 100 m at 0.40: the whole stock costs 0.40, in the pick,
    // in the typed row and in the product.
    long long cavo = Articolo("CV", "Cavo", 500, 0, 0.40, 0.85);
    e = NuovaFornitura();
    Intestazione(e, "2");
    ASSERT_NO_FATAL_FAILURE(ScegliDalMagazzino(e, "CV"));
    EXPECT_EQ(e->GetRighe()[0].costo_medio.Valore(), 0.4);
    RigaDigitata(
        e, {{E::COL_CODICE, "CV"}, {E::COL_QUANTITA, "100"}, {E::COL_PREZZO_UNITARIO, "0,40"}});
    EXPECT_EQ(Cella(e, 1, E::COL_COSTO_MEDIO), "0.4000");
    EXPECT_EQ(Cella(e, 1, E::COL_RICARICO), "112.5");
    EXPECT_EQ(Cella(e, 1, E::COL_LISTINO), "0.85");
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(DiProdotto("quantita_posseduta", cavo), 601);
    EXPECT_DOUBLE_EQ(DiProdotto("costo_medio", cavo), 0.4);
    EXPECT_DOUBLE_EQ(DiProdotto("ricarico", cavo), 112.5);
    EXPECT_DOUBLE_EQ(DiProdotto("prezzo_listino", cavo), 0.85);

    // Picked alone, a product of no known cost takes its markup over the supply's
    // price, as the row and the product show and store it, not a markup of 0.
    long long corda = Articolo("CD", "Corda", 500, 0, 0.40, 0.85);
    e = NuovaFornitura();
    Intestazione(e, "3");
    ASSERT_NO_FATAL_FAILURE(ScegliDalMagazzino(e, "CD"));
    EXPECT_EQ(Cella(e, 0, E::COL_COSTO_MEDIO), "0.4000");
    EXPECT_EQ(Cella(e, 0, E::COL_RICARICO), "112.5");
    EXPECT_EQ(Cella(e, 0, E::COL_MARGINE), "52.9412");
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_DOUBLE_EQ(DiProdotto("costo_medio", corda), 0.4);
    EXPECT_DOUBLE_EQ(DiProdotto("ricarico", corda), 112.5);
    EXPECT_NEAR(DiProdotto("margine", corda), 112.5 * 100 / 212.5, 1e-12);
    EXPECT_DOUBLE_EQ(DiProdotto("prezzo_listino", corda), 0.85);
}

// The totals as the editor shows them: the rows' taxable amount, the shipping and the
// VAT each to the cent, and the totals their sums; the stored supply carries the same
// amounts, and the printout the same but the rows' taxable amount beside the shipping.
TEST_F(crvPrezziFornituraTest, ITotaliSonoLaSommaDeiCentesimi) {
    const struct {
        const char* caso;
        std::vector<std::vector<std::pair<int, wxString>>> righe;
        const char* spese;
        const char *imponibile, *iva, *totale, *imponibileStampato;
    } casi[] = {
        {"3 at 0.315 with VAT 22",
         {{{E::COL_QUANTITA, "3"}, {E::COL_IVA, "22"}, {E::COL_PREZZO_UNITARIO, "0,315"}}},
         "",
         "0.95",
         "0.21",
         "1.16",
         "0.95"},
        {"with shipping",
         {{{E::COL_QUANTITA, "3"}, {E::COL_IVA, "22"}, {E::COL_PREZZO_UNITARIO, "0,315"}}},
         "10",
         "10.95",
         "2.41",
         "13.36",
         "0.95"},
        {"half cents on both",
         {{{E::COL_QUANTITA, "1"}, {E::COL_IVA, "22"}, {E::COL_PREZZO_UNITARIO, "2,25"}},
          {{E::COL_QUANTITA, "1"}, {E::COL_IVA, "0"}, {E::COL_PREZZO_UNITARIO, "67,875"}}},
         "",
         "70.13",
         "0.50",
         "70.63",
         "70.13"},
    };
    int numero = 1;
    for (const auto& c : casi) {
        E* e = NuovaFornitura();
        ASSERT_TRUE(e);
        Intestazione(e, wxString::Format("%d", numero));
        for (const auto& r : c.righe)
            RigaDigitata(e, r);
        if (*c.spese) {
            e->m_testoSpese->SelectAll();
            crvTest::Digita(e->m_testoSpese, c.spese);
        }
        EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), c.imponibile) << c.caso;
        EXPECT_EQ(e->m_etichettaIva->GetLabel(), c.iva) << c.caso;
        EXPECT_EQ(e->m_etichettaTotale->GetLabel(), c.totale) << c.caso;

        const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
            [&] {
                Premi(e, E::ID_STAMPA);
                return true;
            },
            Percorso(wxString::Format("fornitura%d.pdf", numero)));
        ASSERT_EQ(pagine.size(), 1u) << c.caso;
        EXPECT_TRUE(pagine[0].Contiene(wxString("Imponibile ") + c.imponibileStampato))
            << c.caso << "\n" << pagine[0].Testo();
        EXPECT_TRUE(pagine[0].Contiene(wxString("IVA ") + c.iva))
            << c.caso << "\n" << pagine[0].Testo();
        EXPECT_TRUE(pagine[0].Contiene(wxString("TOTALE ") + c.totale))
            << c.caso << "\n" << pagine[0].Testo();

        Premi(e, E::ID_SALVA);
        ASSERT_EQ(Editore(), nullptr) << c.caso;
        EXPECT_EQ(Valore("SELECT totale_ie||'|'||totale_ic FROM forniture WHERE id = " +
                         wxString::Format("%lld", UltimaFornitura())),
                  wxString(c.imponibile) + "|" + c.totale)
            << c.caso;
        ++numero;
    }
}

// An emptied code or barcode looks nothing up, though a product without a code or a
// barcode is in the file: the row keeps its other cells.
TEST_F(crvPrezziFornituraTest, CodiceSvuotatoNonCercaNulla) {
    Articolo("", "Senza codice", 3, 1, 1, 2);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET codice_barre = '' WHERE codice = ''"));
    long long vite = Articolo("V10", "Vite 10", 10, 5, 5, 20);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET codice_barre = '8001' WHERE id = ?", {vite}));
    for (int colonna : {E::COL_CODICE, E::COL_CODICE_BARRE}) {
        E* e = NuovaFornitura();
        RigaDigitata(e, {{colonna, colonna == E::COL_CODICE ? "V10" : "8001"},
                         {E::COL_QUANTITA, "10"},
                         {E::COL_PREZZO_UNITARIO, "7"}});
        ASSERT_EQ(Cella(e, 0, E::COL_DESCRIZIONE), "Vite 10");
        ASSERT_EQ(Cella(e, 0, E::COL_COSTO_MEDIO), "6.0000");
        std::vector<wxString> prima;
        for (int c = 0; c < E::COLONNE_RIGHE; ++c)
            prima.push_back(Cella(e, 0, c));
        const RigaFornitura record = e->GetRighe()[0];
        crvTest::SvuotaInCella(e->m_grigliaRighe, 0, colonna);
        for (int c = 0; c < E::COLONNE_RIGHE; ++c)
            EXPECT_EQ(Cella(e, 0, c), c == colonna ? wxString() : prima[c])
                << "column " << colonna << ", cell " << c;
        const RigaFornitura& dopo = e->GetRighe()[0];
        EXPECT_EQ(dopo.descrizione, "Vite 10");
        EXPECT_EQ(colonna == E::COL_CODICE ? dopo.codice : dopo.codice_barre, "");
        EXPECT_EQ(dopo.costo_medio, record.costo_medio);
        EXPECT_EQ(dopo.prezzo_listino, record.prezzo_listino);
        EXPECT_EQ(dopo.iva_perc, record.iva_perc);
        crvTestDialoghi::Get().Rispondi(wxID_YES);
        Premi(e, E::ID_ANNULLA);
        ASSERT_EQ(Editore(), nullptr);
    }
}

// A product, or a stored row of a supply, of an older file holds markup and margin as
// "%g" showed them. Where the markup and margin that give its list price back from its
// average cost show as the stored ones, the row computes with those: the markup or the
// margin typed again, and a VAT rate, leave the list price, in the row, the stored row
// and the product.
TEST_F(crvPrezziFornituraTest, UnRicaricoArrotondatoDiUnFileVecchioNonMuoveIlListino) {
    const struct {
        const char* codice;
        double costo, listino;
        const char *ricarico, *margine, *listinoMostrato;
    } casi[] = {
        {"A315", 0.0208, 0.315, "1414.42", "93.3968", "0.315"},
        {"A450", 0.37, 4.5, "1116.22", "91.7778", "4.5"},
        {"A085", 0.0347, 0.85, "2349.57", "95.9176", "0.85"},
    };
    auto Arrotondati = [this](const wxString& tabella, const auto& c) {
        ASSERT_TRUE(Db().Esegui("UPDATE " + tabella +
                                    " SET costo_medio=?,ricarico=?,margine=? WHERE codice=?",
                                {c.costo, crvNumeri::LeggiReale(c.ricarico),
                                 crvNumeri::LeggiReale(c.margine), c.codice}));
    };
    // Each cell typed into its editor: the list price stays as shown.
    auto ListinoFermo = [](E* e, int r, const auto& c,
                           const std::vector<std::pair<int, wxString>>& celle) {
        for (const auto& p : celle) {
            crvTest::DigitaInCella(e->m_grigliaRighe, r, p.first, p.second);
            EXPECT_EQ(Cella(e, r, E::COL_LISTINO), c.listinoMostrato)
                << c.codice << " after " << p.second;
        }
    };
    std::vector<long long> id;
    for (const auto& c : casi) {
        id.push_back(
            Articolo(c.codice, wxString("Articolo ") + c.codice, 10, c.costo, c.costo, c.listino));
        Arrotondati("magazzino", c);
    }
    E* e = FornituraIntestata();
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        const int r = static_cast<int>(i);
        RigaDigitata(e, {{E::COL_CODICE, c.codice}});
        EXPECT_EQ(Cella(e, r, E::COL_RICARICO), c.ricarico) << c.codice;
        EXPECT_EQ(Cella(e, r, E::COL_MARGINE), c.margine) << c.codice;
        // The row keeps the price's own markup behind the six digits it shows.
        const double proprio = (c.listino - c.costo) * 100 / c.costo;
        EXPECT_NEAR(e->GetRighe()[i].ricarico.Valore(), proprio, proprio * 1e-13)
            << c.codice;
        ListinoFermo(e, r, c, {{E::COL_IVA, "10"}, {E::COL_QUANTITA, "3"}});
    }
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        EXPECT_EQ(DiProdotto("prezzo_listino", id[i]), c.listino) << c.codice;
        const double n = DiProdotto("costo_medio", id[i]);
        const double proprio = (c.listino - n) * 100 / n;
        EXPECT_NEAR(DiProdotto("ricarico", id[i]), proprio, proprio * 1e-13) << c.codice;
        // The stored row as an earlier version left it.
        Arrotondati("righe_forniture", c);
    }

    // The stored rows refill with four decimals; what they show still stands for the
    // price's own markup and margin.
    e = UltimaDaModificare();
    ASSERT_TRUE(e);
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        const int r = static_cast<int>(i);
        EXPECT_EQ(Cella(e, r, E::COL_RICARICO),
                  crvNumeri::FormattaPercentuale(crvNumeri::LeggiReale(c.ricarico)))
            << c.codice;
        ListinoFermo(
            e, r, c,
            {{E::COL_RICARICO, c.ricarico}, {E::COL_MARGINE, c.margine}, {E::COL_IVA, "22"}});
    }
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        ListinoSalvato(id[i], c.codice, c.listino);
    }
}

// A product that a file holds with a NULL batch, as other programs write it, is the
// product of the empty batch: picked from the warehouse its stock counts in the average
// cost, and the save, a change of the stored row and the row naming another product
// afterwards move the stock on the product's own row.
TEST_F(crvPrezziFornituraTest, UnLottoNulloEIlLottoVuoto) {
    const long long p = Articolo("N1", "Nullo", 4, 10, 15, 20, 100);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET lotto = NULL WHERE id = ?", {p}));
    E* e = NuovaFornitura();
    Intestazione(e);
    ASSERT_NO_FATAL_FAILURE(ScegliDalMagazzino(e, "N1"));
    EXPECT_EQ(e->GetRighe()[0].costo_medio.Valore(), 11);
    EXPECT_EQ(Cella(e, 0, E::COL_COSTO_MEDIO), "11.0000");
    EXPECT_EQ(Cella(e, 0, E::COL_RICARICO), "100");
    EXPECT_EQ(Cella(e, 0, E::COL_MARGINE), "50");
    // Five at 15 over the four held at 10.
    crvTest::DigitaInCella(e->m_grigliaRighe, 0, E::COL_QUANTITA, "5");
    EXPECT_EQ(Cella(e, 0, E::COL_COSTO_MEDIO), crvNumeri::Formatta4f(115.0 / 9));
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Conta("magazzino"), 1);
    EXPECT_EQ(DiProdotto("quantita_posseduta", p), 9);
    EXPECT_NEAR(DiProdotto("costo_medio", p), 115.0 / 9, 1e-12);
    EXPECT_EQ(Valore("SELECT typeof(lotto) FROM magazzino"), "null");

    // The stored row changed to six: the four held before at 10 and six at 15.
    e = ApriFornitura(UltimaFornitura(), MODO_MODIFICA);
    ASSERT_TRUE(e);
    crvTest::DigitaInCella(e->m_grigliaRighe, 0, E::COL_QUANTITA, "6");
    EXPECT_EQ(Cella(e, 0, E::COL_COSTO_MEDIO), "13.0000");
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Conta("magazzino"), 1);
    EXPECT_EQ(DiProdotto("quantita_posseduta", p), 10);
    EXPECT_NEAR(DiProdotto("costo_medio", p), 13, 1e-12);

    // The row names another product now: the first one gets its six back.
    const long long altro = Articolo("N2", "Altro", 0, 0, 15, 20);
    e = ApriFornitura(UltimaFornitura(), MODO_MODIFICA);
    ASSERT_TRUE(e);
    crvTest::DigitaInCella(e->m_grigliaRighe, 0, E::COL_CODICE, "N2");
    EXPECT_EQ(Cella(e, 0, E::COL_DESCRIZIONE), "Altro");
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Conta("magazzino"), 2);
    EXPECT_EQ(DiProdotto("quantita_posseduta", p), 4);
    EXPECT_EQ(DiProdotto("quantita_posseduta", altro), 1);
    EXPECT_EQ(Valore("SELECT typeof(lotto) FROM magazzino WHERE codice = 'N1'"), "null");
}

// A row's price rules run when the user changes one of their inputs to another value.
// A product, and a stored supply row, whose markup and margin an earlier version
// stored NULL, 0, rounded to six digits or whole: picked by its code, then its VAT
// rate, its margin and markup as they show, its unit price and quantity as they stand,
// and another quantity that leaves the average cost, typed into the cells and left with
// Enter, leave the list price and the markup and margin it stands for, in the row, the
// stored row and the product. An empty one is the one that gives the list price back.
TEST_F(crvPrezziFornituraTest, SoloUnIngressoCambiatoMuoveIPrezziDellaRiga) {
    const double proprio = (4.5 - 0.37) * 100 / 0.37;
    const struct {
        const char *codice, *costo, *listino, *ricarico, *margine; // SQL literals
        const char *costoDigitato, *ricaricoMostrato, *margineMostrato;
        double ricaricoTenuto, margineTenuto;
    } casi[] = {
        {"NULLO", "10", "15.75", "NULL", "NULL", "10", "57.5", "36.5079", 57.5, 5750 / 157.5},
        {"ZERO", "10", "15.75", "0", "0", "10", "0", "0", 0, 0},
        {"TONDO", "0.37", "4.5", "1116.22", "91.7778", "0,37", "1116.22", "91.7778", proprio,
         proprio * 100 / (proprio + 100)},
        {"INTERO", "0.37", "4.5", "1116.21621621622", "91.7777777777778", "0,37", "1116.22",
         "91.7778", proprio, proprio * 100 / (proprio + 100)},
    };
    auto Percentuali = [this](const wxString& tabella, const auto& c) {
        ASSERT_TRUE(Db().Esegui(wxString::Format("UPDATE %s SET ricarico = %s, margine = %s "
                                                 "WHERE codice = '%s'",
                                                 tabella, c.ricarico, c.margine, c.codice)));
    };
    // After the new supply the rows hold the product's own percentages; a stored row
    // keeps what it stores, an empty one being filled with the list price's own.
    auto Salvati = [this](const wxString& tabella, const auto& c, const char* quando) {
        const bool memorizzata = wxString(quando) == "after the stored supply";
        auto Atteso = [&](const char* letterale, double tenuto) {
            return memorizzata && wxString(letterale) != "NULL" ? crvNumeri::LeggiReale(letterale)
                                                               : tenuto;
        };
        const double ricarico = Atteso(c.ricarico, c.ricaricoTenuto);
        const double margine = Atteso(c.margine, c.margineTenuto);
        const wxString dove = " FROM " + tabella + " WHERE codice = '" + c.codice + "'";
        EXPECT_EQ(Colonna("SELECT prezzo_listino" + dove), crvNumeri::LeggiReale(c.listino))
            << c.codice << " " << tabella << " " << quando;
        EXPECT_NEAR(Colonna("SELECT ricarico" + dove), ricarico, std::fabs(ricarico) * 1e-13)
            << c.codice << " " << tabella << " " << quando;
        EXPECT_NEAR(Colonna("SELECT margine" + dove), margine, std::fabs(margine) * 1e-13)
            << c.codice << " " << tabella << " " << quando;
    };
    std::vector<long long> id;
    for (const auto& c : casi) {
        // Nothing in stock: the average cost is the purchase price, the product's own.
        id.push_back(Articolo(c.codice, wxString("Articolo ") + c.codice, 0,
                              crvNumeri::LeggiReale(c.costo), crvNumeri::LeggiReale(c.costo),
                              crvNumeri::LeggiReale(c.listino)));
        ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET iva_perc = 22 WHERE id = ?", {id.back()}));
        ASSERT_NO_FATAL_FAILURE(Percentuali("magazzino", c));
    }
    E* e = FornituraIntestata();
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        const int r = static_cast<int>(i);
        RigaDigitata(e, {{E::COL_CODICE, c.codice}});
        const wxString listino = Cella(e, r, E::COL_LISTINO);
        EXPECT_EQ(crvNumeri::LeggiReale(listino), crvNumeri::LeggiReale(c.listino)) << c.codice;
        EXPECT_EQ(Cella(e, r, E::COL_RICARICO), c.ricaricoMostrato) << c.codice;
        EXPECT_EQ(Cella(e, r, E::COL_MARGINE), c.margineMostrato) << c.codice;
        for (const auto& p :
             std::vector<std::pair<int, wxString>>{{E::COL_IVA, "10"},
                                                   {E::COL_MARGINE, c.margineMostrato},
                                                   {E::COL_RICARICO, c.ricaricoMostrato},
                                                   {E::COL_PREZZO_UNITARIO, c.costoDigitato},
                                                   {E::COL_QUANTITA, "1"},
                                                   {E::COL_QUANTITA, "3"},
                                                   {E::COL_IVA, "22"}}) {
            crvTest::DigitaInCella(e->m_grigliaRighe, r, p.first, p.second);
            EXPECT_EQ(Cella(e, r, E::COL_LISTINO), listino) << c.codice << " after " << p.second;
            EXPECT_EQ(Cella(e, r, E::COL_RICARICO), c.ricaricoMostrato)
                << c.codice << " after " << p.second;
            EXPECT_EQ(Cella(e, r, E::COL_MARGINE), c.margineMostrato)
                << c.codice << " after " << p.second;
        }
    }
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    for (const auto& c : casi) {
        Salvati("magazzino", c, "after the new supply");
        Salvati("righe_forniture", c, "after the new supply");
        // The stored row as an earlier version left it.
        ASSERT_NO_FATAL_FAILURE(Percentuali("righe_forniture", c));
    }

    // Opened again: the rows refill with four decimals; the margin and markup typed as
    // they show and a VAT rate leave the list price and what the row shows of markup
    // and margin.
    e = UltimaDaModificare();
    ASSERT_TRUE(e);
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        const int r = static_cast<int>(i);
        const wxString listino = Cella(e, r, E::COL_LISTINO);
        // Each as the cell shows it when it is typed.
        for (int colonna : {E::COL_MARGINE, E::COL_IVA, E::COL_RICARICO, E::COL_PREZZO_UNITARIO,
                            E::COL_QUANTITA, E::COL_MARGINE}) {
            const wxString testo = colonna == E::COL_IVA ? wxString("4") : Cella(e, r, colonna);
            crvTest::DigitaInCella(e->m_grigliaRighe, r, colonna, testo);
            EXPECT_EQ(Cella(e, r, E::COL_LISTINO), listino) << c.codice << " after " << testo;
        }
        for (int colonna : {E::COL_RICARICO, E::COL_MARGINE})
            EXPECT_EQ(crvNumeri::FormattaPercentuale(crvNumeri::LeggiReale(Cella(e, r, colonna))),
                      colonna == E::COL_RICARICO ? c.ricaricoMostrato : c.margineMostrato)
                << c.codice << ": " << Cella(e, r, colonna);
    }
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    for (const auto& c : casi) {
        Salvati("magazzino", c, "after the stored supply");
        Salvati("righe_forniture", c, "after the stored supply");
        ASSERT_NO_FATAL_FAILURE(Percentuali("righe_forniture", c));
    }

    // Opened and saved without an edit: the product as before, the stored rows as
    // they stand, NULL included.
    e = UltimaDaModificare();
    ASSERT_TRUE(e);
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    for (const auto& c : casi) {
        Salvati("magazzino", c, "after the stored supply");
        const wxString dove = wxString(" FROM righe_forniture WHERE codice = '") + c.codice + "'";
        EXPECT_EQ(Colonna("SELECT prezzo_listino" + dove), crvNumeri::LeggiReale(c.listino))
            << c.codice;
        EXPECT_EQ(Colonna("SELECT COUNT(*)" + dove + " AND ricarico IS " + c.ricarico +
                          " AND margine IS " + c.margine),
                  1)
            << c.codice;
    }
}
