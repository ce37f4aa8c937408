#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvPrintoutStampaPrezziDymo.h"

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
