#include "documents/crvTestDocumentoPdf.h"
#include "documents/sales/crvPrintoutVendita.h"
#include "common/crvDisegnoStampa.h"

namespace {
class crvPrintoutVenditaPdfTest : public crvTestDocumentoPdf {};
} // namespace

// A pro-forma sale of a thousand of the longest rows: the invoice's page under its own
// title, every word in its place, each row on the page the plan gives it, the totals
// and the added text on the last page only.
TEST_F(crvPrintoutVenditaPdfTest, LongestDataPrintsCleanOnEveryPage) {
    const crvDatiStampaFattura dati = DatiFattura(1000);
    crvPrintoutVendita printout("Printout Prefattura", dati, &Db());
    const wxString pdf = Percorso("prefattura.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_GT(pagine.size(), 1u);
    VerificaPagine(printout, pagine, printout.Piano(), dati);
    for (size_t p = 0; p < pagine.size(); ++p) {
        const crvPaginaPdf& pagina = pagine[p];
        EXPECT_TRUE(pagina.Contiene("DDT N.1234567890/2026")) << p;
        EXPECT_FALSE(pagina.Contiene("Fattura")) << p;
        // The date box shares its lines with the customer box: the date alone.
        EXPECT_TRUE(pagina.Trova("31/12/2026")) << p;
        EXPECT_EQ(pagina.Contiene("TOTALE"), p + 1 == pagine.size()) << p;
        EXPECT_EQ(pagina.Contiene(dati.testoAggiuntivo), p + 1 == pagine.size()) << p;
    }
    EXPECT_TRUE(pagine.back().Contiene(wxString::FromUTF8("€ 12345678.90")))
        << pagine.back().Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("prefattura.png"), 100));
}

// The pro-forma sale's own customer box keeps the long-party handling: a customer at
// its editor's limits prints whole in the grown box, its labels beside it; one of
// hundreds of characters a field is made smaller and cut, the cut marked, and nothing
// leaves the box, whose labels all stay on paper.
TEST_F(crvPrintoutVenditaPdfTest, CustomerBoxHoldsLongPartiesOnItsOwnLines) {
    using crvTestDatiLunghi::Testo;
    const wxString segue = crvDisegnoStampa::SEGUE;
    const struct {
        const char* caso;
        wxString valori[7]; // name, address, town, post code, province, tax code, VAT
        bool intera;
    } casi[] = {
        {"limits",
         {RagioneSociale(), Testo(150, 2), Testo(50, 3), "3510012345", "PADOVA-PDX",
          "RSSMRA80A01G224KXYZ1", "IT01234567890123456X"},
         true},
        {"hundreds",
         {Testo(1000, 0), Testo(600, 2), Testo(400, 3), Testo(100, 4), Testo(100, 5),
          Testo(200, 6), Testo(200, 7)},
         false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const wxString* v = c.valori;
        ASSERT_TRUE(Db().Esegui("UPDATE clienti SET ragione_sociale=?,indirizzo=?,citta=?,cap=?,"
                                "prov=?,cf=?,pi=? WHERE id=1",
                                {v[0], v[1], v[2], v[3], v[4], v[5], v[6]}))
            << Db().UltimoErrore();
        crvPrintoutVendita printout("Printout Prefattura", DatiFattura(2), &Db());
        const wxString pdf = Percorso("cliente.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_EQ(pagine.size(), 1u);
        EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
        const int alto = printout.Piano().YRiga(0) - 15;
        EXPECT_LE(alto, 225 + crvPrintoutDocumentoCliente::CRESCITA_MASSIMA_PARTE - 10);
        // Everything of the box lies inside it, 10 above the table.
        EXPECT_EQ(crvTestPdf::Riquadro(printout, pagine[0], wxRect(20, 116, 320, alto - 116)).Testo(),
                  crvTestPdf::Riquadro(printout, pagine[0], wxRect(30, 116, 300, alto - 126)).Testo());
        const crvPaginaPdf etichette =
            crvTestPdf::Riquadro(printout, pagine[0], wxRect(35, 116, 45, alto - 126));
        EXPECT_EQ(etichette.Testo().utf8_string(), "Cliente Rag. soc. Indirizzo Citta' C.A.P. P.IVA");
        const crvPaginaPdf valori =
            crvTestPdf::Riquadro(printout, pagine[0], wxRect(80, 120, 245, alto - 130));
        if (c.intera) {
            for (const wxString& atteso : {v[0] + " " + v[1] + " " + v[2], v[3], v[4], v[5], v[6]})
                EXPECT_TRUE(valori.Contiene(atteso)) << atteso << "\n" << valori.Testo();
        }
        EXPECT_NE(valori.Testo().Contains(segue), c.intera) << valori.Testo();
        for (int i : {0, 1, 2, 3, 4, 6})
            EXPECT_TRUE(crvTestDatiLunghi::InizioSullaPagina(valori, v[i], 2)) << i << "\n"
                                                                             << valori.Testo();
    }
}
