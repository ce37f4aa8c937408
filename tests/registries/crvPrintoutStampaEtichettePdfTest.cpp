#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPanelClienti.h"
#include "registries/crvPrintoutStampaEtichette.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include <wx/grid.h>

namespace {
class crvPrintoutStampaEtichettePdfTest : public crvTestAnagrafiche {};
} // namespace

// Address labels of customers with the longest name, address and town, every other
// one with both extra lines: each label keeps to its place and shows every word of
// each of its texts, in order, made smaller where the label needs it.
TEST_F(crvPrintoutStampaEtichettePdfTest, LongestDataKeepsEachLabelWholeInItsPlace) {
    using crvTestDatiLunghi::Testo;
    ASSERT_TRUE(Db().Esegui("BEGIN"));
    for (int i = 1; i <= 30; ++i)
        ASSERT_TRUE(Db().Esegui(
            "INSERT INTO clienti (id, ragione_sociale, indirizzo, citta, cap, prov, "
            "campo_aggiuntivo_testo2, campo_aggiuntivo_testo3) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {i, wxString::Format("%02d ", i) + Testo(197, i), Testo(150, i + 1), Testo(50, i + 2),
             "3510012345", "PADOVA PD", i % 2 ? wxString() : Testo(30, i + 3),
             i % 2 ? wxString() : Testo(30, i + 4)}))
            << Db().UltimoErrore();
    ASSERT_TRUE(Db().Esegui("INSERT INTO clienti (id, ragione_sociale, indirizzo, citta, cap, "
                            "prov) VALUES (31, '31 Bar Centrale di Rossi Giovanni & C. S.n.c.', "
                            "'Via Roma 1', 'Padova', '35100', 'PD')"));
    ASSERT_TRUE(Db().Esegui("COMMIT"));
    m_frame->ApriPanelClientiDaPrincipale();
    crvPanelClienti* l = m_frame->m_panelClienti;
    wxGrid* g = l->Griglia();
    ASSERT_EQ(g->GetNumberRows(), 31);
    crvPrintoutStampaEtichette printout("Printout Stampa Etichette", l, g);
    const wxString pdf = Percorso("etichette.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 2u);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    const int xEtichetta[] = {20, 207, 394};
    for (int r = 0; r < 31; ++r) {
        const int x = xEtichetta[r % 24 % 3];
        const crvPaginaPdf colonna = crvTestPdf::Colonna(printout, pagine[r / 24], x, x + 167);
        const wxString testi[] = {l->CampoAggiuntivoTesto2(r), g->GetCellValue(r, 1),
                                  l->CampoAggiuntivoTesto3(r), g->GetCellValue(r, 2),
                                  g->GetCellValue(r, 4) + " " + g->GetCellValue(r, 3) + " (" +
                                      g->GetCellValue(r, 5) + ")"};
        wxString etichetta;
        for (const wxString& t : testi)
            if (!t.empty())
                etichetta += (etichetta.empty() ? "" : " ") + t;
        EXPECT_TRUE(colonna.Contiene(etichetta)) << r << ": " << etichetta << "\n" << colonna.Testo();
    }
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("etichette.png"), 100));
}
