#include "common/crvDisegnoStampa.h"
#include "common/crvPrintoutBase.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestPdf.h"
#include "support/crvTestStampa.h"
#include <wx/dc.h>

namespace {

// Texts of known sizes, each measured on the context it is drawn on, a right-aligned
// text on their line and a caption centred in a box.
class crvPrintoutMisure : public crvPrintoutBase {
public:
    crvPrintoutMisure() : crvPrintoutBase("Printout Misure") {}
    struct Misurata {
        wxString testo;
        double punti;
        wxSize misura;
    };
    std::vector<Misurata> misurate;

protected:
    int Pianifica(wxDC&) override { return 2; }
    void DisegnaPagina(wxDC& dc, int pagina) override {
        misurate.clear();
        int y = 40;
        for (double p : {5.0, 8.0, 10.0, 14.0}) {
            crvDisegnoStampa::Font(dc, p, false);
            const wxString testo = wxString::Format("Misura%g pagina%d", p, pagina);
            dc.DrawText(testo, 20, y);
            misurate.push_back({testo, p, dc.GetTextExtent(testo)});
            crvDisegnoStampa::TestoADestra(dc, "Destra", 550, y);
            y += 40;
        }
        dc.DrawRectangle(300, 300, 200, 40);
        crvDisegnoStampa::Font(dc, 10, true);
        crvDisegnoStampa::TestoCentratoNelRiquadro(dc, "Centrato", wxRect(300, 300, 200, 40));
    }
};

class crvTestPdfTest : public crvTestAmbiente {};

} // namespace

// On paper a point is a point of the page: a text is as tall as its size says (not
// the printer context's 4/3 of it) and as wide as the context measured it, so what
// the page places by measure lands where it was meant to.
TEST_F(crvTestPdfTest, PrintedTextHasThePageSizeAndMeasuredWidth) {
    crvPrintoutMisure printout;
    const wxString pdf = Percorso("misure.pdf");
    std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 2u);
    const std::vector<crvPrintoutMisure::Misurata> sullaStampante = printout.misurate;
    const crvPaginaPdf& p = pagine[1];
    EXPECT_NEAR(p.larghezza, 595, 1); // A4, its printable area filled by the 570 x 850 page
    EXPECT_NEAR(p.altezza, 842, 1);
    const double sx = printout.AreaStampa().x * p.larghezza / printout.CartaStampa().x / 570;
    const double sy = printout.AreaStampa().y * p.altezza / printout.CartaStampa().y / 850;
    const double ox = printout.OrigineStampa().x * p.larghezza / printout.CartaStampa().x;
    ASSERT_EQ(sullaStampante.size(), 4u);
    for (const auto& m : sullaStampante) {
        const crvParolaPdf* inizio = p.Trova(m.testo.BeforeFirst(' '));
        ASSERT_TRUE(inizio) << p.Testo();
        const crvParolaPdf* fine = inizio + 1;
        ASSERT_EQ(fine->testo, "pagina2") << p.Testo();
        // The line box of the sans font is 1.16 of its size.
        const double altezza = (inizio->y1 - inizio->y0) / sy / m.punti;
        EXPECT_GT(altezza, 1.05) << m.testo;
        EXPECT_LT(altezza, 1.25) << m.testo;
        EXPECT_NEAR((fine->x1 - inizio->x0) / sx, m.misura.x, 0.03 * m.misura.x) << m.testo;
        EXPECT_NEAR((inizio->y1 - inizio->y0) / sy, m.misura.y, 0.1 * m.misura.y) << m.testo;
    }
    const crvParolaPdf* destra = p.Trova("Destra");
    ASSERT_TRUE(destra);
    EXPECT_NEAR(destra->x1, ox + 550 * sx, 1.5);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    EXPECT_TRUE(crvTestPdf::Png(pdf, 2, Percorso("misure.png"), 100));
}

// The checks see what a user sees: words run together, a word out of the page, a box
// edge through a word.
TEST_F(crvTestPdfTest, FaultsOfAPrintedPageAreFound) {
    class crvPrintoutDifettoso : public crvPrintoutBase {
    public:
        crvPrintoutDifettoso() : crvPrintoutBase("Printout Difettoso") {}

    protected:
        int Pianifica(wxDC&) override { return 1; }
        void DisegnaPagina(wxDC& dc, int) override {
            crvDisegnoStampa::Font(dc, 10, false);
            dc.DrawText("Sovrapposto", 20, 40);
            dc.DrawText("Accavallato", 40, 44);
            dc.DrawText("Fuori", 550, 100);
            dc.DrawRectangle(100, 200, 100, 40);
            dc.DrawText("Attraversato", 180, 210);
            dc.DrawText("Dentro", 110, 210);
        }
    } printout;
    std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, Percorso("difetti.pdf"));
    ASSERT_EQ(pagine.size(), 1u);
    const wxString difetti = crvTestPdf::Difetti(printout, pagine);
    EXPECT_TRUE(difetti.Contains("overlap: \"Sovrapposto\"")) << difetti;
    EXPECT_TRUE(difetti.Contains("off the page: \"Fuor")) << difetti;
    EXPECT_TRUE(difetti.Contains("runs through \"Attraversato\"")) << difetti;
    EXPECT_FALSE(difetti.Contains("\"Dentro\"")) << difetti;
}

// The reference drawing of a page that no one looks at skips its picture: what the
// context measures, places and notes is what it notes over the page's whole picture
// (texts measured, right-aligned, centred and wrapped, boxes and lines).
TEST_F(crvTestPdfTest, APageNotedWithoutItsPictureIsNotedAsOverIt) {
    class crvPrintoutACapo : public crvPrintoutMisure {
    protected:
        void DisegnaPagina(wxDC& dc, int pagina) override {
            crvPrintoutMisure::DisegnaPagina(dc, pagina);
            crvDisegnoStampa::Font(dc, 9, false);
            const wxArrayString righe = SpezzaTesto(
                dc, "Bulloneria industriale viteria inox zincata in confezioni da cento pezzi", 90);
            for (size_t i = 0; i < righe.size(); ++i)
                dc.DrawText(righe[i], 20, 400 + 12 * int(i));
            dc.DrawLine(20, 380, 550, 380);
        }
    } printout;
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    for (int pagina : {1, 2}) {
        const crvPaginaStampata senza = stampa.Pagina(pagina);
        const std::vector<crvPrintoutMisure::Misurata> misurateSenza = printout.misurate;
        crvPaginaStampata sopra;
        ASSERT_TRUE(stampa.SalvaPng(pagina, Percorso("pagina.png"), 1, &sopra));
        EXPECT_TRUE(senza.riuscita);
        EXPECT_GT(senza.testi.size(), 10u);
        EXPECT_EQ(senza.Elenco(), sopra.Elenco()) << pagina;
        for (size_t i = 0; i < senza.testi.size() && i < sopra.testi.size(); ++i)
            EXPECT_EQ(senza.testi[i].larghezza, sopra.testi[i].larghezza) << senza.testi[i].testo;
        ASSERT_EQ(senza.rettangoli.size(), sopra.rettangoli.size());
        for (size_t i = 0; i < senza.rettangoli.size(); ++i)
            EXPECT_EQ(senza.rettangoli[i].riquadro, sopra.rettangoli[i].riquadro);
        ASSERT_EQ(senza.linee.size(), sopra.linee.size());
        for (size_t i = 0; i < senza.linee.size(); ++i)
            EXPECT_TRUE(senza.linee[i].da == sopra.linee[i].da && senza.linee[i].a == sopra.linee[i].a);
        ASSERT_EQ(misurateSenza.size(), printout.misurate.size());
        for (size_t i = 0; i < misurateSenza.size(); ++i)
            EXPECT_EQ(misurateSenza[i].misura, printout.misurate[i].misura) << misurateSenza[i].testo;
    }
}
