#include "registries/crvPrintoutListaClienti.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"

namespace {
class crvPrintoutListaClientiPdfTest : public crvTestAmbiente {};
} // namespace

// A thousand customers with every field at its longest: each cell is cut at its
// column, none runs into the next.
TEST_F(crvPrintoutListaClientiPdfTest, LongestDataPrintsCleanOnEveryPage) {
    typedef crvTestGrigliaLunga G;
    G griglia(1000, 6,
              {{0, G::Numero},
               {1, G::Parte},
               {2, G::Descrizione},
               {3, [](int r) { return crvTestDatiLunghi::Testo(50, r + 2); }},
               {4, [](int) { return wxString("3510012345"); }},
               {5, [](int) { return wxString("PADOVA PD"); }}});
    crvPrintoutListaClienti printout("Printout Lista Clienti", nullptr, griglia.Griglia());
    const wxString pdf = Percorso("clienti.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 16u);
    crvTestDatiLunghi::VerificaLista(printout, pagine, 1000, 65, [](int r) {
        // The code's head: a ten-digit code does not fit its 35 units whole.
        return G::Numero(r).Left(5);
    });
    for (size_t p = 0; p < pagine.size(); ++p)
        EXPECT_TRUE(pagine[p].Contiene(wxString::Format("Pag. %d/16", int(p) + 1))) << p;
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("clienti.png"), 100));
}
