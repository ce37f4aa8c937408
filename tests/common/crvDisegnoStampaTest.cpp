#include "common/crvDisegnoStampa.h"
#include "common/crvIntestazione.h"
#include "common/crvPrintoutBase.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestPdf.h"
#include "support/crvTestStampa.h"

namespace {

class crvPrintoutRiquadri : public crvPrintoutBase {
public:
    crvPrintoutRiquadri() : crvPrintoutBase("Printout Riquadri") {}

protected:
    int Pianifica(wxDC&) override { return 2; }
    void DisegnaPagina(wxDC& dc, int pagina) override {
        crvDisegnoStampa::Font(dc, 7, true);
        dc.SetPen(wxPen(wxColour(255, 0, 0)));
        crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(30, 125, 300, 80), 10,
                                            wxRect(45, 120, 42, 10), "Cliente", wxPoint(49, 117));
        // The pen set before the box is back.
        dc.DrawLine(20, 238, 556, 238);
        crvDisegnoStampa::Font(dc, 7, false);
        crvDisegnoStampa::TestoCentratoNelRiquadro(dc, "Colli", wxRect(20, 620, 60, 25));
        crvDisegnoStampa::RiquadroPagina(dc, pagina, 2);
    }
};

// Right-aligned numbers at x 300 within the rooms of the cases, one a line, in 8 points.
struct NumeroADestra {
    const char* testo;
    int larghezza;
    enum { INTERO, RIDOTTO, NON_ENTRA } atteso;
};
const NumeroADestra NUMERI[] = {
    {"1234", 60, NumeroADestra::INTERO},
    {"1234567890", 44, NumeroADestra::RIDOTTO},
    // Amounts and quantities of ordinary documents in narrow columns.
    {"\u20ac 123456.7800", 58, NumeroADestra::RIDOTTO},
    {"1234.5", 24, NumeroADestra::RIDOTTO},
    {"12345.678", 23, NumeroADestra::NON_ENTRA},
    {"1234567890", 15, NumeroADestra::NON_ENTRA},
    {"\u20ac 12345678.90", 20, NumeroADestra::NON_ENTRA},
    // Not even the mark fits whole: as many of its signs as the room takes.
    {"1234567890", 10, NumeroADestra::NON_ENTRA},
};

class crvPrintoutNumeri : public crvPrintoutBase {
public:
    crvPrintoutNumeri() : crvPrintoutBase("Printout Numeri") {}

protected:
    int Pianifica(wxDC&) override { return 1; }
    void DisegnaPagina(wxDC& dc, int) override {
        crvDisegnoStampa::Font(dc, 8, false);
        int y = 20;
        for (const NumeroADestra& n : NUMERI) {
            crvDisegnoStampa::TestoADestra(dc, wxString::FromUTF8(n.testo), 300, y, n.larghezza);
            y += 15;
        }
    }
};

// Number lines as a document's heading draws them: from x 420, 13 points bold, down to
// just right of the company's heading; one a line, 60 apart from y 40.
const char* const DIDASCALIA = "D.D.T. N.";
struct NumeroDiDocumento {
    wxString numero;
    wxString Testo() const { return DIDASCALIA + numero; }
    enum { INTERO, RIDOTTO, NON_ENTRA } atteso;
};
const int X_NUMERO = 420;
const int X_MINIMO = crvIntestazione::DESTRA + 5;
const std::vector<NumeroDiDocumento>& NumeriDiDocumento() {
    static const std::vector<NumeroDiDocumento> numeri = [] {
        wxString lunghissimo;
        for (int k = 0; k < 10; ++k)
            lunghissimo += "1234567890";
        return std::vector<NumeroDiDocumento>{
            {"1/2026", NumeroDiDocumento::INTERO},
            {lunghissimo.Left(11) + "/2026", NumeroDiDocumento::RIDOTTO},
            {lunghissimo + "/2026", NumeroDiDocumento::NON_ENTRA},
        };
    }();
    return numeri;
}

class crvPrintoutNumeriDocumento : public crvPrintoutBase {
public:
    crvPrintoutNumeriDocumento() : crvPrintoutBase("Printout Numeri Documento") {}

protected:
    int Pianifica(wxDC&) override { return 1; }
    void DisegnaPagina(wxDC& dc, int) override {
        crvDisegnoStampa::Font(dc, 13, true);
        int y = 40;
        for (const NumeroDiDocumento& n : NumeriDiDocumento()) {
            crvDisegnoStampa::NumeroDocumento(dc, DIDASCALIA, n.numero, X_NUMERO, y, X_MINIMO);
            y += 60;
        }
    }
};

class crvDisegnoStampaTest : public crvTestAmbiente {};

} // namespace

TEST(crvDisegnoStampa, AmountsAreReadAsNumbersAndFormatted) {
    struct Caso {
        const char* testo;
        const wchar_t* formato;
        const wchar_t* atteso;
    } casi[] = {
        {"5.5", L"\u20ac %.2f", L"\u20ac 5.50"},
        {"12.5", L"\u20ac %.4f", L"\u20ac 12.5000"},
        {"", L"%.2f", L"0.00"},
        {"12,5", L"%.2f", L"12.50"},
        {"abc", L"%.2f", L"0.00"},
        {"-3.456", L"%.2f", L"-3.46"},
        {"7.25 euro", L"%.2f", L"7.25"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(crvDisegnoStampa::Importo(c.testo, c.formato), wxString(c.atteso)) << c.testo;
}

TEST_F(crvDisegnoStampaTest, CaptionBoxesAndPageBox) {
    crvPrintoutRiquadri printout;
    crvTestStampa stampa(printout);
    crvPaginaStampata pagina = stampa.Pagina(2);

    ASSERT_GE(pagina.rettangoli.size(), 3u);
    EXPECT_EQ(pagina.rettangoli[0].riquadro, wxRect(30, 125, 300, 80));
    EXPECT_DOUBLE_EQ(pagina.rettangoli[0].raggio, 10);
    EXPECT_EQ(pagina.rettangoli[0].bordo, *wxBLACK);
    EXPECT_EQ(pagina.rettangoli[0].riempimento, *wxWHITE);
    EXPECT_EQ(pagina.rettangoli[1].riquadro, wxRect(45, 120, 42, 10));
    EXPECT_EQ(pagina.rettangoli[1].bordo, *wxWHITE);
    const crvTestoStampato* cliente = pagina.Trova("Cliente");
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->x, 49);
    EXPECT_EQ(cliente->y, 117);
    ASSERT_EQ(pagina.linee.size(), 1u);
    EXPECT_EQ(pagina.linee[0].colore, wxColour(255, 0, 0));

    const crvTestoStampato* colli = pagina.Trova("Colli");
    ASSERT_TRUE(colli);
    EXPECT_NEAR(colli->x + colli->larghezza / 2.0, 50, 1);

    EXPECT_EQ(pagina.rettangoli.back().riquadro, wxRect(490, 770, 60, 25));
    EXPECT_DOUBLE_EQ(pagina.rettangoli.back().raggio, 5);
    const crvTestoStampato* numero = pagina.Trova("pag. 2/2");
    ASSERT_TRUE(numero) << pagina.Elenco();
    EXPECT_EQ(numero->x, 502);
    EXPECT_EQ(numero->y, 776);
    EXPECT_TRUE(numero->grassetto);
}

// A number is drawn whole, made smaller if it must, or not at all: one that does not
// fit even at the least size shows the mark that it does not fit, never its head.
TEST_F(crvDisegnoStampaTest, RightAlignedNumberIsWholeOrMarkedNeverCut) {
    crvPrintoutNumeri printout;
    crvTestStampa stampa(printout);
    const crvPaginaStampata pagina = stampa.Pagina(1);
    int y = 20;
    for (const NumeroADestra& n : NUMERI) {
        const wxString testo = wxString::FromUTF8(n.testo);
        const std::vector<const crvTestoStampato*> riga = pagina.TestiA(y);
        y += 15;
        ASSERT_EQ(riga.size(), 1u) << testo << "\n" << pagina.Elenco();
        const crvTestoStampato& t = *riga[0];
        EXPECT_LE(t.Destra(), 301) << testo;
        EXPECT_GE(t.x, 300 - n.larghezza - 1) << testo;
        switch (n.atteso) {
        case NumeroADestra::INTERO:
            EXPECT_EQ(t.testo, testo);
            EXPECT_DOUBLE_EQ(t.punti, 8) << testo;
            EXPECT_NEAR(t.Destra(), 300, 1) << testo;
            break;
        case NumeroADestra::RIDOTTO:
            EXPECT_EQ(t.testo, testo);
            EXPECT_LT(t.punti, 8) << testo;
            EXPECT_GE(t.punti, 8 * crvDisegnoStampa::RIDUZIONE_NUMERI - 0.01) << testo;
            break;
        case NumeroADestra::NON_ENTRA:
            EXPECT_FALSE(t.testo.empty()) << testo;
            EXPECT_TRUE(wxString(crvDisegnoStampa::NON_ENTRA).StartsWith(t.testo))
                << testo << " drawn as " << t.testo;
            EXPECT_LE(t.larghezza, n.larghezza) << testo;
            break;
        }
    }
}

// A document's number is printed whole, made smaller if it must, or marked as not
// fitting: a cut head of it would name another document.
TEST_F(crvDisegnoStampaTest, DocumentNumberIsWholeOrMarkedNeverCut) {
    crvPrintoutNumeriDocumento printout;
    crvTestStampa stampa(printout);
    const crvPaginaStampata pagina = stampa.Pagina(1);
    int y = 40;
    for (const NumeroDiDocumento& n : NumeriDiDocumento()) {
        const std::vector<const crvTestoStampato*> riga = pagina.TestiA(y);
        y += 60;
        ASSERT_EQ(riga.size(), 1u) << n.Testo() << "\n" << pagina.Elenco();
        const crvTestoStampato& t = *riga[0];
        EXPECT_GE(t.x, X_MINIMO) << n.Testo();
        EXPECT_LE(t.Destra(), 557) << n.Testo();
        switch (n.atteso) {
        case NumeroDiDocumento::INTERO:
            EXPECT_EQ(t.testo, n.Testo());
            EXPECT_EQ(t.x, X_NUMERO);
            EXPECT_DOUBLE_EQ(t.punti, 13);
            break;
        case NumeroDiDocumento::RIDOTTO:
            EXPECT_EQ(t.testo, n.Testo());
            EXPECT_LT(t.punti, 13);
            EXPECT_GE(t.punti, 13 * crvDisegnoStampa::RIDUZIONE_NUMERI - 0.01);
            break;
        case NumeroDiDocumento::NON_ENTRA:
            EXPECT_EQ(t.testo, DIDASCALIA + wxString(crvDisegnoStampa::NON_ENTRA)) << n.Testo();
            EXPECT_EQ(t.x, X_NUMERO);
            EXPECT_DOUBLE_EQ(t.punti, 13);
            EXPECT_TRUE(t.grassetto);
            break;
        }
    }

    // On paper: the whole lines and the caption with the mark, nothing of the number too long.
    const wxString pdf = Percorso("numeri.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    const std::vector<NumeroDiDocumento>& numeri = NumeriDiDocumento();
    EXPECT_EQ(pagine[0].Testo().utf8_string(),
              (numeri[0].Testo() + " " + numeri[1].Testo() + " " + DIDASCALIA +
               crvDisegnoStampa::NON_ENTRA)
                  .utf8_string());
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("numeri.png"), 150));
}
