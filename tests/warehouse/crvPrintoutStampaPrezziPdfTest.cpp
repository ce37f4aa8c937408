#include "common/crvDisegnoStampa.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include "support/crvTestStampa.h"
#include "warehouse/crvPrintoutStampaPrezzi.h"
#include "warehouse/crvTestStrumentiMagazzino.h"
#include <algorithm>
#include <iterator>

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
    // The code as the words above the description of label i read, without blanks: a
    // code wrapped over lines comes back whole.
    static wxString NellaBanda(wxPrintout& printout, const crvPaginaPdf& pagina, int i) {
        const wxPoint p = crvPrintoutStampaPrezzi::Posizione(i % crvPrintoutStampaPrezzi::PER_PAGINA);
        wxString letto = crvTestPdf::Riquadro(printout, pagina,
                                              wxRect(p.x, p.y - 106,
                                                     crvPrintoutStampaPrezzi::LARGHEZZA_ETICHETTA, 106))
                             .Testo();
        letto.Replace(" ", "");
        return letto;
    }
    static wxString SenzaSpazi(wxString testo) {
        testo.Replace(" ", "");
        return testo;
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
        EXPECT_EQ(NellaBanda(printout, pagine[0], i), SenzaSpazi(Codice(i))) << pagine[0].Testo();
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

// A code longer than the label even at 70 % of its size wraps over lines in the label,
// the bars higher: on paper each label's band above the description holds the whole
// code, in no type smaller than 70 %, and the symbols still scan.
TEST_F(crvPrintoutStampaPrezziPdfTest, LongCodesWrapWholeInTheirLabel) {
    const wxString lunghi[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "LOTTO 2026-ABCDEFGHIJKLMNOPQRST-99",
                               "8001234567890"};
    std::vector<crvEtichettaPrezzo> etichette;
    for (const wxString& c : lunghi)
        etichette.push_back({c, "C", "Vite", "1"});
    crvPrintoutStampaPrezzi printout("Printout Stampa Prezzi", etichette, nullptr);
    const wxString pdf = Percorso("lunghi.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    for (size_t i = 0; i < etichette.size(); ++i)
        EXPECT_EQ(NellaBanda(printout, pagine[0], int(i)), SenzaSpazi(lunghi[i])) << pagine[0].Testo();
    crvTestStampa stampa(printout);
    const crvPaginaStampata pagina = stampa.Pagina(1);
    // The three labels are the first line of the sheet: what stands above y 106 is codes.
    for (const crvTestoStampato& t : pagina.testi)
        if (t.y < 106) {
            EXPECT_GE(t.punti, crvPrintoutStampaPrezzi::PUNTI_CODICE * 0.7 - 0.01) << t.testo;
        }
    const wxString png = Percorso("lunghi.png");
    ASSERT_TRUE(crvTestPdf::Png(pdf, 1, png, 300));
    std::vector<wxString> attesi(std::begin(lunghi), std::end(lunghi));
    EXPECT_EQ(Ordinati(crvTestPdf::CodiciBarre(png)), Ordinati(attesi));
}

// A code too long for two lines of the label even at 70 % (stored by an import, past
// the editor's 20 characters) keeps to the lines that leave the bars the height a
// scanner needs, the last ending in the mark that it goes on; the symbols still scan.
// Codes of wide letters take three lines in 30 characters and scan on paper at 300
// dots per inch; the longest, their modules thinner than the PDF's printer resolves,
// scan as a 600 dpi printer draws them.
TEST_F(crvPrintoutStampaPrezziPdfTest, CodesTooLongForTheirLinesAreMarkedAndStillScan) {
    const struct {
        std::vector<wxString> codici;
        bool sullaCarta;
    } casi[] = {
        {{"WWWWMMMMWWWWMMMMWWWWMMMMWWWWMM", "MWMW 2026 WMWMWMWMWMWMWMWMWMWMWMWM",
          "WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM"},
         true},
        {{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJ",
          "LOTTO 2026 ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 X",
          "0123456789012345678901234567890123456789012345678901234"},
         false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codici[0].utf8_string());
        std::vector<crvEtichettaPrezzo> etichette;
        for (const wxString& codice : c.codici)
            etichette.push_back({codice, "C", "Vite", "1"});
        crvPrintoutStampaPrezzi printout("Printout Stampa Prezzi", etichette, nullptr);
        const wxString pdf = Percorso("lunghissimi.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_EQ(pagine.size(), 1u);
        EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
        for (size_t i = 0; i < etichette.size(); ++i) {
            wxString letto = NellaBanda(printout, pagine[0], int(i));
            ASSERT_TRUE(letto.EndsWith(crvDisegnoStampa::SEGUE)) << letto;
            letto.RemoveLast();
            EXPECT_TRUE(SenzaSpazi(c.codici[i]).StartsWith(letto)) << letto;
            EXPECT_GT(letto.length(), 20u) << letto;
        }
        crvTestStampa stampa(printout);
        const crvPaginaStampata pagina = stampa.Pagina(1);
        // Two lines of code a label, in no type smaller than 70 %, and the bars no
        // shorter than the least they may be.
        int righe = 0;
        for (const crvTestoStampato& t : pagina.testi)
            if (t.y < 106) {
                ++righe;
                EXPECT_GE(t.punti, crvPrintoutStampaPrezzi::PUNTI_CODICE * 0.7 - 0.01) << t.testo;
            }
        EXPECT_EQ(righe, 2 * int(etichette.size())) << pagina.Elenco();
        for (const crvRettangoloStampato& r : pagina.rettangoli)
            if (r.riempimento == *wxBLACK) {
                EXPECT_GE(r.riquadro.height, crvPrintoutStampaPrezzi::BARRE_MINIME);
            }
        const std::vector<wxString> attesi = Ordinati(c.codici);
        if (c.sullaCarta)
            for (int dpi : {300, 600}) {
                const wxString png = Percorso(wxString::Format("lunghissimi%d.png", dpi));
                ASSERT_TRUE(crvTestPdf::Png(pdf, 1, png, dpi));
                EXPECT_EQ(Ordinati(crvTestPdf::CodiciBarre(png)), attesi) << dpi;
            }
        const wxString disegnato = Percorso("disegnato600.png");
        ASSERT_TRUE(crvTestPdf::Disegna(printout, 1, wxSize(210, 297), 600, disegnato));
        EXPECT_EQ(Ordinati(crvTestPdf::CodiciBarre(disegnato)), attesi);
    }
}

// The description keeps to the label's two lines: one that takes three at full size
// is drawn smaller, down to 70 %, and whole; only one that two lines cannot hold even
// so is cut, its second line ending in the ellipsis. On paper the words under each
// symbol are those, inside the label, and the symbols still scan.
TEST_F(crvPrintoutStampaPrezziPdfTest, LongDescriptionsAreMadeSmallerThenMarked) {
    const wxString segue = crvDisegnoStampa::SEGUE;
    const struct {
        const char* caso;
        wxString descrizione;
        bool ridotta, intera;
    } casi[] = {
        {"short", "Vite a testa svasata", false, true},
        {"smaller",
         "Cacciavite a croce con impugnatura bimateriale, punta magnetizzata in acciaio cromo "
         "vanadio temprato",
         true, true},
        {"cut", crvTestDatiLunghi::Testo(150, 9), true, false},
    };
    std::vector<crvEtichettaPrezzo> etichette;
    for (size_t i = 0; i < std::size(casi); ++i)
        etichette.push_back({wxString::Format("800123456789%zu", i), "C", casi[i].descrizione, "1"});
    crvPrintoutStampaPrezzi printout("Printout Stampa Prezzi", etichette, nullptr);
    const wxString pdf = Percorso("descrizioni.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    crvTestStampa stampa(printout);
    const crvPaginaStampata disegnata = stampa.Pagina(1);
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        SCOPED_TRACE(c.caso);
        const wxPoint p = crvPrintoutStampaPrezzi::Posizione(int(i));
        // The description's band: from the place's y to the label's bottom edge.
        const wxString letto =
            crvTestPdf::Riquadro(printout, pagine[0],
                                 wxRect(p.x, p.y, crvPrintoutStampaPrezzi::LARGHEZZA_ETICHETTA, 44))
                .Testo();
        if (c.intera) {
            EXPECT_EQ(letto, c.descrizione);
        } else {
            ASSERT_TRUE(letto.EndsWith(segue)) << letto;
            EXPECT_TRUE(c.descrizione.StartsWith(letto.Left(letto.length() - 1))) << letto;
            EXPECT_GT(letto.length(), 60u) << letto;
        }
        // Its lines, 18 apart from the place's y, in one size.
        std::vector<int> righe;
        for (const crvTestoStampato& t : disegnata.testi)
            if (t.x >= p.x && t.x < p.x + crvPrintoutStampaPrezzi::LARGHEZZA_ETICHETTA &&
                t.y >= p.y) {
                righe.push_back(t.y);
                EXPECT_LE(t.larghezza, crvPrintoutStampaPrezzi::LARGHEZZA_DESCRIZIONE) << t.testo;
                if (c.ridotta) {
                    EXPECT_LT(t.punti, crvPrintoutStampaPrezzi::PUNTI_DESCRIZIONE) << t.testo;
                    EXPECT_GE(t.punti, crvPrintoutStampaPrezzi::PUNTI_DESCRIZIONE * 0.7 - 0.01)
                        << t.testo;
                } else {
                    EXPECT_DOUBLE_EQ(t.punti, crvPrintoutStampaPrezzi::PUNTI_DESCRIZIONE) << t.testo;
                }
            }
        EXPECT_EQ(righe, c.ridotta ? std::vector<int>({p.y, p.y + 18}) : std::vector<int>({p.y}))
            << disegnata.Elenco();
    }
    const wxString png = Percorso("descrizioni.png");
    ASSERT_TRUE(crvTestPdf::Png(pdf, 1, png, 300));
    std::vector<wxString> attesi;
    for (const crvEtichettaPrezzo& e : etichette)
        attesi.push_back(e.codiceBarre);
    EXPECT_EQ(Ordinati(crvTestPdf::CodiciBarre(png)), attesi);
}
