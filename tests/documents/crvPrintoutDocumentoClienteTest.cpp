/*
 * Builds a quote, a DDT and a sales note from the same 18 rows and renders each twice, without and
 * with an additional text, to compare where the pages break. A table pairs each document's name
 * with a function that takes the text and returns the printout as its base class, so one loop
 * checks all three although their data types differ.
 */
#include "documents/crvTestDocumenti.h"
#include "documents/sales/crvPrintoutDDT.h"
#include "documents/sales/crvPrintoutNotaVendita.h"
#include "documents/sales/crvPrintoutPreventivi.h"
#include "support/crvTestStampa.h"
#include <functional>
#include <memory>

class crvPrintoutDocumentoClienteTest : public crvTestDocumenti {
protected:
    // Numbers rows from 0, so 18 rows end at "Articolo 17", the description the checks look for as
    // the last row. Works with a row type that has these three fields.
    template <class Riga> static std::vector<Riga> Righe(int n) {
        std::vector<Riga> righe(n);
        for (int i = 0; i < n; ++i) {
            righe[i].codice = wxString::Format("C%d", i);
            righe[i].descrizione = wxString::Format("Articolo %d", i);
            righe[i].quantita = 1;
        }
        return righe;
    }
};

// Rows that fill the first page to its last place: an empty additional text adds no
// page, a text that does not fit under them goes on a page of its own.
TEST_F(crvPrintoutDocumentoClienteTest, TestoAggiuntivoVuotoNonAggiungePagine) {
    typedef std::function<std::unique_ptr<crvPrintoutBase>(const wxString&)> Crea;
    const struct {
        const char* documento;
        Crea crea;
    } casi[] = {
        {"preventivo",
         [this](const wxString& testo) {
             crvDatiStampaDocumentoCliente d;
             d.idCliente = "-1";
             d.righe = Righe<crvRigaDocumento>(18);
             d.testoAggiuntivo = testo;
             return std::unique_ptr<crvPrintoutBase>(new crvPrintoutPreventivi("P", d, &Db()));
         }},
        {"DDT",
         [this](const wxString& testo) {
             crvDatiStampaDDT d;
             d.idCliente = "-1";
             d.righe = Righe<crvRigaDocumento>(18);
             d.testoAggiuntivo = testo;
             return std::unique_ptr<crvPrintoutBase>(new crvPrintoutDDT("P", d, &Db()));
         }},
        {"nota di vendita",
         [this](const wxString& testo) {
             crvDatiStampaNotaVendita d;
             d.idCliente = "-1";
             d.righe = Righe<crvRigaDocumento>(18);
             d.testoAggiuntivo = testo;
             return std::unique_ptr<crvPrintoutBase>(new crvPrintoutNotaVendita(L"P", d, &Db()));
         }},
    };
    for (const auto& c : casi) {
        // The printout is declared before the helper that receives a reference to it, and so is
        // destroyed after it.
        std::unique_ptr<crvPrintoutBase> senza = c.crea("");
        crvTestStampa stampaSenza(*senza);
        ASSERT_EQ(stampaSenza.NumeroPagine(), 1) << c.documento;
        EXPECT_TRUE(stampaSenza.Pagina(1).TrovaInizio("Articolo 17")) << c.documento;

        std::unique_ptr<crvPrintoutBase> con = c.crea("Merce resa franco magazzino");
        crvTestStampa stampaCon(*con);
        // Two pages here show that the 18 rows leave no room for even this short text. ASSERT ends
        // the test on a wrong count, before page 2 is asked for.
        ASSERT_EQ(stampaCon.NumeroPagine(), 2) << c.documento;
        EXPECT_TRUE(stampaCon.Pagina(1).TrovaInizio("Articolo 17")) << c.documento;
        EXPECT_FALSE(stampaCon.Pagina(1).TrovaInizio("Merce resa")) << c.documento;
        EXPECT_TRUE(stampaCon.Pagina(2).TrovaInizio("Merce resa")) << c.documento;
    }
}
