/*
 * Prints a grid of overlong texts to a PDF and reads the words back to check that the reorder list
 * wraps them inside their columns. The same generator functions fill the grid and give the
 * expected texts, so the two cannot drift apart.
 */
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvPanelProdottiDaOrdinare.h"
#include "warehouse/crvPrintoutProdottiDaOrdinare.h"

namespace {
class crvPrintoutProdottiDaOrdinarePdfTest : public crvTestAmbiente {};
} // namespace

// Products to reorder with 200-character suppliers, 50-character codes and
// 150-character descriptions: every text wraps whole in its column, each row as tall as
// its longest text and clear of the next.
TEST_F(crvPrintoutProdottiDaOrdinarePdfTest, LongTextsWrapWholeInTheirColumns) {
    typedef crvPanelProdottiDaOrdinare P;
    typedef crvTestGrigliaLunga G;
    // Five digits of row number and 45 characters make a 50-character code that differs in every
    // row, so a text printed in the wrong row is noticed.
    auto codice = [](int r) { return wxString::Format("%05d", r) + crvTestDatiLunghi::Testo(45, r); };
    G griglia(60, P::COL_COSTO + 1,
              {{P::COL_FORNITORE, G::Parte},
               {P::COL_CODICE, codice},
               {P::COL_DESCRIZIONE, G::Descrizione},
               {P::COL_QUANTITA, [](int) { return wxString("-12345678.90"); }},
               {P::COL_MINIMA, G::Importo}});
    crvPrintoutProdottiDaOrdinare printout("Printout Prodotti Da Ordinare", nullptr,
                                           griglia.Griglia());
    const wxString pdf = Percorso("ordinare.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_GT(pagine.size(), 1u);
    // Each entry gives a column's left and right edge and the generator of its texts. The quantity
    // column, between 390 and 450, is not among them.
    crvTestDatiLunghi::VerificaColonne(printout, pagine, printout.Piano(),
                                       {{20, 95, G::Parte},
                                        {95, 170, codice},
                                        {170, 390, G::Descrizione},
                                        {450, 510, G::Importo}});
    // The column headings must be repeated on every page, not just the first.
    for (const crvPaginaPdf& p : pagine)
        for (const char* t : {"Fornitore", "Codice", "Descrizione"})
            EXPECT_TRUE(p.Trova(t)) << t << "\n" << p.Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("ordinare.png"), 100));
}
