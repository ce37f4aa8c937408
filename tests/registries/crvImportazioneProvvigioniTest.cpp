#include "registries/crvImportazioneProvvigioni.h"
#include "registries/crvTestAgenti.h"

class crvImportazioneProvvigioniTest : public crvTestAgenti {};

// Every opening of the commissions runs the import; with thousands of rows already
// stored, a scan of them per invoice would hold the panel for minutes.
TEST_F(crvImportazioneProvvigioniTest, EachInvoiceFindsItsRowThroughAnIndex) {
    wxString piano;
    ASSERT_TRUE(
        Db().Esegui(wxString("EXPLAIN QUERY PLAN ") + crvImportazioneProvvigioni::Istruzione(),
                    {5L}, [&](const crvRigaDb& r) {
                        piano += r.TestoEsatto(3) + "\n";
                        return true;
                    }));
    EXPECT_TRUE(piano.Contains("idx_provvigioni_agenti_id_fattura")) << piano;
    EXPECT_FALSE(piano.Contains("SCAN provvigioni_agenti")) << piano;
}
