#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvPrintoutListaMagazzino.h"
#include "warehouse/crvPrintoutListino.h"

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

wxString Riga(int r) {
    return crvTestDatiLunghi::Testo(150, r).BeforeFirst(' ');
}
} // namespace

// A thousand products of the longest codes and descriptions, by category and not: every
// cell stays in its column, the inventory's totals and closing words apart.
TEST_F(crvPrintoutListaMagazzinoPdfTest, InventoryPrintsCleanOnEveryPage) {
    crvTestGrigliaLunga griglia(1000, 13, Cella);
    for (bool perCategoria : {false, true}) {
        crvPrintoutListaMagazzino printout("Printout Lista Magazzino", nullptr, griglia.Griglia(),
                                           perCategoria);
        const wxString pdf = Percorso("inventario.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_GE(pagine.size(), 16u);
        EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "") << perCategoria;
        for (int r = 0; r < 1000; ++r)
            EXPECT_FALSE(crvTestDatiLunghi::PagineCon(pagine, Riga(r)).empty()) << r;
        if (!perCategoria)
            crvTestDatiLunghi::VerificaLista(printout, pagine, 1000, 65, Riga);
        EXPECT_TRUE(pagine.back().Contiene("Totale 12345678900.00")) << pagine.back().Testo();
        EXPECT_TRUE(pagine.back().Contiene("media ponderata.")) << pagine.back().Testo();
        if (perCategoria)
            EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("inventario.png"), 100));
    }
}

// The price list of the same products, each of its three prices.
TEST_F(crvPrintoutListaMagazzinoPdfTest, PriceListPrintsCleanOnEveryPage) {
    crvTestGrigliaLunga griglia(1000, 13, Cella);
    for (int listino = 0; listino < 3; ++listino) {
        crvPrintoutListino printout("Printout Listino", nullptr, griglia.Griglia(), listino == 1,
                                    listino);
        const wxString pdf = Percorso("listino.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_GE(pagine.size(), 16u);
        EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "") << listino;
        for (int r = 0; r < 1000; ++r)
            EXPECT_FALSE(crvTestDatiLunghi::PagineCon(pagine, Riga(r)).empty()) << r;
        if (listino == 1)
            EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("listino.png"), 100));
    }
}
