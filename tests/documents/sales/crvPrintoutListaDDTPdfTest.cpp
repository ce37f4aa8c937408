#include "documents/sales/crvPrintoutListaDDT.h"
#include "documents/sales/crvPrintoutListaFVS.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"
#include <cmath>

namespace {
class crvPrintoutListaDDTPdfTest : public crvTestAmbiente {};
typedef crvTestGrigliaLunga G;

// A year's delivery notes run to thousands at most: numbers of six digits fill the column.
wxString NumeroDDT(int r) {
    return wxString::Format("%d", 999999 - r);
}

// Whether the page has the word numero, and "2026" and cliente on its line.
bool SullaRiga(const crvPaginaPdf& pagina, const wxString& numero, const wxString& cliente) {
    const crvParolaPdf* n = pagina.Trova(numero);
    if (!n)
        return false;
    bool anno = false, nome = false;
    for (const crvParolaPdf& p : pagina.parole) {
        if (std::abs(p.y0 - n->y0) > 3 || p.x0 < n->x1)
            continue;
        anno = anno || p.testo == "2026";
        nome = nome || p.testo == cliente;
    }
    return anno && nome;
}
} // namespace

// A thousand delivery notes (and pro-forma sales, printed alike) of 200-character
// customers and eight-digit amounts: every cell in its column, the total apart.
TEST_F(crvPrintoutListaDDTPdfTest, LongestDataPrintsCleanOnEveryPage) {
    G griglia(1000, 5,
              {{0, NumeroDDT}, {1, G::Anno}, {2, G::Parte}, {3, G::Data}, {4, G::Importo}});
    crvPrintoutListaDDT ddt("Printout Lista DDT", nullptr, griglia.Griglia());
    crvPrintoutListaFVS fvs("Printout Lista FVS", griglia.Griglia());
    for (crvPrintoutLista* printout : {static_cast<crvPrintoutLista*>(&ddt),
                                       static_cast<crvPrintoutLista*>(&fvs)}) {
        const wxString pdf = Percorso("lista.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(*printout, pdf);
        ASSERT_EQ(int(pagine.size()), printout->Piano().NumeroPagine());
        // The number, made smaller to fit its column, may read apart from its line: the
        // row's page holds it, and its year and customer stand on its line.
        crvTestDatiLunghi::VerificaLista(*printout, pagine, 1000, 61, NumeroDDT);
        for (int p = 1; p <= printout->Piano().NumeroPagine(); ++p)
            for (int r = printout->Piano().PrimaRiga(p);
                 r < printout->Piano().PrimaRiga(p) + printout->Piano().RigheDellaPagina(p); ++r)
                EXPECT_TRUE(SullaRiga(pagine[size_t(p - 1)], NumeroDDT(r),
                                      G::Parte(r).BeforeFirst(' ')))
                    << r;
        for (const crvPaginaPdf& p : pagine)
            EXPECT_TRUE(p.Contiene("31/12/2026 12345678.90")) << p.Testo();
        EXPECT_TRUE(pagine.back().Contiene("Totale 12345678900.00")) << pagine.back().Testo();
    }
    EXPECT_TRUE(crvTestPdf::Png(Percorso("lista.pdf"), 1, Percorso("lista.png"), 100));
}
