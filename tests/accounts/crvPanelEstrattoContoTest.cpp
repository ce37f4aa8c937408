/*
 * Drives a customer's account statement against a test database and compares its rows, its four
 * totals and its printed pages with sums worked out by hand. Vendita and Pagamento store sales and
 * instalments, and Apri opens the panel on them; a row stored later shows once Aggiorna or a
 * changed date reads again. Righe and Totali give what the panel holds, Stampata the pages its
 * print button makes. Answers to boxes are queued before the action that opens them. The second
 * fixture inherits these helpers and builds the printout directly, to check where the texts fall
 * on the page.
 */
#include "accounts/crvPanelEstrattoConto.h"
#include "accounts/crvPrintoutEstrattoConto.h"
#include "app/crvApp.h"
#include "common/crvModi.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "registries/crvPanelClienti.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include "support/crvTestStampa.h"
#include <wx/config.h>

namespace {
// The id of the customer list's button that opens the statement. It has to agree with the one
// crvPanelClienti gives that button.
const int ESTRATTO = 22;
using P = crvPanelEstrattoConto;
} // namespace

class crvPanelEstrattoContoTest : public crvTestAnagrafiche {
protected:
    // The stored year is 2015 whatever `data` says. `totale` is a crvValore so that a test can
    // store a number, a text such as "12,50" or NULL.
    void Vendita(long id, long cliente, long numero, const wxString& data,
                 const crvValore& totale) {
        ASSERT_TRUE(Db().Esegui("INSERT INTO vendite (id, numero, anno, id_cliente, data, "
                                "totale_ic) VALUES (?, ?, 2015, ?, ?, ?)",
                                {id, numero, cliente, data, totale}))
            << Db().UltimoErrore();
    }
    // `importo` is 100 and `data` is 2015-01-01 for each instalment. The expected rows show
    // `importo_saldato` and `data_saldo` instead, so a statement that read the wrong pair of
    // columns would fail.
    void Pagamento(long vendita, const crvValore& dataSaldo, const wxString& modalita,
                   const crvValore& saldato) {
        ASSERT_TRUE(Db().Esegui("INSERT INTO pagamenti_vendite (id, id_vendita, data, modalita, "
                                "importo, importo_saldato, data_saldo) VALUES (NULL, ?, "
                                "'2015-01-01', ?, 100, ?, ?)",
                                {vendita, modalita, saldato, dataSaldo}))
            << Db().UltimoErrore();
    }
    // Customer 1's sales and instalments, and another customer's, never shown.
    void Movimenti() {
        // Customer 1 owes 7 + 100 + 50.50 + 0 = 157.50 and has paid 30 + 20 + 10 = 60.00, which
        // leaves 97.50. The date tests split these same sums between the balance brought forward
        // and the listed movements.
        InserisciCliente(1, "D'Amico");
        InserisciCliente(2, "Altro");
        Vendita(1, 1, 1, "2015-01-10", 100);
        Vendita(2, 1, 2, "2015-02-03", 50.5);
        // An empty date sorts before the others: this sale heads the list, and goes into the
        // balance brought forward as soon as there is a valid start date.
        Vendita(3, 1, 3, "", 7);
        Vendita(4, 1, 4, "2015-03-15", 0);
        Vendita(5, 2, 5, "2015-02-01", 999);
        Pagamento(1, "2015-01-20", "Contanti", 30);
        Pagamento(1, "2015-02-01", "Bonifico", 20);
        // Instalments whose settlement date is empty or NULL are not part of the statement. The 5
        // of "Senza data" would raise the paid total from 60.00 to 65.00 if it were counted.
        Pagamento(2, "", "Aperto", 0);
        Pagamento(2, crvValore(), "Senza data", 5);
        Pagamento(1, "2015-03-01", "Assegno", 10);
        Pagamento(5, "2015-02-05", "Contanti", 999);
    }
    P* Estratto() { return m_frame->m_panelEstrattoConto; }
    // Goes through the frame's method for the customer list and then asks the frame for the panel,
    // so a test that opens another statement gets the pointer the frame holds by then.
    P* Apri(const wxString& id = "1", const wxString& nome = "D'Amico") {
        m_frame->ApriPanelEstrattoContoDaClienti(id, nome);
        return Estratto();
    }
    // One text a row, its cells joined by '|'. A sale ends with '|' because its Avere is empty; an
    // instalment has "||" before its amount because its Dare is.
    static std::vector<wxString> Righe(P* p) {
        std::vector<wxString> v;
        wxGrid* g = p->Griglia();
        for (int r = 0; r < g->GetNumberRows(); ++r) {
            wxString riga;
            for (int c = 0; c < g->GetNumberCols(); ++c)
                riga += (c ? "|" : "") + g->GetCellValue(r, c);
            v.push_back(riga);
        }
        return v;
    }
    // Each row's "Dare" and "Avere" as their cells draw them, joined by '|'.
    std::vector<wxString> Disegnate(P* p) {
        std::vector<wxString> v;
        for (int r = 0; r < p->Griglia()->GetNumberRows(); ++r)
            v.push_back(crvTest::TestoDisegnato(p->Griglia(), r, P::COL_DARE, Cartella()) + "|" +
                        crvTest::TestoDisegnato(p->Griglia(), r, P::COL_AVERE, Cartella()));
        return v;
    }
    // In the order the tests list them. Each text carries its label, four spaces and the amount,
    // so the comparisons cover the label too.
    static std::vector<wxString> Totali(P* p) {
        return {p->GetSaldoPrecedente(), p->GetDare(), p->GetAvere(), p->GetSaldo()};
    }
    // The pages that the panel's print button prints.
    std::vector<crvPaginaPdf> Stampata(P* p) {
        return crvTestPdf::StampaCon(
            [&] {
                // Presses the real button, so the pages come from the same path a user takes, with
                // the rows and dates the panel shows at that moment.
                Premi(p, P::ID_STAMPA);
                return true;
            },
            Percorso("estratto.pdf"));
    }
};

TEST_F(crvPanelEstrattoContoTest, CustomerListOpensTheStatementOfItsRowAndGetsItBack) {
    InserisciCliente(1, "Beta");
    InserisciCliente(2, "D'Amico");
    // The customer's id is 2, his row 1, the sale's id 1 and its number 7. The values differ so
    // that taking one for another shows up in the row or in the title.
    Vendita(1, 2, 7, "2015-01-10", 12.5);
    m_frame->ApriPanelClientiDaPrincipale();
    crvPanelClienti* lista = m_frame->m_panelClienti;
    crvTest::SelezionaRiga(lista->Griglia(), 1);
    Premi(lista, ESTRATTO);
    ASSERT_TRUE(Estratto());
    EXPECT_EQ(m_frame->PanelMostrato(), Estratto());
    EXPECT_EQ(Estratto()->Modo(), MODO_LISTA_CLIENTE);
    EXPECT_EQ(Estratto()->Titolo(), "Estratto conto D'Amico");
    EXPECT_EQ(Righe(Estratto()), std::vector<wxString>{"10/01/2015|Vendita|7|2015|12.50|"});
    std::vector<wxString> attesi = {"Saldo precedente    0.00", "Dare    12.50", "Avere    0.00",
                                    "Saldo    12.50"};
    EXPECT_EQ(Totali(Estratto()), attesi);

    // COL_ANNO is column 3, the number that ends the configuration key read below. The width is
    // looked up there after Esci has closed the statement.
    Estratto()->Griglia()->SetColSize(P::COL_ANNO, 73);
    Premi(Estratto(), P::ID_ESCI);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
    EXPECT_EQ(lista->RigaCorrente(), 1);
    EXPECT_EQ(wxGetApp().GetConfig()->ReadLong("dimensioni_colonne/estratto_conto/3", 0), 73);

    // The width comes back with the next statement.
    Premi(lista, ESTRATTO);
    EXPECT_EQ(Estratto()->Griglia()->GetColSize(P::COL_ANNO), 73);
}

TEST_F(crvPanelEstrattoContoTest, DateRangeSplitsBalanceBroughtForwardAndMovements) {
    Movimenti();
    // The amounts' cells hold them as they are drawn, two decimals.
    const wxString V3 = "|Vendita|3|2015|7.00|", V1 = "10/01/2015|Vendita|1|2015|100.00|",
                   P1 = "20/01/2015|Contanti|1|2015||30.00",
                   P2 = "01/02/2015|Bonifico|1|2015||20.00",
                   V2 = "03/02/2015|Vendita|2|2015|50.50|", P5 = "01/03/2015|Assegno|1|2015||10.00",
                   V4 = "15/03/2015|Vendita|4|2015|0.00|";
    // From 01/02/2015 the earlier 7 + 100 - 30 = 77.00 is brought forward, and 50.50 owed and 20 +
    // 10 paid lead to 97.50. When the end comes before the start nothing is listed, but the
    // balance still holds all that precedes the start: 157.50 - 50 = 107.50, without the 10 paid
    // on the start date itself.
    const struct {
        const char* inizio;
        const char* fine;
        std::vector<wxString> righe;
        std::vector<wxString> totali; // saldo precedente, dare, avere, saldo
    } casi[] = {
        {"", "", {V3, V1, P1, P2, V2, P5, V4}, {"0.00", "157.50", "60.00", "97.50"}},
        // On the start date: listed, not brought forward.
        {"01/02/2015", "", {P2, V2, P5, V4}, {"77.00", "50.50", "30.00", "97.50"}},
        {"", "01/02/2015", {V3, V1, P1, P2}, {"0.00", "107.00", "50.00", "57.00"}},
        {"01/03/2015", "01/02/2015", {}, {"107.50", "0.00", "0.00", "107.50"}},
        // Partly typed: no limit yet.
        {"01/02/", "10/03", {V3, V1, P1, P2, V2, P5, V4}, {"0.00", "157.50", "60.00", "97.50"}},
        // Dates compare as texts: a two-digit year sorts before every four-digit one.
        {"1/1/15", "", {V1, P1, P2, V2, P5, V4}, {"7.00", "150.50", "60.00", "97.50"}},
        // A day that is not on the calendar is no limit, as a malformed one.
        {"31/02/2015", "", {V3, V1, P1, P2, V2, P5, V4}, {"0.00", "157.50", "60.00", "97.50"}},
    };
    P* p = Apri();
    for (auto& c : casi) {
        // One panel serves all the cases, so both fields are set each time; an empty text clears
        // the limit left by the case before. The rows are read without Aggiorna, since the change
        // of text reloads them.
        p->DataInizio()->SetValue(c.inizio);
        p->DataFine()->SetValue(c.fine);
        EXPECT_EQ(Righe(p), c.righe) << c.inizio << " - " << c.fine;
        std::vector<wxString> attesi = {"Saldo precedente    " + c.totali[0],
                                        "Dare    " + c.totali[1], "Avere    " + c.totali[2],
                                        "Saldo    " + c.totali[3]};
        EXPECT_EQ(Totali(p), attesi) << c.inizio << " - " << c.fine;
    }
}

TEST_F(crvPanelEstrattoContoTest, EachKeystrokeOfADateReloads) {
    Movimenti();
    P* p = Apri();
    crvTest::Digita(p->DataInizio(), "01/02/20");
    // 2015-02-01 > 20-02-01 as texts: everything dated is listed.
    EXPECT_EQ(Righe(p).size(), 6u);
    // The date is now 01/02/2015. The sale and the instalment of January drop out of the list and
    // the two of them, with the undated sale, make up the 77.00 brought forward.
    crvTest::Digita(p->DataInizio(), "15");
    EXPECT_EQ(Righe(p).size(), 4u);
    EXPECT_EQ(p->GetSaldoPrecedente(), "Saldo precedente    77.00");
    // Two deletions bring back 01/02/20, and with it the six dated rows.
    crvTest::PremiTasto(p->DataInizio(), WXK_BACK);
    crvTest::PremiTasto(p->DataInizio(), WXK_BACK);
    EXPECT_EQ(Righe(p).size(), 6u);

    // Aggiorna reads again what the database holds now.
    Vendita(9, 1, 9, "2016-01-01", 1);
    // The new sale is in the database but the panel still shows what it read at the last
    // keystroke. It is later than the start date, so Aggiorna adds it as the seventh row.
    EXPECT_EQ(Righe(p).size(), 6u);
    Premi(p, P::ID_AGGIORNA);
    EXPECT_EQ(Righe(p).size(), 7u);
}

TEST_F(crvPanelEstrattoContoTest, CustomerWithoutSalesAndAnyOtherModeShowZeros) {
    Movimenti();
    InserisciCliente(3, "Nuovo");
    P* p = Apri("3", "Nuovo");
    // With a start date the balance brought forward is also worked out over no movements at all,
    // and must still read 0.00 rather than an empty text.
    p->DataInizio()->SetValue("01/01/2015");
    EXPECT_TRUE(Righe(p).empty());
    std::vector<wxString> zeri = {"Saldo precedente    0.00", "Dare    0.00", "Avere    0.00",
                                  "Saldo    0.00"};
    EXPECT_EQ(Totali(p), zeri);

    // Another mode reads nothing and its Esci stays put.
    P* altro = m_frame->Apri(m_frame->m_panelEstrattoConto, m_frame->m_db, int(MODO_LISTA),
                             wxString("1"), wxString("D'Amico"));
    // Customer 1 has seven movements to show, so the empty list and the zeros come from the mode
    // and not from missing data.
    EXPECT_TRUE(Righe(altro).empty());
    EXPECT_EQ(Totali(altro), zeri);
    Premi(altro, P::ID_ESCI);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), altro);
}

TEST_F(crvPanelEstrattoContoTest, FailedStatementsAreReportedAndTheRestStillShows) {
    Movimenti();
    P* p = Apri();
    ASSERT_TRUE(Db().EseguiScript("ALTER TABLE pagamenti_vendite RENAME TO vecchi"));
    // One answer for each box: the balance brought forward and the list of movements are read by
    // separate statements, and both need the renamed table.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    p->DataInizio()->SetValue("01/02/2015");
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
    const crvBoxMostrato& saldo = crvTestDialoghi::Get().Mostrati()[0];
    EXPECT_EQ(saldo.titolo, "Errore db");
    EXPECT_EQ(saldo.testo, "Errore durante la lettura delle tabelle per la generazione del saldo "
                           "precedente: no such table: pagamenti_vendite");
    EXPECT_TRUE(saldo.stile & wxICON_WARNING);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante la lettura delle tabelle per la generazione del''estratto conto: "
              "no such table: pagamenti_vendite");
    // The sales table is intact, but sales and instalments come from one statement, so its failure
    // leaves no rows and the balance stays at zero.
    EXPECT_TRUE(Righe(p).empty());
    EXPECT_EQ(p->GetSaldo(), "Saldo    0.00");
}

TEST_F(crvPanelEstrattoContoTest, PrintButtonReportsAnEmptyStatementAndACancelledPrint) {
    InserisciCliente(1, "D'Amico");
    P* p = Apri();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, P::ID_STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore stampa");

    Vendita(1, 1, 1, "2015-01-10", 100);
    Premi(p, P::ID_AGGIORNA);
    // Two answers, used in order: the first cancels the print dialog, the second closes the box
    // that says so.
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, P::ID_STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Stampa");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata");
}

// Stored amounts with half a cent (an older file keeps them unrounded) show and print
// the cent above: in the Dare and Avere cells, in the sums under them and on paper.
TEST_F(crvPanelEstrattoContoTest, HalfCentsRoundUpOnScreenAndOnPaper) {
    InserisciCliente(1, "D'Amico");
    Vendita(1, 1, 1, "2015-01-10", 70.125);
    Pagamento(1, "2015-01-20", "Contanti", 0.945);
    Vendita(2, 1, 2, "2015-02-10", 0.005);
    P* p = Apri();
    ASSERT_EQ(p->Griglia()->GetNumberRows(), 3);
    // 70.125 is exact in binary and a rounding to even would give 70.12; 0.945 is held slightly
    // below its decimal value and plain formatting would give 0.94. Both must still go up to the
    // next cent.
    EXPECT_EQ(crvTest::TestoDisegnato(p->Griglia(), 0, P::COL_DARE, Cartella()), "70.13");
    EXPECT_EQ(crvTest::TestoDisegnato(p->Griglia(), 1, P::COL_AVERE, Cartella()), "0.95");
    EXPECT_EQ(crvTest::TestoDisegnato(p->Griglia(), 2, P::COL_DARE, Cartella()), "0.01");
    // 70.13 and 0.01 owed, 0.95 paid: 69.19 left, as the rows show it (the stored
    // values add to 70.13 owed and 69.185 left).
    const std::vector<wxString> attesi = {"Saldo precedente    0.00", "Dare    70.14",
                                          "Avere    0.95", "Saldo    69.19"};
    EXPECT_EQ(Totali(p), attesi);

    const std::vector<crvPaginaPdf> pagine = Stampata(p);
    ASSERT_EQ(pagine.size(), 1u);
    for (const char* t : {"70.13", "0.95", "0.01", "Dare 70.14", "Avere 0.95", "Saldo 69.19"})
        EXPECT_TRUE(pagine[0].Contiene(t)) << t << "\n" << pagine[0].Testo();
    // These are the results of rounding down, in the cells or in the balance 70.13 - 0.945 =
    // 69.185.
    for (const char* t : {"70.12", "0.94", "69.18"})
        EXPECT_FALSE(pagine[0].Contiene(t)) << t << "\n" << pagine[0].Testo();
}

// Two instalments of 0.945 show 0.95 each: "Avere" is 1.90 and the balance follows from
// it, also the balance brought forward from amounts before the start (3.195 owed, two
// 0.945 paid: 3.20 - 1.90), on screen and on paper.
TEST_F(crvPanelEstrattoContoTest, TotalsAreTheSumsOfTheAmountsTheRowsShow) {
    InserisciCliente(1, "D'Amico");
    Vendita(1, 1, 1, "2015-01-10", 3.195);
    Pagamento(1, "2015-01-20", "Contanti", 0.945);
    Pagamento(1, "2015-01-21", "Contanti", 0.945);
    Vendita(2, 1, 2, "2015-03-10", 10);
    Pagamento(2, "2015-03-20", "Contanti", 0.945);
    Pagamento(2, "2015-03-21", "Bonifico", 0.945);
    P* p = Apri();
    // Owed 3.20 + 10.00 = 13.20 and paid four times 0.95 = 3.80, each amount rounded before it is
    // added. The balance is the difference of these two, 9.40.
    const std::vector<wxString> tutti = {"Saldo precedente    0.00", "Dare    13.20",
                                         "Avere    3.80", "Saldo    9.40"};
    EXPECT_EQ(Totali(p), tutti);
    crvTest::Digita(p->DataInizio(), "01/03/2015");
    ASSERT_EQ(p->Griglia()->GetNumberRows(), 3);
    for (int r : {1, 2})
        EXPECT_EQ(crvTest::TestoDisegnato(p->Griglia(), r, P::COL_AVERE, Cartella()), "0.95");
    // The new start moves 3.20 - 1.90 = 1.30 into the balance brought forward. 1.30 + 10.00 - 1.90
    // is again 9.40: moving the start date must not change the final balance.
    const std::vector<wxString> dal = {"Saldo precedente    1.30", "Dare    10.00", "Avere    1.90",
                                       "Saldo    9.40"};
    EXPECT_EQ(Totali(p), dal);

    const std::vector<crvPaginaPdf> pagine = Stampata(p);
    ASSERT_EQ(pagine.size(), 1u);
    for (const char* t : {"Saldo precedente 1.30", "Dare 10.00", "Avere 1.90", "Saldo 9.40"})
        EXPECT_TRUE(pagine[0].Contiene(t)) << t << "\n" << pagine[0].Testo();
    EXPECT_EQ(pagine[0].Volte("0.95"), 2) << pagine[0].Testo();
    // What adding first and rounding afterwards would print: 3.195 - 1.89 = 1.305 gives 1.31, two
    // instalments give 1.89, and 1.305 + 10 - 1.89 = 9.415 gives 9.42.
    for (const char* t : {"1.31", "1.89", "9.42"})
        EXPECT_FALSE(pagine[0].Trova(t)) << t << "\n" << pagine[0].Testo();
}

// Amounts an older file keeps as numbers, texts with a comma or a point, off the cent or
// NULL are read as the numbers they show: each cell draws it with a point and the four
// totals add it, the balance brought forward too, on screen and on paper.
TEST_F(crvPanelEstrattoContoTest, EveryStoredFormIsReadAsTheNumberItShows) {
    InserisciCliente(1, "D'Amico");
    Vendita(1, 1, 1, "2015-01-10", "12,50");
    Pagamento(1, "2015-01-20", "Contanti", "10,25");
    Vendita(2, 1, 2, "2015-02-10", 12.495);
    Vendita(3, 1, 3, "2015-02-11", crvValore());
    Pagamento(2, "2015-02-20", "Bonifico", "12,495");
    Vendita(4, 1, 4, "2015-03-10", "2.50");
    Pagamento(4, "2015-03-20", "Contanti", 2.5);
    P* p = Apri();
    ASSERT_EQ(p->Griglia()->GetNumberRows(), 7);
    // The fourth row is the sale with a NULL total: it keeps its place in the list but draws
    // nothing on either side and adds nothing to the sums.
    const std::vector<wxString> disegnate = {"12.50|", "|10.25", "12.50|", "|",
                                             "|12.50", "2.50|",  "|2.50"};
    EXPECT_EQ(Disegnate(p), disegnate);
    const std::vector<wxString> tutti = {"Saldo precedente    0.00", "Dare    27.50",
                                         "Avere    25.25", "Saldo    2.25"};
    EXPECT_EQ(Totali(p), tutti);
    {
        const std::vector<crvPaginaPdf> pagine = Stampata(p);
        ASSERT_EQ(pagine.size(), 1u);
        for (const char* t : {"Dare 27.50", "Avere 25.25", "Saldo 2.25"})
            EXPECT_TRUE(pagine[0].Contiene(t)) << t << "\n" << pagine[0].Testo();
        // Three rows print 12.50: the sale stored as "12,50", the one stored as 12.495 and the
        // instalment stored as "12,495".
        EXPECT_EQ(pagine[0].Volte("12.50"), 3) << pagine[0].Testo();
        EXPECT_FALSE(pagine[0].Contiene("12,50")) << pagine[0].Testo();
    }
    crvTest::Digita(p->DataInizio(), "01/02/2015");
    // Brought forward are 12.50 - 10.25 = 2.25. After that 12.50 + 2.50 is owed and as much is
    // paid, so the balance stays 2.25.
    const std::vector<wxString> dal = {"Saldo precedente    2.25", "Dare    15.00",
                                       "Avere    15.00", "Saldo    2.25"};
    EXPECT_EQ(Totali(p), dal);
}

// An older file's texts with thousands marks ("1.234,56", as typed into a field of an
// earlier version) are the numbers a field reads from them: each cell holds and draws the
// number with two decimals, and the totals, the balance brought forward too, are the sums
// of the cells, on screen and on paper.
TEST_F(crvPanelEstrattoContoTest, ThousandsMarksAreReadAsAFieldReadsThem) {
    InserisciCliente(1, "D'Amico");
    Vendita(1, 1, 1, "2015-01-10", "1.234,56");
    Pagamento(1, "2015-01-20", "Contanti", "1.000,00");
    Vendita(2, 1, 2, "2015-02-10", "5.000,5");
    // A single point with no comma is a decimal point, not a thousands mark: this is 12.345, shown
    // as 12.35, and not twelve thousand.
    Pagamento(2, "2015-02-20", "Bonifico", "12.345");
    Pagamento(2, "2015-02-21", "Assegno", "-1.000,00");
    P* p = Apri();
    const std::vector<wxString> righe = {
        "10/01/2015|Vendita|1|2015|1234.56|", "20/01/2015|Contanti|1|2015||1000.00",
        "10/02/2015|Vendita|2|2015|5000.50|", "20/02/2015|Bonifico|2|2015||12.35",
        "21/02/2015|Assegno|2|2015||-1000.00"};
    EXPECT_EQ(Righe(p), righe);
    const std::vector<wxString> disegnate = {"1234.56|", "|1000.00", "5000.50|", "|12.35",
                                             "|-1000.00"};
    EXPECT_EQ(Disegnate(p), disegnate);
    // Owed 1234.56 + 5000.50 = 6235.06. Paid 1000.00 + 12.35 - 1000.00 = 12.35, since the negative
    // instalment takes back the first one.
    const std::vector<wxString> tutti = {"Saldo precedente    0.00", "Dare    6235.06",
                                         "Avere    12.35", "Saldo    6222.71"};
    EXPECT_EQ(Totali(p), tutti);
    {
        const std::vector<crvPaginaPdf> pagine = Stampata(p);
        ASSERT_EQ(pagine.size(), 1u);
        for (const char* t :
             {"1234.56", "1000.00", "5000.50", "Dare 6235.06", "Avere 12.35", "Saldo 6222.71"})
            EXPECT_TRUE(pagine[0].Contiene(t)) << t << "\n" << pagine[0].Testo();
        // The first two are the stored texts, which must not reach the paper. The others would
        // appear if reading stopped at the comma: 1.234 prints as 1.23, and with 5.000 it adds up
        // to 6.23.
        for (const char* t : {"1.234,56", "1.000,00", "1.23", "6.23"})
            EXPECT_FALSE(pagine[0].Trova(t)) << t << "\n" << pagine[0].Testo();
    }
    crvTest::Digita(p->DataInizio(), "01/02/2015");
    // Brought forward are 1234.56 - 1000.00 = 234.56. The negative instalment now outweighs the
    // other, 12.35 - 1000.00 = -987.65, and a negative paid total raises the balance: 234.56 +
    // 5000.50 + 987.65 = 6222.71.
    const std::vector<wxString> dal = {"Saldo precedente    234.56", "Dare    5000.50",
                                       "Avere    -987.65", "Saldo    6222.71"};
    EXPECT_EQ(Totali(p), dal);
}

// Adds long statements to the inherited helpers, to fill pages of the printout to a known line.
class crvPrintoutEstrattoContoTest : public crvPanelEstrattoContoTest {
protected:
    // n sales dated 2015-01-01, 2015-01-02 ... (28 a month); the first totals 0.
    P* ConVendite(int n) {
        InserisciCliente(1, "D'Amico");
        for (int i = 0; i < n; ++i) {
            // Sale 0 is dated 2015-01-01, sale 27 2015-01-28 and sale 28 2015-02-01. Using 28 days
            // keeps each day valid in February; more than 336 sales would run past month 12.
            const wxString data = wxString::Format("2015-%02d-%02d", 1 + i / 28, 1 + i % 28);
            Vendita(i + 1, 1, i + 1, data, i == 0 ? 0 : 10.25);
        }
        return Apri();
    }
};

TEST_F(crvPrintoutEstrattoContoTest, SixtyFiveRowsAPageWithTheScreenTotalsUnderTheLast) {
    P* p = ConVendite(65);
    // Dated between the last January sale, on the 28th, and the first of February, so it becomes
    // row 28 counting from 0. The statement is already open, hence the Aggiorna that follows.
    Pagamento(2, "2015-01-29", "Bonifico bancario con una descrizione lunga", 4);
    Premi(p, P::ID_AGGIORNA);
    ASSERT_EQ(p->Griglia()->GetNumberRows(), 66);
    crvPrintoutEstrattoConto printout("Estratto conto ", p, p->Griglia());
    crvTestStampa stampa(printout);
    // The 66 rows take 67 lines because one description wraps. The first page holds 65 lines and
    // the other two go to the second.
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata p1 = stampa.Pagina(1), p2 = stampa.Pagina(2);
    stampa.SalvaPng(1, Percorso("estratto1.png"));

    for (const char* t : {"Data", "Descrizione", "Numero", "Anno", "Dare", "Avere"})
        EXPECT_TRUE(p1.Contiene(t)) << t;
    EXPECT_FALSE(p1.Contiene("Numero doc."));
    EXPECT_TRUE(p1.Contiene("Pag. 1/2"));
    EXPECT_FALSE(p1.TrovaInizio("Saldo"));

    // The first sale's zero total is stored as 0.0 and prints; the instalment row has
    // no Dare and prints only its Avere.
    std::vector<const crvTestoStampato*> prima = p1.TestiA(50);
    // The first row is at height 50 and each line takes 11. A sale prints five texts, with its
    // Dare as the last, ending at 335.
    ASSERT_EQ(prima.size(), 5u) << p1.Elenco();
    EXPECT_EQ(prima[0]->testo, "01/01/2015");
    EXPECT_EQ(prima[0]->Destra(), 85);
    EXPECT_EQ(prima[4]->testo, "0.00");
    EXPECT_EQ(prima[4]->Destra(), 335);
    // Row 28 stands at 50 + 28 * 11 = 358. It also has five texts, but the last is its Avere,
    // whose column ends at 395.
    std::vector<const crvTestoStampato*> pagamento = p1.TestiA(50 + 28 * 11);
    ASSERT_EQ(pagamento.size(), 5u) << p1.Elenco();
    // A description wider than its column wraps inside it; the row takes both lines.
    std::vector<const crvTestoStampato*> seguito = p1.TestiA(50 + 29 * 11);
    ASSERT_FALSE(seguito.empty()) << p1.Elenco();
    EXPECT_EQ(pagamento[1]->testo + " " + seguito[0]->testo,
              "Bonifico bancario con una descrizione lunga");
    EXPECT_EQ(pagamento[1]->x, 95);
    EXPECT_EQ(seguito[0]->x, 95);
    EXPECT_EQ(pagamento[4]->testo, "4.00");
    EXPECT_EQ(pagamento[4]->Destra(), 395);
    EXPECT_EQ(p1.TestiA(61)[4]->testo, "10.25");

    ASSERT_EQ(p2.TestiA(50).size(), 5u) << p2.Elenco();
    // The page's two rows are at 50 and 61, so the next free line is 72; one is left blank and the
    // totals start at 83. Dare and Avere share a line. 64 sales of 10.25 make 656.00, and 4.00
    // paid leaves 652.00.
    const struct {
        wxString testo;
        int y, destra;
    } totali[] = {{"Saldo precedente    0.00", 83, 435},
                  {"Dare    656.00", 94, 435},
                  {"Avere    4.00", 94, 495},
                  {"Saldo    652.00", 105, 435}};
    for (auto& t : totali) {
        const crvTestoStampato* s = p2.Trova(t.testo);
        ASSERT_TRUE(s) << t.testo << "\n" << p2.Elenco();
        EXPECT_EQ(s->y, t.y) << t.testo;
        EXPECT_EQ(s->Destra(), t.destra) << t.testo;
        EXPECT_TRUE(s->grassetto);
    }
    EXPECT_EQ(p2.Trova("Pag. 2/2")->y, 800);
}

// With no wrapped row the 65 sales fill the page exactly, the last at 50 + 64 * 11 = 754. After a
// blank line at 765 the totals fall on 776, 787 and 798, just above the page number, and no second
// page is opened for them.
TEST_F(crvPrintoutEstrattoContoTest, AFullLastPageKeepsItsTotalsAboveThePageNumber) {
    P* p = ConVendite(65);
    crvPrintoutEstrattoConto printout("Estratto conto ", p, p->Griglia());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p1 = stampa.Pagina(1);
    EXPECT_EQ(p1.TrovaInizio("Saldo precedente")->y, 776);
    EXPECT_EQ(p1.TrovaInizio("Dare ")->y, 787);
    EXPECT_EQ(p1.TrovaInizio("Saldo  ")->y, 798);
    EXPECT_TRUE(p1.Contiene("Pag. 1/1"));
}
