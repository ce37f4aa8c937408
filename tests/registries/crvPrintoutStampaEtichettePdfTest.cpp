#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPanelClienti.h"
#include "registries/crvPrintoutStampaEtichette.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"

namespace {
class crvPrintoutStampaEtichettePdfTest : public crvTestAnagrafiche {};
} // namespace

// Address labels of customers with every field at its longest, both extra lines too:
// each label keeps to its place and shows the head of each of its texts.
TEST_F(crvPrintoutStampaEtichettePdfTest, LongestDataKeepsEachLabelInItsPlace) {
    using crvTestDatiLunghi::Testo;
    ASSERT_TRUE(Db().Esegui("BEGIN"));
    for (int i = 1; i <= 48; ++i)
        ASSERT_TRUE(Db().Esegui(
            "INSERT INTO clienti (id, ragione_sociale, indirizzo, citta, cap, prov, "
            "campo_aggiuntivo_testo2, campo_aggiuntivo_testo3) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {i, wxString::Format("%02d ", i) + Testo(197, i), Testo(150, i + 1), Testo(50, i + 2),
             "3510012345", "PADOVA PD", Testo(100, i + 3), Testo(100, i + 4)}))
            << Db().UltimoErrore();
    ASSERT_TRUE(Db().Esegui("COMMIT"));
    m_frame->ApriPanelClientiDaPrincipale();
    crvPanelClienti* l = m_frame->m_panelClienti;
    ASSERT_EQ(l->Griglia()->GetNumberRows(), 48);
    crvPrintoutStampaEtichette printout("Printout Stampa Etichette", l, l->Griglia());
    const wxString pdf = Percorso("etichette.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 2u);
    crvTestDatiLunghi::VerificaLista(printout, pagine, 48, 24, [&](int r) {
        return l->Griglia()->GetCellValue(r, 1).BeforeFirst(' ') + " " +
               l->Griglia()->GetCellValue(r, 1).AfterFirst(' ').BeforeFirst(' ');
    });
    for (int r = 0; r < 48; ++r) {
        const crvPaginaPdf& p = pagine[r / 24];
        EXPECT_TRUE(crvTestDatiLunghi::InizioSullaPagina(p, l->Griglia()->GetCellValue(r, 2), 2))
            << r;
        EXPECT_TRUE(p.Contiene("3510012345 " + l->Griglia()->GetCellValue(r, 3).BeforeFirst(' ')))
            << r;
    }
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("etichette.png"), 100));
}
