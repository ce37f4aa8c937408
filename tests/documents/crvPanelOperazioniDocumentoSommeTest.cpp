// The amounts of a document add up to its total wherever they stand together: the
// taxable amount, the shipping and the VAT are each taken to the cent and the total is
// their sum, in the editor's labels, in the file, in the list and on paper. Every kind,
// with rows typed into the cells and amounts off the cent.
#include "documents/crvTestGeneriDocumento.h"
#include "common/crvPanelLista.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/crvNumeri.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/sales/crvPanelOperazioniNoteVendita.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/bmpbuttn.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <algorithm>
#include <cmath>

namespace {
class crvPanelOperazioniDocumentoSommeTest : public crvTestGeneriDocumento {};

// The amounts one way of adding up shows: taxable amount, VAT ("" where none is
// shown), shipping and total.
struct Importi {
    const char *imponibile, *iva, *spese, *totale;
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
          // The supply's shipping is taxed at 22 %: 3.455 and 0.7601.
          {"3.46", "0.76", "2.51", "4.22"}},
         {"3.66", "3.45", "4.21"}},
        // 13.435 taxable and 2.9557 VAT: unrounded they made 16.39.
        {"13,435 at 22 %",
         {{"1", "22", "13,435", "", "", ""}},
         "0",
         "6,395",
         "6.40",
         {{"13.44", "2.96", "0.00", "16.40"},
          {"13.44", "", "0.00", "13.44"},
          {"13.44", "2.96", "0.00", "16.40"}},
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
                imponibile = static_cast<crvPanelOperazioniNoteVendita*>(e)->GetImponibile();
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
            if (pagamento && e->m_etichettaImportoSaldato)
                EXPECT_EQ(e->m_etichettaImportoSaldato->GetLabel(), caso.pagamentoAtteso);

            // On paper: the same amounts, and not the total they did not add up to.
            const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
                [&] {
                    Premi(e->m_pulsanteStampa);
                    return true;
                },
                Percorso(wxString(g.nome) + "-" + atteso.totale + ".pdf"));
            ASSERT_EQ(pagine.size(), 1u);
            if (g.importiStampati) {
                for (const char* parola : {atteso.imponibile, atteso.iva, atteso.spese,
                                           atteso.totale})
                    if (*parola)
                        EXPECT_TRUE(pagine[0].Trova(parola)) << parola << "\n"
                                                             << pagine[0].Testo();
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
                if (*t)
                    ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + t));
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
    {"3,195", "3.2", "3.20", 3.2},
    {"6,395", "6.4", "6.40", 6.4},
    {"12", "12", "12.00", 12},
    {"0,945", "0.95", "0.95", 0.95},
    // Large, and written without an exponent.
    {"1.234.567,895", "1234567.9", "1234567.90", 1234567.9},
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
            if (e->m_etichettaImportoSaldato)
                EXPECT_EQ(e->m_etichettaImportoSaldato->GetLabel(), c.disegnato);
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

// The pro-forma sale's costs and revenue are amounts shown together too: the costs are
// their taxable amount and VAT to the cent, the revenue the total shown less them, and
// the file gets the revenue shown. The sale is 3 x 0.315 at 22 % with shipping 2.505:
// 3.67 shown, 3.6579 unrounded.
TEST_F(crvPanelOperazioniDocumentoSommeTest, TheSalesRevenueIsItsTotalLessItsCostsAsShown) {
    const struct {
        const char *prezzo, *spese, *ricavi;
    } casi[] = {
        // 0.95 + 0.21 shown, 1.1529 unrounded (1.15).
        {"0,945", "1.16", "2.51"},
        // 0.94 + 0.21 shown; unrounded the revenue is 3.6579 - 1.15168 (2.51).
        {"0,944", "1.15", "2.52"},
    };
    const crvGenereDocumento* vendita = nullptr;
    for (const crvGenereDocumento& g : GeneriDocumento())
        if (wxString(g.nome) == "vendita")
            vendita = &g;
    ASSERT_TRUE(vendita);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.prezzo);
        auto* e = static_cast<crvPanelOperazioniVendite*>(Nuovo(*vendita));
        ASSERT_TRUE(e);
        Righe(*vendita, e, {{"3", "22", "0,315", "", "", ""}});
        Spese(e, "2,505");
        Premi(e->m_pulsanteNuovaSpesa);
        wxGrid* costi = e->m_grigliaSpese;
        ASSERT_EQ(costi->GetNumberRows(), 1);
        crvTest::DigitaInCella(costi, 0, Colonna(costi, "Quantita'"), "1");
        crvTest::DigitaInCella(costi, 0, Colonna(costi, "Iva%"), "22");
        crvTest::DigitaInCella(costi, 0, Colonna(costi, "Prezzo unitario"), c.prezzo);
        crvTest::SvuotaEventi();
        EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "3.67");
        EXPECT_EQ(e->m_etichettaSpese->GetLabel(), c.spese);
        EXPECT_EQ(e->m_etichettaRicavi->GetLabel(), c.ricavi);
        ASSERT_TRUE(Ok(*vendita, e));
        double v = -1;
        ASSERT_TRUE(Db().LeggiReale("SELECT ricavi FROM vendite", {}, v));
        EXPECT_EQ(v, crvNumeri::LeggiReale(c.ricavi));
        ASSERT_TRUE(Db().LeggiReale("SELECT totale_ic FROM vendite", {}, v));
        EXPECT_EQ(v, 3.67);
        Chiudi(*vendita);
        for (const char* t : {"vendite", "righe_vendite", "righe_spese_vendite"})
            ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + t));
    }
}

// An older file's document whose stored total is off the cent: the editor opens with
// the totals its rows give, the list draws the stored total until the first save, and
// that save, with nothing changed, stores the totals the editor shows.
TEST_F(crvPanelOperazioniDocumentoSommeTest, AnOlderTotalOffTheCentIsListedUntilTheFirstSave) {
    for (const crvGenereDocumento& g : GeneriDocumento()) {
        if (!*g.tabella)
            continue;
        SCOPED_TRACE(g.nome);
        // 0.945 at 22 %: 0.95 + 0.21 shown, where an earlier version stored 1.1529; the
        // sales note's own total, without VAT, was stored 0.9449.
        const bool senzaIva = g.totali == crvGenereDocumento::SENZA_IVA;
        const wxString tabella = g.tabella;
        const wxString colonna = senzaIva ? "totale_ie" : "totale_ic";
        const char* memorizzato = senzaIva ? "0.94" : "1.15";
        const char* calcolato = senzaIva ? "0.95" : "1.16";
        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        Righe(g, e, {{"1", "22", "0,945", "", "", ""}});
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        ASSERT_TRUE(Db().Esegui("UPDATE " + tabella + " SET " + colonna + " = ?",
                                {senzaIva ? 0.9449 : 1.1529}));

        // What the list draws in its row, cell by cell.
        auto Celle = [&](wxWindow* lista) {
            wxGrid* righe = static_cast<crvPanelLista*>(lista)->Griglia();
            std::vector<wxString> celle;
            for (int c = 0; righe->GetNumberRows() == 1 && c < righe->GetNumberCols(); ++c)
                celle.push_back(crvTest::TestoDisegnato(righe, 0, c, Cartella()));
            return celle;
        };
        wxWindow* lista = g.lista(m_frame);
        ASSERT_TRUE(lista);
        std::vector<wxString> celle = Celle(lista);
        const auto cella = std::find(celle.begin(), celle.end(), memorizzato);
        ASSERT_NE(cella, celle.end()) << (celle.empty() ? wxString() : celle.back());
        const size_t colonnaTotale = size_t(cella - celle.begin());
        Chiudi(g);

        e = Modifica(g);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->m_etichettaTotale->GetLabel(), calcolato);
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        double v = -1;
        ASSERT_TRUE(Db().LeggiReale("SELECT " + colonna + " FROM " + tabella, {}, v));
        EXPECT_EQ(v, crvNumeri::LeggiReale(calcolato));
        lista = g.lista(m_frame);
        ASSERT_TRUE(lista);
        celle = Celle(lista);
        ASSERT_LT(colonnaTotale, celle.size());
        EXPECT_EQ(celle[colonnaTotale], calcolato);
        Chiudi(g);

        for (const wxString& t : {tabella, "righe_" + tabella})
            ASSERT_TRUE(Db().Esegui("DELETE FROM " + t));
    }
}
