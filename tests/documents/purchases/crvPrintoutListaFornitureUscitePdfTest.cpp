#include "documents/purchases/crvPrintoutListaForniture.h"
#include "documents/purchases/crvPrintoutListaUscite.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"

namespace {
class crvPrintoutListaFornitureUscitePdfTest : public crvTestAmbiente {};

auto Riga = [](int r) {
    return wxString::Format("%d 2026 ", 1234567890 - r) +
           crvTestDatiLunghi::Testo(200, r).BeforeFirst(' ');
};
} // namespace

// A thousand supplies of 200-character suppliers and eight-digit amounts: every cell
// in its column, the totals of the last page apart.
TEST_F(crvPrintoutListaFornitureUscitePdfTest, SuppliesPrintCleanOnEveryPage) {
    // The supply list's grid: id, number, year, supplier, date, ..., total, settled.
    crvTestGrigliaLunga griglia(1000, 7, [](int r, int c) -> wxString {
        switch (c) {
        case 1: return wxString::Format("%d", 1234567890 - r);
        case 2: return "2026";
        case 0: return crvTestDatiLunghi::Testo(200, r);
        case 3: return "31/12/2026";
        case 5: return crvTestDatiLunghi::IMPORTO;
        case 6: return "12345678.80";
        default: return "";
        }
    });
    crvPrintoutListaForniture printout("Printout Lista Forniture", nullptr, griglia.Griglia());
    const wxString pdf = Percorso("forniture.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 16u);
    crvTestDatiLunghi::VerificaLista(printout, pagine, 1000, 65, Riga);
    EXPECT_TRUE(pagine.back().Contiene("Totale 12345678900.00 Saldato 12345678800.00"))
        << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 16, Percorso("forniture.png"), 100));
}

// The outgoing documents' list, the invoice list's layout with "Fornitore".
TEST_F(crvPrintoutListaFornitureUscitePdfTest, OutgoingDocumentsPrintCleanOnEveryPage) {
    crvTestGrigliaLunga griglia(1000, 7, [](int r, int c) -> wxString {
        switch (c) {
        case 0: return wxString::Format("%d", 1234567890 - r);
        case 1: return "2026";
        case 2: return crvTestDatiLunghi::Testo(200, r);
        case 3: return "31/12/2026";
        case 5: return crvTestDatiLunghi::IMPORTO;
        case 6: return "12345678.80";
        default: return "";
        }
    });
    crvPrintoutListaUscite printout("Printout Lista Uscite", griglia.Griglia());
    const std::vector<crvPaginaPdf> pagine =
        crvTestPdf::Stampa(printout, Percorso("uscite.pdf"));
    ASSERT_EQ(pagine.size(), 16u);
    crvTestDatiLunghi::VerificaLista(printout, pagine, 1000, 65, Riga);
    EXPECT_TRUE(pagine[0].Contiene("Numero Anno Fornitore Data Importo Saldato"));
}
