#include "documents/purchases/crvPrintoutListaForniture.h"
#include "documents/purchases/crvPrintoutListaUscite.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"
#include "support/crvTestStampa.h"
#include <utility>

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

// The settled column ends at 515 on the outgoing documents' list, under its total, and
// at 520 on the supplies'; both totals lines end at 515.
TEST_F(crvPrintoutListaFornitureUscitePdfTest, TheSettledColumnEndsWhereEachListPutsIt) {
    G::Colonne celle = {{0, [](int r) { return wxString::Format("%d", r + 1); }},
                        {1, [](int) { return wxString("2026"); }},
                        {2, [](int r) { return wxString::Format("Fornitore %d", r); }},
                        {3, [](int) { return wxString("31/12/2026"); }},
                        {5, [](int r) { return wxString::Format("%d", 100 + r); }},
                        {6, [](int r) { return wxString::Format("%d.5", 10 + r); }}};
    G uscite(3, 7, celle);
    // The supply list's grid has the number in column 1 and the supplier in column 0.
    G::Colonne celleForniture = celle;
    std::swap(celleForniture[0], celleForniture[1]);
    G forniture(3, 7, celleForniture);
    crvPrintoutListaUscite listaUscite("Printout Lista Uscite", uscite.Griglia());
    crvPrintoutListaForniture listaForniture("Printout Lista Forniture", nullptr,
                                             forniture.Griglia());
    const struct {
        const char* nome;
        wxPrintout* printout;
        int destraSaldato;
    } casi[] = {{"uscite", &listaUscite, 515}, {"forniture", &listaForniture, 520}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        crvTestStampa stampa(*c.printout);
        crvPaginaStampata p = stampa.Pagina(1);
        for (const char* t : {"10.50", "11.50", "12.50"}) {
            ASSERT_TRUE(p.Trova(t)) << t << "\n" << p.Elenco();
            EXPECT_EQ(p.Trova(t)->Destra(), c.destraSaldato) << t;
        }
        EXPECT_EQ(p.Trova("100.00")->Destra(), 455);
        ASSERT_TRUE(p.Trova("Saldato   34.50")) << p.Elenco();
        EXPECT_EQ(p.Trova("Saldato   34.50")->Destra(), 515);
        EXPECT_EQ(p.Trova("Da saldare   268.50")->Destra(), 515);

        // On paper: the first row's settled amount lies wholly left of 518 only where it
        // ends at 515.
        const std::vector<crvPaginaPdf> pdf =
            crvTestPdf::Stampa(*c.printout, Percorso(wxString(c.nome) + "-saldato.pdf"));
        ASSERT_EQ(pdf.size(), 1u);
        EXPECT_EQ(crvTestPdf::Difetti(*c.printout, pdf), "");
        const crvPaginaPdf dentro =
            crvTestPdf::Riquadro(*c.printout, pdf[0], wxRect(456, 46, 62, 14));
        EXPECT_EQ(dentro.Contiene("10.50"), c.destraSaldato == 515) << dentro.Testo();
        const crvPaginaPdf largo =
            crvTestPdf::Riquadro(*c.printout, pdf[0], wxRect(456, 46, 70, 14));
        EXPECT_TRUE(largo.Contiene("10.50")) << largo.Testo();
    }
}
