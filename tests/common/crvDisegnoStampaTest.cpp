#include "common/crvDisegnoStampa.h"
#include "common/crvPrintoutBase.h"
#include "support/crvTestAmbiente.h"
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
    {"1234567890", 30, NumeroADestra::RIDOTTO},
    {"1234567890", 15, NumeroADestra::NON_ENTRA},
    {"\u20ac 12345678.90", 20, NumeroADestra::NON_ENTRA},
    // Not even the mark fits whole: as many of its signs as the room takes.
    {"1234567890", 4, NumeroADestra::NON_ENTRA},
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
