/*
 * Checks the schedule of open instalments through the main frame's panel and through its printout.
 * The table of families feeds one set of helpers, which write parties, documents and instalments
 * straight into the database; a test then opens the panel, so rows must be in place by then or be
 * followed by a reload. Results are read at three levels: cell values, the text a cell draws, and
 * the words and positions on the printed page. Dialog replies are queued before the action that
 * raises the dialog, and pending events are run after a close, before the shown panel is checked.
 */
#include "accounts/crvPanelScadenziario.h"
#include "accounts/crvPrintoutScadenziario.h"
#include "app/crvApp.h"
#include "common/crvModi.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/sales/crvPanelFatture.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include "support/crvTestStampa.h"
#include <wx/config.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

namespace {
using P = crvPanelScadenziario;
// Id of the invoice list's button that opens the schedule. It is a bare number here, so it has to
// stay equal to the one the list gives that button.
const int PULSANTE_SCADENZIARIO_FATTURE = 20;

// One kind of document with its schedule. The table and column names are joined into the SQL of
// the helpers, so they must match the schema, and `apri` is the frame method that opens the panel
// for that kind.
struct crvFamigliaProva {
    int tipo;
    const char* documenti;
    const char* pagamenti;
    const char* collegamento;
    const char* controparte; // "cliente" or "fornitore"
    const char* titolo;
    void (crvFramePrincipale::*apri)();
};
// The first two families have customers, the last two suppliers. Tests that need a single family
// pick it by index, 0 for invoices and 2 for supplies, so the order matters.
const crvFamigliaProva FAMIGLIE[] = {
    {MODO_SCELTA_FATTURE, "fatture", "pagamenti_fatture", "id_fattura", "cliente",
     "Scadenziario fatture", &crvFramePrincipale::ApriPanelScadenziarioDaFatture},
    {MODO_SCELTA_VENDITE, "vendite", "pagamenti_vendite", "id_vendita", "cliente",
     "Scadenziario vendite", &crvFramePrincipale::ApriPanelScadenziarioDaVendite},
    {MODO_SCELTA_FORNITURE, "forniture", "pagamenti_forniture", "id_fornitura", "fornitore",
     "Scadenziario forniture", &crvFramePrincipale::ApriPanelScadenziarioDaForniture},
    {MODO_SCELTA_USCITE, "uscite", "pagamenti_uscite", "id_uscita", "fornitore",
     "Scadenziario uscite", &crvFramePrincipale::ApriPanelScadenziarioDaUscite},
};
} // namespace

class crvPanelScadenziarioTest : public crvTestAnagrafiche {
protected:
    // The party column is "id_" plus `controparte`, such as id_cliente. SQL cannot bind names as
    // parameters, so they are concatenated while the values go through the placeholders. On
    // failure ASSERT_TRUE leaves only this helper; the calling test goes on.
    void Documento(const crvFamigliaProva& f, long id, long numero, long controparte) {
        ASSERT_TRUE(Db().Esegui(wxString("INSERT INTO ") + f.documenti + " (id, numero, anno, id_" +
                                    f.controparte + ") VALUES (?, ?, 2015, ?)",
                                {id, numero, controparte}))
            << Db().UltimoErrore();
    }
    // `importo` and `saldato` take a number, a text or NULL (an empty crvValore), so a test can
    // store any form. When `dataSaldo` is left out it is an empty string, which keeps the
    // instalment open.
    void Rata(const crvFamigliaProva& f, long documento, const wxString& scadenza,
              const wxString& modalita, const crvValore& importo, const crvValore& saldato,
              const crvValore& dataSaldo = wxString()) {
        ASSERT_TRUE(Db().Esegui(wxString("INSERT INTO ") + f.pagamenti + " (id, " + f.collegamento +
                                    ", data, modalita, importo, importo_saldato, data_saldo) "
                                    "VALUES (NULL, ?, ?, ?, ?, ?, ?)",
                                {documento, scadenza, modalita, importo, saldato, dataSaldo}))
            << Db().UltimoErrore();
    }
    // Two families share the customers and two the suppliers, so a test that walks all four passes
    // a new id each time.
    void Controparte(const crvFamigliaProva& f, long id, const wxString& nome) {
        if (wxString(f.controparte) == "cliente")
            InserisciCliente(id, nome);
        else
            InserisciFornitore(id, nome);
    }
    P* Scadenziario() { return m_frame->m_panelScadenziario; }
    // Gives the cell values from top to bottom, so comparing the result checks the order and the
    // number of rows too.
    static std::vector<wxString> Colonna(P* p, int c) {
        std::vector<wxString> v;
        for (int r = 0; r < p->Griglia()->GetNumberRows(); ++r)
            v.push_back(p->Griglia()->GetCellValue(r, c));
        return v;
    }
    // The strings carry their labels, as in "Totale    140.50", so comparing them checks the
    // wording and spacing along with the amounts.
    static std::vector<wxString> Totali(P* p) {
        return {p->GetTotale(), p->GetSaldato(), p->GetDaSaldare()};
    }
    // The pages that the panel's print button prints.
    std::vector<crvPaginaPdf> Stampata(P* p) {
        // The press happens inside the callback, so the job goes through the panel's own print
        // button and not through a printout built by the test.
        return crvTestPdf::StampaCon(
            [&] {
                Premi(p, P::ID_STAMPA);
                return true;
            },
            Percorso("scadenziario.pdf"));
    }
};

// Four instalments go in for each family and two must come out, by due date although they are
// inserted in another order. The settled one and the one with a NULL settlement date stay out of
// both the rows and the sums.
TEST_F(crvPanelScadenziarioTest, EachFamilyListsItsOpenInstalmentsAndClosesBack) {
    long controparte = 0;
    for (const crvFamigliaProva& f : FAMIGLIE) {
        Controparte(f, ++controparte, "Rossi");
        Documento(f, 1, 11, controparte);
        Rata(f, 1, "2015-03-01", "Bonifico", 100, 0);
        Rata(f, 1, "2015-02-01", "Contanti", 40.5, 10);
        Rata(f, 1, "2015-01-01", "Saldata", 70, 70, wxString("2015-01-02"));
        // Only the empty settlement date marks an open instalment, never a NULL one.
        Rata(f, 1, "2015-01-15", "Senza data", 30, 0, crvValore());
        // Kept because leaving the schedule has to bring back the panel that was shown before it.
        wxWindow* prima = m_frame->PanelMostrato();
        (m_frame->*f.apri)();
        P* p = Scadenziario();
        ASSERT_TRUE(p);
        EXPECT_EQ(m_frame->PanelMostrato(), p);
        EXPECT_EQ(p->Modo(), f.tipo);
        EXPECT_EQ(p->Titolo(), f.titolo);
        // From here to the end of the loop body this text hides the counter of the same name. The
        // counter lives outside the loop and goes on at the next pass.
        const wxString controparte = wxString(f.controparte) == "cliente" ? "Cliente" : "Fornitore";
        EXPECT_EQ(p->Griglia()->GetColLabelValue(P::COL_CONTROPARTE), controparte) << f.titolo;
        std::vector<wxString> righe;
        for (int r = 0; r < p->Griglia()->GetNumberRows(); ++r) {
            wxString riga;
            for (int c = 0; c < P::COLONNE; ++c)
                riga += (c ? "|" : "") + p->Griglia()->GetCellValue(r, c);
            righe.push_back(riga);
        }
        // Cell values have one decimal here; the two-decimal form is seen in the drawn text, which
        // later tests read. The sums cover these two rows alone: 100 + 40.5 = 140.50, less 10
        // settled = 130.50.
        const std::vector<wxString> attese = {"01/02/2015|Rossi|11|2015|Contanti|40.5|10.0",
                                              "01/03/2015|Rossi|11|2015|Bonifico|100.0|0.0"};
        EXPECT_EQ(righe, attese) << f.titolo;
        const std::vector<wxString> totali = {"Totale    140.50", "Saldato    10.00",
                                              "Da saldare    130.50"};
        EXPECT_EQ(Totali(p), totali) << f.titolo;

        // The width must be in the configuration once the panel has closed, under the column's
        // index: the terms are the fifth column, hence the 4 in the key.
        p->Griglia()->SetColSize(P::COL_MODALITA, 61);
        Premi(p, P::ID_ESCI);
        crvTest::SvuotaEventi();
        EXPECT_EQ(m_frame->PanelMostrato(), prima) << f.titolo;
        EXPECT_EQ(wxGetApp().GetConfig()->ReadLong("dimensioni_colonne/scadenziario/4", 0), 61);
    }
}

// Instalments stored with half a cent show and print the cent above, in each family's
// schedule, and the sums add the amounts as the rows show them: 70.13 + 5.01 + 5.01 and
// 0.95 + 1.00 + 1.00, where the stored values add to 80.135 and 2.953.
TEST_F(crvPanelScadenziarioTest, HalfCentsRoundUpOnScreenAndOnPaper) {
    long controparte = 0;
    for (const crvFamigliaProva& f : FAMIGLIE) {
        SCOPED_TRACE(f.titolo);
        Controparte(f, ++controparte, "Rossi");
        Documento(f, 1, 11, controparte);
        // 70.125 is exact in binary, while 0.945 and 5.005 are not, so rounding the raw double
        // could take them down a cent. 1.004 is the plain case that must go down, to 1.00.
        Rata(f, 1, "2015-02-01", "Contanti", 70.125, 0.945);
        Rata(f, 1, "2015-03-01", "Bonifico", 5.005, 1.004);
        Rata(f, 1, "2015-04-01", "Bonifico", 5.005, 1.004);
        (m_frame->*f.apri)();
        P* p = Scadenziario();
        ASSERT_TRUE(p);
        ASSERT_EQ(p->Griglia()->GetNumberRows(), 3);
        const struct {
            int riga, colonna;
            const char* testo;
        } celle[] = {{0, P::COL_IMPORTO, "70.13"}, {0, P::COL_SALDATO, "0.95"},
                     {1, P::COL_IMPORTO, "5.01"},  {1, P::COL_SALDATO, "1.00"},
                     {2, P::COL_IMPORTO, "5.01"},  {2, P::COL_SALDATO, "1.00"}};
        for (const auto& c : celle)
            EXPECT_EQ(crvTest::TestoDisegnato(p->Griglia(), c.riga, c.colonna, Cartella()),
                      c.testo);
        // What is left to pay comes from the rounded sums: 80.15 - 2.95 = 77.20.
        const std::vector<wxString> totali = {"Totale    80.15", "Saldato    2.95",
                                              "Da saldare    77.20"};
        EXPECT_EQ(Totali(p), totali);
        const std::vector<crvPaginaPdf> pagine = Stampata(p);
        // The checks below look at the first page alone, so everything has to be on it.
        ASSERT_EQ(pagine.size(), 1u);
        // The rows, then the sums under them.
        for (const char* t : {"70.13", "0.95", "Totale 80.15", "2.95", "77.20"})
            EXPECT_TRUE(pagine[0].Contiene(t)) << t << "\n" << pagine[0].Testo();
        // Two rows share each of these amounts, so the count shows that neither was dropped.
        EXPECT_EQ(pagine[0].Volte("5.01"), 2) << pagine[0].Testo();
        EXPECT_EQ(pagine[0].Volte("1.00"), 2) << pagine[0].Testo();
        // Figures that other ways of rounding would give: 70.12 and 0.94 by cutting off, 80.14 by
        // rounding the raw sum 80.135, and 77.18 from 80.135 - 2.953 = 77.182.
        for (const char* t : {"70.12", "0.94", "80.14", "77.18"})
            EXPECT_FALSE(pagine[0].Trova(t)) << t << "\n" << pagine[0].Testo();
        Premi(p, P::ID_ESCI);
        crvTest::SvuotaEventi();
        ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + f.pagamenti));
        ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + f.documenti));
    }
}

// Instalments an older file keeps as texts with a comma, off the cent or NULL are read
// as the numbers they show, in each family's schedule: each cell draws it with a point,
// the sums add it, on screen and on paper.
TEST_F(crvPanelScadenziarioTest, EveryStoredFormIsReadAsTheNumberItShows) {
    long controparte = 0;
    for (const crvFamigliaProva& f : FAMIGLIE) {
        SCOPED_TRACE(f.titolo);
        Controparte(f, ++controparte, "Rossi");
        Documento(f, 1, 11, controparte);
        // The four rows mix texts with a comma, numbers and NULL. 12.495 and "12,495" lie off the
        // cent and must both read as 12.50.
        Rata(f, 1, "2015-02-01", "Contanti", "12,50", "10,25");
        Rata(f, 1, "2015-03-01", "Bonifico", 12.495, "0,00");
        Rata(f, 1, "2015-04-01", "Bonifico", "12,495", crvValore());
        Rata(f, 1, "2015-05-01", "Bonifico", crvValore(), 12.5);
        (m_frame->*f.apri)();
        P* p = Scadenziario();
        ASSERT_TRUE(p);
        ASSERT_EQ(p->Griglia()->GetNumberRows(), 4);
        // A NULL draws an empty cell, whereas a stored "0,00" draws "0.00".
        const char* const celle[][2] = {
            {"12.50", "10.25"}, {"12.50", "0.00"}, {"12.50", ""}, {"", "12.50"}};
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(crvTest::TestoDisegnato(p->Griglia(), r, P::COL_IMPORTO, Cartella()),
                      celle[r][0])
                << r;
            EXPECT_EQ(crvTest::TestoDisegnato(p->Griglia(), r, P::COL_SALDATO, Cartella()),
                      celle[r][1])
                << r;
        }
        // A NULL adds nothing and the other amounts are added as rounded: 3 x 12.50 = 37.50, where
        // the unrounded values would give 37.49. Settled is 10.25 + 0.00 + 12.50 = 22.75.
        const std::vector<wxString> totali = {"Totale    37.50", "Saldato    22.75",
                                              "Da saldare    14.75"};
        EXPECT_EQ(Totali(p), totali);
        const std::vector<crvPaginaPdf> pagine = Stampata(p);
        ASSERT_EQ(pagine.size(), 1u);
        for (const char* t : {"Totale 37.50", "22.75", "14.75", "10.25"})
            EXPECT_TRUE(pagine[0].Contiene(t)) << t << "\n" << pagine[0].Testo();
        EXPECT_FALSE(pagine[0].Contiene("12,50")) << pagine[0].Testo();
        Premi(p, P::ID_ESCI);
        crvTest::SvuotaEventi();
        ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + f.pagamenti));
        ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + f.documenti));
    }
}

TEST_F(crvPanelScadenziarioTest, FiltersOnDueDateAndNameCombine) {
    const crvFamigliaProva& f = FAMIGLIE[0];
    InserisciCliente(1, "D'Amico Srl");
    InserisciCliente(2, "Rossi_Bianchi");
    InserisciCliente(3, L"Città 50%");
    Documento(f, 1, 1, 1);
    Documento(f, 2, 2, 2);
    Documento(f, 3, 3, 3);
    Documento(f, 4, 4, 99); // its customer is gone
    Rata(f, 1, "2015-01-10", "a", 10, 0);
    Rata(f, 1, "2015-02-01", "b", 20, 5);
    Rata(f, 2, "2015-02-15", "c", 30, 0);
    // Settled above its amount, so that what is left falls below zero: 40 - 50 = -10.
    Rata(f, 3, "2015-03-01", "d", 40, 50);
    // Neither this row nor "orfana" below may appear: one has a NULL settlement date, the other a
    // document whose customer does not exist. Each carries 1000, so letting one through would
    // shift the sums plainly.
    Rata(f, 1, "2015-02-10", "null", 1000, 0, crvValore());
    Rata(f, 4, "2015-02-10", "orfana", 1000, 0);
    // Open but without an amount: it must be listed and adds nothing to the sums.
    Rata(f, 2, "2015-02-11", "senza importo", crvValore(), 0);
    // Each case gives both dates and a name, then the terms expected by due date and the three
    // sums. Unfiltered, 10 + 20 + 30 + 40 = 100 and 5 + 50 = 55 settled. The name matches anywhere
    // and in either case, so "i_b" finds "Rossi_Bianchi". As a start, 1/2/15 keeps every open row;
    // as an end, 1/2/2 keeps none.
    const struct {
        const char* inizio;
        const char* fine;
        // Wide text, because one case holds an accented letter.
        const wchar_t* nome;
        std::vector<wxString> modalita;
        std::vector<wxString> totali;
    } casi[] = {
        {"", "", L"", {"a", "b", "senza importo", "c", "d"}, {"100.00", "55.00", "45.00"}},
        // Both bounds inclusive.
        {"01/02/2015", "15/02/2015", L"", {"b", "senza importo", "c"}, {"50.00", "5.00", "45.00"}},
        {"16/02/2015", "15/02/2015", L"", {}, {"0.00", "0.00", "0.00"}},
        // Partly typed: no bound yet; a two-digit year compares as text.
        {"01/02/", "", L"", {"a", "b", "senza importo", "c", "d"}, {"100.00", "55.00", "45.00"}},
        {"1/2/15", "", L"", {"a", "b", "senza importo", "c", "d"}, {"100.00", "55.00", "45.00"}},
        {"", "1/2/2", L"", {}, {"0.00", "0.00", "0.00"}},
        {"", "", L"d'amico", {"a", "b"}, {"30.00", "5.00", "25.00"}},
        {"01/02/2015", "", L"D'A", {"b"}, {"20.00", "5.00", "15.00"}},
        // % and _ are wildcards; the accented text matches as typed.
        {"", "", L"i_b", {"senza importo", "c"}, {"30.00", "0.00", "30.00"}},
        {"", "", L"%", {"a", "b", "senza importo", "c", "d"}, {"100.00", "55.00", "45.00"}},
        {"", "", L"Città", {"d"}, {"40.00", "50.00", "-10.00"}},
        {"", "", L"x'); DROP TABLE fatture; --", {}, {"0.00", "0.00", "0.00"}},
    };
    m_frame->ApriPanelScadenziarioDaFatture();
    P* p = Scadenziario();
    // All three fields are set in each pass, so nothing lingers from the case before. The rows are
    // read without pressing the reload button: setting a field is enough to refresh them.
    for (auto& c : casi) {
        p->DataInizio()->SetValue(c.inizio);
        p->DataFine()->SetValue(c.fine);
        p->Nome()->SetValue(c.nome);
        const wxString caso = wxString(c.inizio) + " - " + c.fine + " - " + c.nome;
        EXPECT_EQ(Colonna(p, P::COL_MODALITA), c.modalita) << caso;
        const std::vector<wxString> totali = {"Totale    " + c.totali[0],
                                              "Saldato    " + c.totali[1],
                                              "Da saldare    " + c.totali[2]};
        EXPECT_EQ(Totali(p), totali) << caso;
    }
    // The last name holds a quote and an SQL command. The four invoices still being there shows
    // that it was taken as mere text to look for.
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM fatture"), 4);
}

TEST_F(crvPanelScadenziarioTest, TypingAndAggiornaReload) {
    const crvFamigliaProva& f = FAMIGLIE[0];
    InserisciCliente(1, "Rossi");
    Documento(f, 1, 1, 1);
    Rata(f, 1, "2015-01-10", "a", 10, 0);
    Rata(f, 1, "2015-02-01", "b", 20, 0);
    m_frame->ApriPanelScadenziarioDaFatture();
    P* p = Scadenziario();
    // Day and month may have one digit: 1/2/2015 is 1 February, which drops "a" and keeps "b", due
    // that very day.
    crvTest::Digita(p->DataInizio(), "1/2/2015");
    EXPECT_EQ(Colonna(p, P::COL_MODALITA), std::vector<wxString>{"b"});
    crvTest::Digita(p->Nome(), "x");
    EXPECT_TRUE(Colonna(p, P::COL_MODALITA).empty());
    // Backspace empties the name again but the start date stays, so "a" is still left out after
    // the reload below.
    crvTest::PremiTasto(p->Nome(), WXK_BACK);
    // This row goes straight into the database without the panel being told, and the reload button
    // has to fetch it.
    Rata(f, 1, "2015-03-01", "c", 5, 0);
    Premi(p, P::ID_AGGIORNA);
    EXPECT_EQ(Colonna(p, P::COL_MODALITA), (std::vector<wxString>{"b", "c"}));
}

TEST_F(crvPanelScadenziarioTest, InvoiceListOpensItsScheduleAndGetsItBack) {
    m_frame->ApriPanelFattureDaPrincipale();
    wxWindow* lista = m_frame->PanelMostrato();
    // The schedule is opened here from the list's own button, and leaving it must show the same
    // list object again, not a new one.
    Premi(lista, PULSANTE_SCADENZIARIO_FATTURE);
    ASSERT_TRUE(Scadenziario());
    EXPECT_EQ(m_frame->PanelMostrato(), Scadenziario());
    EXPECT_EQ(Scadenziario()->Modo(), MODO_SCELTA_FATTURE);
    Premi(Scadenziario(), P::ID_ESCI);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
}

TEST_F(crvPanelScadenziarioTest, FailuresAndUnknownKindAreReported) {
    m_frame->ApriPanelScadenziarioDaUscite();
    P* p = Scadenziario();
    // Renaming the table while the panel is open makes its next query fail, and the dialog must
    // carry SQLite's own "no such table" text.
    ASSERT_TRUE(Db().EseguiScript("ALTER TABLE pagamenti_uscite RENAME TO vecchi"));
    // The reply has to be waiting before the press, since the dialog opens while the press is
    // being handled.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, P::ID_AGGIORNA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante la lettura della tabella pagamenti: no such table: "
              "pagamenti_uscite");
    EXPECT_EQ(p->GetTotale(), "Totale    0.00");

    crvTestDialoghi::Get().Rispondi(wxID_OK);
    // Goes through the frame's general `Apri` with a mode that no family in the table has. The
    // panel is still created: it reports the mode, then stays without title or rows and with zero
    // sums.
    P* ignoto = m_frame->Apri(m_frame->m_panelScadenziario, m_frame->m_db, int(MODO_SCELTA_DDT));
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "crvPanelScadenziario chiamato con parametri inesistenti\nContattare il fornitore "
              "per risolvere il problema");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, wxString(wxMessageBoxCaptionStr));
    EXPECT_EQ(ignoto->Titolo(), "");
    EXPECT_EQ(ignoto->Griglia()->GetNumberRows(), 0);
    EXPECT_EQ(ignoto->GetDaSaldare(), "Da saldare    0.00");
    Premi(ignoto, P::ID_ESCI);
    crvTest::SvuotaEventi();
    // With an unknown mode the exit button changes nothing, and the panel stays in view.
    EXPECT_EQ(m_frame->PanelMostrato(), ignoto);
}

// Adds a schedule of a chosen length to the panel's fixture, for checks on where pages break and
// where each text lands.
class crvPrintoutScadenziarioTest : public crvPanelScadenziarioTest {
protected:
    // Inserts n instalments due in rising order, 28 days to a month so that every date is valid: i
    // = 27 gives 2015-01-28 and i = 28 gives 2015-02-01, so n must not pass 336. Row 0 has a NULL
    // amount and the others 12.5; only row 1 has something settled, 2.25. Party and document ids
    // are fixed, so call it once per test.
    P* ConRate(const crvFamigliaProva& f, int n) {
        Controparte(f, 1, "Fornitore dal nome davvero molto lungo");
        Documento(f, 1, 7, 1);
        for (int i = 0; i < n; ++i)
            Rata(f, 1, wxString::Format("2015-%02d-%02d", 1 + i / 28, 1 + i % 28), "Ri.Ba.",
                 i == 0 ? crvValore() : crvValore(12.5), i == 1 ? 2.25 : 0);
        (m_frame->*f.apri)();
        return Scadenziario();
    }
};

TEST_F(crvPrintoutScadenziarioTest, PagesOfSixtyFiveAndTotalsOfEveryRow) {
    // 66 is one row more than a page holds, which leaves a single row for page two. The first
    // amount is NULL, so the total is 65 x 12.5 = 812.50.
    P* p = ConRate(FAMIGLIE[2], 66);
    crvPrintoutScadenziario printout("Printout scadenziario ", p, p->Griglia(), p->Modo());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    stampa.SalvaPng(1, Percorso("scadenziario1.png"));
    crvPaginaStampata p1 = stampa.Pagina(1);
    for (const char* t : {"Data", "Fornitore", "Numero", "Anno", "Modalita'", "Importo", "Saldato"})
        EXPECT_TRUE(p1.Contiene(t)) << t;
    EXPECT_FALSE(p1.Contiene("Cliente"));
    // The first row is printed at height 50 and the following ones 11 apart, so the second row,
    // read further down, is at 61.
    std::vector<const crvTestoStampato*> prima = p1.TestiA(50);
    ASSERT_EQ(prima.size(), 7u) << p1.Elenco();
    // Each text is checked on one edge, and -1 marks the edge that is not checked: the left one
    // for name and terms, the right one for date and figures. The NULL amount of this row prints
    // as "0.00", though the grid draws such a cell empty.
    const struct {
        const char* testo;
        int x, destra;
    } attesi[] = {{"01/01/2015", -1, 85}, {"Fornitore dal nome davvero molto lungo", 95, -1},
                  {"7", -1, 235},         {"2015", -1, 275},
                  {"Ri.Ba.", 285, -1},    {"0.00", -1, 435},
                  {"0.00", -1, 495}};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(prima[i]->testo, attesi[i].testo);
        if (attesi[i].x >= 0)
            EXPECT_EQ(prima[i]->x, attesi[i].x) << attesi[i].testo;
        else
            EXPECT_EQ(prima[i]->Destra(), attesi[i].destra) << attesi[i].testo;
    }
    EXPECT_EQ(p1.TestiA(61)[6]->testo, "2.25");
    EXPECT_FALSE(p1.TrovaInizio("Totale"));

    crvPaginaStampata p2 = stampa.Pagina(2);
    EXPECT_EQ(p2.TestiA(50).size(), 7u);
    const crvTestoStampato* totale = p2.Trova("Totale   812.50");
    const crvTestoStampato* saldato = p2.Trova("Saldato   2.25");
    const crvTestoStampato* resto = p2.Trova("Da saldare   810.25");
    ASSERT_TRUE(totale && saldato && resto) << p2.Elenco();
    // The page's only row is at 50 and a line stays free under it: 50 + 2 x 11 = 72, with the
    // remainder one line lower at 83. Total and settled end at the right edges of their columns.
    EXPECT_EQ(totale->y, 72);
    EXPECT_EQ(totale->Destra(), 435);
    EXPECT_EQ(saldato->y, 72);
    EXPECT_EQ(saldato->Destra(), 495);
    EXPECT_EQ(resto->y, 83);
    EXPECT_TRUE(p2.Contiene("Pag. 2/2"));

    // Drawn alone, the last page still totals every row.
    crvPrintoutScadenziario sola("Printout scadenziario ", p, p->Griglia(), p->Modo());
    crvTestStampa soloUltima(sola);
    EXPECT_TRUE(soloUltima.Pagina(2).Contiene("Totale   812.50"));
}

TEST_F(crvPrintoutScadenziarioTest, FullPageAndEmptySchedule) {
    // 65 rows fill a page exactly, and the sums under them must not open a second one.
    P* p = ConRate(FAMIGLIE[0], 65);
    crvPrintoutScadenziario printout("Printout scadenziario ", p, p->Griglia(), p->Modo());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p1 = stampa.Pagina(1);
    EXPECT_TRUE(p1.Contiene("Cliente"));
    // The last row is at 50 + 64 x 11 = 754, and two lines further down is 776.
    EXPECT_EQ(p1.TrovaInizio("Totale")->y, 776);
    EXPECT_EQ(p1.TrovaInizio("Da saldare")->y, 787);

    // Setting the name reloads the grid, here to no rows. A printout built on it then has no
    // pages, and the print button answers with an error dialog.
    p->Nome()->SetValue("nessuno");
    crvPrintoutScadenziario vuota("Printout scadenziario ", p, p->Griglia(), p->Modo());
    crvTestStampa stampaVuota(vuota);
    EXPECT_EQ(stampaVuota.NumeroPagine(), 0);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, P::ID_STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore stampa");
}
