#include "app/crvApp.h"
#include "common/crvDisegnoStampa.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvPrintoutListaMagazzino.h"
#include <wx/config.h>

namespace {
class crvPrintoutProdottiPerCategoriaPdfTest : public crvTestAmbiente {};

wxString Cella(int r, int c) {
    switch (c) {
    case 0: return wxString::Format("C%03d", r);
    case 1: return wxString::Format("Articolo %d", r);
    case 8: return "Viteria";
    default: return "";
    }
}
} // namespace

// The company line over the inventory keeps to its band above the date: wrapped whole
// when it fits there made smaller, else the two lines the band holds, the second ending
// in the mark that it goes on. The date's line is never overprinted.
TEST_F(crvPrintoutProdottiPerCategoriaPdfTest, HeadingLineKeepsToItsBand) {
    crvTestGrigliaLunga griglia(5, 13, Cella);
    const struct {
        size_t lunghezza;
        bool segnato;
    } casi[] = {{60, false}, {200, false}, {2000, true}};
    const wxRect banda(20, 4, 536, 16);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.lunghezza);
        const wxString azienda = crvTestDatiLunghi::Testo(c.lunghezza, 3);
        wxGetApp().GetConfig()->Write("intestazione_azienda", azienda);
        crvPrintoutListaMagazzino printout("Printout Lista Magazzino", nullptr, griglia.Griglia(),
                                           false);
        const wxString pdf = Percorso("inventario.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_EQ(pagine.size(), 1u);
        EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
        wxString letto = crvTestPdf::Riquadro(printout, pagine[0], banda).Testo();
        const crvPaginaPdf data = crvTestPdf::Riquadro(printout, pagine[0], wxRect(20, 20, 536, 10));
        EXPECT_TRUE(data.Testo().StartsWith("Inventario al ")) << data.Testo();
        // Everything above the column headings is in the band or the date's line.
        const crvPaginaPdf sopra = crvTestPdf::Riquadro(printout, pagine[0], wxRect(0, 0, 570, 30));
        EXPECT_EQ(sopra.parole.size(),
                  crvTestPdf::Riquadro(printout, pagine[0], banda).parole.size() + data.parole.size())
            << sopra.Testo();
        if (!c.segnato) {
            EXPECT_EQ(letto, azienda);
            continue;
        }
        ASSERT_TRUE(letto.EndsWith(crvDisegnoStampa::SEGUE)) << letto;
        letto.RemoveLast();
        EXPECT_TRUE(azienda.StartsWith(letto)) << letto;
        EXPECT_GT(letto.length(), 200u);
        EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("inventario.png"), 150));
    }
}
