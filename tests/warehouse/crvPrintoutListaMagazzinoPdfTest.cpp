#include "app/crvApp.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvPrintoutListaMagazzino.h"
#include "warehouse/crvPrintoutListino.h"
#include <wx/config.h>

namespace {
class crvPrintoutListaMagazzinoPdfTest : public crvTestAmbiente {};

// The product list's grid: code, description, ..., stock, ..., cost, total, total with
// VAT, category, ..., the three list prices; categories of 30 products each.
wxString Cella(int r, int c) {
    switch (c) {
    case 0: return wxString::Format("%05d", r) + crvTestDatiLunghi::Testo(45, r).Upper();
    case 1: return crvTestDatiLunghi::Testo(150, r);
    case 3: return "12345.678";
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
    case 12: return crvTestDatiLunghi::IMPORTO;
    case 8: return wxString::Format("%02d ", r / 30) + crvTestDatiLunghi::Testo(100, r / 30);
    default: return "";
    }
}

// Every entry of each page whole in its column: a product's code and description, a
// category's heading; nothing overprinted or off the page.
void VerificaVoci(crvPrintoutProdottiPerCategoria& printout, const std::vector<crvPaginaPdf>& pagine) {
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    const crvPianoCategorie& piano = printout.Piano();
    ASSERT_EQ(int(pagine.size()), piano.NumeroPagine());
    size_t voci = 0;
    for (int p = 1; p <= piano.NumeroPagine(); ++p) {
        const crvPaginaPdf& pagina = pagine[size_t(p - 1)];
        const crvPaginaPdf codici = crvTestPdf::Colonna(printout, pagina, 20, 90);
        const crvPaginaPdf descrizioni = crvTestPdf::Colonna(printout, pagina, 90, 290);
        const crvPaginaPdf categorie = crvTestPdf::Colonna(printout, pagina, 200, 556);
        for (const crvPianoCategorie::Voce& v : piano.Voci(p)) {
            ++voci;
            if (v.intestazione) {
                EXPECT_TRUE(categorie.Contiene(Cella(v.riga, 8))) << p << " " << v.riga;
                continue;
            }
            EXPECT_TRUE(codici.Contiene(Cella(v.riga, 0))) << p << " " << v.riga << "\n"
                                                           << codici.Testo();
            EXPECT_TRUE(descrizioni.Contiene(Cella(v.riga, 1))) << p << " " << v.riga;
        }
    }
    EXPECT_EQ(voci, piano.TutteLeVoci().size());
}
} // namespace

// Products of the longest codes, descriptions and category names, by category and not:
// every text wraps whole in its column, the entry as tall as its longest text; the
// inventory's totals and closing words apart under the last one.
TEST_F(crvPrintoutListaMagazzinoPdfTest, InventoryWrapsLongTextsInTheirColumns) {
    crvTestGrigliaLunga griglia(200, 13, Cella);
    // A company line far wider than the page: made smaller and wrapped above the date.
    const wxString azienda = crvTestDatiLunghi::Testo(200, 7);
    wxGetApp().GetConfig()->Write("intestazione_azienda", azienda);
    for (bool perCategoria : {false, true}) {
        crvPrintoutListaMagazzino printout("Printout Lista Magazzino", nullptr, griglia.Griglia(),
                                           perCategoria);
        const wxString pdf = Percorso("inventario.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_GE(pagine.size(), 4u);
        VerificaVoci(printout, pagine);
        for (const crvPaginaPdf& pagina : pagine)
            EXPECT_TRUE(pagina.Contiene(azienda + " Inventario al")) << pagina.Testo();
        EXPECT_TRUE(pagine.back().Contiene("Totale 2469135780.00")) << pagine.back().Testo();
        EXPECT_TRUE(pagine.back().Contiene("media ponderata.")) << pagine.back().Testo();
        if (perCategoria) {
            EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("inventario.png"), 100));
        }
    }
}

// The price list of the same products, each of its three prices.
TEST_F(crvPrintoutListaMagazzinoPdfTest, PriceListWrapsLongTextsInTheirColumns) {
    crvTestGrigliaLunga griglia(200, 13, Cella);
    for (int listino = 0; listino < 3; ++listino) {
        crvPrintoutListino printout("Printout Listino", nullptr, griglia.Griglia(), listino == 1,
                                    listino);
        const wxString pdf = Percorso("listino.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_GE(pagine.size(), 4u);
        VerificaVoci(printout, pagine);
        if (listino == 1) {
            EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("listino.png"), 100));
        }
    }
}
