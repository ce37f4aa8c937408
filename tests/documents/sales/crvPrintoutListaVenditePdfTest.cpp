#include "documents/sales/crvPrintoutListaVendite.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"

namespace {
class crvPrintoutListaVenditePdfTest : public crvTestAmbiente {};
typedef crvTestGrigliaLunga G;

// The sale list's grid: number, year, customer, date, taxable, total, settled, revenue;
// every other sale settled in full.
const G::Colonne VENDITE = {{0, G::Numero},
                            {1, G::Anno},
                            {2, G::Parte},
                            {3, G::Data},
                            {4, G::Importo},
                            {5, G::Importo},
                            {6, [](int r) { return r % 2 ? wxString() : G::Importo(r); }},
                            {7, G::Importo}};

// The last word parola of the page (a heading above has the same word).
const crvParolaPdf* Ultima(const crvPaginaPdf& pagina, const wxString& parola) {
    for (auto p = pagina.parole.rbegin(); p != pagina.parole.rend(); ++p)
        if (p->testo == parola)
            return &*p;
    return nullptr;
}

// The three totals: the whole list's and the settled in a line, the rest to settle
// under them.
void VerificaTotali(const crvPaginaPdf& pagina, const wxString& totale, const wxString& saldato,
                    const wxString& resto) {
    const crvParolaPdf* t = Ultima(pagina, "Totale");
    const crvParolaPdf* s = Ultima(pagina, "Saldato");
    const crvParolaPdf* d = Ultima(pagina, "saldare");
    ASSERT_TRUE(t && s && d) << pagina.Testo();
    EXPECT_TRUE(crvTestDatiLunghi::ImportoDopo(pagina, "Totale", totale)) << pagina.Testo();
    EXPECT_TRUE(crvTestDatiLunghi::ImportoDopo(pagina, "Saldato", saldato)) << pagina.Testo();
    EXPECT_TRUE(crvTestDatiLunghi::ImportoDopo(pagina, "saldare", resto)) << pagina.Testo();
    EXPECT_NEAR(s->y0, t->y0, 1);
    EXPECT_GT(d->y0, s->y1);
}
} // namespace

// A thousand sales of 200-character customers and eight-digit amounts: every cell in
// its column, and the totals of the whole list, eleven digits each, kept apart from
// one another on the last page.
TEST_F(crvPrintoutListaVenditePdfTest, LongestDataPrintsCleanOnEveryPage) {
    G griglia(1000, 8, VENDITE);
    crvPrintoutListaVendite printout("Printout Lista Vendite", nullptr, griglia.Griglia());
    const wxString pdf = Percorso("vendite.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(int(pagine.size()), printout.Piano().NumeroPagine());
    crvTestDatiLunghi::VerificaLista(printout, pagine, 1000, 65, G::InizioDocumento);
    for (size_t p = 0; p < pagine.size(); ++p) {
        EXPECT_TRUE(pagine[p].Trova("31/12/2026") && pagine[p].Trova("12345678.90"))
            << pagine[p].Testo();
        EXPECT_TRUE(pagine[p].Contiene(wxString::Format("Pag. %d/%d", int(p) + 1, int(pagine.size())))) << p;
        EXPECT_EQ(pagine[p].Contiene("Da saldare"), p + 1 == pagine.size()) << p;
    }
    VerificaTotali(pagine.back(), "12345678900.00", "6172839450.00", "6172839450.00");
    EXPECT_TRUE(crvTestPdf::Png(pdf, int(pagine.size()), Percorso("vendite.png"), 100));
}

// A full last page: its totals go on a page of their own, above the footer.
TEST_F(crvPrintoutListaVenditePdfTest, TotalsOfAFullLastPageStandAboveTheFooter) {
    G griglia(65, 8, VENDITE);
    crvPrintoutListaVendite printout("Printout Lista Vendite", nullptr, griglia.Griglia());
    const std::vector<crvPaginaPdf> pagine =
        crvTestPdf::Stampa(printout, Percorso("vendite65.pdf"));
    ASSERT_FALSE(pagine.empty());
    crvTestDatiLunghi::VerificaLista(printout, pagine, 65, 65, G::InizioDocumento);
    const crvPaginaPdf& ultima = pagine.back();
    VerificaTotali(ultima, "802469128.50", "407407403.70", "395061724.80");
    const crvParolaPdf* resto = ultima.Trova("saldare");
    const crvParolaPdf* piede = ultima.Trova(wxString::Format("%d/%d", int(pagine.size()),
                                                              int(pagine.size())));
    ASSERT_TRUE(resto && piede) << ultima.Testo();
    EXPECT_LT(resto->y1, piede->y0);
}
