// An invoice whose taxable amount and row VAT land on half a cent: the editor's totals,
// the printed page and the stored totals all take the half cent up.
#include "controls/crvNumeri.h"
#include "documents/sales/crvTestFatture.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/grid.h>
#include <wx/stattext.h>

namespace {
enum { QTA = 4, IVA = 5, PREZZO = 6, TOT = 9 };
const int OK = 36, STAMPA = 38, NUOVA_RIGA = 42;
} // namespace

TEST_F(crvTestFatture, IMezziCentesimiDiUnaFatturaVannoInSu) {
    const long long cliente = Cliente("Rossi Forniture");
    crvPanelOperazioniFatture* e = NuovaFattura();
    ASSERT_TRUE(e);
    e->ImpostaCliente(wxString::Format("%lld", cliente), "Rossi Forniture");
    // 67.875 + 2.25 = 70.125 taxable; the VAT of 2.25 at 22% is 0.495, a double just
    // below the half (0.49499999...): 14.93 + 0.50.
    for (const char* prezzo : {"67.875", "2.25"}) {
        Premi(e, NUOVA_RIGA);
        const int r = e->m_grigliaRighe->GetNumberRows() - 1;
        crvTest::CambiaCella(e->m_grigliaRighe, r, QTA, "1");
        crvTest::CambiaCella(e->m_grigliaRighe, r, IVA, "22");
        crvTest::CambiaCella(e->m_grigliaRighe, r, PREZZO, prezzo);
        EXPECT_EQ(e->GetRighe()[r].totale.Valore(),
                  crvNumeri::LeggiReale(prezzo)); // the row keeps its digits
    }
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "70.13");
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "15.43");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "85.56");

    const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
        [&] {
            Premi(e, STAMPA);
            return true;
        },
        Percorso("fattura.pdf"));
    ASSERT_EQ(pagine.size(), 1u);
    const crvPaginaPdf& pagina = pagine[0];
    // The rows with their four decimals, the totals to the cent.
    EXPECT_TRUE(pagina.Contiene(wxString::FromUTF8("€ 67.8750"))) << pagina.Testo();
    EXPECT_TRUE(pagina.Contiene(wxString::FromUTF8("Imponibile € 70.13"))) << pagina.Testo();
    EXPECT_TRUE(pagina.Contiene(wxString::FromUTF8("IVA € 15.43"))) << pagina.Testo();
    EXPECT_TRUE(pagina.Contiene(wxString::FromUTF8("TOTALE € 85.56"))) << pagina.Testo();
    EXPECT_FALSE(pagina.Trova("70.12") || pagina.Trova("15.42") || pagina.Trova("85.55"))
        << pagina.Testo();

    Premi(e, OK);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore("SELECT totale_ie||'|'||totale_ic FROM fatture"), "70.13|85.56");
}
