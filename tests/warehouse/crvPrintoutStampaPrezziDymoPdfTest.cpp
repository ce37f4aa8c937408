#include "common/crvDisegnoStampa.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvPrintoutStampaPrezziDymo.h"
#include <algorithm>

namespace {
class crvPrintoutStampaPrezziDymoPdfTest : public crvTestAmbiente {};

const char* const CODICI[] = {"7", "80012345", "ABCDEFGHIJ0123456789",
                              "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "LOTTO 42-B"};
} // namespace

// The label's symbol decodes to its code on a label printer of 300 and 600 dots per
// inch (a 54 x 101 mm label), whatever the code's length.
TEST_F(crvPrintoutStampaPrezziDymoPdfTest, SymbolDecodesAt300And600Dpi) {
    for (const char* codice : CODICI)
        for (int dpi : {300, 600}) {
            crvPrintoutStampaPrezziDymo printout("Printout Dymo", codice,
                                                 crvTestDatiLunghi::Testo(150), "12.50");
            const wxString png = Percorso(wxString::Format("dymo%d.png", dpi));
            ASSERT_TRUE(crvTestPdf::Disegna(printout, 1, wxSize(54, 101), dpi, png));
            EXPECT_EQ(crvTestPdf::CodiciBarre(png), std::vector<wxString>{codice})
                << codice << " " << dpi;
        }
}

// Through the print path the turned description line stays clear of the bars.
TEST_F(crvPrintoutStampaPrezziDymoPdfTest, LabelPrintsClean) {
    crvPrintoutStampaPrezziDymo printout("Printout Dymo", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123",
                                         crvTestDatiLunghi::Testo(150), "12.50");
    const wxString pdf = Percorso("dymo.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 1u);
    // The reference drawing lists no turned text: the PDF's words of the printed line
    // are the only difference allowed.
    wxString difetti = crvTestPdf::Difetti(printout, pagine);
    wxString resto;
    for (const wxString& riga : wxSplit(difetti, '\n'))
        if (!riga.empty() && !(riga.Contains("in the PDF 1 more times than drawn") &&
                               printout.RigaStampata().Contains(riga.AfterFirst('"').BeforeFirst('"'))))
            resto += riga + "\n";
    EXPECT_EQ(resto.utf8_string(), "");
    EXPECT_TRUE(crvTestDatiLunghi::InizioSullaPagina(pagine[0], printout.RigaStampata()))
        << pagine[0].Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("dymo.png"), 100));
}

// The description takes the label's one line: a longer one in a smaller type, down to
// 70 % of the size, whole while that holds it; only past that cut, the cut marked with
// the ellipsis. On paper the line reads as printed, no thinner than 70 % of a short
// one, and the symbol beside it still scans.
TEST_F(crvPrintoutStampaPrezziDymoPdfTest, LongDescriptionIsMadeSmallerThenMarked) {
    const wxString segue = crvDisegnoStampa::SEGUE;
    const struct {
        const char* caso;
        wxString descrizione;
        bool ridotta, intera;
    } casi[] = {
        {"short", "Dado M8", false, true},
        {"smaller", "Cacciavite a croce con impugnatura magnetizzata", true, true},
        {"cut", crvTestDatiLunghi::Testo(150), true, false},
    };
    double spessoreIntero = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        crvPrintoutStampaPrezziDymo printout("Printout Dymo", "8001234567890", c.descrizione, "1");
        const wxString pdf = Percorso("descrizione.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_EQ(pagine.size(), 1u);
        const wxString riga = printout.RigaStampata();
        const crvPaginaPdf& pagina = pagine[0];
        ASSERT_FALSE(pagina.parole.empty());
        if (c.intera) {
            EXPECT_EQ(wxString(riga).Trim(), c.descrizione);
        } else {
            ASSERT_TRUE(riga.EndsWith(segue)) << riga;
            EXPECT_TRUE(c.descrizione.StartsWith(riga.Left(riga.length() - 1).Trim())) << riga;
        }
        EXPECT_EQ(pagina.Testo(), wxString(riga).Trim()) << c.descrizione;
        // Across the line, the height of its type.
        double spessore = 0;
        for (const crvParolaPdf& w : pagina.parole)
            spessore = std::max(spessore, w.x1 - w.x0);
        if (!c.ridotta)
            spessoreIntero = spessore;
        ASSERT_GT(spessoreIntero, 0);
        if (c.ridotta) {
            EXPECT_LT(spessore, 0.97 * spessoreIntero);
            EXPECT_GE(spessore, 0.69 * spessoreIntero);
        }
        const wxString png = Percorso("descrizione.png");
        ASSERT_TRUE(crvTestPdf::Png(pdf, 1, png, 300));
        EXPECT_EQ(crvTestPdf::CodiciBarre(png), std::vector<wxString>{"8001234567890"});
    }
}
