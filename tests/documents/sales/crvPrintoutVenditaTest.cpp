/*
 * Checks the printed DDT of a sale in two ways. The first two tests fill a crvDatiStampaFattura by
 * hand, print it through crvTestStampa and compare the exact place, font and colour of what was
 * drawn. The last test stores a sale, opens it in its editor, prints what DatiStampa() returns to
 * a PDF and reads the pages back as text. In each case the customer must be stored first, because
 * the print data carry only idCliente and the printout looks the rest up through the database it
 * is given.
 */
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
    r.totale = 10.0000;
    d.righe.push_back(r);
    // The sums reach the printout ready made: 10.00 for the row (4 x 2.5), no shipping and 2.20 of
    // VAT at 22% give the 12.20 looked for on the page.
    d.imponibile = 10.00;
    d.speseSpedizione = 0.00;
    d.iva = 2.20;
    d.totale = 12.20;
    d.colli = "1";
    d.modalitaPagamento = "Contanti";
    d.riferimento = "Ordine 7";
    crvPrintoutVendita printout("Printout Prefattura", d, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    // A null pointer means that the page has no such text, so each find is asserted before its
    // coordinates are read through it.
    const crvTestoStampato* numero = p.Trova("DDT N.12/2026");
    ASSERT_TRUE(numero) << p.Elenco();
    EXPECT_EQ(numero->x, 420);
    EXPECT_EQ(numero->y, 45);
    // The title is a text of its own, 31 units to the left of the number, in red italics.
    const crvTestoStampato* titolo = p.Trova("DDT");
    ASSERT_TRUE(titolo);
    EXPECT_EQ(titolo->x, 389);
    EXPECT_TRUE(titolo->corsivo);
    EXPECT_EQ(titolo->colore, wxColour(255, 0, 0));
    EXPECT_FALSE(p.TrovaInizio("Fattura"));
    // One rectangle with exactly this place and size is enough, whatever else the page draws, so
    // the flag is or-ed over the whole list.
    bool barra = false;
    for (const crvRettangoloStampato& q : p.rettangoli)
        barra = barra || q.riquadro == wxRect(426, 105, 110, 6);
    EXPECT_TRUE(barra);
    EXPECT_TRUE(p.TrovaInizio("Rossi Forniture"));
    // FromUTF8 is needed for the euro sign: a plain narrow literal would be converted with the
    // current locale, which may not be UTF-8.
    EXPECT_TRUE(p.Contiene(wxString::FromUTF8("€ 12.20")));
    EXPECT_TRUE(p.TrovaInizio("Ordine 7"));
    EXPECT_TRUE(p.Contiene("pag. 1/1"));
    EXPECT_TRUE(stampa.SalvaPng(1, Percorso("prefattura.png")));
}

namespace {
// One expected text of the box: testo is the beginning to look for, x and y its place on the page,
// grassetto whether it is bold.
struct PostoAtteso {
    const char* testo;
    int x, y;
    bool grassetto;
};

// Every label and value of the customer box: each at its place, in 7 points, the
// labels regular and the values bold, in the caption's family.
void VerificaRiquadroCliente(const crvPaginaStampata& p, const std::vector<PostoAtteso>& posti) {
    const crvTestoStampato* cliente = p.Trova("Cliente");
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
    // checks still run.
    ASSERT_TRUE(cliente) << p.Elenco();
    EXPECT_EQ(cliente->x, 49);
    EXPECT_EQ(cliente->y, 117);
    EXPECT_TRUE(cliente->grassetto);
    EXPECT_DOUBLE_EQ(cliente->punti, 7);
    for (const PostoAtteso& a : posti) {
        // Matching by the beginning lets one entry serve for both names: "Rossi Forniture" also
        // finds the first line of the long one.
        const crvTestoStampato* t = p.TrovaInizio(a.testo);
        ASSERT_TRUE(t) << a.testo << "\n" << p.Elenco();
        EXPECT_EQ(t->x, a.x) << a.testo;
        EXPECT_EQ(t->y, a.y) << a.testo;
        EXPECT_EQ(t->grassetto, a.grassetto) << a.testo;
        EXPECT_DOUBLE_EQ(t->punti, 7) << a.testo;
        EXPECT_EQ(t->famiglia, cliente->famiglia) << a.testo;
    }
}
} // namespace

// The pro-forma sale's customer box has its own lines: regular labels at 135, 148,
// 161, 174 and 187, the bold values at 128 (the name, 12 a line), 152, 165, 178 and
// 191, the VAT number beside "P.IVA" and the tax code beside "C.F.". A name of three
// lines moves every line under it down by 12, labels and values alike, and the box
// grows by as much.
TEST_F(crvPrintoutVenditaTest, RiquadroClienteSulleSueRighe) {
    const wxString corto = "Rossi Forniture";
    const wxString lungo = "Rossi Forniture Industriali di Mario Rossi e Figli, commercio "
                           "all'ingrosso di ferramenta, utensileria, bulloneria e minuteria "
                           "metallica per l'industria";
    const struct {
        const wxString* nome;
        // A second line of the name, at 140, still fits above the address at 152. The third falls
        // on 152 itself, so the shift is one line, 12, and not 24.
        int spostamento; // of the lines under the name
    } casi[] = {{&corto, 0}, {&lungo, 12}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.spostamento);
        crvDatiStampaFattura d;
        d.numero = "3";
        d.anno = "2026";
        // Each case stores a customer of its own, so the second printout finds the long name under
        // a new id.
        d.idCliente = wxString::Format("%lld", Cliente(*c.nome));
        d.data = "05/03/2026";
        crvPrintoutVendita printout("Printout Prefattura", d, &Db());
        crvTestStampa stampa(printout);
        const crvPaginaStampata p = stampa.Pagina(1);
        const int s = c.spostamento;
        // The values come from the row that Cliente() stores, since d holds nothing of the
        // customer but its id.
        VerificaRiquadroCliente(p, {{"Rag. soc.", 40, 135, false},
                                    {"Indirizzo", 40, 148 + s, false},
                                    {"Citta'", 40, 161 + s, false},
                                    {"C.A.P.", 40, 174 + s, false},
                                    {"Prov.", 180, 174 + s, false},
                                    {"P.IVA", 40, 187 + s, false},
                                    {"C.F.", 180, 187 + s, false},
                                    {"Rossi Forniture", 80, 128, true},
                                    {"Via Roma 1", 80, 152 + s, true},
                                    {"Padova", 80, 165 + s, true},
                                    {"35100", 80, 178 + s, true},
                                    {"PD", 205, 178 + s, true},
                                    {"IT0123", 80, 191 + s, true},
                                    {"CF123", 205, 191 + s, true}});
        // The name's lines 12 apart from 128, within its 240 units.
        std::vector<int> nome;
        // Collects the lines of the name alone: the values share the column at 80, and the upper
        // limit stops just before the address. With a shift of 12 the limit is 164, which takes in
        // the third line at 152.
        for (const crvTestoStampato& t : p.testi)
            if (t.x == 80 && t.y >= 128 && t.y < 152 + s) {
                nome.push_back(t.y);
                EXPECT_LE(t.Destra(), 80 + 240) << t.testo;
            }
        EXPECT_EQ(nome, s ? std::vector<int>({128, 140, 152}) : std::vector<int>({128})) << p.Elenco();
        // The box starts at 125 and is 80 high for a short name, 92 for the long one; its lower
        // edge, at 205 or 217, stays under the last values at 191 or 203.
        bool riquadro = false;
        for (const crvRettangoloStampato& q : p.rettangoli)
            riquadro = riquadro || q.riquadro == wxRect(30, 125, 300, 80 + s);
        EXPECT_TRUE(riquadro) << s;
    }
}

// A sale of two pages printed on paper from what its editor shows.
class crvPrintoutVenditaCartaTest : public crvTestVendite {};

TEST_F(crvPrintoutVenditaCartaTest, DuePagineDallEditoreConITotaliSullUltima) {
    long long c = Cliente("Rossi l'ottico");
    std::vector<RigaFattura> righe;
    for (int i = 1; i <= 30; ++i)
        righe.push_back(Riga(wxString::Format("C%02d", i), wxString::Format("Articolo %d", i),
                             "2", "1.25"));
    long long id = VenditaSalvata(7, 2025, c, righe, {}, {}, "91.5");
    // Thirty rows of 2 x 1.25 make a net total of 75, and 75 x 1.22 is the 91.5 given above. It
    // must be written before the editor opens, or the editor would load the sale without it.
    ASSERT_TRUE(Db().Esegui("UPDATE vendite SET totale_ie = 75"));
    crvPanelOperazioniVendite* e = ApriVendita(id, MODO_VISUALIZZA);
    ASSERT_TRUE(e);
    // ChangeValue sets the text without sending a change event, as SetValue would. The text is
    // never stored, so finding it on paper shows that DatiStampa() reads the field itself.
    e->m_testoAggiuntivo->ChangeValue("Merce resa franco magazzino");
    crvPrintoutVendita printout("Printout Prefattura", e->DatiStampa(), &Db());
    const wxString pdf = Percorso("vendita.pdf");
    std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    // An ASSERT, because the checks below index both pages.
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
