#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPanelClienti.h"
#include "registries/crvPrintoutStampaEtichette.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include "support/crvTestStampa.h"
#include <wx/grid.h>
#include <functional>

namespace {
class crvPrintoutStampaEtichettePdfTest : public crvTestAnagrafiche {
protected:
    // Customers 1..n with the longest address and town: name, extra texts and province
    // as the case gives them for customer i.
    struct Cliente {
        wxString nome, testo2, testo3, prov;
    };
    void InserisciClienti(int n, const std::function<Cliente(int)>& cliente) {
        using crvTestDatiLunghi::Testo;
        ASSERT_TRUE(Db().Esegui("BEGIN"));
        for (int i = 1; i <= n; ++i) {
            const Cliente c = cliente(i);
            ASSERT_TRUE(Db().Esegui(
                "INSERT INTO clienti (id, ragione_sociale, indirizzo, citta, cap, prov, "
                "campo_aggiuntivo_testo2, campo_aggiuntivo_testo3) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {i, c.nome, Testo(150, i + 1), Testo(50, i + 2), "3510012345", c.prov, c.testo2,
                 c.testo3}))
                << Db().UltimoErrore();
        }
        ASSERT_TRUE(Db().Esegui("COMMIT"));
    }
    // The texts of the label of grid row r, one after the other.
    static wxString Etichetta(crvPanelClienti* l, wxGrid* g, int r) {
        const wxString testi[] = {l->CampoAggiuntivoTesto2(r), g->GetCellValue(r, 1),
                                  l->CampoAggiuntivoTesto3(r), g->GetCellValue(r, 2),
                                  g->GetCellValue(r, 4) + " " + g->GetCellValue(r, 3) + " (" +
                                      g->GetCellValue(r, 5) + ")"};
        wxString etichetta;
        for (const wxString& t : testi)
            if (!t.empty())
                etichetta += (etichetta.empty() ? "" : " ") + t;
        return etichetta;
    }
};
} // namespace

// Address labels of customers with the longest name, address and town, every other
// one with both extra lines: each label keeps to its place and shows every word of
// each of its texts, in order, made smaller where the label needs it.
TEST_F(crvPrintoutStampaEtichettePdfTest, LongestDataKeepsEachLabelWholeInItsPlace) {
    using crvTestDatiLunghi::Testo;
    InserisciClienti(30, [](int i) {
        return Cliente{wxString::Format("%02d ", i) + Testo(197, i),
                       i % 2 ? wxString() : Testo(30, i + 3), i % 2 ? wxString() : Testo(30, i + 4),
                       "PADOVA PD"};
    });
    ASSERT_TRUE(Db().Esegui("INSERT INTO clienti (id, ragione_sociale, indirizzo, citta, cap, "
                            "prov) VALUES (31, '31 Bar Centrale di Rossi Giovanni & C. S.n.c.', "
                            "'Via Roma 1', 'Padova', '35100', 'PD')"));
    m_frame->ApriPanelClientiDaPrincipale();
    crvPanelClienti* l = m_frame->m_panelClienti;
    wxGrid* g = l->Griglia();
    ASSERT_EQ(g->GetNumberRows(), 31);
    crvPrintoutStampaEtichette printout("Printout Stampa Etichette", l, g);
    const wxString pdf = Percorso("etichette.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 2u);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    const int xEtichetta[] = {20, 207, 394};
    for (int r = 0; r < 31; ++r) {
        const int x = xEtichetta[r % 24 % 3];
        const crvPaginaPdf colonna = crvTestPdf::Colonna(printout, pagine[r / 24], x, x + 167);
        const wxString etichetta = Etichetta(l, g, r);
        EXPECT_TRUE(colonna.Contiene(etichetta)) << r << ": " << etichetta << "\n" << colonna.Testo();
    }
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("etichette.png"), 100));
}

// Every field at the longest its column takes, and a name far longer (an imported
// record): each label is made smaller only down to 70 % of its size and, where even
// that is not enough, goes on in the next place. Every word of every label is on the
// sheet, in order, within the places it was given, and no place runs into another.
TEST_F(crvPrintoutStampaEtichettePdfTest, LabelThatCannotFitGoesOnInTheNextPlaceWhole) {
    using crvTestDatiLunghi::Testo;
    // Every field at its longest; customer 5's name far longer.
    InserisciClienti(30, [](int i) {
        return Cliente{wxString::Format("%02d ", i) + Testo(i == 5 ? 1200 : 197, i),
                       Testo(50, i + 3), Testo(50, i + 4), "PADOVA PDX"};
    });
    m_frame->ApriPanelClientiDaPrincipale();
    crvPanelClienti* l = m_frame->m_panelClienti;
    wxGrid* g = l->Griglia();
    ASSERT_EQ(g->GetNumberRows(), 30);
    crvPrintoutStampaEtichette printout("Printout Stampa Etichette", l, g);
    const wxString pdf = Percorso("etichette-lunghe.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    const std::vector<crvPrintoutStampaEtichette::Posto>& posti = printout.Posti();
    const int n = crvPrintoutStampaEtichette::ETICHETTE_PER_PAGINA;
    ASSERT_EQ(int(pagine.size()), (int(posti.size()) + n - 1) / n);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    // The long name takes more than one place; labels follow each other in grid order.
    int postiLungo = 0, atteso = 0;
    for (const auto& p : posti) {
        if (p.riga != atteso) {
            EXPECT_EQ(p.riga, ++atteso);
        }
        postiLungo += p.riga == 4;
    }
    EXPECT_GE(postiLungo, 2);
    std::vector<crvPaginaPdf> etichette(30);
    for (size_t k = 0; k < posti.size(); ++k) {
        const int r = posti[k].riga;
        EXPECT_GE(printout.Fattore(r), 0.7 - 1e-9) << r;
        const int nelFoglio = int(k) % n;
        const wxRect posto(20 + 187 * (nelFoglio % 3), 6 + 105 * (nelFoglio / 3), 167, 97);
        const crvPaginaPdf dentro = crvTestPdf::Riquadro(printout, pagine[k / n], posto);
        etichette[size_t(r)].parole.insert(etichette[size_t(r)].parole.end(),
                                           dentro.parole.begin(), dentro.parole.end());
    }
    for (int r = 0; r < 30; ++r) {
        const wxString etichetta = Etichetta(l, g, r);
        EXPECT_TRUE(etichette[size_t(r)].Contiene(etichetta))
            << r << ": " << etichetta << "\n" << etichette[size_t(r)].Testo();
    }
    // Nothing under 70 % of the 7 points.
    crvTestStampa stampa(printout);
    for (int p = 1; p <= stampa.NumeroPagine(); ++p)
        for (const crvTestoStampato& t : stampa.Pagina(p).testi)
            EXPECT_GE(t.punti, 7 * 0.7 - 1e-6) << p << " " << t.testo;
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("etichette-lunghe.png"), 100));
}
