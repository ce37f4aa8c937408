// An invoice whose taxable amount and row VAT land on half a cent: the editor's totals,
// the printed page and the stored totals all take the half cent up.
#include "controls/crvNumeri.h"
#include "documents/sales/crvTestFatture.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/grid.h>

namespace {
enum { QTA = 4, IVA = 5, PREZZO = 6, TOT = 9 };
const int OK = 36, NUOVA_RIGA = 42;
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
    // The rows with their four decimals, the totals to the cent.
    ASSERT_NO_FATAL_FAILURE(TotaliMostratiEStampati(e, "70.13", "15.43", "85.56",
                                                    {wxString::FromUTF8("€ 67.8750")},
                                                    {"70.12", "15.42", "85.55"}));

    Premi(e, OK);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore("SELECT totale_ie||'|'||totale_ic FROM fatture"), "70.13|85.56");
}
