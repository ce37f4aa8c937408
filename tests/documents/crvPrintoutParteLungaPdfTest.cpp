#include "documents/crvTestDocumentoPdf.h"
#include "common/crvDisegnoStampa.h"
#include "documents/purchases/crvPrintoutUscita.h"
#include "documents/sales/crvPrintoutDDT.h"
#include "documents/sales/crvPrintoutFVS.h"
#include "documents/sales/crvPrintoutFattura.h"
#include "documents/sales/crvPrintoutOrdiniCliente.h"
#include "documents/sales/crvPrintoutPreventivi.h"

namespace {
using crvTestDatiLunghi::Testo;

const wxString SEGUITO = crvDisegnoStampa::SEGUE;

// A text of n characters after inizio whose words are numbered: no stretch of it
// reads again further on or in another such text.
wxString Numerato(const wxString& inizio, size_t n, int seme) {
    const wxArrayString parole = wxSplit(Testo(20 * n, seme), ' ');
    wxString s = inizio;
    for (size_t i = 0; s.length() < n; ++i)
        s += (s.empty() ? "" : " ") + parole[i] + wxString::Format("%zu", i);
    s.Truncate(n);
    return s;
}

// The party's values in the order of its record: name, address, town, post code,
// province, tax code, VAT number.
struct Parte {
    wxString valori[7];
};

class crvPrintoutParteLungaPdfTest : public crvTestDocumentoPdf {
protected:
    // Each document printout with its party box.
    static std::vector<Documento> Documenti() {
        return {Tipo<crvPrintoutPreventivi, crvDatiStampaDocumentoCliente>("preventivo",
                                                                           "TOTALE NETTO"),
                Tipo<crvPrintoutFattura, crvDatiStampaFattura>("fattura",
                                                               wxString::FromUTF8("TOTALE \u20ac")),
                Tipo<crvPrintoutOrdiniCliente, crvDatiStampaDocumentoCliente>("ordine", "TOTALE"),
                Tipo<crvPrintoutDDT, crvDatiStampaDDT>("DDT", ""),
                Tipo<crvPrintoutFVS, crvDatiStampaDocumentoCliente>("FVS", "TOTALE"),
                Tipo<crvPrintoutUscita, crvDatiStampaDocumentoCliente>("uscita", "TOTALE")};
    }

    // The first words of the name: every page is known by them.
    wxString InizioNome() const { return RagioneSociale().Left(RagioneSociale().find(' ', 60)); }

    // The customer and the supplier of the documents hold these values.
    void Registra(const Parte& p) {
        const wxString* v = p.valori;
        ASSERT_TRUE(Db().Esegui("UPDATE clienti SET ragione_sociale=?,indirizzo=?,citta=?,cap=?,"
                                "prov=?,cf=?,pi=? WHERE id=1",
                                {v[0], v[1], v[2], v[3], v[4], v[5], v[6]}))
            << Db().UltimoErrore();
        ASSERT_TRUE(Db().Esegui("UPDATE fornitori SET ragione_sociale=?,indirizzo=?,citta=?,cap=?,"
                                "prov=?,pi=? WHERE id=1",
                                {v[0], v[1], v[2], v[3], v[4], v[6]}))
            << Db().UltimoErrore();
    }

    // Whether the values of the box hold every value of the party whole, in order (a
    // supplier keeps no tax code).
    static bool Intera(const crvPaginaPdf& valori, const Parte& parte, bool fornitore) {
        const wxString* v = parte.valori;
        for (const wxString& atteso :
             {v[0] + " " + v[1] + " " + v[2], v[3], v[4], fornitore ? v[6] : v[5], v[6]})
            if (!valori.Contiene(atteso))
                return false;
        return true;
    }

    // The table's top, the same on every page: its first row, or the added text on a
    // page of its own, starts 15 below it.
    static int AltoTabella(const crvPianoRigheDocumento& piano) { return piano.YRiga(0) - 15; }

    // The words of the party box on a page: within the box's width, above fine; its
    // values, right of the labels.
    static crvPaginaPdf NelRiquadro(wxPrintout& printout, const crvPaginaPdf& pagina,
                                    const crvStileStampaDocumentoCliente& stile, int fine) {
        return crvTestPdf::Riquadro(printout, pagina,
                                    wxRect(30, 116, stile.larghezzaParte, fine - 116));
    }
    static crvPaginaPdf Valori(wxPrintout& printout, const crvPaginaPdf& pagina,
                               const crvStileStampaDocumentoCliente& stile, int fine) {
        return crvTestPdf::Riquadro(
            printout, pagina,
            wxRect(stile.xValori, 116, 30 + stile.larghezzaParte - 5 - stile.xValori, fine - 116));
    }

    // What every page of a printed document must show however long its party's values:
    // no fault (nothing across the box's edges, over another word or off the page), the
    // plan's page count, rows and page box, the table's heading at the table's top and
    // the table no lower than the box's growth allows, the party's words all inside
    // its box and no smaller than 70 % of its caption, and the totals where the
    // document prints them.
    void VerificaDocumento(const Documento& doc, wxPrintout& printout,
                           const crvPianoRigheDocumento& piano,
                           const std::vector<crvPaginaPdf>& pagine,
                           const crvDatiStampaDocumentoCliente& dati) {
        VerificaPagine(printout, pagine, piano, dati);
        for (int p = 1; p <= int(pagine.size()); ++p) {
            const crvPaginaPdf& pagina = pagine[p - 1];
            const int alto = AltoTabella(piano);
            EXPECT_LE(alto, 225 + crvPrintoutDocumentoCliente::CRESCITA_MASSIMA_PARTE - 10) << p;
            if (piano.PrimaRiga(p) <= piano.UltimaRiga(p))
                EXPECT_EQ(piano.YRiga(piano.PrimaRiga(p)), alto + 15) << p;
            else {
                // A page without rows holds the added text, or the part of it going on.
                EXPECT_GT(piano.LineeCoda(p), 0) << p;
                EXPECT_EQ(piano.YCoda(p), alto + 15) << p;
            }
            const crvPaginaPdf titoli = crvTestPdf::Riquadro(
                printout, pagina, wxRect(20, alto, doc.stile.larghezzaTabella, 13));
            for (const auto& c : doc.stile.colonne)
                EXPECT_TRUE(titoli.Contiene(c.testo)) << p << " " << c.testo << "\n"
                                                      << titoli.Testo();
            // The box ends 10 above the table.
            const crvPaginaPdf riquadro = NelRiquadro(printout, pagina, doc.stile, alto);
            const crvPaginaPdf dentro = NelRiquadro(printout, pagina, doc.stile, alto - 10);
            EXPECT_EQ(riquadro.Testo(), dentro.Testo()) << p;
            const crvParolaPdf* didascalia = dentro.Trova(doc.stile.titoloParte);
            ASSERT_TRUE(didascalia) << p << "\n" << dentro.Testo();
            for (const crvParolaPdf& w : dentro.parole)
                EXPECT_GE(w.y1 - w.y0, 0.69 * (didascalia->y1 - didascalia->y0))
                    << p << " " << w.testo;
            if (!doc.totale.empty() && (doc.stile.totaliOgniPagina || piano.UltimaPagina(p))) {
                EXPECT_TRUE(pagina.Contiene(doc.totale + " " + crvTestDatiLunghi::IMPORTO))
                    << p << "\n"
                    << pagina.Testo();
            }
        }
    }
};
} // namespace

// A party whose every field is at its editor's limit (ordinary words, and capitals,
// the widest letters) prints whole in its box on every document: each value in order,
// nothing marked as cut, the table's heading and rows and the totals intact.
TEST_F(crvPrintoutParteLungaPdfTest, PartyAtTheEditorsLimitsPrintsWhole) {
    const wxString nome = InizioNome();
    const Parte parole = {{Numerato(nome, 200, 1), Numerato("", 150, 2), Numerato("", 50, 3),
                           "3510012345", "PADOVA-PDX", "RSSMRA80A01G224KXYZ1",
                           "IT01234567890123456X"}};
    // The name's first words stay as they are.
    Parte maiuscole = parole;
    for (wxString& v : maiuscole.valori)
        v.MakeUpper();
    maiuscole.valori[0] = nome + maiuscole.valori[0].Mid(nome.length());
    for (const Parte& parte : {parole, maiuscole}) {
        Registra(parte);
        for (const Documento& doc : Documenti()) {
            SCOPED_TRACE(std::string(doc.nome) + " " + parte.valori[0].Left(10).utf8_string());
            const crvDatiStampaDocumentoCliente dati = Dati(2);
            std::unique_ptr<crvPrintoutDocumentoCliente> printout = doc.crea(dati, &Db());
            const wxString pdf = Percorso("limiti.pdf");
            const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(*printout, pdf);
            ASSERT_EQ(pagine.size(), 1u);
            VerificaDocumento(doc, *printout, printout->Piano(), pagine, dati);
            const crvPaginaPdf dentro =
                Valori(*printout, pagine[0], doc.stile, AltoTabella(printout->Piano()) - 10);
            EXPECT_TRUE(Intera(dentro, parte, doc.stile.fornitore)) << dentro.Testo();
            EXPECT_FALSE(pagine[0].Testo().Contains(SEGUITO)) << pagine[0].Testo();
            if (parte.valori[0] == maiuscole.valori[0] && wxString(doc.nome) == "preventivo") {
                EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("limiti.png"), 100));
            }
        }
    }
}

// Values of hundreds of characters (longer than any editor lets one type: stored by an
// import or another program). Up to what the box's growth holds made smaller they print
// whole; beyond that the box draws what it holds, every label with its value's head,
// and the value cut short ends with the ellipsis. Never anything outside the box: the
// table keeps its heading and rows on every page, the totals are intact.
TEST_F(crvPrintoutParteLungaPdfTest, PartyOfHundredsOfCharactersKeepsInsideItsBox) {
    const wxString nome = InizioNome();
    const struct {
        const char* caso;
        Parte parte;
        bool intera;
    } casi[] = {
        {"made smaller",
         {{Numerato(nome, 600, 1), Numerato("", 150, 2), Numerato("", 50, 3), "3510012345",
           "PADOVA-PDX", "RSSMRA80A01G224KXYZ1", "IT01234567890123456X"}},
         true},
        // Where the cut falls differs by a word between the printer and the reference
        // context: words that recur (Testo) are found on the other side all the same.
        {"cut",
         {{Testo(1000, 0), Testo(600, 2), Testo(400, 3), Testo(100, 4), Testo(100, 5),
           Testo(200, 6), Testo(200, 7)}},
         false},
    };
    for (const auto& c : casi) {
        Registra(c.parte);
        for (const Documento& doc : Documenti()) {
            SCOPED_TRACE(std::string(doc.nome) + " " + c.caso);
            const crvDatiStampaDocumentoCliente dati = Dati(40);
            std::unique_ptr<crvPrintoutDocumentoCliente> printout = doc.crea(dati, &Db());
            const wxString pdf = Percorso("parte.pdf");
            const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(*printout, pdf);
            ASSERT_GT(pagine.size(), 1u);
            VerificaDocumento(doc, *printout, printout->Piano(), pagine, dati);
            const wxString* v = c.parte.valori;
            for (size_t p = 0; p < pagine.size(); ++p) {
                const crvPaginaPdf dentro =
                    Valori(*printout, pagine[p], doc.stile, AltoTabella(printout->Piano()) - 10);
                if (c.intera) {
                    EXPECT_TRUE(Intera(dentro, c.parte, doc.stile.fornitore)) << p << "\n"
                                                                              << dentro.Testo();
                }
                EXPECT_NE(dentro.Testo().Contains(SEGUITO), c.intera) << p << "\n"
                                                                      << dentro.Testo();
                // Each value's head in its place.
                for (int i : {0, 1, 2, 3, 4, 6})
                    EXPECT_TRUE(crvTestDatiLunghi::InizioSullaPagina(dentro, v[i], 2))
                        << p << " " << i << "\n"
                        << dentro.Testo();
            }
            if (!c.intera && wxString(doc.nome) == "preventivo") {
                EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("parte.png"), 100));
            }
        }
    }
}
