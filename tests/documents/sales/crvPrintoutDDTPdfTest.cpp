#include "documents/crvTestDocumentoPdf.h"
#include "app/crvApp.h"
#include "common/crvDisegnoStampa.h"
#include "documents/sales/crvPrintoutDDT.h"
#include "documents/sales/crvTestColliDDT.h"
#include <algorithm>
#include <cmath>
#include <set>
#include <wx/config.h>

namespace {
class crvPrintoutDDTPdfTest : public crvTestDocumentoPdf {
protected:
    // A note of one short row for each unit of measure ("Articolo0", "Articolo1" ...),
    // without added text.
    crvDatiStampaDDT DatiConUnita(const std::vector<wxString>& unita) const {
        crvDatiStampaDDT dati;
        static_cast<crvDatiStampaDocumentoCliente&>(dati) = Dati(int(unita.size()));
        for (size_t i = 0; i < unita.size(); ++i) {
            dati.righe[i].codice = wxString::Format("C%zu", i);
            dati.righe[i].descrizione = wxString::Format("Articolo%zu", i);
            dati.righe[i].unita_misura = unita[i];
            dati.righe[i].quantita = 1;
        }
        dati.testoAggiuntivo.clear();
        return dati;
    }
    // That note printed on one page, clean (crvTestPdf::Difetti), and the words of its
    // unit column between the lines at 420 and 450.
    struct PaginaUnita {
        crvPaginaPdf pagina, colonna;
    };
    PaginaUnita StampaConUnita(const std::vector<wxString>& unita, const wxString& nome) {
        crvPrintoutDDT printout("Printout DDT", DatiConUnita(unita), &Db());
        const wxString pdf = Percorso(nome + ".pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        EXPECT_EQ(pagine.size(), 1u);
        EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
        EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso(nome + ".png"), 150));
        if (pagine.empty())
            return {};
        return {pagine[0], crvTestPdf::Colonna(printout, pagine[0], 420, 450)};
    }
};

// A transport box of the page, its caption and the text it shows.
struct RiquadroTrasporto {
    wxRect riquadro;
    wxString didascalia, testo;
};
std::vector<RiquadroTrasporto> RiquadriTrasporto(const crvDatiStampaDDT& dati) {
    return {{wxRect(20, 615, 170, 25), "Trasporto a mezzo", dati.trasportoMezzo},
            {wxRect(200, 615, 170, 25), "Aspetto esteriore dei beni", dati.aspettoEsteriore},
            {wxRect(380, 615, 170, 25), "Causale trasporto", dati.causaleTrasporto},
            {wxRect(20, 650, 170, 25), "Porto", dati.porto},
            {wxRect(200, 650, 220, 25), "Data e ora inizio trasporto",
             dati.dataInizioTrasporto + " " + dati.oraInizioTrasporto}};
}
// The words within a transport box but its caption's (they read between the value's lines).
crvPaginaPdf NelRiquadro(wxPrintout& printout, const crvPaginaPdf& pagina,
                         const RiquadroTrasporto& r) {
    crvPaginaPdf dentro = crvTestPdf::Riquadro(printout, pagina, r.riquadro);
    const wxArrayString didascalia = wxSplit(r.didascalia, ' ');
    dentro.parole.erase(std::remove_if(dentro.parole.begin(), dentro.parole.end(),
                                       [&](const crvParolaPdf& w) {
                                           return didascalia.Index(w.testo) != wxNOT_FOUND;
                                       }),
                        dentro.parole.end());
    return dentro;
}

} // namespace

// A thousand rows of the longest texts and every transport field full: every word in
// its place, each row on the page the plan gives it.
TEST_F(crvPrintoutDDTPdfTest, LongestDataPrintsCleanOnEveryPage) {
    const crvDatiStampaDocumentoCliente d = Dati(1000);
    crvDatiStampaDDT dati;
    dati.numero = d.numero;
    dati.anno = d.anno;
    dati.idCliente = d.idCliente;
    dati.data = d.data;
    dati.righe = Righe<crvRigaDocumento>(1000);
    dati.testoAggiuntivo = d.testoAggiuntivo;
    dati.colli = "1234567890";
    dati.trasportoMezzo = crvTestDatiLunghi::Testo(50, 7);
    dati.aspettoEsteriore = crvTestDatiLunghi::Testo(50, 8);
    dati.causaleTrasporto = crvTestDatiLunghi::Testo(50, 9);
    dati.porto = crvTestDatiLunghi::Testo(50, 10);
    dati.dataInizioTrasporto = "31/12/2026";
    dati.oraInizioTrasporto = "23:59";
    crvPrintoutDDT printout("Printout DDT", dati, &Db());
    const wxString pdf = Percorso("ddt.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_GT(pagine.size(), 1u);
    VerificaPagine(printout, pagine, printout.Piano(), dati);
    for (size_t p = 0; p < pagine.size(); ++p) {
        EXPECT_TRUE(pagine[p].Contiene("D.D.T. N.1234567890/2026")) << p;
        EXPECT_TRUE(pagine[p].Trova("31/12/2026")) << p;
        EXPECT_TRUE(pagine[p].Trova("23:59")) << p;
        EXPECT_TRUE(pagine[p].Contiene("CONDIZIONI GENERALI DI VENDITA")) << p;
        // Each transport text whole within its box, wrapped when it must.
        for (const RiquadroTrasporto& r : RiquadriTrasporto(dati)) {
            const crvPaginaPdf dentro = NelRiquadro(printout, pagine[p], r);
            EXPECT_TRUE(dentro.Contiene(r.testo)) << p << " " << r.testo << "\n" << dentro.Testo();
        }
    }
    EXPECT_TRUE(pagine.back().Contiene(dati.testoAggiuntivo)) << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("ddt.png"), 100));
}

// The packages count is a number: whole in its box, made smaller if it must, and one
// too long for the box even so is marked as not fitting, never cut to its head.
TEST_F(crvPrintoutDDTPdfTest, PackagesCountPrintsWholeOrMarked) {
    // The box holds a few hundred packages; more show as much of the mark as it takes.
    const struct {
        const char* colli;
        wxString atteso;
    } casi[] = {{"3", "3"}, {"120", "120"}, {"12345", "##"}, {"1234567890", "##"}};
    for (const auto& c : casi) {
        crvDatiStampaDDT dati;
        static_cast<crvDatiStampaDocumentoCliente&>(dati) = Dati(3);
        dati.colli = c.colli;
        dati.trasportoMezzo = "Mittente";
        crvPrintoutDDT printout("Printout DDT", dati, &Db());
        const wxString pdf = Percorso("colli.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_EQ(pagine.size(), 1u) << c.colli;
        EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "") << c.colli;
        EXPECT_EQ(crvTestColliDDT(pagine[0]), std::vector<wxString>{c.atteso})
            << c.colli << "\n"
            << pagine[0].Testo();
        if (wxString(c.colli).length() == 10) {
            EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("colli.png"), 150));
        }
    }
}

// A unit of measure too wide for its column even made smaller wraps within it, and
// its row grows by the lines the plan gave it: the next row starts below them.
TEST_F(crvPrintoutDDTPdfTest, LongUnitOfMeasureWrapsInItsColumn) {
    const PaginaUnita stampa = StampaConUnita({"PZ", "CONFEZIONE DA 12 PEZZI", "KG"}, "unita");
    const crvPaginaPdf& colonna = stampa.colonna;
    // Between the column's lines: every unit whole, in its rows' order.
    EXPECT_TRUE(colonna.Contiene("PZ CONFEZIONE DA 12 PEZZI KG")) << colonna.Testo();
    // The second unit's words (cut between characters where a word is wider than the
    // column) stand on more than one line, the third unit below them all.
    const crvParolaPdf* pz = colonna.Trova("PZ");
    const crvParolaPdf* kg = colonna.Trova("KG");
    ASSERT_TRUE(pz && kg) << colonna.Testo();
    std::set<int> righe;
    double fondo = 0;
    for (const crvParolaPdf* w = pz + 1; w < kg; ++w) {
        righe.insert(int(std::lround(w->y0)));
        fondo = std::max(fondo, w->y1);
        EXPECT_GT(w->y0, pz->y1 - 1) << w->testo;
    }
    EXPECT_GE(righe.size(), 2u) << colonna.Testo();
    EXPECT_GT(kg->y0, fondo - 1);
    // The next row's description stands on the line of its unit.
    const crvParolaPdf* articolo = stampa.pagina.Trova("Articolo2");
    ASSERT_TRUE(articolo);
    EXPECT_NEAR(articolo->y0, kg->y0, 2);
}

// A unit of measure too wide for its column on one line is first made smaller, and
// only what even that does not hold wraps, in that least size: a word the column holds
// so stays whole. A word of six wide letters (the editor's limit) is wider than the
// column even so and is cut over the lines of its row, in that size; each row takes
// the lines the plan gave it.
TEST_F(crvPrintoutDDTPdfTest, UnitOfMeasureIsMadeSmallerBeforeItWraps) {
    const PaginaUnita stampa = StampaConUnita({"CONFEZ", "PZ NETTI", "BANCAL", "KG"}, "ridotta");
    const crvPaginaPdf& colonna = stampa.colonna;
    EXPECT_TRUE(colonna.Contiene("CONFEZ PZ NETTI BANCAL KG")) << colonna.Testo();
    const crvParolaPdf* pz = colonna.Trova("PZ");
    const crvParolaPdf* netti = colonna.Trova("NETTI");
    const crvParolaPdf* kg = colonna.Trova("KG");
    ASSERT_TRUE(pz && netti && kg) << colonna.Testo();
    // "NETTI" whole on the line below "PZ", both on the lines of their row.
    EXPECT_GT(netti->y0, pz->y1 - 1);
    const crvParolaPdf* articolo0 = stampa.pagina.Trova("Articolo0");
    const crvParolaPdf* articolo1 = stampa.pagina.Trova("Articolo1");
    const crvParolaPdf* articolo2 = stampa.pagina.Trova("Articolo2");
    const crvParolaPdf* articolo3 = stampa.pagina.Trova("Articolo3");
    ASSERT_TRUE(articolo0 && articolo1 && articolo2 && articolo3);
    // "CONFEZ" in pieces, one a line, each below the one before on the next line, all
    // on the lines of its row: joined they give the unit.
    wxString confez;
    const crvParolaPdf* prima = nullptr;
    int pezzi = 0;
    for (const crvParolaPdf* w = &colonna.parole.front(); w < pz; ++w) {
        if (w->y0 < articolo0->y0 - 2)
            continue; // the heading
        confez += w->testo;
        ++pezzi;
        if (prima) {
            EXPECT_GT(w->y0, prima->y1 - 1) << w->testo;
            EXPECT_LT(w->y0, prima->y1 + (prima->y1 - prima->y0)) << w->testo;
        } else {
            EXPECT_NEAR(w->y0, articolo0->y0, 2) << w->testo;
        }
        EXPECT_LT(w->y1, articolo1->y0) << w->testo;
        prima = w;
    }
    EXPECT_EQ(confez, "CONFEZ") << colonna.Testo();
    EXPECT_GE(pezzi, 2) << colonna.Testo();
    EXPECT_NEAR(pz->y0, articolo1->y0, 2);
    EXPECT_LT(netti->y1, articolo2->y0);
    EXPECT_NEAR(kg->y0, articolo3->y0, 2);
    // Made smaller, never under 70 % of the size of a unit that fits as it is.
    const double pieno = kg->y1 - kg->y0;
    for (const crvParolaPdf& w : colonna.parole)
        EXPECT_GE(w.y1 - w.y0, 0.69 * pieno) << w.testo;
    EXPECT_LT(netti->y1 - netti->y0, 0.8 * pieno);
}

// The transport texts at their editor's limits (ordinary words and capitals, the widest
// letters) print whole in their boxes without the mark of a cut; values of hundreds of
// characters (stored by another program) show what their box holds, ending in the mark,
// and nothing of them leaves the box.
TEST_F(crvPrintoutDDTPdfTest, TransportTextsKeepInsideTheirBoxes) {
    const wxString seguito = crvDisegnoStampa::SEGUE;
    const struct {
        const char* caso;
        size_t mezzo, aspetto, causale, porto;
        bool maiuscole, intere;
    } casi[] = {{"limits", 20, 15, 15, 10, false, true},
                {"limits in capitals", 20, 15, 15, 10, true, true},
                {"hundreds", 300, 300, 300, 300, false, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        crvDatiStampaDDT dati;
        static_cast<crvDatiStampaDocumentoCliente&>(dati) = Dati(3);
        auto testo = [&](size_t n, int seme) {
            wxString t = crvTestDatiLunghi::Testo(n, seme);
            return c.maiuscole ? t.Upper() : t;
        };
        dati.trasportoMezzo = testo(c.mezzo, 7);
        dati.aspettoEsteriore = testo(c.aspetto, 8);
        dati.causaleTrasporto = testo(c.causale, 9);
        dati.porto = testo(c.porto, 10);
        dati.dataInizioTrasporto = "31/12/2026";
        dati.oraInizioTrasporto = "23:59";
        crvPrintoutDDT printout("Printout DDT", dati, &Db());
        const wxString pdf = Percorso("trasporto.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_EQ(pagine.size(), 1u);
        EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
        for (const RiquadroTrasporto& r : RiquadriTrasporto(dati)) {
            const crvPaginaPdf dentro = NelRiquadro(printout, pagine[0], r);
            const bool intera = c.intere || r.testo.length() < 20;
            EXPECT_EQ(dentro.Contiene(r.testo), intera) << r.testo << "\n" << dentro.Testo();
            EXPECT_NE(dentro.Testo().Contains(seguito), intera)
                << r.testo << "\n" << dentro.Testo();
            EXPECT_TRUE(crvTestDatiLunghi::InizioSullaPagina(dentro, r.testo, 2)) << dentro.Testo();
        }
        if (!c.intere) {
            EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("trasporto.png"), 150));
        }
    }
}

// The general sales conditions keep inside the page's printable area whatever court
// the configuration names: a town's name prints them whole; a name of hundreds of
// characters shows what their five lines hold, ending in the mark of a cut.
TEST_F(crvPrintoutDDTPdfTest, SalesConditionsKeepInsideThePage) {
    const wxString seguito = crvDisegnoStampa::SEGUE;
    const struct {
        wxString foro;
        bool intere;
    } casi[] = {{"Reggio nell'Emilia", true}, {crvTestDatiLunghi::Testo(3000, 11), false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.foro.Left(20).utf8_string());
        wxGetApp().GetConfig()->Write("condizioni/foro", c.foro);
        crvDatiStampaDDT dati;
        static_cast<crvDatiStampaDocumentoCliente&>(dati) = Dati(3);
        crvPrintoutDDT printout("Printout DDT", dati, &Db());
        const wxString pdf = Percorso("condizioni.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_EQ(pagine.size(), 1u);
        // No word off the page, across another or across a line.
        EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
        const crvPaginaPdf condizioni =
            crvTestPdf::Riquadro(printout, pagine[0], wxRect(20, 797, 531, 53));
        EXPECT_EQ(condizioni.Contiene(crvPrintoutDDT::Condizioni(c.foro)), c.intere)
            << condizioni.Testo();
        EXPECT_NE(condizioni.Testo().Contains(seguito), c.intere) << condizioni.Testo();
        EXPECT_TRUE(condizioni.Contiene("La merce viaggia a rischio")) << condizioni.Testo();
    }
}
