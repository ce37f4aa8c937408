#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvPrintoutStampaPrezzi.h"
#include "warehouse/crvTestStrumentiMagazzino.h"
#include <algorithm>

namespace {
class crvPrintoutStampaPrezziPdfTest : public crvTestStrumentiMagazzino {
protected:
    // Codes of 1, 8, 20 and 30 characters and ones with a blank, each label its own
    // (the decoder reports a symbol found twice once), the longest side by side on a
    // line of labels.
    static wxString Codice(int i) {
        const int n = i / 6;
        switch (i % 6) {
        case 0: return wxString(wxUniChar("0123456789ABCDEF"[n]));
        case 1: return wxString::Format("800123%02d", n);
        case 2: return wxString::Format("ABCDEFGHIJ01234567%02d", n);
        case 3: return wxString::Format("ABCDEFGHIJKLMNOPQRSTUVWXYZ01%02d", n);
        case 4: return wxString::Format("0123456789ZYXWVUTSRQPONMLKJI%02d", n);
        default: return wxString::Format("LOTTO %02d-B", n);
        }
    }
    // A sheet of 33 labels with the longest descriptions.
    static std::vector<crvEtichettaPrezzo> Etichette() {
        std::vector<crvEtichettaPrezzo> e;
        for (int i = 0; i < crvPrintoutStampaPrezzi::PER_PAGINA; ++i)
            e.push_back({Codice(i), "C", crvTestDatiLunghi::Testo(150, i),
                         crvTestDatiLunghi::IMPORTO});
        return e;
    }
    static std::vector<wxString> Attesi() {
        std::vector<wxString> attesi;
        for (const crvEtichettaPrezzo& e : Etichette())
            attesi.push_back(e.codiceBarre);
        std::sort(attesi.begin(), attesi.end());
        return attesi;
    }
    static std::vector<wxString> Ordinati(std::vector<wxString> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};
} // namespace

// Through the print path: each label's code and two description lines stay inside
// the label, and the PDF's bars decode to every code of the sheet.
TEST_F(crvPrintoutStampaPrezziPdfTest, SheetPrintsCleanAndEverySymbolScans) {
    crvPrintoutStampaPrezzi printout("Printout Stampa Prezzi", Etichette(), nullptr);
    const wxString pdf = Percorso("etichette.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    for (int i = 0; i < crvPrintoutStampaPrezzi::PER_PAGINA; ++i)
        EXPECT_TRUE(pagine[0].Contiene(Codice(i))) << Codice(i) << "\n" << pagine[0].Testo();
    for (int i = 0; i < crvPrintoutStampaPrezzi::PER_PAGINA; ++i)
        EXPECT_TRUE(crvTestDatiLunghi::InizioSullaPagina(pagine[0], crvTestDatiLunghi::Testo(150, i)))
            << i;
    for (int dpi : {300, 600}) {
        const wxString png = Percorso(wxString::Format("etichette%d.png", dpi));
        ASSERT_TRUE(crvTestPdf::Png(pdf, 1, png, dpi));
        EXPECT_EQ(Ordinati(crvTestPdf::CodiciBarre(png)), Attesi()) << dpi;
    }
}

// Drawn as a printer of 300 or 600 dots per inch draws it on A4, every symbol decodes
// without any thresholding of the picture.
TEST_F(crvPrintoutStampaPrezziPdfTest, SymbolsDecodeAt300And600Dpi) {
    for (int dpi : {300, 600}) {
        crvPrintoutStampaPrezzi printout("Printout Stampa Prezzi", Etichette(), nullptr);
        const wxString png = Percorso(wxString::Format("foglio%d.png", dpi));
        ASSERT_TRUE(crvTestPdf::Disegna(printout, 1, wxSize(210, 297), dpi, png));
        EXPECT_EQ(Ordinati(crvTestPdf::CodiciBarre(png)), Attesi()) << dpi;
    }
}
