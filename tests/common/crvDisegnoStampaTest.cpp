#include "common/crvDisegnoStampa.h"
#include "common/crvIntestazione.h"
#include "common/crvPrintoutBase.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include "support/crvTestStampa.h"
#include <wx/dcmemory.h>
#include <cmath>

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

// Texts in rooms that cannot grow, each drawn in an outline with a word just under
// it: by TestoNelRiquadro, TestoCentratoNelRiquadro, RigheIn (its room massimo lines
// of passo, the texts one below the other) or TestoIn (one line).
struct TestoInStanza {
    enum { NEL_RIQUADRO, CENTRATO, RIGHE, IN_BANDA } come;
    wxRect stanza;
    std::vector<wxString> testi;
    double punti;
    bool segnato; // too long even at the least size
    int passo = 0;
    wxString Tutto() const {
        wxString t;
        for (const wxString& s : testi)
            t += (t.empty() ? "" : " ") + s;
        return t;
    }
};
const std::vector<TestoInStanza>& TestiInStanze() {
    using crvTestDatiLunghi::Testo;
    static const std::vector<TestoInStanza> casi = {
        {TestoInStanza::NEL_RIQUADRO, wxRect(30, 40, 200, 20), {Testo(600, 1)}, 7, true},
        {TestoInStanza::NEL_RIQUADRO, wxRect(300, 40, 200, 25), {Testo(80, 2)}, 7, false},
        {TestoInStanza::NEL_RIQUADRO, wxRect(30, 100, 150, 23), {Testo(300, 3)}, 12, true},
        {TestoInStanza::CENTRATO, wxRect(30, 160, 200, 16), {Testo(500, 4)}, 5, true},
        {TestoInStanza::CENTRATO, wxRect(300, 160, 200, 30), {Testo(70, 5)}, 7, false},
        {TestoInStanza::CENTRATO, wxRect(30, 220, 120, 15), {Testo(400, 6)}, 8, true},
        {TestoInStanza::RIGHE, wxRect(30, 280, 200, 36), {Testo(150, 7), Testo(900, 8)}, 7, true, 12},
        {TestoInStanza::RIGHE, wxRect(300, 280, 200, 36), {Testo(90, 9), Testo(60, 10)}, 7, false, 12},
        {TestoInStanza::RIGHE, wxRect(30, 360, 500, 45), {Testo(3000, 11)}, 6, true, 9},
        {TestoInStanza::IN_BANDA, wxRect(300, 220, 150, 12), {Testo(200, 12)}, 7, true},
        {TestoInStanza::IN_BANDA, wxRect(300, 250, 200, 12), {Testo(30, 13)}, 7, false},
        // Too wide only by the blanks closing it: whole, unmarked.
        {TestoInStanza::IN_BANDA, wxRect(300, 420, 200, 12), {Testo(30, 14) + wxString(' ', 300)}, 7, false},
    };
    return casi;
}
const char* const SOTTO = "Sotto";

class crvPrintoutStanze : public crvPrintoutBase {
public:
    crvPrintoutStanze() : crvPrintoutBase("Printout Stanze") {}

protected:
    int Pianifica(wxDC&) override { return 1; }
    void DisegnaPagina(wxDC& dc, int) override {
        for (const TestoInStanza& c : TestiInStanze()) {
            crvDisegnoStampa::Font(dc, c.punti, true);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            const wxRect& r = c.stanza;
            // The outline clear of the room, so a text at its edge does not touch it.
            dc.DrawRectangle(wxRect(r).Inflate(2));
            switch (c.come) {
            case TestoInStanza::NEL_RIQUADRO:
                crvDisegnoStampa::TestoNelRiquadro(dc, c.testi[0], r);
                break;
            case TestoInStanza::CENTRATO:
                crvDisegnoStampa::TestoCentratoNelRiquadro(dc, c.testi[0], r);
                break;
            case TestoInStanza::RIGHE: {
                wxArrayString testi;
                for (const wxString& t : c.testi)
                    testi.Add(t);
                crvDisegnoStampa::RigheIn(dc, testi, r.x, r.y, r.width, c.passo,
                                          r.height / c.passo);
                break;
            }
            case TestoInStanza::IN_BANDA:
                crvDisegnoStampa::TestoIn(dc, c.testi[0], r.x, r.y, r.width);
                break;
            }
            crvDisegnoStampa::Font(dc, 7, false);
            dc.DrawText(SOTTO, r.x, r.GetBottom() + 5);
        }
    }
};

// Numbers right-aligned in rooms about the least width they fit in made smaller, in
// small sizes where glyph advances round to whole units: two columns of lines 13 apart.
struct NumeroAlLimite {
    wxString testo;
    double punti;
    bool grassetto;
    int larghezza, xDestra, y;
};
const std::vector<NumeroAlLimite>& NumeriAlLimite() {
    static const std::vector<NumeroAlLimite> casi = [] {
        std::vector<NumeroAlLimite> v;
        const wxString numeri[] = {"12345678.90", "99999", "1111111", "-0,00",
                                   wxString::FromUTF8("\u20ac 1234.56"), "2469135780.00"};
        wxBitmap foglio(16, 16);
        wxMemoryDC dc(foglio);
        for (const wxString& n : numeri)
            for (double punti : {3.6, 5.0, 5.6, 6.3, 8.0}) {
                const bool grassetto = v.size() % 3 == 0;
                crvDisegnoStampa::Font(dc, punti, grassetto);
                const int minima = int(std::floor(crvDisegnoStampa::LarghezzaVera(dc, n) *
                                                  crvDisegnoStampa::RIDUZIONE_NUMERI));
                for (int larghezza = minima - 1; larghezza <= minima + 2; ++larghezza) {
                    const int k = int(v.size());
                    v.push_back({n, punti, grassetto, larghezza, k < 60 ? 250 : 520,
                                 20 + 13 * (k % 60)});
                }
            }
        return v;
    }();
    return casi;
}

class crvPrintoutNumeriAlLimite : public crvPrintoutBase {
public:
    crvPrintoutNumeriAlLimite() : crvPrintoutBase("Printout Numeri Al Limite") {}

protected:
    int Pianifica(wxDC&) override { return 1; }
    void DisegnaPagina(wxDC& dc, int) override {
        for (const NumeroAlLimite& n : NumeriAlLimite()) {
            crvDisegnoStampa::Font(dc, n.punti, n.grassetto);
            crvDisegnoStampa::TestoADestra(dc, n.testo, n.xDestra, n.y, n.larghezza);
        }
    }
};

class crvDisegnoStampaTest : public crvTestAmbiente {};

} // namespace

TEST(crvDisegnoStampa, AmountsAreReadAsNumbersAndFormatted) {
    struct Caso {
        const char* testo;
        int decimali; // 0: a quantity
        const char* atteso;
    } casi[] = {
        {"5.5", 2, "5.50"},
        {"12.5", 4, "12.5000"},
        {"", 2, "0.00"},
        {"12,5", 2, "12.50"},
        {"abc", 2, "0.00"},
        {"-3.456", 2, "-3.46"},
        {"7.25 euro", 2, "7.25"},
        // Amounts to the cent half up on their decimal value; a quantity as "%.2f".
        {"0.945", 2, "0.95"},
        {"70.125", 2, "70.13"},
        {"-0.945", 2, "-0.95"},
        {"2.675", 4, "2.6750"},
        {"0.945", 0, "0.94"},
        {"70.125", 0, "70.12"},
        {"", 0, "0.00"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.decimali ? crvDisegnoStampa::Importo(c.testo, c.decimali)
                             : crvDisegnoStampa::Quantita(c.testo),
                  c.atteso)
            << c.testo;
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

// A text that a room of fixed size cannot hold even at the least size shows the lines
// the room holds, the last ending in the mark that it goes on, and nothing outside the
// room: not over the word under it, not across its edge. One that fits is whole.
TEST_F(crvDisegnoStampaTest, TextTooLongForAFixedRoomIsCutAtItsEdgeAndMarked) {
    crvPrintoutStanze printout;
    const wxString pdf = Percorso("stanze.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("stanze.png"), 150));
    const wxString segno(crvDisegnoStampa::SEGUE);
    size_t nelleStanze = 0;
    for (const TestoInStanza& c : TestiInStanze()) {
        const wxString tutto = c.Tutto();
        SCOPED_TRACE(tutto.Left(30).utf8_string());
        wxString letto = crvTestPdf::Riquadro(printout, pagine[0], c.stanza).Testo();
        nelleStanze += crvTestPdf::Riquadro(printout, pagine[0], c.stanza).parole.size();
        if (!c.segnato) {
            EXPECT_EQ(letto, wxString(tutto).Trim());
            continue;
        }
        ASSERT_TRUE(letto.EndsWith(segno)) << letto;
        letto.RemoveLast();
        // The head of the text, more than a line of it, and the room's last line full.
        EXPECT_TRUE(tutto.StartsWith(letto)) << letto;
        EXPECT_GT(letto.length(), tutto.length() / 20) << letto;
        EXPECT_LT(letto.length(), tutto.length());
    }
    // Every word of the page is in a room or the word under one.
    size_t sotto = 0;
    for (const crvParolaPdf& p : pagine[0].parole)
        sotto += p.testo == SOTTO;
    EXPECT_EQ(sotto, TestiInStanze().size()) << pagine[0].Testo();
    EXPECT_EQ(nelleStanze + sotto, pagine[0].parole.size()) << pagine[0].Testo();

    // Drawn on a page picture the same: the least size, the mark on the last line.
    crvTestStampa stampa(printout);
    const crvPaginaStampata pagina = stampa.Pagina(1);
    for (const TestoInStanza& c : TestiInStanze()) {
        std::vector<const crvTestoStampato*> dentro;
        for (const crvTestoStampato& t : pagina.testi)
            if (c.stanza.Contains(wxPoint(t.x, t.y)) && t.testo != SOTTO)
                dentro.push_back(&t);
        ASSERT_FALSE(dentro.empty());
        for (const crvTestoStampato* t : dentro)
            EXPECT_LE(t->Destra(), c.stanza.GetRight() + 1) << t->testo;
        EXPECT_EQ(dentro.back()->testo.EndsWith(segno), c.segnato) << dentro.back()->testo;
        if (c.segnato) {
            EXPECT_NEAR(dentro.back()->punti, c.punti * crvDisegnoStampa::RIDUZIONE_MINIMA, 0.05);
        }
    }
}

// Bands narrower than the mark itself, at x 100 from y 100, 20 apart: each 7 and 12 points.
const int BANDE_STRETTE[] = {1, 2, 3, 4, 5, 6};
class crvPrintoutBandeStrette : public crvPrintoutBase {
public:
    crvPrintoutBandeStrette() : crvPrintoutBase("Printout Bande Strette") {}

protected:
    int Pianifica(wxDC&) override { return 1; }
    void DisegnaPagina(wxDC& dc, int) override {
        int y = 100;
        for (double punti : {7.0, 12.0})
            for (int larghezza : BANDE_STRETTE) {
                crvDisegnoStampa::Font(dc, punti, true);
                crvDisegnoStampa::TestoIn(dc, crvTestDatiLunghi::Testo(80, larghezza), 100, y,
                                          larghezza);
                y += 20;
            }
    }
};

// A band narrower than the mark that a text goes on shows only what of the text it
// holds, if anything: nothing crosses its edges, neither the mark nor a glyph.
TEST_F(crvDisegnoStampaTest, BandNarrowerThanTheMarkDrawsNothingPastItsEdges) {
    crvPrintoutBandeStrette printout;
    crvTestStampa stampa(printout);
    const crvPaginaStampata pagina = stampa.Pagina(1);
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, Percorso("strette.pdf"));
    ASSERT_EQ(pagine.size(), 1u);
    int y = 100;
    for (double punti : {7.0, 12.0})
        for (int larghezza : BANDE_STRETTE) {
            SCOPED_TRACE(wxString::Format("%g pt in %d", punti, larghezza).utf8_string());
            for (const crvTestoStampato* t : pagina.TestiA(y)) {
                EXPECT_GE(t->x, 100) << t->testo;
                EXPECT_LE(t->Destra(), 100 + larghezza) << t->testo;
            }
            // On paper every word of the line within its band.
            const crvPaginaPdf riga =
                crvTestPdf::Riquadro(printout, pagine[0], wxRect(0, y - 2, 600, 18));
            const crvPaginaPdf banda =
                crvTestPdf::Riquadro(printout, pagine[0], wxRect(100, y - 2, larghezza, 18));
            EXPECT_EQ(banda.parole.size(), riga.parole.size()) << riga.Testo();
            y += 20;
        }
}

// A number that fits its room made smaller stays within it on every context, also on
// one that rounds each glyph's advance to a whole unit, and every context agrees on
// which numbers fit: the page picture and the printed page show the same.
TEST_F(crvDisegnoStampaTest, NumberAtTheEdgeOfItsRoomKeepsWithinItOnEveryContext) {
    crvPrintoutNumeriAlLimite printout;
    crvTestStampa stampa(printout);
    const crvPaginaStampata pagina = stampa.Pagina(1);
    const wxString pdf = Percorso("limite.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("limite.png"), 300));
    const wxString segno(crvDisegnoStampa::NON_ENTRA);
    size_t interi = 0, segnati = 0;
    for (const NumeroAlLimite& n : NumeriAlLimite()) {
        const wxString caso = wxString::Format("%s %g pt in %d", n.testo, n.punti, n.larghezza);
        SCOPED_TRACE(caso.utf8_string());
        // On the page picture: whole or the mark, within the room.
        wxString disegnato;
        for (const crvTestoStampato* t : pagina.TestiA(n.y)) {
            if (t->x < n.xDestra - 100 || t->x > n.xDestra)
                continue;
            disegnato += t->testo;
            EXPECT_GE(t->x, n.xDestra - n.larghezza) << t->testo;
            EXPECT_LE(t->Destra(), n.xDestra) << t->testo;
        }
        const bool intero = disegnato == n.testo;
        EXPECT_TRUE(intero || (!disegnato.empty() && segno.StartsWith(disegnato))) << disegnato;
        (intero ? interi : segnati) += 1;
        // On paper the same, every word of the line within the room.
        const crvPaginaPdf riga =
            crvTestPdf::Riquadro(printout, pagine[0], wxRect(n.xDestra - 100, n.y - 1, 101, 12));
        const crvPaginaPdf stanza = crvTestPdf::Riquadro(
            printout, pagine[0], wxRect(n.xDestra - n.larghezza, n.y - 1, n.larghezza, 12));
        EXPECT_EQ(stanza.parole.size(), riga.parole.size()) << riga.Testo();
        // Read back as the words of its text, each one word (not glyphs apart); as many
        // signs of the mark as the room takes on each context, in one word.
        std::vector<wxString> stampate;
        for (const crvParolaPdf& p : stanza.parole)
            stampate.push_back(p.testo);
        if (intero) {
            const wxArrayString parole = wxSplit(n.testo, ' ', '\0');
            EXPECT_EQ(stampate, std::vector<wxString>(parole.begin(), parole.end()))
                << stanza.Testo();
        } else {
            ASSERT_EQ(stampate.size(), 1u) << stanza.Testo();
            EXPECT_TRUE(segno.StartsWith(stampate[0])) << stampate[0];
        }
    }
    // The rooms run from too narrow to wide enough.
    EXPECT_GT(interi, 0u);
    EXPECT_GT(segnati, 0u);
}
