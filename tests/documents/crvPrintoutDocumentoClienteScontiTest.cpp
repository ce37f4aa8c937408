// A discount an older file does not hold (an empty text or NULL) prints as a discount of
// 0 prints on the same page, never a bare "%": every kind whose rows keep discounts,
// reopened from the file and printed through its print button.
#include "documents/crvTestGeneriDocumento.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/bmpbuttn.h>

namespace {
class crvPrintoutDocumentoClienteScontiTest : public crvTestGeneriDocumento {};

struct crvRigheConSconti {
    const char* genere;
    const char* tabella;
    // Whether its rows keep the second discount, and whether its page prints discounts.
    bool sconto2, stampati;
};
} // namespace

TEST_F(crvPrintoutDocumentoClienteScontiTest, AMissingDiscountPrintsAsZero) {
    const crvRigheConSconti tipi[] = {
        {"fattura", "righe_fatture", true, true},   {"FVS", "righe_fvs", true, true},
        {"vendita", "righe_vendite", true, true},   {"preventivo", "righe_preventivi", true, true},
        {"uscita", "righe_uscite", true, true},     {"fornitura", "righe_forniture", false, false},
    };
    for (const crvRigheConSconti& t : tipi) {
        SCOPED_TRACE(t.genere);
        const crvGenereDocumento& g = GenereDocumento(t.genere);
        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        Righe(g, e, {{"2", "22", "1234,56", "", "", ""}, {"1", "22", "1500", "10", "", ""}});
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        // The first row holds neither discount, the second only the first.
        const wxString tabella = t.tabella;
        ASSERT_TRUE(Db().Esegui("UPDATE " + tabella + " SET sconto = '' WHERE rowid = (SELECT "
                                "min(rowid) FROM " + tabella + ");"));
        if (t.sconto2) {
            ASSERT_TRUE(Db().Esegui("UPDATE " + tabella + " SET sconto2 = NULL WHERE rowid = "
                                    "(SELECT min(rowid) FROM " + tabella + ");"));
            ASSERT_TRUE(Db().Esegui("UPDATE " + tabella + " SET sconto2 = '' WHERE rowid = "
                                    "(SELECT max(rowid) FROM " + tabella + ");"));
        }

        e = Modifica(g);
        ASSERT_TRUE(e);
        const std::vector<crvPaginaPdf> pagine = Stampa(e, g.nome);
        ASSERT_EQ(pagine.size(), 1u);
        const crvPaginaPdf& pagina = pagine[0];
        EXPECT_EQ(pagina.Volte("%"), 0) << pagina.Testo();
        EXPECT_EQ(pagina.Volte("0%"), t.stampati ? 3 : 0) << pagina.Testo();
        EXPECT_EQ(pagina.Volte("10%"), t.stampati ? 1 : 0) << pagina.Testo();
        EXPECT_EQ(pagina.Volte("22%"), 2) << pagina.Testo();
        Premi(e->m_pulsanteAnnulla);
        Chiudi(g);
    }
}
