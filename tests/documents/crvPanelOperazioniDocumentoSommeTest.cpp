// The amounts of a document add up to its total wherever they stand together: the
// taxable amount, the shipping and the VAT are each taken to the cent and the total is
// their sum, in the editor's labels, in the file, in the list and on paper. Every kind,
// with rows typed into the cells and amounts off the cent.
#include "documents/crvTestGeneriDocumento.h"
#include "common/crvPanelLista.h"
#include "documents/crvPanelListaDocumentiSaldati.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/crvNumeri.h"
#include "db/crvRigaDb.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/crvTipiDocumento.h"
#include "documents/sales/crvPanelOperazioniFatture.h"
#include "documents/sales/crvPanelOperazioniNoteVendita.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <algorithm>
#include <cmath>

namespace {
class crvPanelOperazioniDocumentoSommeTest : public crvTestGeneriDocumento {};

// The amounts one way of adding up shows: taxable amount, VAT ("" where none is
// shown), shipping and total; and the taxable amount the page prints, where it lists
// the shipping apart while the editor counts it in (null: the editor's).
struct Importi {
    const char *imponibile, *iva, *spese, *totale;
    const char* imponibileStampato = nullptr;
};

struct Caso {
    const char* nome;
    std::vector<crvRigaDigitata> righe;
    const char* spese;
    // An instalment typed where the kind keeps them ("" none), and what it becomes.
    const char *pagamento, *pagamentoAtteso;
    // By crvGenereDocumento::Totali: PARTI, SENZA_IVA, SPESE_NELL_IMPONIBILE.
    Importi atteso[3];
    // The total the parts did not add up to: shown nowhere.
    const char* sbagliato[3];
};

const std::vector<Caso>& Casi() {
    static const std::vector<Caso> casi = {
        // 0.945 taxable, 0.2079 VAT and 2.505 shipping: unrounded they made 3.66.
        {"3 x 0,315 at 22 % and shipping 2,505",
         {{"3", "22", "0,315", "", "", ""}},
         "2,505",
         "3,195",
         "3.20",
         {{"0.95", "0.21", "2.51", "3.67"},
          // The sales note takes its typed price to the cent: 3 x 0.32.
          {"0.96", "", "2.51", "3.47"},
          // The supply's shipping is taxed at 22 %: 3.455 and 0.7601; its page lists
          // the rows' 0.95 beside the shipping.
          {"3.46", "0.76", "2.51", "4.22", "0.95"}},
         {"3.66", "3.45", "4.21"}},
        // 13.435 taxable and 2.9557 VAT: unrounded they made 16.39.
        {"13,435 at 22 %",
         {{"1", "22", "13,435", "", "", ""}},
         "0",
         "6,395",
         "6.40",
         {{"13.44", "2.96", "0.00", "16.40"},
          {"13.44", "", "0.00", "13.44"},
          {"13.44", "2.96", "0.00", "16.40", "13.44"}},
         {"16.39", "13.43", "16.39"}},
    };
    return casi;
}

long Centesimi(const wxString& testo) {
    return std::lround(crvNumeri::LeggiReale(testo) * 100);
}
} // namespace

TEST_F(crvPanelOperazioniDocumentoSommeTest, EveryKindShowsStoresListsAndPrintsPartsThatAddUp) {
    for (const Caso& caso : Casi()) {
        SCOPED_TRACE(caso.nome);
        for (const crvGenereDocumento& g : GeneriDocumento()) {
            SCOPED_TRACE(g.nome);
            const Importi& atteso = caso.atteso[g.totali];
            crvPanelOperazioniDocumento* e = Nuovo(g);
            ASSERT_TRUE(e);
            Righe(g, e, caso.righe);
            Spese(e, caso.spese);
            const bool pagamento = *g.pagamenti != 0;
            if (pagamento)
                Pagamento(e, caso.pagamento, caso.pagamento);

            // The editor: the parts as its kind computes them, the total their sum.
            wxString imponibile, iva, totale = e->m_etichettaTotale->GetLabel();
            if (g.totali == crvGenereDocumento::SENZA_IVA) {
                imponibile = crvNumeri::Formatta2f(
                    static_cast<crvPanelOperazioniNoteVendita*>(e)->GetImponibile());
            } else {
                imponibile = e->m_etichettaImponibile->GetLabel();
                iva = e->m_etichettaIva->GetLabel();
            }
            EXPECT_EQ((imponibile + "|" + iva + "|" + totale).ToStdString(),
                      std::string(atteso.imponibile) + "|" + atteso.iva + "|" + atteso.totale);
            const long spese = g.totali == crvGenereDocumento::SPESE_NELL_IMPONIBILE
                                   ? 0
                                   : Centesimi(atteso.spese);
            EXPECT_EQ(Centesimi(imponibile) + Centesimi(iva) + spese, Centesimi(totale));
            // The shipping field, once left, shows the cost to the cent it counts.
            EXPECT_EQ(crvNumeri::LeggiReale(e->m_testoSpeseSpedizione->GetValue()),
                      crvNumeri::LeggiReale(atteso.spese))
                << e->m_testoSpeseSpedizione->GetValue();
            if (pagamento && e->m_etichettaImportoSaldato) {
                EXPECT_EQ(e->m_etichettaImportoSaldato->GetLabel(), caso.pagamentoAtteso);
            }

            // On paper: the same amounts, and not the total they did not add up to.
            const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
                [&] {
                    Premi(e->m_pulsanteStampa);
                    return true;
                },
                Percorso(wxString(g.nome) + "-" + atteso.totale + ".pdf"));
            ASSERT_EQ(pagine.size(), 1u);
            if (g.importiStampati) {
                const char* imponibileStampato =
                    atteso.imponibileStampato ? atteso.imponibileStampato : atteso.imponibile;
                for (const char* parola : {imponibileStampato, atteso.iva, atteso.spese,
                                           atteso.totale})
                    if (*parola) {
                        EXPECT_TRUE(pagine[0].Trova(parola)) << parola << "\n"
                                                             << pagine[0].Testo();
                    }
            }
            EXPECT_FALSE(pagine[0].Trova(caso.sbagliato[g.totali])) << pagine[0].Testo();
            EXPECT_FALSE(pagine[0].Contiene("2.505")) << pagine[0].Testo();

            ASSERT_TRUE(Ok(g, e));
            // In the file: the shipping and the totals to the cent, the instalment too.
            if (*g.tabella) {
                const wxString tabella = g.tabella;
                double v = -1;
                ASSERT_TRUE(Db().LeggiReale("SELECT spese_spedizione FROM " + tabella, {}, v));
                EXPECT_EQ(v, crvNumeri::LeggiReale(atteso.spese));
                ASSERT_TRUE(Db().LeggiReale(
                    "SELECT " +
                        wxString(g.totali == crvGenereDocumento::SENZA_IVA ? "totale_ie"
                                                                           : "totale_ic") +
                        " FROM " + tabella,
                    {}, v));
                EXPECT_EQ(v, crvNumeri::LeggiReale(atteso.totale));
                if (g.totali != crvGenereDocumento::SENZA_IVA) {
                    ASSERT_TRUE(Db().LeggiReale("SELECT totale_ie FROM " + tabella, {}, v));
                    EXPECT_EQ(v, crvNumeri::LeggiReale(atteso.imponibile));
                }
            }
            if (pagamento) {
                double importo = -1, saldato = -1;
                ASSERT_TRUE(Db().LeggiReale(wxString("SELECT importo FROM ") + g.pagamenti, {},
                                            importo));
                ASSERT_TRUE(Db().LeggiReale(wxString("SELECT importo_saldato FROM ") +
                                                g.pagamenti,
                                            {}, saldato));
                EXPECT_EQ(importo, crvNumeri::LeggiReale(caso.pagamentoAtteso));
                EXPECT_EQ(saldato, crvNumeri::LeggiReale(caso.pagamentoAtteso));
            }
            Chiudi(g);

            // The list shows the total stored, reopened from the home panel.
            if (*g.tabella) {
                wxWindow* lista = g.lista(m_frame);
                ASSERT_TRUE(lista);
                wxGrid* righe = static_cast<crvPanelLista*>(lista)->Griglia();
                ASSERT_EQ(righe->GetNumberRows(), 1);
                std::vector<wxString> celle;
                wxString elenco;
                for (int c = 0; c < righe->GetNumberCols(); ++c) {
                    celle.push_back(crvTest::TestoDisegnato(righe, 0, c, Cartella()));
                    elenco << celle.back() << "|";
                }
                EXPECT_NE(std::find(celle.begin(), celle.end(), atteso.totale), celle.end())
                    << elenco;
                EXPECT_EQ(std::find(celle.begin(), celle.end(), caso.sbagliato[g.totali]),
                          celle.end())
                    << elenco;
                Chiudi(g);
            }
            // The next kind's list starts empty of this one's documents.
            for (const char* t : {g.tabella, g.pagamenti})
                if (*t) {
                    ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + t));
                }
        }
    }
}

namespace {
// An instalment as typed into its cells, what each cell then holds and draws, and what
// the file and the settled total get. One in cents keeps its text; one with more
// decimals goes in to the cent.
struct CasoRata {
    const char *digitato, *cella, *disegnato;
    double memorizzato;
};
const CasoRata RATE[] = {
    {"3.086,40", "3086.40", "3086.40", 3086.40},
    {"3,195", "3.20", "3.20", 3.2},
    {"6,395", "6.40", "6.40", 6.4},
    {"12", "12.00", "12.00", 12},
    {"0,945", "0.95", "0.95", 0.95},
    // Large, and written without an exponent.
    {"1.234.567,895", "1234567.90", "1234567.90", 1234567.9},
};

int Colonna(wxGrid* g, const wxString& etichetta) {
    return crvTest::ColonnaDellaGriglia(g, etichetta);
}
} // namespace

TEST_F(crvPanelOperazioniDocumentoSommeTest, EveryKindsInstalmentsAreShownAndStoredToTheCent) {
    for (const crvGenereDocumento& g : GeneriDocumento()) {
        if (!*g.pagamenti)
            continue;
        SCOPED_TRACE(g.nome);
        for (const CasoRata& c : RATE) {
            SCOPED_TRACE(c.digitato);
            crvPanelOperazioniDocumento* e = Nuovo(g);
            ASSERT_TRUE(e);
            Righe(g, e, {{"1", "22", "6,39", "", "", ""}});
            Pagamento(e, c.digitato, c.digitato);
            wxGrid* p = e->m_grigliaPagamenti;
            for (const char* colonna : {"Importo", "Importo saldato"}) {
                const int col = Colonna(p, colonna);
                EXPECT_EQ(p->GetCellValue(0, col), c.cella) << colonna;
                EXPECT_EQ(crvTest::TestoDisegnato(p, 0, col, Cartella()), c.disegnato) << colonna;
            }
            if (e->m_etichettaImportoSaldato) {
                EXPECT_EQ(e->m_etichettaImportoSaldato->GetLabel(), c.disegnato);
            }
            ASSERT_TRUE(Ok(g, e));
            const wxString tabella = g.tabella, rate = g.pagamenti;
            double v = -1;
            for (const wxString& sql :
                 {"SELECT importo FROM " + rate, "SELECT importo_saldato FROM " + rate,
                  "SELECT importo_saldato FROM " + tabella}) {
                ASSERT_TRUE(Db().LeggiReale(sql, {}, v)) << sql;
                EXPECT_EQ(v, c.memorizzato) << sql;
            }
            Chiudi(g);
            for (const wxString& t : {tabella, rate})
                ASSERT_TRUE(Db().Esegui("DELETE FROM " + t));
        }
    }
}

namespace {
// The word printed right after the last place of the caption's words, in reading
// order ("" when none): the totals stand below the column headings.
wxString Dopo(const crvPaginaPdf& pagina, const wxString& didascalia) {
    const wxArrayString parole = wxSplit(didascalia, ' ');
    const std::vector<crvParolaPdf>& w = pagina.parole;
    wxString dopo;
    for (size_t i = 0; i + parole.size() < w.size(); ++i) {
        size_t k = 0;
        while (k < parole.size() && w[i + k].testo == parole[k])
            ++k;
        if (k == parole.size())
            dopo = w[i + k].testo;
    }
    return dopo;
}

} // namespace

// The printed supply lists the rows' taxable amount beside the shipping and the VAT,
// which bears the shipping's too: the lines add up to the total. The editor's "Totale
// IVA esclusa" and the file keep the shipping in. 5 x 36.109 = 180.545 at 22 % with a
// shipping of 2.505: the page printed the editor's 183.06, and its lines made 225.84.
TEST_F(crvPanelOperazioniDocumentoSommeTest, ThePrintedSupplysLinesAddUpToItsTotal) {
    const crvGenereDocumento& fornitura = GenereDocumento("fornitura");
    crvPanelOperazioniDocumento* e = Nuovo(fornitura);
    ASSERT_TRUE(e);
    Righe(fornitura, e, {{"5", "22", "36,109", "", "", ""}});
    Spese(e, "2,505");
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "183.06");
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "40.27");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "223.33");

    const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
        [&] {
            Premi(e->m_pulsanteStampa);
            return true;
        },
        Percorso("fornitura.pdf"));
    ASSERT_EQ(pagine.size(), 1u);
    const crvPaginaPdf& pagina = pagine[0];
    const wxString righe[] = {Dopo(pagina, "Imponibile"), Dopo(pagina, "Spese di spedizione"),
                              Dopo(pagina, "IVA"), Dopo(pagina, "TOTALE")};
    EXPECT_EQ((righe[0] + "|" + righe[1] + "|" + righe[2] + "|" + righe[3]).ToStdString(),
              "180.55|2.51|40.27|223.33")
        << pagina.Testo();
    EXPECT_EQ(Centesimi(righe[0]) + Centesimi(righe[1]) + Centesimi(righe[2]),
              Centesimi(righe[3]));
    EXPECT_FALSE(pagina.Trova("183.06")) << pagina.Testo();

    ASSERT_TRUE(Ok(fornitura, e));
    EXPECT_EQ(Valore("SELECT totale_ie||'|'||totale_ic FROM forniture"), "183.06|223.33");
    Chiudi(fornitura);
}

namespace {
// What an editor does to a stored document before OK, as a user does it.
enum Azione {
    NIENTE,
    MODALITA,         // "Bonifico" typed into the first instalment's "Modalita'"
    PREZZO_RIPETUTO,  // the row's price typed another, then as it stood
    SALDATO_DIGITATO, // "0,5" typed into the first instalment's "Importo saldato"
    NUOVA_RATA,       // an instalment added by its button
    CONTANTI,         // the rest paid in cash, where the kind has the button
};

struct CasoSaldato {
    const char* nome;
    // The header's settled amount as an earlier version left it (SQL), and what else.
    const char* testata;
    Azione azione;
    // "Imp. saldato" as the editor shows it, and what the header holds after OK (read
    // from outside the program), to the last digit.
    const char* mostrato;
    double memorizzato;
    // Whether the list's "Saldato" box lists it (the total is 1.89).
    bool saldato;
};

const CasoSaldato CASI_SALDATO[] = {
    {"1.89 opened and saved unchanged", "1.89", NIENTE, "1.89", 1.89, true},
    {"17 digits kept whole", "1.8900000000000003", NIENTE, "1.89", 1.8900000000000003, true},
    {"a text with a comma", "'1,89'", NIENTE, "1.89", 1.89, true},
    {"a NULL taxable amount beside it", "1.89, totale_ie = NULL", NIENTE, "1.89", 1.89, true},
    {"a credit note's -5,7645", "'-5,7645'", NIENTE, "-5.76", -5.7645, false},
    {"a mode typed", "1.89", MODALITA, "1.89", 1.89, true},
    {"a price changed and typed back", "1.89", PREZZO_RIPETUTO, "1.89", 1.89, true},
    // From the first change of an instalment: the instalments as their cells show them.
    {"a settled amount typed", "1.89", SALDATO_DIGITATO, "1.45", 1.45, false},
    {"an instalment added", "1.89", NUOVA_RATA, "1.90", 1.9, false},
    // The rest is what the instalments' cells leave of the total: 0.95 + 0.95 - 0.01
    // settle 1.89, where the 0.00 the labels leave would have made it 1.90.
    {"the rest paid in cash", "1.89", CONTANTI, "1.89", 1.89, true},
};

// Each instalment's amounts as the file holds them: storage class and every digit.
wxString RateNelFile(crvDatabase& db, const wxString& tabella) {
    wxString rate;
    EXPECT_TRUE(db.Esegui("SELECT importo, importo_saldato FROM " + tabella + " ORDER BY id", {},
                          [&](const crvRigaDb& r) {
                              for (int c = 0; c < 2; ++c)
                                  rate << (r.Tipo(c) == SQLITE_FLOAT
                                               ? wxString::Format("%.17g", r.Reale(c))
                                               : "'" + r.Testo(c) + "'")
                                       << (c ? ";" : "/");
                              return true;
                          }));
    return rate;
}
} // namespace

// A document's stored settled amount is one of the totals it was saved with: an older
// file's sale of total "1,89" settled 1.89 by instalments of 0.945 and "0,945" (each
// drawn 0.95) shows 1.89 settled and keeps it, also with a mode typed or a price typed
// back, and stays in the list's "Saldato"; the editor showed and stored 1.90 and the
// list moved it to "Da saldare". Once an instalment changes, the settled amount is the
// instalments' as their cells show them. Every kind that keeps instalments.
TEST_F(crvPanelOperazioniDocumentoSommeTest,
       EveryKindKeepsItsStoredSettledAmountUntilAnInstalmentChanges) {
    // The kinds whose header stores a settled amount are those that keep instalments.
    for (const crvGenereDocumento& g : GeneriDocumento()) {
        bool trovato = false;
        for (int k = 0; k < crvTipiDocumento::DOCUMENTI; ++k) {
            const crvTipiDocumento::Tipo& t =
                crvTipiDocumento::Di(static_cast<crvTipiDocumento::Documento>(k));
            if (wxString(t.nome) != g.nome)
                continue;
            trovato = true;
            EXPECT_EQ(*t.ColonnaSaldato() != 0, *g.pagamenti != 0) << g.nome;
        }
        EXPECT_TRUE(trovato) << g.nome;
    }
    for (const crvGenereDocumento& g : GeneriDocumento()) {
        if (!*g.pagamenti)
            continue;
        SCOPED_TRACE(g.nome);
        const wxString rate = g.pagamenti, tabella = g.tabella;
        for (const CasoSaldato& c : CASI_SALDATO) {
            SCOPED_TRACE(c.nome);
            crvPanelOperazioniDocumento* e = Nuovo(g);
            ASSERT_TRUE(e);
            Righe(g, e, {{"1", "22", "1,55", "", "", ""}});
            Pagamento(e, "1", "1");
            ASSERT_TRUE(Ok(g, e));
            Chiudi(g);
            // As an earlier version left it: the total as typed text, two instalments of
            // 0.945, the second as text, and the header's settled amount.
            std::vector<wxString> colonne;
            ASSERT_TRUE(Db().Esegui("SELECT name FROM pragma_table_info(?) WHERE name <> 'id'",
                                    {rate}, [&](const crvRigaDb& r) {
                                        colonne.push_back(r.Testo(0));
                                        return true;
                                    }));
            const wxString elenco = wxJoin(wxArrayString(colonne.size(), colonne.data()), ',');
            ASSERT_TRUE(
                Db().Esegui("UPDATE " + rate + " SET importo = 0.945, importo_saldato = 0.945"));
            ASSERT_TRUE(Db().Esegui("INSERT INTO " + rate + "(" + elenco + ") SELECT " + elenco +
                                    " FROM " + rate));
            ASSERT_TRUE(Db().Esegui("UPDATE " + rate +
                                    " SET importo = '0,945', importo_saldato "
                                    "= '0,945' WHERE id = (SELECT max(id) FROM " +
                                    rate + ")"));
            ASSERT_TRUE(Db().Esegui("UPDATE " + tabella +
                                    " SET totale_ic = '1,89', "
                                    "importo_saldato = " +
                                    c.testata));
            if (tabella == "fatture" && c.memorizzato < 0) {
                ASSERT_TRUE(Db().Esegui("UPDATE fatture SET nota_credito = 1"));
            }
            const wxString rateLasciate = RateNelFile(Db(), rate);

            e = Modifica(g);
            ASSERT_TRUE(e);
            wxGrid* p = e->m_grigliaPagamenti;
            ASSERT_EQ(p->GetNumberRows(), 2);
            for (int r = 0; r < 2; ++r)
                EXPECT_EQ(crvTest::TestoDisegnato(p, r, Colonna(p, "Importo saldato"), Cartella()),
                          "0.95")
                    << r;
            EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "1.89");
            switch (c.azione) {
            case NIENTE:
                break;
            case MODALITA:
                crvTest::DigitaInCella(p, 0, Colonna(p, "Modalita'"), "Bonifico");
                break;
            case PREZZO_RIPETUTO: {
                wxGrid* righe = e->m_grigliaRighe;
                const int prezzo = Colonna(righe, "Prezzo unitario");
                crvTest::DigitaInCellaETab(righe, 0, prezzo, "2");
                crvTest::SvuotaEventi();
                EXPECT_NE(e->m_etichettaTotale->GetLabel(), "1.89");
                crvTest::DigitaInCellaETab(righe, 0, prezzo, "1,55");
                break;
            }
            case SALDATO_DIGITATO:
                crvTest::DigitaInCellaETab(p, 0, Colonna(p, "Importo saldato"), "0,5");
                break;
            case NUOVA_RATA:
                Premi(e->m_pulsanteNuovoPagamento);
                break;
            case CONTANTI:
                // A kind without the button keeps it as it was opened.
                if (!e->m_pulsantePagatoContanti)
                    break;
                Premi(e->m_pulsantePagatoContanti);
                ASSERT_EQ(p->GetNumberRows(), 3);
                EXPECT_EQ(crvTest::TestoDisegnato(p, 2, Colonna(p, "Importo saldato"), Cartella()),
                          "-0.01");
                break;
            }
            crvTest::SvuotaEventi();
            ASSERT_TRUE(e->m_etichettaImportoSaldato);
            EXPECT_EQ(e->m_etichettaImportoSaldato->GetLabel(), c.mostrato);
            EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "1.89");
            ASSERT_TRUE(Ok(g, e));
            Chiudi(g);

            // Read from outside the program.
            {
                crvDatabase fuori;
                ASSERT_TRUE(fuori.Apri(PercorsoDb()));
                double saldato = 0, totale = 0;
                ASSERT_TRUE(
                    fuori.LeggiReale("SELECT importo_saldato FROM " + tabella, {}, saldato));
                EXPECT_EQ(saldato, c.memorizzato);
                EXPECT_EQ(Valore("SELECT typeof(importo_saldato) FROM " + tabella), "real");
                ASSERT_TRUE(fuori.LeggiReale("SELECT totale_ic FROM " + tabella, {}, totale));
                EXPECT_EQ(totale, 1.89);
                if (c.azione == NIENTE || c.azione == PREZZO_RIPETUTO) {
                    EXPECT_EQ(RateNelFile(fuori, rate), rateLasciate);
                }
            }

            // The list's "Saldato" box lists it while its settled amount is its total.
            auto* lista = static_cast<crvPanelListaDocumentiSaldati*>(g.lista(m_frame));
            ASSERT_TRUE(lista);
            const bool saldatoPrima = lista->m_casellaSaldato->GetValue(),
                       daSaldarePrima = lista->m_casellaDaSaldare->GetValue();
            crvTest::Spunta(lista->m_casellaSaldato, true);
            crvTest::Spunta(lista->m_casellaDaSaldare, false);
            EXPECT_EQ(lista->Griglia()->GetNumberRows(), c.saldato ? 1 : 0);
            // The boxes as they were, for the next case's list.
            crvTest::Spunta(lista->m_casellaSaldato, saldatoPrima);
            crvTest::Spunta(lista->m_casellaDaSaldare, daSaldarePrima);
            Chiudi(g);
            for (const wxString& t : {tabella, rate})
                ASSERT_TRUE(Db().Esegui("DELETE FROM " + t));
        }
    }
}

// A sales note's total is the sum of its rows' amounts as the rows show them, on
// screen, on paper and in the file: two rows drawn 0.95 total 1.90, whether an older
// file holds their price as 0.945 (and no total) or a new note's rows are half a piece
// at 1.89.
TEST_F(crvPanelOperazioniDocumentoSommeTest, TheSalesNotesTotalIsItsRowsAsTheyShow) {
    const crvGenereDocumento& nota = GenereDocumento("nota di vendita");
    const struct {
        const char* nome;
        bool vecchia;
        crvRigaDigitata riga;
    } casi[] = {
        {"an older file's 1 x 0.945", true, {"1", "", "1", "", "", ""}},
        {"a new note's 0.5 x 1.89", false, {"0,5", "", "1,89", "", "", ""}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        crvPanelOperazioniDocumento* e = Nuovo(nota);
        ASSERT_TRUE(e);
        Righe(nota, e, {c.riga, c.riga});
        if (c.vecchia) {
            ASSERT_TRUE(Ok(nota, e));
            Chiudi(nota);
            ASSERT_TRUE(Db().Esegui("UPDATE righe_note_vendita SET prezzo_unitario = 0.945"));
            ASSERT_TRUE(Db().Esegui("UPDATE note_vendita SET totale_ie = NULL"));
            e = Modifica(nota);
            ASSERT_TRUE(e);
        }
        auto* n = static_cast<crvPanelOperazioniNoteVendita*>(e);
        wxGrid* righe = n->m_grigliaRighe;
        ASSERT_EQ(righe->GetNumberRows(), 2);
        const int col = Colonna(righe, "Totale");
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(crvTest::TestoDisegnato(righe, r, col, Cartella()), "0.95") << r;
        EXPECT_EQ(crvNumeri::Formatta2f(n->GetImponibile()), "1.90");
        EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "1.90");

        const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
            [&] {
                Premi(e->m_pulsanteStampa);
                return true;
            },
            Percorso(wxString("nota-") + (c.vecchia ? "vecchia" : "nuova") + ".pdf"));
        ASSERT_EQ(pagine.size(), 1u);
        // The rows' amounts, and the older file's prices (the new note's are 1.89).
        EXPECT_EQ(pagine[0].Volte("0.95"), c.vecchia ? 4 : 2) << pagine[0].Testo();
        EXPECT_EQ(pagine[0].Volte("1.89"), c.vecchia ? 0 : 2) << pagine[0].Testo();
        EXPECT_EQ(Dopo(pagine[0], "Imponibile"), "1.90") << pagine[0].Testo();
        EXPECT_EQ(Dopo(pagine[0], "TOTALE"), "1.90") << pagine[0].Testo();

        ASSERT_TRUE(Ok(nota, e));
        Chiudi(nota);
        EXPECT_EQ(Valore("SELECT totale_ie FROM note_vendita"), "1.9");
        for (const char* t : {"note_vendita", "righe_note_vendita"})
            ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + t));
    }
}

// The pro-forma sale's costs and revenue are amounts shown together too: the costs are
// the sum of their rows' "Totale ivato" as the cells show them, the revenue the total
// shown less them, and the file and the list get the revenue shown. The sale is
// 3 x 0.315 at 22 % with shipping 2.505: 3.67 shown, 3.6579 unrounded.
TEST_F(crvPanelOperazioniDocumentoSommeTest, TheSalesRevenueIsItsTotalLessItsCostsAsShown) {
    // One cost row as typed: by its unit price, or by its "Totale ivato".
    struct Costo {
        const char *prezzo, *ivato;
    };
    const struct {
        const char* nome;
        std::vector<Costo> costi;
        std::vector<const char*> ivatiMostrati;
        const char *spese, *ricavi;
    } casi[] = {
        // 1.1529 shows 1.15: the taxable 0.95 and the VAT 0.21 made 1.16.
        {"0.945 at 22 %", {{"0,945", ""}}, {"1.15"}, "1.15", "2.52"},
        {"0.944 at 22 %", {{"0,944", ""}}, {"1.15"}, "1.15", "2.52"},
        // 3.0082 and 0.1967 taxable: 3.20 with 0.66 and 0.04 of VAT made 3.90.
        {"typed VAT-inclusive totals", {{"", "3,67"}, {"", "0,24"}}, {"3.67", "0.24"}, "3.91",
         "-0.24"},
        {"the same by their prices", {{"3,0082", ""}, {"0,1967", ""}}, {"3.67", "0.24"}, "3.91",
         "-0.24"},
    };
    const crvGenereDocumento& vendita = GenereDocumento("vendita");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto* e = static_cast<crvPanelOperazioniVendite*>(Nuovo(vendita));
        ASSERT_TRUE(e);
        Righe(vendita, e, {{"3", "22", "0,315", "", "", ""}});
        Spese(e, "2,505");
        wxGrid* costi = e->m_grigliaSpese;
        const int ivato = Colonna(costi, "Totale ivato");
        for (const Costo& costo : c.costi) {
            Premi(e->m_pulsanteNuovaSpesa);
            const int r = costi->GetNumberRows() - 1;
            crvTest::DigitaInCella(costi, r, Colonna(costi, "Quantita'"), "1");
            crvTest::DigitaInCella(costi, r, Colonna(costi, "Iva%"), "22");
            if (*costo.prezzo)
                crvTest::DigitaInCella(costi, r, Colonna(costi, "Prezzo unitario"), costo.prezzo);
            else
                crvTest::DigitaInCella(costi, r, ivato, costo.ivato);
            crvTest::SvuotaEventi();
        }
        ASSERT_GE(costi->GetNumberRows(), int(c.ivatiMostrati.size()));
        for (size_t r = 0; r < c.ivatiMostrati.size(); ++r)
            EXPECT_EQ(crvTest::TestoDisegnato(costi, int(r), ivato, Cartella()),
                      c.ivatiMostrati[r])
                << r;
        EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "3.67");
        EXPECT_EQ(e->m_etichettaSpese->GetLabel(), c.spese);
        EXPECT_EQ(e->m_etichettaRicavi->GetLabel(), c.ricavi);
        ASSERT_TRUE(Ok(vendita, e));
        double v = -1;
        ASSERT_TRUE(Db().LeggiReale("SELECT ricavi FROM vendite", {}, v));
        EXPECT_EQ(v, crvNumeri::LeggiReale(c.ricavi));
        ASSERT_TRUE(Db().LeggiReale("SELECT totale_ic FROM vendite", {}, v));
        EXPECT_EQ(v, 3.67);
        Chiudi(vendita);

        // The list's "Ricavi" cell and footer; reopened, the same costs and revenue.
        wxWindow* lista = vendita.lista(m_frame);
        ASSERT_TRUE(lista);
        wxGrid* righe = static_cast<crvPanelLista*>(lista)->Griglia();
        ASSERT_EQ(righe->GetNumberRows(), 1);
        EXPECT_EQ(crvTest::TestoDisegnato(righe, 0, Colonna(righe, "Ricavi"), Cartella()),
                  c.ricavi);
        Chiudi(vendita);
        e = static_cast<crvPanelOperazioniVendite*>(Modifica(vendita));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->m_etichettaSpese->GetLabel(), c.spese);
        EXPECT_EQ(e->m_etichettaRicavi->GetLabel(), c.ricavi);
        Premi(e->m_pulsanteAnnulla);
        Chiudi(vendita);
        for (const char* t : {"vendite", "righe_vendite", "righe_spese_vendite"})
            ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + t));
    }
}

// An older file's document whose stored totals are off the cent and are not those its
// rows give: the editor draws the stored ones, each to the cent, as the list and the
// printout do, and a save with nothing changed stores them as they were (an instalment
// that settled them leaves them settled). A typed row cell that changes nothing keeps
// them; one that changes the row computes them, and so does a total the file holds NULL.
TEST_F(crvPanelOperazioniDocumentoSommeTest, AnOlderDocumentKeepsTheTotalsItWasSavedWith) {
    // By crvGenereDocumento::Totali. A row of 1 x 0.945 at 22 % and a shipping stored
    // as '2,505': the rows give 0.95 + 0.21 + 2.51 = 3.67, where an earlier version
    // stored 3.6579. The supply's taxable amount holds the shipping and its VAT the
    // shipping's; the sales note's one total is the rows and the shipping.
    const struct {
        double imponibile, totale;
        // The editor's labels opened (taxable amount, VAT, total), what the rows give,
        // and the total once the row's price is 1.89 (the note's: a second row); then
        // the labels with the taxable amount NULL in the file.
        const char *imponibileMostrato, *ivaMostrata, *totaleMostrato, *calcolato, *cambiato;
        const char* senzaImponibile;
    } casi[] = {{0.945, 3.6579, "0.95", "0.20", "3.66", "3.67", "4.82", "1.89|0.42|4.82"},
                {0, 3.4449, "0.93", "", "3.44", "3.46", "4.41", "1.90||4.41"},
                {3.45, 4.209, "3.45", "0.76", "4.21", "4.22", "5.37", "4.40|0.97|5.37"}};
    for (const crvGenereDocumento& g : GeneriDocumento()) {
        if (!*g.tabella)
            continue;
        SCOPED_TRACE(g.nome);
        const auto& c = casi[g.totali];
        const bool senzaIva = g.totali == crvGenereDocumento::SENZA_IVA;
        const wxString tabella = g.tabella;
        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        Righe(g, e, {{"1", "22", "0,945", "", "", ""}});
        if (*g.pagamenti)
            Pagamento(e, c.totaleMostrato, c.totaleMostrato);
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        if (senzaIva)
            ASSERT_TRUE(Db().Esegui("UPDATE note_vendita SET totale_ie = ?, spese_spedizione = "
                                    "'2,505'",
                                    {c.totale}));
        else
            ASSERT_TRUE(Db().Esegui("UPDATE " + tabella +
                                        " SET totale_ie = ?, totale_ic = ?, "
                                        "spese_spedizione = '2,505'",
                                    {c.imponibile, c.totale}));
        // The pro-forma sale's revenue, its total less no costs, was stored so too.
        const bool ricavi = tabella == "vendite";
        if (ricavi) {
            ASSERT_TRUE(Db().Esegui("UPDATE vendite SET ricavi = totale_ic"));
        }
        const wxString colonna = senzaIva ? "totale_ie" : "totale_ic";
        auto Salvato = [&](const wxString& colonna) {
            double v = -1;
            EXPECT_TRUE(Db().LeggiReale("SELECT " + colonna + " FROM " + tabella, {}, v));
            return v;
        };
        // What the editor's labels draw: taxable amount, VAT and total.
        auto Etichette = [&](crvPanelOperazioniDocumento* e) {
            if (senzaIva)
                return crvNumeri::Formatta2f(
                           static_cast<crvPanelOperazioniNoteVendita*>(e)->GetImponibile()) +
                       "||" + e->m_etichettaTotale->GetLabel();
            return e->m_etichettaImponibile->GetLabel() + "|" + e->m_etichettaIva->GetLabel() +
                   "|" + e->m_etichettaTotale->GetLabel();
        };
        const wxString mostrate =
            wxString(c.imponibileMostrato) + "|" + c.ivaMostrata + "|" + c.totaleMostrato;

        // Opened: the stored totals to the cent, the shipping too; on paper the same.
        e = Modifica(g);
        ASSERT_TRUE(e);
        EXPECT_EQ(Etichette(e), mostrate);
        EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "2.51");
        if (g.importiStampati) {
            const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
                [&] {
                    Premi(e->m_pulsanteStampa);
                    return true;
                },
                Percorso(wxString(g.nome) + "-salvato.pdf"));
            ASSERT_EQ(pagine.size(), 1u);
            EXPECT_TRUE(pagine[0].Trova(c.totaleMostrato)) << pagine[0].Testo();
            EXPECT_FALSE(pagine[0].Trova(c.calcolato)) << pagine[0].Testo();
        }
        // Saved with nothing changed: the file holds them as it held them.
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        EXPECT_EQ(Salvato(colonna), c.totale);
        if (!senzaIva) {
            EXPECT_EQ(Salvato("totale_ie"), c.imponibile);
        }
        EXPECT_EQ(Salvato("spese_spedizione"), 2.505);
        if (ricavi) {
            EXPECT_EQ(Salvato("ricavi"), c.totale);
        }
        if (*g.pagamenti) {
            EXPECT_EQ(Salvato("importo_saldato"), crvNumeri::LeggiReale(c.totaleMostrato));
        }
        // The list draws the same total.
        wxWindow* lista = g.lista(m_frame);
        ASSERT_TRUE(lista);
        wxGrid* righe = static_cast<crvPanelLista*>(lista)->Griglia();
        ASSERT_EQ(righe->GetNumberRows(), 1);
        std::vector<wxString> celle;
        for (int col = 0; col < righe->GetNumberCols(); ++col)
            celle.push_back(crvTest::TestoDisegnato(righe, 0, col, Cartella()));
        EXPECT_NE(std::find(celle.begin(), celle.end(), c.totaleMostrato), celle.end());
        EXPECT_EQ(std::find(celle.begin(), celle.end(), c.calcolato), celle.end());
        // Settled in full, it is not listed under "Da saldare" alone.
        if (*g.pagamenti) {
            auto* saldati = static_cast<crvPanelListaDocumentiSaldati*>(lista);
            crvTest::Spunta(saldati->m_casellaSaldato, false);
            EXPECT_EQ(righe->GetNumberRows(), 0);
        }
        Chiudi(g);

        // The price typed again as it stood changes nothing; another one changes the
        // row, and the totals are those the rows give from then on.
        e = Modifica(g);
        ASSERT_TRUE(e);
        if (senzaIva) {
            Righe(g, e, {{"1", "", "0,945", "", "", ""}});
        } else {
            wxGrid* griglia = e->m_grigliaRighe;
            const int prezzo = Colonna(griglia, "Prezzo unitario");
            crvTest::DigitaInCellaETab(griglia, 0, prezzo, "0,945");
            crvTest::SvuotaEventi();
            EXPECT_EQ(Etichette(e), mostrate);
            crvTest::DigitaInCellaETab(griglia, 0, prezzo, "1,89");
            crvTest::SvuotaEventi();
        }
        EXPECT_EQ(e->m_etichettaTotale->GetLabel(), c.cambiato);
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        EXPECT_EQ(Salvato(colonna), crvNumeri::LeggiReale(c.cambiato));
        if (ricavi) {
            EXPECT_EQ(Salvato("ricavi"), crvNumeri::LeggiReale(c.cambiato));
        }

        // A total the file does not hold is computed from the rows at once (the note's
        // one total, the others' taxable amount).
        ASSERT_TRUE(Db().Esegui("UPDATE " + tabella + " SET totale_ie = NULL"));
        e = Modifica(g);
        ASSERT_TRUE(e);
        EXPECT_EQ(Etichette(e), c.senzaImponibile);
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        EXPECT_EQ(Salvato("totale_ie"),
                  crvNumeri::LeggiReale(senzaIva ? c.cambiato : c.senzaImponibile));

        for (const wxString& t : {tabella, "righe_" + tabella})
            ASSERT_TRUE(Db().Esegui("DELETE FROM " + t));
        if (*g.pagamenti) {
            ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + g.pagamenti));
        }
    }
}

// An older credit note of -7.6921 (its rows give -7.70) settled with one instalment of
// -7.69: opened and saved with nothing changed it stays -7.6921, and settled.
TEST_F(crvPanelOperazioniDocumentoSommeTest, AnOlderCreditNoteSettledInFullStaysSettled) {
    const crvGenereDocumento& fattura = GenereDocumento("fattura");
    auto* e = static_cast<crvPanelOperazioniFatture*>(Nuovo(fattura));
    ASSERT_TRUE(e);
    crvTest::Spunta(e->m_casellaNotaDiCredito, true);
    // -6.305 taxable and -1.3871 VAT: the rows give -6.31 - 1.39.
    Righe(fattura, e, {{"-1", "22", "6,305", "", "", ""}});
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "-7.70");
    Pagamento(e, "-7,69", "-7,69");
    ASSERT_TRUE(Ok(fattura, e));
    Chiudi(fattura);
    ASSERT_TRUE(Db().Esegui("UPDATE fatture SET totale_ie = -6.305, totale_ic = -7.6921"));

    e = static_cast<crvPanelOperazioniFatture*>(Modifica(fattura));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "-6.31");
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "-1.38");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "-7.69");
    EXPECT_EQ(e->m_etichettaImportoSaldato->GetLabel(), "-7.69");
    ASSERT_TRUE(Ok(fattura, e));
    Chiudi(fattura);
    EXPECT_EQ(Valore("SELECT totale_ie||'|'||totale_ic||'|'||importo_saldato FROM fatture"),
              "-6.305|-7.6921|-7.69");

    // The list draws it settled: not under "Da saldare" alone, under "Saldato" alone.
    auto* lista = static_cast<crvPanelListaDocumentiSaldati*>(fattura.lista(m_frame));
    ASSERT_TRUE(lista);
    crvTest::Spunta(lista->m_casellaSaldato, false);
    EXPECT_EQ(lista->Griglia()->GetNumberRows(), 0);
    crvTest::Spunta(lista->m_casellaSaldato, true);
    crvTest::Spunta(lista->m_casellaDaSaldare, false);
    EXPECT_EQ(lista->Griglia()->GetNumberRows(), 1);
    Chiudi(fattura);
}

// The same older document, each time changed in one other way: a row's VAT rate, a
// row's discount, the shipping, typed into its cell or field and left with Tab; or
// its total NULL in the file (its list still lists it, both boxes ticked). From that
// change the totals are those the rows give, in the labels and in the file.
TEST_F(crvPanelOperazioniDocumentoSommeTest,
       AnOlderDocumentsTotalsFollowAChangeOfVatDiscountOrShipping) {
    enum Cambio { IVA, SCONTO, SPESE, TOTALE_NULL };
    const struct {
        Cambio cambio;
        const char* nome;
        // The total then shown and stored, by crvGenereDocumento::Totali (null: the
        // sales note has no such cell, or the supply's stored taxable amount decides).
        const char* totale[3];
    } cambi[] = {
        // 0.95 + 0.09 + 2.51; the supply's shipping bears 0.5522 more VAT.
        {IVA, "VAT rate 10", {"3.55", nullptr, "4.11"}},
        // 0.756 taxable: 0.76 + 0.17 + 2.51; the supply's VAT 0.16632 + 0.5522.
        {SCONTO, "discount 20", {"3.44", nullptr, "3.99"}},
        // 0.95 + 0.21 + 3.00; the note's 0.95 + 3.00; the supply's VAT 0.2079 + 0.66.
        {SPESE, "shipping 3", {"4.16", "3.95", "4.82"}},
        // What the rows give with the shipping stored, at once.
        {TOTALE_NULL, "total NULL", {"3.67", "3.46", nullptr}},
    };
    const double salvati[3][2] = {{0.945, 3.6579}, {0, 3.4449}, {3.45, 4.209}};
    for (const crvGenereDocumento& g : GeneriDocumento()) {
        if (!*g.tabella)
            continue;
        const bool senzaIva = g.totali == crvGenereDocumento::SENZA_IVA;
        const wxString tabella = g.tabella;
        const wxString colonna = senzaIva ? "totale_ie" : "totale_ic";
        for (const auto& c : cambi) {
            SCOPED_TRACE(wxString(g.nome) + ", " + c.nome);
            crvPanelOperazioniDocumento* e = Nuovo(g);
            ASSERT_TRUE(e);
            Righe(g, e, {{"1", "22", "0,945", "", "", ""}});
            ASSERT_TRUE(Ok(g, e));
            Chiudi(g);
            const double* s = salvati[g.totali];
            if (senzaIva)
                ASSERT_TRUE(Db().Esegui(
                    "UPDATE note_vendita SET totale_ie = ?, spese_spedizione = '2,505'", {s[1]}));
            else
                ASSERT_TRUE(Db().Esegui("UPDATE " + tabella +
                                            " SET totale_ie = ?, totale_ic = ?, "
                                            "spese_spedizione = '2,505'",
                                        {s[0], s[1]}));
            if (c.cambio == TOTALE_NULL) {
                ASSERT_TRUE(Db().Esegui("UPDATE " + tabella + " SET " + colonna + " = NULL"));
            }

            e = Modifica(g);
            ASSERT_TRUE(e);
            wxGrid* griglia = e->m_grigliaRighe;
            bool cambiato = true;
            switch (c.cambio) {
            case IVA:
            case SCONTO: {
                const int col =
                    senzaIva ? -1 : Colonna(griglia, c.cambio == IVA ? "Iva%" : "Sconto");
                if (col >= 0) {
                    crvTest::DigitaInCellaETab(griglia, 0, col, c.cambio == IVA ? "10" : "20");
                    crvTest::SvuotaEventi();
                }
                // The delivery note's "Sconto" column stands but is never read: the
                // row has not changed.
                cambiato = col >= 0 && !(c.cambio == SCONTO && tabella == "ddt");
                break;
            }
            case SPESE:
                Spese(e, "3");
                break;
            case TOTALE_NULL:
                break;
            }
            const wxString imponibile =
                senzaIva ? wxString() : e->m_etichettaImponibile->GetLabel();
            const wxString iva = senzaIva ? wxString() : e->m_etichettaIva->GetLabel();
            const wxString totale = e->m_etichettaTotale->GetLabel();
            // A kind without that cell still shows the stored total.
            const char* atteso = c.totale[g.totali];
            if (!cambiato) {
                EXPECT_EQ(totale, crvNumeri::Formatta2f(s[1]));
            } else if (atteso) {
                EXPECT_EQ(totale, atteso);
            }
            // Whatever it is, the parts shown add up to it.
            if (!senzaIva) {
                EXPECT_EQ(Centesimi(imponibile) + Centesimi(iva) +
                              (g.totali == crvGenereDocumento::SPESE_NELL_IMPONIBILE
                                   ? 0
                                   : Centesimi(e->m_testoSpeseSpedizione->GetValue())),
                          Centesimi(totale))
                    << imponibile << " " << iva << " " << totale;
            }
            ASSERT_TRUE(Ok(g, e));
            Chiudi(g);
            double v = -1;
            EXPECT_TRUE(Db().LeggiReale("SELECT " + colonna + " FROM " + tabella, {}, v));
            if (cambiato)
                EXPECT_EQ(v, crvNumeri::LeggiReale(totale));
            else
                EXPECT_EQ(v, s[1]);

            for (const wxString& t : {tabella, "righe_" + tabella})
                ASSERT_TRUE(Db().Esegui("DELETE FROM " + t));
            if (tabella == "vendite") {
                ASSERT_TRUE(Db().Esegui("DELETE FROM righe_spese_vendite"));
            }
        }
    }
}
