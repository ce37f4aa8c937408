#include "common/crvDisegnoStampa.h"
#include "common/crvPrintoutBase.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestPdf.h"
#include <wx/dc.h>
#include <cmath>

namespace {
// The same words at the small sizes of the lists and at six times their size.
class crvPrintoutCorpi : public crvPrintoutBase {
public:
    static constexpr int GRANDE = 6;
    crvPrintoutCorpi() : crvPrintoutBase("Printout Corpi") {}
    static wxString Testo(int riga) { return wxString::Format("riga%d iiiiiiiiii lllll ttttt", riga); }

protected:
    int Pianifica(wxDC&) override { return 1; }
    void DisegnaPagina(wxDC& dc, int) override {
        int y = 40;
        for (int i = 0; i < 3; ++i) {
            const double punti = 5 + i; // 5, 6 and 7 points
            crvDisegnoStampa::Font(dc, punti, i == 1);
            dc.DrawText(Testo(2 * i), 20, y);
            crvDisegnoStampa::Font(dc, punti * GRANDE, i == 1);
            dc.DrawText(Testo(2 * i + 1), 20, y + 20);
            y += 120;
        }
    }
};

class crvPosizioniGlifiTest : public crvTestAmbiente {};

} // namespace

// On paper a small text keeps its font's proportions: its words are a sixth as wide as
// at six times the size, and the blank between two words is there. Letters placed at
// whole units of the page come out up to a fifth narrower or wider at these sizes.
TEST_F(crvPosizioniGlifiTest, SmallPrintedTextHasItsFontsOwnAdvances) {
    crvPrintoutCorpi printout;
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, Percorso("corpi.pdf"));
    ASSERT_EQ(pagine.size(), 1u);
    const crvPaginaPdf& p = pagine[0];
    for (int i = 0; i < 3; ++i) {
        for (const char* parola : {"iiiiiiiiii", "lllll", "ttttt"}) {
            // The small one first, in reading order; the large one on the line below.
            const crvParolaPdf* piccola = nullptr;
            const crvParolaPdf* grande = nullptr;
            for (const crvParolaPdf& w : p.parole)
                if (w.testo == parola && w.y0 > 30 + 120 * i && w.y0 < 130 + 120 * i)
                    (piccola ? grande : piccola) = &w;
            ASSERT_TRUE(piccola && grande) << p.Testo();
            const double attesa = (grande->x1 - grande->x0) / crvPrintoutCorpi::GRANDE;
            EXPECT_NEAR(piccola->x1 - piccola->x0, attesa, attesa * 0.04) << parola << " " << i;
        }
        const crvParolaPdf* riga = p.Trova(wxString::Format("riga%d", 2 * i));
        const crvParolaPdf* dopo = nullptr;
        for (const crvParolaPdf& w : p.parole)
            if (riga && w.testo == "iiiiiiiiii" && std::abs(w.y0 - riga->y0) < 1)
                dopo = &w;
        ASSERT_TRUE(riga && dopo) << p.Testo();
        // A blank is about a quarter of the size; rounded away it is next to nothing.
        EXPECT_GT(dopo->x0 - riga->x1, (5 + i) * 0.2) << i;
    }
}
