#include "common/crvDisegnoStampa.h"
#include "common/crvPianoLista.h"
#include "common/crvPrintoutBase.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestStampa.h"
#include <wx/dcmemory.h>
#include <wx/filefn.h>

namespace {

// A small list printout: 65 rows a page, amounts right-aligned, a footer on every page,
// the total and a wrapped note under the rows of the last page.
class crvPrintoutProva : public crvPrintoutBase {
public:
    crvPrintoutProva(int righe, const wxString& nota = wxString())
        : crvPrintoutBase("Printout Prova"), m_righe(righe), m_nota(nota) {}

    int pianificazioniConContesto = 0;
    double totale = 0;

protected:
    int Pianifica(wxDC& dc) override {
        if (GetDC() == &dc)
            ++pianificazioniConContesto;
        totale = 0;
        for (int r = 0; r < m_righe; ++r)
            totale += Importo(r);
        // The note's lines count as tail lines, measured in the rows' font.
        crvDisegnoStampa::Font(dc, 5, false);
        const int righeNota = m_nota.empty() ? 0 : int(SpezzaTesto(dc, m_nota, 150).size());
        m_piano = crvPianoLista(m_righe, 65, 3 + righeNota, 68);
        return m_piano.NumeroPagine();
    }

    void DisegnaPagina(wxDC& dc, int pagina) override {
        crvDisegnoStampa::Font(dc, 6, true);
        crvDisegnoStampa::TestoCentrato(dc, "Descrizione", 20, 200, 30);
        crvDisegnoStampa::TestoCentrato(dc, "Importo", 400, 60, 30);
        crvDisegnoStampa::Font(dc, 5, false);
        int y = 50;
        const int prima = m_piano.PrimaRiga(pagina);
        for (int r = prima; r < prima + m_piano.RigheDellaPagina(pagina); ++r, y += 11) {
            dc.DrawText(wxString::Format("Riga %d", r + 1), 25, y);
            crvDisegnoStampa::TestoADestra(dc, wxString::Format("%.2f", Importo(r)), 455, y);
        }
        crvDisegnoStampa::PiedeLista(dc, pagina, m_piano.NumeroPagine());
        if (m_piano.UltimaPagina(pagina)) {
            crvDisegnoStampa::FontGrassetto(dc, true);
            crvDisegnoStampa::TestoADestra(dc, wxString::Format("Totale   %.2f", totale), 455,
                                           y + 11);
            crvDisegnoStampa::FontGrassetto(dc, false);
            crvDisegnoStampa::Righe(dc, SpezzaTesto(dc, m_nota, 150), 25, y + 22, 11);
        }
        // Leaves a different font behind on purpose: the next page must not inherit it.
        crvDisegnoStampa::Font(dc, 14, true, true);
    }

private:
    static double Importo(int r) { return (r + 1) * 1.5; }
    int m_righe;
    wxString m_nota;
    crvPianoLista m_piano;
};

class crvPrintoutBaseTest : public crvTestAmbiente {};

} // namespace

TEST_F(crvPrintoutBaseTest, ListOfHundredFiftyRowsGivesThreePages) {
    crvPrintoutProva printout(150);
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 3);
    EXPECT_EQ(stampa.PrimaPagina(), 1);
    EXPECT_TRUE(stampa.HaPagina(3));
    EXPECT_FALSE(stampa.HaPagina(4));
    EXPECT_EQ(printout.pianificazioniConContesto, 1);

    std::vector<crvPaginaStampata> pagine = stampa.Tutte();
    ASSERT_EQ(pagine.size(), 3u);
    const int righe[] = {65, 65, 20};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        const crvPaginaStampata& pagina = pagine[p];
        EXPECT_TRUE(pagina.riuscita);
        int contate = 0;
        for (const auto& t : pagina.testi)
            contate += t.testo.StartsWith("Riga ") ? 1 : 0;
        EXPECT_EQ(contate, righe[p]);
        const crvTestoStampato* prima = pagina.Trova(wxString::Format("Riga %d", p * 65 + 1));
        ASSERT_TRUE(prima);
        EXPECT_EQ(prima->x, 25);
        EXPECT_EQ(prima->y, 50);
        EXPECT_DOUBLE_EQ(prima->punti, 5);
        const crvTestoStampato* piede = pagina.Trova(wxString::Format("Pag. %d/3", p + 1));
        ASSERT_TRUE(piede) << pagina.Elenco();
        EXPECT_EQ(piede->x, 20);
        EXPECT_EQ(piede->y, 800);
        EXPECT_EQ(pagina.TrovaInizio("Totale") != nullptr, p == 2);
        // Headings on every page, centred in their boxes.
        const crvTestoStampato* titolo = pagina.Trova("Importo");
        ASSERT_TRUE(titolo);
        EXPECT_TRUE(titolo->grassetto);
        EXPECT_NEAR(titolo->x + titolo->larghezza / 2.0, 430, 1);
    }
    // The total is the sum of every row, one empty line under the last row.
    const crvTestoStampato* totale = pagine[2].TrovaInizio("Totale");
    EXPECT_EQ(totale->testo, "Totale   16987.50");
    EXPECT_EQ(totale->y, 50 + 11 * 21);
    EXPECT_EQ(totale->Destra(), 455);
    EXPECT_TRUE(totale->grassetto);
    const crvTestoStampato* importo = pagine[2].Trova("225.00");
    ASSERT_TRUE(importo);
    EXPECT_EQ(importo->Destra(), 455);
}

TEST_F(crvPrintoutBaseTest, PagesDependOnlyOnTheirNumber) {
    crvPrintoutProva printout(150);
    crvTestStampa stampa(printout);
    // The last page alone, first: its total is still the sum of all the data.
    crvPaginaStampata ultima = stampa.Pagina(3);
    ASSERT_TRUE(ultima.TrovaInizio("Totale"));
    EXPECT_EQ(ultima.TrovaInizio("Totale")->testo, "Totale   16987.50");

    crvPaginaStampata prima = stampa.Pagina(2);
    crvPaginaStampata ancora = stampa.Pagina(2);
    ASSERT_EQ(prima.testi.size(), ancora.testi.size());
    for (size_t i = 0; i < prima.testi.size(); ++i) {
        EXPECT_EQ(prima.testi[i].testo, ancora.testi[i].testo);
        EXPECT_EQ(prima.testi[i].x, ancora.testi[i].x);
        EXPECT_EQ(prima.testi[i].y, ancora.testi[i].y);
        EXPECT_EQ(prima.testi[i].punti, ancora.testi[i].punti);
        EXPECT_EQ(prima.testi[i].grassetto, ancora.testi[i].grassetto);
    }
    EXPECT_EQ(stampa.Pagina(3).Elenco(), ultima.Elenco());
    EXPECT_EQ(printout.pianificazioniConContesto, 1);
    // Pages outside the plan are refused.
    EXPECT_FALSE(stampa.Pagina(4).riuscita);
}

TEST_F(crvPrintoutBaseTest, LastPageKeepsRoomForTotalsAndNote) {
    // 65 rows fill a page; the total fits under them (68 places), a long note does not.
    crvPrintoutProva senzaNota(65);
    EXPECT_EQ(crvTestStampa(senzaNota).NumeroPagine(), 1);

    const wxString nota = "Merce viaggiante a rischio e pericolo del committente, salvo "
                          "diversa indicazione scritta concordata al momento dell'ordine.";
    crvPrintoutProva conNota(65, nota);
    crvTestStampa stampa(conNota);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata seconda = stampa.Pagina(2);
    const crvTestoStampato* totale = seconda.TrovaInizio("Totale");
    ASSERT_TRUE(totale) << seconda.Elenco();
    EXPECT_EQ(totale->y, 61);
    // The note wraps within its 150 units and stays above the footer.
    wxString unita;
    int righe = 0;
    for (const auto& t : seconda.testi) {
        if (t.x != 25 || t.y < totale->y)
            continue;
        ++righe;
        wxString senzaBlank = t.testo;
        senzaBlank.Trim();
        unita += t.testo;
        EXPECT_LT(t.y, 800);
        EXPECT_LE(t.larghezza, 150 + 3) << t.testo; // a trailing blank may pass by its width
    }
    EXPECT_GE(righe, 2);
    unita.Trim();
    EXPECT_EQ(unita, nota);
}

TEST_F(crvPrintoutBaseTest, EmptyListHasNoPage) {
    crvPrintoutProva printout(0);
    crvTestStampa stampa(printout);
    EXPECT_EQ(stampa.NumeroPagine(), 0);
    EXPECT_FALSE(stampa.HaPagina(1));
    EXPECT_TRUE(stampa.Tutte().empty());
}

TEST_F(crvPrintoutBaseTest, LogicalPageIsStretchedOverTheContext) {
    crvPrintoutProva printout(1);
    wxBitmap foglio(1140, 2550);
    wxMemoryDC dc(foglio);
    printout.ImpostaScala(dc);
    double sx = 0, sy = 0;
    dc.GetUserScale(&sx, &sy);
    EXPECT_DOUBLE_EQ(sx, 2.0);
    EXPECT_DOUBLE_EQ(sy, 3.0);
    EXPECT_EQ(dc.LogicalToDeviceX(570), 1140);
    EXPECT_EQ(dc.LogicalToDeviceY(850), 2550);
}

TEST_F(crvPrintoutBaseTest, PlanWithoutContextIsProvisional) {
    // The print dialog asks for the page range before the job has a context.
    crvPrintoutProva printout(150);
    int a = 0, b = 0, c = 0, d = 0;
    printout.GetPageInfo(&a, &b, &c, &d);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(d, 3);
    EXPECT_EQ(printout.pianificazioniConContesto, 0);
    EXPECT_FALSE(printout.OnPrintPage(1)); // no context: nothing drawn
    crvTestStampa stampa(printout);
    EXPECT_EQ(printout.pianificazioniConContesto, 1);
    EXPECT_EQ(stampa.NumeroPagine(), 3);
}

TEST_F(crvPrintoutBaseTest, PageSavesAsPicture) {
    crvPrintoutProva printout(150, "Nota finale della prova");
    crvTestStampa stampa(printout);
    const wxString png = Percorso("pagina3.png");
    ASSERT_TRUE(stampa.SalvaPng(3, png));
    wxImage immagine(png, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(immagine.IsOk());
    EXPECT_EQ(immagine.GetWidth(), 1140);
    EXPECT_EQ(immagine.GetHeight(), 1700);
    // Something dark was drawn where the first row stands (x 25, y 50 at scale 2).
    bool scuro = false;
    for (int x = 50; x < 120 && !scuro; ++x)
        for (int y = 100; y < 120 && !scuro; ++y)
            scuro = immagine.GetRed(x, y) < 128;
    EXPECT_TRUE(scuro);
    if (const char* copia = wxGetenv("CRV_PAGINA_PNG"))
        wxCopyFile(png, copia);
}
