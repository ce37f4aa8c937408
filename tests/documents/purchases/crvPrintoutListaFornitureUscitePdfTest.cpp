#include "documents/purchases/crvPrintoutListaForniture.h"
#include "documents/purchases/crvPrintoutListaUscite.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"

namespace {
class crvPrintoutListaFornitureUscitePdfTest : public crvTestAmbiente {};
typedef crvTestGrigliaLunga G;
} // namespace

// A thousand supplies of 200-character suppliers and eight-digit amounts: every cell
// in its column, the totals of the last page apart.
TEST_F(crvPrintoutListaFornitureUscitePdfTest, SuppliesPrintCleanOnEveryPage) {
    // The supply list's grid: id, number, year, supplier, date, ..., total, settled.
    G griglia(1000, 7,
              {{1, G::Numero},
               {2, G::Anno},
               {0, G::Parte},
               {3, G::Data},
               {5, G::Importo},
               {6, G::Saldato}});
    crvPrintoutListaForniture printout("Printout Lista Forniture", nullptr, griglia.Griglia());
    const wxString pdf = Percorso("forniture.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(int(pagine.size()), printout.Piano().NumeroPagine());
    crvTestDatiLunghi::VerificaLista(printout, pagine, 1000, 65, G::InizioDocumento);
    EXPECT_TRUE(pagine.back().Contiene("Totale 12345678900.00 Saldato 12345678800.00"))
        << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, int(pagine.size()), Percorso("forniture.png"), 100));
}

// The outgoing documents' list, the invoice list's layout with "Fornitore".
TEST_F(crvPrintoutListaFornitureUscitePdfTest, OutgoingDocumentsPrintCleanOnEveryPage) {
    G griglia(1000, 7, G::ListaFatture());
    crvPrintoutListaUscite printout("Printout Lista Uscite", griglia.Griglia());
    const std::vector<crvPaginaPdf> pagine =
        crvTestPdf::Stampa(printout, Percorso("uscite.pdf"));
    ASSERT_EQ(int(pagine.size()), printout.Piano().NumeroPagine());
    crvTestDatiLunghi::VerificaLista(printout, pagine, 1000, 65, G::InizioDocumento);
    for (const char* t : {"Numero", "Anno", "Fornitore", "Data", "Importo", "Saldato"})
        EXPECT_TRUE(pagine[0].Trova(t)) << t;
}
