/*
 * Draws the delivery note page by page and checks the texts that come out, with their positions,
 * colour and weight. The fixture fills one dati structure around a customer made by its base
 * class; a test then adds rows or takes the customer away before it builds the printout. The
 * printout goes to a crvTestStampa, which gives the page count and each page as a list of texts.
 * Coordinates are part of what is checked, so moving a box or a column in the printout means
 * changing the numbers here.
 */
#include "documents/sales/crvPrintoutDDT.h"
#include "documents/sales/RigaDDT.h"
#include "app/crvApp.h"
#include "documents/crvTestDocumenti.h"
#include "support/crvTestStampa.h"
#include <wx/config.h>

class crvPrintoutDDTTest : public crvTestDocumenti {
protected:
    void SetUp() override {
        crvTestDocumenti::SetUp();
        long long c = Cliente("Rossi Forniture s.r.l.");
        dati.numero = "12";
        dati.anno = "2024";
        dati.idCliente = wxString::Format("%lld", c);
        dati.data = "07/03/2024";
        dati.testoAggiuntivo = "Merce fragile";
        dati.colli = "3";
        dati.trasportoMezzo = "Vettore";
        dati.aspettoEsteriore = "Scatole";
        dati.causaleTrasporto = "Vendita";
        dati.porto = "Franco";
        dati.dataInizioTrasporto = "08/03/2024";
        dati.oraInizioTrasporto = "09:30";
    }
    // Codes and descriptions carry the row index, so a test can tell which row landed on which
    // page. The price is set although the note must not show it: the first test looks for 12.5 in
    // the page and would prove nothing without it.
    void Righe(int n, const wxString& descrizione = "Articolo") {
        for (int i = 0; i < n; ++i) {
            RigaDDT r;
            r.codice = wxString::Format("C%d", i);
            r.descrizione = wxString::Format("%s %d", descrizione, i);
            r.quantita = 2;
            r.unita_misura = "pz";
            r.prezzo_unitario = 12.5;
            dati.righe.push_back(r);
        }
    }
    // A wrapped line keeps its trailing blank.
    static bool Riga(const crvPaginaStampata& p, const wxString& testo) {
        // Trim works on a copy and cuts the right end only, so the page keeps its text as drawn
        // and a leading blank still counts as a difference.
        for (const crvTestoStampato& s : p.testi)
            if (wxString(s.testo).Trim() == testo)
                return true;
        return false;
    }
    // One piece per line, in the order of the page's list, so two drawings of a page can be
    // compared whole. A phrase split over two pieces is not found in the result.
    static wxString Testi(const crvPaginaStampata& p) {
        wxString t;
        for (const crvTestoStampato& s : p.testi)
            t += s.testo + "\n";
        return t;
    }
    crvDatiStampaDDT dati;
};

TEST_F(crvPrintoutDDTTest, UnaPaginaConTuttiIRiquadri) {
    // The conditions take their court from this setting, checked below as "Foro di Padova". The
    // last test does not write it and expects "Foro del venditore", so the value must not survive
    // from one test to the next.
    wxGetApp().GetConfig()->Write("condizioni/foro", "Padova");
    Righe(2);
    crvPrintoutDDT printout("Printout DDT", dati, &Db());
    EXPECT_EQ(printout.GetTitle(), "Printout DDT");
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    ASSERT_TRUE(p.riuscita);
    stampa.SalvaPng(1, Percorso("ddt.png"));

    const crvTestoStampato* titolo = p.Trova("D.D.T. N.12/2024");
    ASSERT_TRUE(titolo) << p.Elenco();
    EXPECT_EQ(titolo->x, 420);
    EXPECT_EQ(titolo->y, 30);
    const crvTestoStampato* rosso = p.Trova("D.D.T.");
    ASSERT_TRUE(rosso);
    EXPECT_EQ(rosso->colore, wxColour(255, 0, 0));
    EXPECT_TRUE(rosso->corsivo);
    EXPECT_TRUE(p.Contiene("Data     07/03/2024"));
    // Customer labels and values: VAT number beside "P.IVA", tax code beside "C.F.".
    const crvTestoStampato* nome = p.Trova("Rossi Forniture s.r.l.");
    ASSERT_TRUE(nome);
    EXPECT_EQ(nome->x, 90);
    EXPECT_EQ(nome->y, 135);
    EXPECT_TRUE(nome->grassetto);
    // Neither the VAT number nor the tax code is in dati: the printout gets them through idCliente
    // and the database.
    ASSERT_TRUE(p.Trova("IT0123"));
    EXPECT_EQ(p.Trova("IT0123")->y, p.Trova("P.IVA")->y);
    EXPECT_EQ(p.Trova("CF123")->x, 210);
    // Rows: code centred in its column, description, unit and quantity at the right.
    const crvTestoStampato* descrizione = p.TrovaInizio("Articolo 0");
    ASSERT_TRUE(descrizione);
    EXPECT_EQ(descrizione->x, 105);
    EXPECT_EQ(descrizione->y, 240);
    EXPECT_EQ(p.TrovaInizio("Articolo 1")->y, 260);
    std::vector<const crvTestoStampato*> riga = p.TestiA(240);
    // Exactly four pieces share the line: a price added to the row would fail here, and the
    // indexes below stay in range.
    ASSERT_EQ(riga.size(), 4u);
    EXPECT_EQ(riga[2]->Destra(), 445);
    EXPECT_EQ(riga[3]->testo, "2");
    EXPECT_EQ(riga[3]->Destra(), 475);
    // The extra text under the rows on the last page; no price anywhere.
    ASSERT_TRUE(p.TrovaInizio("Merce fragile"));
    // Two rows of one line, 20 apart, start at 240 and 260, so the text follows at 240 + 2 * 20 =
    // 280.
    EXPECT_EQ(p.TrovaInizio("Merce fragile")->y, 280);
    EXPECT_FALSE(Testi(p).Contains("12.5"));
    // Transport band, page box, the two boxes and the conditions.
    for (const char* t :
         {"Trasporto a mezzo", "Aspetto esteriore dei beni", "Causale trasporto", "Porto",
          "Data e ora inizio trasporto", "Colli", "Vettore", "Destinatario", "Firma vettore",
          "Firma destinatario", "CONDIZIONI GENERALI DI VENDITA"})
        EXPECT_TRUE(p.Contiene(t)) << t;
    const crvTestoStampato* data = p.Trova("08/03/2024   09:30");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Destra(), 415);
    EXPECT_TRUE(data->grassetto);
    EXPECT_EQ(p.Trova("Franco")->Destra(), 185);
    EXPECT_FALSE(p.Trova("3")->grassetto);
    EXPECT_EQ(p.Trova("3")->Destra(), 470);
    const crvTestoStampato* pagina = p.Trova("pag. 1/1");
    ASSERT_TRUE(pagina);
    EXPECT_EQ(pagina->x, 502);
    EXPECT_EQ(pagina->y, 656);
    EXPECT_TRUE(Testi(p).Contains("Foro di Padova"));
    EXPECT_TRUE(Testi(p).Contains("1.5%"));
}

TEST_F(crvPrintoutDDTTest, RighePaginateEUltimaPaginaColTesto) {
    Righe(20, "Componente con una descrizione lunga che va a capo almeno una volta nella "
              "colonna della descrizione del documento di trasporto");
    crvPrintoutDDT printout("Printout DDT", dati, &Db());
    crvTestStampa stampa(printout);
    ASSERT_GE(stampa.NumeroPagine(), 2);
    const crvPianoRigheDocumento& piano = printout.Piano();
    int n = stampa.NumeroPagine();
    std::vector<crvPaginaStampata> pagine = stampa.Tutte();
    ASSERT_EQ(static_cast<int>(pagine.size()), n);
    int righe = 0;
    for (int i = 1; i <= n; ++i) {
        const crvPaginaStampata& p = pagine[i - 1];
        EXPECT_TRUE(p.Contiene(wxString::Format("pag. %d/%d", i, n))) << p.Elenco();
        EXPECT_TRUE(p.Contiene("D.D.T. N.12/2024"));
        // UltimaRiga is inclusive, and righe runs on across the pages: a row planned twice or left
        // out changes the final count of 20.
        for (int r = piano.PrimaRiga(i); r <= piano.UltimaRiga(i); ++r, ++righe)
            EXPECT_TRUE(Riga(p, wxString::Format("C%d", r))) << i << " " << r;
        // Nothing of the rows reaches below the table.
        for (const crvTestoStampato& t : p.testi)
            if (t.y >= 240 && t.y < 605) {
                // With 10 allowed for the line, a text may start at 595 at the latest.
                EXPECT_LE(t.y + 10, 605) << t.testo;
            }
        // One comparison covers both cases: the text has to be on page n and has to be missing
        // from the pages before it.
        EXPECT_EQ(p.TrovaInizio("Merce fragile") != nullptr, i == n) << i;
    }
    EXPECT_EQ(righe, 20);
    // Drawing a page again gives the same page.
    EXPECT_EQ(Testi(stampa.Pagina(1)), Testi(pagine[0]));
}

TEST_F(crvPrintoutDDTTest, SenzaRigheESenzaCliente) {
    // An id that matches no customer: the labels must still print, without values beside them.
    dati.idCliente = "-1";
    crvPrintoutDDT printout("Printout DDT", dati, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    EXPECT_TRUE(p.Contiene("pag. 1/1"));
    EXPECT_TRUE(p.Contiene("Rag. soc."));
    EXPECT_FALSE(p.TrovaInizio("Rossi"));
    ASSERT_TRUE(p.TrovaInizio("Merce fragile"));
    // With no rows the extra text moves up to 240, where the first row would start.
    EXPECT_EQ(p.TrovaInizio("Merce fragile")->y, 240);
    EXPECT_TRUE(Testi(p).Contains("Foro del venditore"));
}
