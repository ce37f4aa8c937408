#include "accounts/crvPanelEstrattoConto.h"
#include "accounts/crvPrintoutEstrattoConto.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"

namespace {
class crvPrintoutEstrattoContoPdfTest : public crvTestAnagrafiche {};
} // namespace

// A customer of 200 characters with a thousand sales of eight-digit totals, each with
// an instalment whose terms are 150 characters: every cell in its column, the totals
// of the screen apart under the last row.
TEST_F(crvPrintoutEstrattoContoPdfTest, LongestDataPrintsCleanOnEveryPage) {
    const wxString nome = crvTestDatiLunghi::Testo(200);
    InserisciCliente(1, nome);
    ASSERT_TRUE(Db().Esegui("BEGIN"));
    for (int i = 0; i < 500; ++i) {
        const wxString data = wxString::Format("2015-%02d-%02d", 1 + i / 28 % 12, 1 + i % 28);
        ASSERT_TRUE(Db().Esegui("INSERT INTO vendite (id, numero, anno, id_cliente, data, "
                                "totale_ic) VALUES (?, ?, 2015, 1, ?, ?)",
                                {i + 1, 1234567890 - i, data, 12345678.90}))
            << Db().UltimoErrore();
        ASSERT_TRUE(Db().Esegui("INSERT INTO pagamenti_vendite (id, id_vendita, data, modalita, "
                                "importo, importo_saldato, data_saldo) VALUES (NULL, ?, "
                                "'2015-01-01', ?, 12345678.90, 12345678.80, ?)",
                                {i + 1, crvTestDatiLunghi::Testo(150, i), data}))
            << Db().UltimoErrore();
    }
    ASSERT_TRUE(Db().Esegui("COMMIT"));
    m_frame->ApriPanelEstrattoContoDaClienti("1", nome);
    crvPanelEstrattoConto* p = m_frame->m_panelEstrattoConto;
    ASSERT_TRUE(p);
    Premi(p, crvPanelEstrattoConto::ID_AGGIORNA);
    const int righe = p->Griglia()->GetNumberRows();
    ASSERT_EQ(righe, 1000);
    crvPrintoutEstrattoConto printout("Estratto conto ", p, p->Griglia());
    const wxString pdf = Percorso("estratto.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 16u);
    crvTestDatiLunghi::VerificaLista(printout, pagine, righe, 65, [&](int r) {
        return p->Griglia()->GetCellValue(r, crvPanelEstrattoConto::COL_DATA) + " " +
               p->Griglia()->GetCellValue(r, crvPanelEstrattoConto::COL_DESCRIZIONE).BeforeFirst(' ');
    });
    const crvPaginaPdf& ultima = pagine.back();
    for (const wxString& totale : {p->GetSaldoPrecedente(), p->GetDare(), p->GetAvere(),
                                   p->GetSaldo()})
        EXPECT_TRUE(ultima.Trova(totale.AfterLast(' '))) << totale << "\n" << ultima.Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 16, Percorso("estratto.png"), 100));
}
