#include "registries/crvPrintoutListaClienti.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"

namespace {
class crvPrintoutListaClientiPdfTest : public crvTestAmbiente {};
} // namespace

// Customers with every field at its longest, and a usual long name: each text wraps
// whole in its column, the row as tall as its longest text, no row over the next or
// the footer.
TEST_F(crvPrintoutListaClientiPdfTest, LongTextsWrapWholeInTheirColumns) {
    typedef crvTestGrigliaLunga G;
    auto nome = [](int r) {
        return r % 3 ? wxString("Bar Centrale di Rossi Giovanni & C. S.n.c. - Forniture") + " " +
                           wxString::Format("%d", r)
                     : G::Parte(r);
    };
    auto citta = [](int r) { return crvTestDatiLunghi::Testo(50, r + 2); };
    G griglia(40, 6,
              {{0, G::Numero},
               {1, nome},
               {2, G::Descrizione},
               {3, citta},
               {4, [](int) { return wxString("3510012345"); }},
               {5, [](int) { return wxString("PADOVA PD"); }}});
    crvPrintoutListaClienti printout("Printout Lista Clienti", nullptr, griglia.Griglia());
    const wxString pdf = Percorso("clienti.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_GT(pagine.size(), 1u);
    crvTestDatiLunghi::VerificaColonne(printout, pagine, printout.Piano(),
                                       {{20, 60, G::Numero},
                                        {60, 100, nome},
                                        {100, 330, G::Descrizione},
                                        {330, 400, citta}});
    for (size_t p = 0; p < pagine.size(); ++p)
        EXPECT_TRUE(pagine[p].Contiene(wxString::Format("Pag. %d/%d", int(p) + 1,
                                                        int(pagine.size()))))
            << p;
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("clienti.png"), 100));
}
