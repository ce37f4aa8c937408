#include "accounts/crvPanelEstrattoConto.h"
#include "accounts/crvPrintoutEstrattoConto.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include <wx/grid.h>

namespace {
class crvPrintoutEstrattoContoPdfTest : public crvTestAnagrafiche {};
} // namespace

// A customer of 200 characters with sales of eight-digit totals, each with an
// instalment whose terms are 150 characters: every description whole in its column,
// each row as tall as its text, the totals of the screen apart under the last row.
TEST_F(crvPrintoutEstrattoContoPdfTest, DescriptionsWrapWholeInTheirColumn) {
    const wxString nome = crvTestDatiLunghi::Testo(200);
    InserisciCliente(1, nome);
    ASSERT_TRUE(Db().Esegui("BEGIN"));
    for (int i = 0; i < 60; ++i) {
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
    ASSERT_EQ(righe, 120);
    crvPrintoutEstrattoConto printout("Estratto conto ", p, p->Griglia());
    EXPECT_EQ(printout.GetTitle(), "Estratto conto ");
    const wxString pdf = Percorso("estratto.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_GT(pagine.size(), 1u);
    wxGrid* g = p->Griglia();
    auto colonna = [g](int c) { return [g, c](int r) { return g->GetCellValue(r, c); }; };
    crvTestDatiLunghi::VerificaColonne(printout, pagine, printout.Piano(),
                                       {{20, 90, colonna(crvPanelEstrattoConto::COL_DATA)},
                                        {90, 200, colonna(crvPanelEstrattoConto::COL_DESCRIZIONE)}});
    const crvPaginaPdf& ultima = pagine.back();
    for (const wxString& totale : {p->GetSaldoPrecedente(), p->GetDare(), p->GetAvere(),
                                   p->GetSaldo()})
        EXPECT_TRUE(ultima.Trova(totale.AfterLast(' '))) << totale << "\n" << ultima.Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("estratto.png"), 100));
}
