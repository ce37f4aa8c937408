/*
 * Prints schedules of long names, long terms and large amounts to PDF and checks that no text is
 * lost or leaves its column. For invoices and then for supplies, it fills the tables, opens the
 * panel, builds a printout on the panel's grid and compares the pages with the cells of that grid.
 * The panel has to stay open until the checks are done, because both the printout and the expected
 * texts read its grid.
 */
#include "accounts/crvPanelScadenziario.h"
#include "accounts/crvPrintoutScadenziario.h"
#include "common/crvModi.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include <wx/grid.h>

namespace {
class crvPrintoutScadenziarioPdfTest : public crvTestAnagrafiche {};
} // namespace

// The schedules of invoices and of supplies, a 200-character customer and supplier
// and the usual long name, 150-character terms and eight-digit amounts: the name
// column headed "Cliente" or "Fornitore", every name and term whole in its column,
// the totals of every row apart under the last one.
TEST_F(crvPrintoutScadenziarioPdfTest, NamesAndTermsWrapWholeInTheirColumns) {
    using crvTestDatiLunghi::Testo;
    const wxString lungo = Testo(200);
    const wxString solito = "Bar Centrale di Rossi Giovanni & C. S.n.c. - Forniture alberghiere";
    // Ids 1 and 2 exist among customers and suppliers alike, so one formula can pick the party for
    // both families.
    InserisciCliente(1, lungo);
    InserisciCliente(2, solito);
    InserisciFornitore(1, lungo);
    InserisciFornitore(2, solito);
    // `controparte` is a whole column name here, such as id_cliente, and goes into the SQL as it
    // stands.
    const struct {
        const char *documenti, *pagamenti, *collegamento, *controparte, *intestazione;
        int tipo;
        void (crvFramePrincipale::*apri)();
        void (crvFramePrincipale::*chiudi)();
    } famiglie[] = {
        {"fatture", "pagamenti_fatture", "id_fattura", "id_cliente", "Cliente",
         MODO_SCELTA_FATTURE, &crvFramePrincipale::ApriPanelScadenziarioDaFatture,
         &crvFramePrincipale::ChiudiPanelScadenziarioDaFatture},
        {"forniture", "pagamenti_forniture", "id_fornitura", "id_fornitore", "Fornitore",
         MODO_SCELTA_FORNITURE, &crvFramePrincipale::ApriPanelScadenziarioDaForniture,
         &crvFramePrincipale::ChiudiPanelScadenziarioDaForniture},
    };
    const int righe = 60;
    for (const auto& f : famiglie) {
        // One transaction holds the 120 inserts of a family, which spares SQLite a commit for
        // each.
        ASSERT_TRUE(Db().Esegui("BEGIN"));
        for (int i = 0; i < righe; ++i) {
            // 1 + i % 2 alternates the 200-character name with the usual one, so neighbouring rows
            // differ in the text they must hold.
            ASSERT_TRUE(Db().Esegui(wxString("INSERT INTO ") + f.documenti + " (id, numero, anno, " +
                                        f.controparte + ") VALUES (?, ?, 2026, ?)",
                                    {i + 1, 1234567890 - i, 1 + i % 2}))
                << Db().UltimoErrore();
            // The empty settlement date keeps every instalment open; otherwise the panel would not
            // list all 60.
            ASSERT_TRUE(Db().Esegui(wxString("INSERT INTO ") + f.pagamenti + " (id, " +
                                        f.collegamento +
                                        ", data, modalita, importo, importo_saldato, data_saldo) "
                                        "VALUES (NULL, ?, '2026-12-31', ?, 12345678.90, "
                                        "12345678.80, '')",
                                    {i + 1, Testo(150, i)}))
                << Db().UltimoErrore();
        }
        ASSERT_TRUE(Db().Esegui("COMMIT"));
        (m_frame->*f.apri)();
        crvPanelScadenziario* p = m_frame->m_panelScadenziario;
        ASSERT_TRUE(p);
        wxGrid* g = p->Griglia();
        ASSERT_EQ(g->GetNumberRows(), righe);
        crvPrintoutScadenziario printout("Printout scadenziario ", p, g, f.tipo);
        EXPECT_EQ(printout.GetTitle(), "Printout scadenziario ");
        const wxString pdf = Percorso(wxString(f.documenti) + ".pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_GT(pagine.size(), 1u) << f.documenti;
        // Gives, for a column, a function from row to cell text. The inner lambda copies the grid
        // pointer and the index, so it stays valid after the outer one returns.
        auto colonna = [g](int c) { return [g, c](int r) { return g->GetCellValue(r, c); }; };
        // The number pairs are the left and right limits of a column on the page. The expected
        // texts come from the grid, so the order of rows that share a due date does not matter.
        crvTestDatiLunghi::VerificaColonne(
            printout, pagine, printout.Piano(),
            {{90, 200, colonna(crvPanelScadenziario::COL_CONTROPARTE)},
             {280, 380, colonna(crvPanelScadenziario::COL_MODALITA)}});
        // The headings share their line with the first row: found by word.
        for (const crvPaginaPdf& pagina : pagine)
            for (const char* t : {"Data", f.intestazione, "Numero", "Anno", "Modalita'"})
                EXPECT_TRUE(pagina.Trova(t)) << t << "\n" << pagina.Testo();
        // 60 x 12345678.90 = 740740734.00, and 60 x 12345678.80 = 740740728.00 for the settled
        // sum.
        EXPECT_TRUE(crvTestDatiLunghi::ImportoDopo(pagine.back(), "Totale", "740740734.00"))
            << pagine.back().Testo();
        EXPECT_TRUE(crvTestDatiLunghi::ImportoDopo(pagine.back(), "Saldato", "740740728.00"))
            << pagine.back().Testo();
        EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso(wxString(f.documenti) + ".png"), 100));
        (m_frame->*f.chiudi)();
    }
}
