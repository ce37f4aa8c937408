// Credit notes in the invoice list: whatever sign a credit note's amounts were stored
// with, its cells show them negative, and every total under the list, on screen and
// on paper, is the sum of the cells shown. A credit note settled in full leaves
// nothing to settle. One credit note is entered as goods given back are, with a
// negative quantity typed into the editor; the others as an earlier version left them.
#include "documents/crvTestGeneriDocumento.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/stattext.h>

namespace {
const int AGGIORNA = 16, STAMPA_LISTA = 19;
enum { IMPONIBILE = 4, TOTALE = 5, SALDATO = 6 };

class crvPanelFattureNoteCreditoTest : public crvTestGeneriDocumento {
protected:
    void Inserisci(long numero, int notaCredito, const crvValore& imponibile,
                   const crvValore& totale, const crvValore& saldato) {
        const wxDateTime oggi = wxDateTime::Now();
        ASSERT_TRUE(Db().Esegui("INSERT INTO fatture(numero,anno,id_cliente,data,totale_ie,"
                                "totale_ic,importo_saldato,nota_credito,id_agente) "
                                "VALUES(?,?,?,?,?,?,?,?,0)",
                                {numero, long(oggi.GetYear()), m_cliente, oggi.Format("%Y-%m-%d"),
                                 imponibile, totale, saldato, long(notaCredito)}))
            << Db().UltimoErrore();
    }
    wxString Piede() {
        wxString s;
        for (size_t i = 0; i < 4; ++i)
            s += (i ? "|" : "") + Lista()->Totale(i)->GetLabel();
        return s;
    }
    wxString Numeri() {
        wxString s;
        for (int r = 0; r < Lista()->Griglia()->GetNumberRows(); ++r)
            s += (r ? " " : "") + Lista()->Griglia()->GetCellValue(r, 0);
        return s;
    }
    crvPaginaPdf Stampata(const wxString& nome) {
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
            [&] {
                Premi(Lista(), STAMPA_LISTA);
                return true;
            },
            Percorso(nome + ".pdf"));
        EXPECT_EQ(pagine.size(), 1u);
        return pagine.empty() ? crvPaginaPdf() : pagine[0];
    }
    wxString Memorizzati() {
        return Valore("SELECT group_concat(numero||':'||totale_ie||'/'||totale_ic||'/'||"
                      "importo_saldato, ' ') FROM (SELECT * FROM fatture ORDER BY numero)");
    }
};
} // namespace

TEST_F(crvPanelFattureNoteCreditoTest, CreditNotesOfEitherSignCountAgainstTheInvoicesOnce) {
    // Two goods given back at 4.76: the editor stores the credit note negative.
    const crvGenereDocumento& fattura = GenereDocumento("fattura");
    crvPanelOperazioniDocumento* e = Nuovo(fattura);
    ASSERT_TRUE(e);
    Righe(fattura, e, {{"-2", "22", "4,76", "", "", ""}});
    crvTest::Spunta(Editore()->m_casellaNotaDiCredito, true);
    ASSERT_TRUE(Ok(fattura, e));
    ASSERT_EQ(Valore("SELECT numero||' '||totale_ie||' '||totale_ic||' '||importo_saldato||' '||"
                     "nota_credito FROM fatture"),
              "1 -9.52 -11.61 0.0 1");
    Inserisci(2, 0, 128.80, 159.65, 0);
    Premi(Lista(), AGGIORNA);
    // Taken off once: 128.80 - 9.52 and 159.65 - 11.61, the same on paper.
    EXPECT_EQ(Piede(), "Imponibile    119.28|Totale    148.04|Saldato    0.00|"
                       "Da saldare    148.04");
    {
        const crvPaginaPdf pagina = Stampata("due");
        EXPECT_EQ(pagina.Accanto("Totale"), "148.04") << pagina.Testo();
        EXPECT_EQ(pagina.Accanto("Da saldare"), "148.04") << pagina.Testo();
    }

    // Credit notes of either sign, settled in full with an amount of either sign, and
    // an invoice settled in part.
    Inserisci(3, 1, 100, 122, 122);
    Inserisci(4, 1, -50, -61, -61);
    Inserisci(5, 1, 10, 12.20, -12.20);
    Inserisci(6, 0, 50, 61, 30.50);
    const wxString memorizzati = Memorizzati();
    Premi(Lista(), AGGIORNA);
    ASSERT_EQ(Numeri(), "6 5 4 3 2 1");
    const struct {
        const char *imponibile, *totale, *saldato;
    } celle[] = {{"50.00", "61.00", "30.50"},    {"-10.00", "-12.20", "-12.20"},
                 {"-50.00", "-61.00", "-61.00"}, {"-100.00", "-122.00", "-122.00"},
                 {"128.80", "159.65", "0.00"},   {"-9.52", "-11.61", "0.00"}};
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        vardoGrigliaSelezione* g = Lista()->Griglia();
        EXPECT_EQ(crvTest::TestoDisegnato(g, r, IMPONIBILE, Cartella()), celle[r].imponibile);
        EXPECT_EQ(crvTest::TestoDisegnato(g, r, TOTALE, Cartella()), celle[r].totale);
        EXPECT_EQ(crvTest::TestoDisegnato(g, r, SALDATO, Cartella()), celle[r].saldato);
    }

    // Each state of the boxes: the rows listed, the footer and the printed totals
    // (total, settled, to settle) add the cells shown. The credit notes settled in full are
    // settled, with 0.00 left.
    const struct {
        bool saldato, daSaldare;
        const char *numeri, *piede, *totale, *pagato, *resto;
    } casi[] = {
        {true, true, "6 5 4 3 2 1",
         "Imponibile    9.28|Totale    13.84|Saldato    -164.70|Da saldare    178.54", "13.84",
         "-164.70", "178.54"},
        {false, true, "6 2 1",
         "Imponibile    169.28|Totale    209.04|Saldato    30.50|Da saldare    178.54", "209.04",
         "30.50", "178.54"},
        {true, false, "5 4 3",
         "Imponibile    -160.00|Totale    -195.20|Saldato    -195.20|Da saldare    0.00", "-195.20",
         "-195.20", "0.00"},
    };
    int stampa = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.numeri);
        crvTest::Spunta(Lista()->m_casellaSaldato, c.saldato);
        crvTest::Spunta(Lista()->m_casellaDaSaldare, c.daSaldare);
        ASSERT_EQ(Numeri(), c.numeri);
        EXPECT_EQ(Piede(), c.piede);
        const crvPaginaPdf pagina = Stampata(wxString::Format("lista%d", ++stampa));
        EXPECT_EQ(pagina.Accanto("Totale"), c.totale) << pagina.Testo();
        EXPECT_EQ(pagina.Accanto("Saldato"), c.pagato) << pagina.Testo();
        EXPECT_EQ(pagina.Accanto("Da saldare"), c.resto) << pagina.Testo();
        EXPECT_FALSE(pagina.Contiene("-0.00")) << pagina.Testo();
        // Each row prints its amounts as its cells show them.
        if (c.saldato && c.daSaldare) {
            EXPECT_EQ(pagina.Volte("-11.61"), 1) << pagina.Testo();
            EXPECT_EQ(pagina.Volte("-122.00"), 2) << pagina.Testo();
            EXPECT_EQ(pagina.Volte("-12.20"), 2) << pagina.Testo();
        }
    }
    // What is shown is worked out from the file; the file keeps what it held.
    EXPECT_EQ(Memorizzati(), memorizzati);
}

// An older invoice and its credit note, their amounts stored as the number fields of
// earlier versions typed them ("10,25", "12,50"): each cell shows the whole amount, the
// credit note's with a minus, and the two cancel in every total, on screen and on paper.
TEST_F(crvPanelFattureNoteCreditoTest, AnOlderInvoiceAndItsCreditNoteStoredWithCommasCancel) {
    Inserisci(1, 0, "10,25", "12,50", "12,50");
    Inserisci(2, 1, "10,25", "12,50", "12,50");
    const wxString memorizzati = Memorizzati();
    ASSERT_TRUE(ApriLista());
    ASSERT_EQ(Numeri(), "2 1");
    const char* const celle[][3] = {{"-10.25", "-12.50", "-12.50"}, {"10.25", "12.50", "12.50"}};
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        vardoGrigliaSelezione* g = Lista()->Griglia();
        EXPECT_EQ(crvTest::TestoDisegnato(g, r, IMPONIBILE, Cartella()), celle[r][0]);
        EXPECT_EQ(crvTest::TestoDisegnato(g, r, TOTALE, Cartella()), celle[r][1]);
        EXPECT_EQ(crvTest::TestoDisegnato(g, r, SALDATO, Cartella()), celle[r][2]);
    }
    EXPECT_EQ(Piede(), "Imponibile    0.00|Totale    0.00|Saldato    0.00|Da saldare    0.00");
    const crvPaginaPdf pagina = Stampata("virgole");
    EXPECT_EQ(pagina.Accanto("Totale"), "0.00") << pagina.Testo();
    EXPECT_EQ(pagina.Accanto("Saldato"), "0.00") << pagina.Testo();
    EXPECT_EQ(pagina.Accanto("Da saldare"), "0.00") << pagina.Testo();
    EXPECT_EQ(pagina.Volte("-12.50"), 2) << pagina.Testo();
    // Both are settled in full: nothing to settle.
    crvTest::Spunta(Lista()->m_casellaSaldato, false);
    EXPECT_EQ(Numeri(), "");
    crvTest::Spunta(Lista()->m_casellaSaldato, true);
    crvTest::Spunta(Lista()->m_casellaDaSaldare, false);
    EXPECT_EQ(Numeri(), "2 1");
    EXPECT_EQ(Piede(), "Imponibile    0.00|Totale    0.00|Saldato    0.00|Da saldare    0.00");
    EXPECT_EQ(Memorizzati(), memorizzati);
}
