#include "documents/sales/crvPrintoutVendita.h"
#include "documents/crvTestDocumenti.h"
#include "documents/sales/crvTestVendite.h"
#include "support/crvTestPdf.h"
#include "support/crvTestStampa.h"
#include <wx/textctrl.h>

class crvPrintoutVenditaTest : public crvTestDocumenti {};

TEST_F(crvPrintoutVenditaTest, LaPaginaDellaFatturaConIlTitoloDDT) {
    long long cliente = Cliente("Rossi Forniture");
    crvDatiStampaFattura d;
    d.numero = "12";
    d.anno = "2026";
    d.idCliente = wxString::Format("%lld", cliente);
    d.data = "05/03/2026";
    RigaFattura r = Riga("V10", "Vite 10", "4", "2.5");
    r.totale = "10.0000";
    d.righe.push_back(r);
    d.imponibile = "10.00";
    d.speseSpedizione = "0.00";
    d.iva = "2.20";
    d.totale = "12.20";
    d.colli = "1";
    d.modalitaPagamento = "Contanti";
    d.riferimento = "Ordine 7";
    crvPrintoutVendita printout("Printout Prefattura", d, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    const crvTestoStampato* numero = p.Trova("DDT N.12/2026");
    ASSERT_TRUE(numero) << p.Elenco();
    EXPECT_EQ(numero->x, 420);
    EXPECT_EQ(numero->y, 45);
    const crvTestoStampato* titolo = p.Trova("DDT");
    ASSERT_TRUE(titolo);
    EXPECT_EQ(titolo->x, 389);
    EXPECT_TRUE(titolo->corsivo);
    EXPECT_EQ(titolo->colore, wxColour(255, 0, 0));
    EXPECT_FALSE(p.TrovaInizio("Fattura"));
    bool barra = false;
    for (const crvRettangoloStampato& q : p.rettangoli)
        barra = barra || q.riquadro == wxRect(426, 105, 110, 6);
    EXPECT_TRUE(barra);
    EXPECT_TRUE(p.TrovaInizio("Rossi Forniture"));
    EXPECT_TRUE(p.Contiene(wxString::FromUTF8("€ 12.20")));
    EXPECT_TRUE(p.TrovaInizio("Ordine 7"));
    EXPECT_TRUE(p.Contiene("pag. 1/1"));
    EXPECT_TRUE(stampa.SalvaPng(1, Percorso("prefattura.png")));
}

// A sale of two pages printed on paper from what its editor shows.
class crvPrintoutVenditaCartaTest : public crvTestVendite {};

TEST_F(crvPrintoutVenditaCartaTest, DuePagineDallEditoreConITotaliSullUltima) {
    long long c = Cliente("Rossi l'ottico");
    std::vector<RigaFattura> righe;
    for (int i = 1; i <= 30; ++i)
        righe.push_back(Riga(wxString::Format("C%02d", i), wxString::Format("Articolo %d", i),
                             "2", "1.25"));
    long long id = VenditaSalvata(7, 2025, c, righe, {}, {}, "76.25");
    crvPanelOperazioniVendite* e = ApriVendita(id, MODO_VISUALIZZA);
    ASSERT_TRUE(e);
    e->m_testoAggiuntivo->ChangeValue("Merce resa franco magazzino");
    crvPrintoutVendita printout("Printout Prefattura", e->DatiStampa(), &Db());
    const wxString pdf = Percorso("vendita.pdf");
    std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_EQ(pagine.size(), 2u);
    EXPECT_TRUE(pagine[0].Contiene("DDT N.7/2025")) << pagine[0].Testo();
    EXPECT_TRUE(pagine[0].Contiene("Rossi l'ottico"));
    EXPECT_TRUE(pagine[0].Contiene("Articolo 1"));
    EXPECT_TRUE(pagine[0].Contiene("pag. 1/2"));
    EXPECT_FALSE(pagine[0].Contiene("TOTALE"));
    EXPECT_TRUE(pagine[1].Contiene("Articolo 30"));
    EXPECT_TRUE(pagine[1].Contiene("pag. 2/2"));
    EXPECT_TRUE(pagine[1].Contiene("TOTALE")) << pagine[1].Testo();
    EXPECT_TRUE(pagine[1].Contiene(wxString::FromUTF8("€ 91.50")));
    EXPECT_TRUE(pagine[1].Contiene("Merce resa franco magazzino"));
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine), "");
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("vendita.png")));
}
