#include "documents/crvTestDocumentoPdf.h"
#include "common/crvDisegnoStampa.h"
#include "documents/sales/crvPrintoutDDT.h"
#include <cmath>

namespace {
class crvPrintoutDDTPdfTest : public crvTestDocumentoPdf {};

// The words of the transport box "Colli": on its caption's line, right of it and left
// of the page box beside it.
std::vector<wxString> NelRiquadroColli(const crvPaginaPdf& pagina) {
    const crvParolaPdf* colli = nullptr;
    const crvParolaPdf* pag = nullptr;
    for (const crvParolaPdf& p : pagina.parole) {
        if (p.testo == "Colli")
            colli = &p;
        if (p.testo == "pag.")
            pag = &p;
    }
    std::vector<wxString> parole;
    if (!colli || !pag)
        return parole;
    const double centro = (colli->y0 + colli->y1) / 2;
    for (const crvParolaPdf& p : pagina.parole)
        if (p.x0 > colli->x1 && p.x1 < pag->x0 && std::abs((p.y0 + p.y1) / 2 - centro) < 4)
            parole.push_back(p.testo);
    return parole;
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
        EXPECT_EQ(NelRiquadroColli(pagine[0]), std::vector<wxString>{c.atteso})
            << c.colli << "\n"
            << pagine[0].Testo();
        if (wxString(c.colli).length() == 10)
            EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("colli.png"), 150));
    }
}
