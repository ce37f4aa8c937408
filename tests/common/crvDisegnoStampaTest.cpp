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
