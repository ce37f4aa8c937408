/*
 * Builds two supplier documents through one table of factories and checks how each draws the
 * supplier's box. One test reads the text back from a printed PDF. The other makes the suppliers
 * table unreadable and looks at the drawn page together with the message box it raises. Both walk
 * the same cases, so a printout added to the table gets both checks.
 */
#include "documents/crvTestDocumentoPdf.h"
#include "documents/purchases/crvPrintoutOrdiniFornitori.h"
#include "documents/purchases/crvPrintoutUscita.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestStampa.h"
#include <functional>
#include <memory>

namespace {
class crvPrintoutRiquadroFornitorePdfTest : public crvTestDocumentoPdf {
protected:
    struct Caso {
        const char* nome;
        // Returns the base wxPrintout so that one loop can drive unrelated printout classes; the
        // caller owns the result.
        std::function<std::unique_ptr<wxPrintout>(const crvDatiStampaDocumentoCliente&)> crea;
    };
    // The lambdas capture the database pointer by value, because they are called after this method
    // and its local variable are gone.
    std::vector<Caso> Casi() {
        crvDatabase* db = &Db();
        return {{"uscita",
                 [db](const crvDatiStampaDocumentoCliente& d) {
                     return std::make_unique<crvPrintoutUscita>("Printout Uscita", d, db);
                 }},
                {"ordine", [db](const crvDatiStampaDocumentoCliente& d) {
                     return std::make_unique<crvPrintoutOrdiniFornitori>(
                         "Printout Ordine fornitore", d, db);
                 }}};
    }
};
} // namespace

// The supplier box of the outgoing document and of the supplier order: the supplier's
// data under its captions, and no tax-code caption, since suppliers keep none.
TEST_F(crvPrintoutRiquadroFornitorePdfTest, SenzaDidascaliaDelCodiceFiscale) {
    for (const Caso& caso : Casi()) {
        std::unique_ptr<wxPrintout> printout = caso.crea(Dati(1));
        const std::vector<crvPaginaPdf> pagine =
            crvTestPdf::Stampa(*printout, Percorso(wxString(caso.nome) + ".pdf"));
        ASSERT_FALSE(pagine.empty()) << caso.nome;
        EXPECT_EQ(crvTestPdf::Difetti(*printout, pagine).utf8_string(), "") << caso.nome;
        const crvPaginaPdf& p = pagine[0];
        for (const char* didascalia :
             {"Fornitore", "Rag.", "Indirizzo", "C.A.P.", "Prov.", "P.IVA"})
            EXPECT_TRUE(p.Trova(didascalia)) << caso.nome << " " << didascalia;
        EXPECT_TRUE(p.Trova("IT01234567890123456X")) << caso.nome;
        // The absence counts for something only because the captions above were found on the same
        // page, which shows that its text can be read.
        EXPECT_FALSE(p.Trova("C.F.")) << caso.nome << "\n" << p.Testo();
    }
}

// A supplier that cannot be read: the box names the customer's data, as these two
// printouts always have, then SQLite's message; the page is drawn with the captions.
TEST_F(crvPrintoutRiquadroFornitorePdfTest, FornitoreIlleggibileSiSegnala) {
    // Renaming the table keeps the database open and working, so only the statements that name
    // fornitori fail.
    ASSERT_TRUE(Db().Esegui("ALTER TABLE fornitori RENAME TO fornitori_altrove"));
    for (const Caso& caso : Casi()) {
        // Clearing the dialogs in each round lets the count below be exactly one, and the answer
        // must be ready before the page is drawn.
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        std::unique_ptr<wxPrintout> printout = caso.crea(Dati(1));
        crvTestStampa stampa(*printout);
        crvPaginaStampata pagina = stampa.Pagina(1);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u) << caso.nome;
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  "Errore durante il caricamento dei dati del clienteno such table: fornitori")
            << caso.nome;
        EXPECT_TRUE(pagina.Contiene("Fornitore") && pagina.Contiene("P.IVA")) << caso.nome;
        EXPECT_FALSE(pagina.Contiene("C.F.")) << caso.nome;
    }
}
