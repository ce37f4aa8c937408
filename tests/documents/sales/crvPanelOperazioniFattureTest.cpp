/*
 * Drives the invoice editor panel the way a user does and checks what it shows, keeps and stores.
 * A test opens an editor through NuovaFattura or ApriFattura, edits its grids and fields, presses
 * buttons by id, then compares labels, cells, the RigaFattura entries and SQL results. Message
 * boxes are answered ahead: Rispondi has to be called before the action that opens the box, and
 * Numero, Ultimo and Mostrati then tell what appeared. A save or a confirmed cancel closes the
 * editor, so Editore() returning null is the sign of success, while a refused or failed save
 * leaves the same pointer in place.
 */
#include "documents/sales/crvTestFatture.h"
#include "documents/crvTestGuastoMagazzino.h"
#include "controls/crvNumeri.h"
#include "controls/vardoTestoData.h"
#include "documents/crvRicercaMagazzino.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <cmath>

namespace {
// Column indexes of the rows grid, in the order of its columns. NessunInfinito loops from QTA to
// IVATO, so the numeric columns must stay contiguous: here they run from 4 to 10.
enum { BARRE, CODICE, DESCR, UM, QTA, IVA, PREZZO, SC1, SC2, TOT, IVATO };
// Column indexes of the payments grid, 0 to 4. P_DATA_SALDO has to stay the last one, since the
// Tab test starts from it to get a new payment.
enum { P_DATA, P_MODALITA, P_IMPORTO, P_SALDATO, P_DATA_SALDO };
// Button ids handed to Premi. They repeat the ids the panel gives its buttons, so a change on
// either side needs the same change on the other.
const int OK = 36, ANNULLA = 37, NESSUN_AGENTE = 41, NUOVA_RIGA = 42, ELIMINA_RIGA = 43,
          NUOVO_PAGAMENTO = 44, CONTANTI = 45, ELIMINA_PAGAMENTO = 46;
wxString Anno() {
    return wxString::Format("%d", wxDateTime::Now().GetYear());
}
} // namespace

// The helpers go through Editore() at each call instead of keeping a pointer, so they follow
// whichever editor is open. Once a save or a cancel has closed it, Editore() is null and none of
// them may be called until another editor is opened.
class crvPanelOperazioniFattureTest : public crvTestFatture {
protected:
    wxGrid* Righe() { return Editore()->m_grigliaRighe; }
    wxGrid* Pagamenti() { return Editore()->m_grigliaPagamenti; }
    wxString C(int r, int c) { return Righe()->GetCellValue(r, c); }
    // Edits a cell as a user would, so that the panel recalculates the row. wxGrid::SetCellValue
    // alone sends no change event, which the arithmetic test uses on purpose to empty cells behind
    // the panel's back.
    void Cambia(int r, int c, const wxString& v) { crvTest::CambiaCella(Righe(), r, c, v); }
    // Every cell of the rows grid reads as a finite number or is text.
    void NessunInfinito() {
        for (int r = 0; r < Righe()->GetNumberRows(); ++r)
            for (int c = QTA; c <= IVATO; ++c) {
                // Lower case first, because the spelling of a non-finite number can vary between
                // "inf" and "INF" with the format used.
                wxString v = C(r, c).Lower();
                EXPECT_FALSE(v.Contains("inf") || v.Contains("nan")) << r << "," << c << " " << v;
            }
        // The totals are checked as well as the cells: one infinite row would spread into the sums
        // even if its own cells had been left alone.
        for (wxStaticText* t : {Editore()->m_etichettaImponibile, Editore()->m_etichettaIva,
                                Editore()->m_etichettaTotale})
            EXPECT_FALSE(t->GetLabel().Lower().Contains("inf") ||
                         t->GetLabel().Lower().Contains("nan"));
    }
    // Sets the customer straight on the editor, with the id as text, as ImpostaCliente takes it.
    // No dialog takes part, so no answer has to be queued.
    void SceltoCliente(long long id, const wxString& nome) {
        Editore()->ImpostaCliente(wxString::Format("%lld", id), nome);
    }
};

TEST_F(crvPanelOperazioniFattureTest, NuovaFatturaProponeNumeroDataEValoriIniziali) {
    long long c = Cliente("Rossi");
    // Numbers run per year: the highest of this year is 41, so 42 is proposed. The invoice
    // numbered 90 belongs to last year and is there to catch a maximum taken over both years,
    // which would propose 91.
    FatturaSalvata(41, wxDateTime::Now().GetYear(), c, {});
    FatturaSalvata(90, wxDateTime::Now().GetYear() - 1, c, {});
    crvPanelOperazioniFatture* e = NuovaFattura();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Nuova fattura");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "42");
    EXPECT_EQ(e->m_testoAnno->GetValue(), Anno());
    EXPECT_EQ(e->m_testoData->GetValue(), wxDateTime::Now().Format("%d/%m/%Y"));
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "0.00");
    EXPECT_EQ(e->m_etichettaCodiceCliente->GetLabel(), "-1");
    EXPECT_EQ(e->m_etichettaNomeCliente->GetLabel(), "Cliente ancora non selezionato");
    EXPECT_EQ(e->m_etichettaCodiceAgente->GetLabel(), "0");
    EXPECT_EQ(e->m_etichettaNomeAgente->GetLabel(), "Agente non selezionato");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "0.00");
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_FALSE(e->m_pulsanteEliminaRiga->IsEnabled());

    // A new invoice counts as changed: leaving asks, and No keeps the editor.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e, ANNULLA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sono state effettuare modifiche, annullare le modifiche ed uscire?");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_EQ(Editore(), e);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, ANNULLA);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), Lista());
    EXPECT_FALSE(m_frame->m_modificato);

    // The assignment inside the call opens a second editor and presses its button at once. The
    // code stays "0", but the name becomes empty instead of the initial "Agente non selezionato",
    // so the two states can be told apart only by the name.
    Premi(e = NuovaFattura(), NESSUN_AGENTE);
    EXPECT_EQ(e->m_etichettaCodiceAgente->GetLabel(), "0");
    EXPECT_EQ(e->m_etichettaNomeAgente->GetLabel(), "");
}

TEST_F(crvPanelOperazioniFattureTest, AritmeticaDelleRigheECalcoliInversi) {
    crvPanelOperazioniFatture* e = NuovaFattura();
    Premi(e, NUOVA_RIGA);
    ASSERT_EQ(Righe()->GetNumberRows(), 1);
    EXPECT_TRUE(e->m_pulsanteEliminaRiga->IsEnabled());
    // A row added by the button starts with colli 1, while one appended by Tab starts with 0, as
    // the Tab test checks.
    EXPECT_EQ(e->GetRighe()[0].colli.Valore(), 1);
    Cambia(0, QTA, "2");
    Cambia(0, PREZZO, "10");
    Cambia(0, SC1, "10");
    Cambia(0, SC2, "5");
    // The discounts apply one after the other and are not added up: 2 x 10 = 20, less 10% is 18,
    // less 5% is 17.10. With the default VAT of 22% the gross is 17.10 x 1.22 = 20.862. Adding the
    // discounts to 15% would give 17.00.
    EXPECT_EQ(C(0, TOT), "17.1000");
    EXPECT_EQ(C(0, IVATO), "20.8620");
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "17.10");
    // The tax is the difference of the unrounded amounts, 20.862 - 17.10 = 3.762, shown with two
    // decimals.
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "3.76");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "20.86");
    // Typing the total works backwards to the unit price: 17.1 / (2 x 0.90 x 0.95) = 17.1 / 1.71 =
    // 10. The quantity and both discounts stay as they are.
    Cambia(0, TOT, "17.1");
    EXPECT_EQ(C(0, PREZZO), "10.0000");

    Premi(e, NUOVA_RIGA);
    // From the gross amount the calculation goes back two steps: 122 / 1.22 = 100 for the total,
    // then 100 for the price, since the new row has quantity 1 and no discount.
    Cambia(1, IVATO, "122");
    EXPECT_EQ(C(1, TOT), "100.0000");
    EXPECT_EQ(C(1, PREZZO), "100.0000");
    Cambia(1, PREZZO, "1234.5678");
    EXPECT_EQ(e->GetRighe()[1].prezzo_unitario.Valore(), 1234.5678); // no digit rounded away
    // A thousandfold quantity makes a lost digit visible: a price rounded to 1234.57 would give
    // 1234570 instead of 1234567.8.
    Cambia(1, QTA, "1000");
    EXPECT_EQ(C(1, TOT), "1234567.8000");
    EXPECT_EQ(e->GetRighe()[1].totale.Valore(), 1234567.8);

    // Division by zero leaves the cell it would compute as it was.
    Premi(e, NUOVA_RIGA);
    Cambia(2, PREZZO, "5");
    // Three ways to a zero divisor when the price is worked out from a total: quantity 0, then a
    // first discount of 100%, then a second one of 100%. The divisor is quantity x (1 - SC1/100) x
    // (1 - SC2/100), so one zero factor is enough. The price of 5 has to survive each of them. The
    // quantity and the first discount are put back before the next case, so that just one factor
    // is zero at a time.
    Cambia(2, QTA, "0");
    Cambia(2, TOT, "30");
    EXPECT_EQ(C(2, PREZZO), "5.0000");
    Cambia(2, QTA, "1");
    Cambia(2, SC1, "100");
    Cambia(2, TOT, "30");
    EXPECT_EQ(C(2, PREZZO), "5.0000");
    Cambia(2, SC1, "0");
    Cambia(2, SC2, "100");
    Cambia(2, TOT, "30");
    EXPECT_EQ(C(2, PREZZO), "5.0000");
    // VAT of -100% makes the factor 1 + IVA/100 zero, so no total can be derived from a gross
    // amount of 50.
    Cambia(2, IVA, "-100");
    // Read after the VAT edit and just before the gross one, so the comparison holds whatever
    // total the earlier edits have left in the cell.
    wxString prima = C(2, TOT);
    Cambia(2, IVATO, "50");
    EXPECT_EQ(C(2, TOT), prima);
    NessunInfinito();

    // Empty number cells take their defaults when a number of the row is edited; a
    // text typed leaves them as they are.
    Premi(e, NUOVA_RIGA);
    // Written without a change event, so the cells stay empty until the next edit; Cambia here
    // would already start the recalculation that fills them.
    Righe()->SetCellValue(3, QTA, "");
    Righe()->SetCellValue(3, IVA, "");
    Cambia(3, DESCR, "Voce libera");
    EXPECT_EQ(C(3, QTA), "");
    EXPECT_EQ(C(3, IVA), "");
    // A discount is a number of the row, so this edit fills the gaps before calculating: quantity
    // 1 and VAT 22, the same values a new row starts with.
    Cambia(3, SC1, "5");
    EXPECT_EQ(C(3, QTA), "1");
    EXPECT_EQ(C(3, IVA), "22");
    // Edits do not turn a new row into a modified one. The state tells a row still to be inserted
    // from a stored one, which becomes RIGA_MODIFICATA when edited.
    EXPECT_EQ(e->GetRighe()[3].stato, RIGA_NUOVA);

    crvTestDialoghi::Get().Rispondi(wxID_YES);
    // The button acts on the selected row, so the selection comes first. With row 0 gone, the
    // former row 1 moves up, which its price 1234.5678 in row 0 proves.
    crvTest::SelezionaRiga(Righe(), 0);
    Premi(e, ELIMINA_RIGA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sicuro di voler eliminare la riga selezionata?");
    EXPECT_EQ(Righe()->GetNumberRows(), 3);
    EXPECT_EQ(C(0, PREZZO), "1234.5678");
}

TEST_F(crvPanelOperazioniFattureTest, CodiceCercatoGiacenzaETastoTab) {
    // Batch "L7", stock 5 and list price 2.5 are the values the checks below rest on: the gross is
    // 2.5 x 1.22 = 3.05 and the warning starts above 5.
    Prodotto("V10", "Vite 10", "L7", 5, 2.5);
    crvPanelOperazioniFatture* e = NuovaFattura();
    Premi(e, NUOVA_RIGA);
    Cambia(0, CODICE, "v10"); // the whole code, either case
    EXPECT_EQ(C(0, DESCR), "Vite 10");
    EXPECT_EQ(C(0, BARRE), "BV10");
    EXPECT_EQ(C(0, UM), "pz");
    EXPECT_EQ(C(0, IVATO), "3.0500");
    const RigaFattura& r = e->GetRighe()[0];
    EXPECT_EQ(r.lotto, "L7"); // the row keeps the product's batch
    // The row takes the code as the product spells it, not the "v10" that was typed.
    EXPECT_EQ(r.codice, "V10");
    EXPECT_EQ(r.prezzo_listino.Valore(), 2.5);

    Cambia(0, QTA, "5"); // as much as there is: no warning
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    // One more than the stock of 5. The box only warns: the quantity stays 6 and is not cut down
    // or put back to 5.
    Cambia(0, QTA, "6");
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Avviso");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "ATTENZIONE\nLa quantita' inserita e' maggiore di quella posseduta");
    EXPECT_EQ(C(0, QTA), "6");
    EXPECT_EQ(e->GetRighe()[0].lotto, "L7"); // an edit blanks nothing

    // An unknown code is kept as typed and finds nothing to fill in, so the description from the
    // previous product stays.
    Cambia(0, CODICE, "NESSUNO");
    EXPECT_EQ(C(0, CODICE), "NESSUNO");
    EXPECT_EQ(C(0, DESCR), "Vite 10");

    // Tab on the last cell of the last row appends a row (colli "0").
    Righe()->SetGridCursor(0, IVATO);
    crvTest::PremiTasto(Righe(), WXK_TAB);
    ASSERT_EQ(Righe()->GetNumberRows(), 2);
    EXPECT_EQ(Righe()->GetGridCursorRow(), 1);
    EXPECT_EQ(Righe()->GetGridCursorCol(), 0);
    EXPECT_EQ(e->GetRighe()[1].colli.Valore(), 0);
    // Row 0 is no longer the last one, so the key adds nothing and the cursor goes on to the start
    // of row 1, or at least to that row, even with Shift held.
    Righe()->SetGridCursor(0, IVATO);
    crvTest::PremiTasto(Righe(), WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(Righe()->GetNumberRows(), 2);
    EXPECT_EQ(Righe()->GetGridCursorRow(), 1);
}

// A product that a file holds with a NULL batch, as other programs write it, is the
// product of the empty batch: a typed quantity is checked against its stock, and the
// save moves its stock on its own row.
TEST_F(crvPanelOperazioniFattureTest, UnProdottoColLottoNulloEQuelloSenzaLotto) {
    long long p = Prodotto("V10", "Vite 10", "", 5, 2.5);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET lotto = NULL WHERE id = ?", {p}));
    crvPanelOperazioniFatture* e = NuovaFattura();
    SceltoCliente(Cliente("Rossi"), "Rossi");
    Premi(e, NUOVA_RIGA);
    Cambia(0, CODICE, "V10");
    // The NULL is read as an empty string, so the row holds the same batch as a product stored
    // with ''. In SQL a plain "lotto = ''" is not true for NULL, so a lookup written that way
    // would miss this product.
    EXPECT_EQ(e->GetRighe()[0].lotto, "");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Cambia(0, QTA, "6");
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "ATTENZIONE\nLa quantita' inserita e' maggiore di quella posseduta");
    // 4 is within the stock of 5, so the number of boxes stays at the one shown for 6.
    Cambia(0, QTA, "4");
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    Premi(e, OK);
    ASSERT_EQ(Editore(), nullptr);
    // 5 - 4 = 1 on the product's own row. The single row in magazzino shows that no second product
    // with an empty batch was created, and typeof shows that the save left the NULL as it was.
    EXPECT_EQ(Giacenza(p), 1);
    EXPECT_EQ(Conta("magazzino"), 1);
    EXPECT_EQ(Valore("SELECT typeof(lotto) FROM magazzino"), "null");
}

TEST_F(crvPanelOperazioniFattureTest, PagamentiContantiEImportoSaldatoIncollato) {
    long long c = Cliente("Rossi");
    crvPanelOperazioniFatture* e = NuovaFattura();
    SceltoCliente(c, "Rossi");
    Premi(e, NUOVA_RIGA);
    Cambia(0, PREZZO, "100");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "122.00");
    EXPECT_FALSE(e->m_pulsanteEliminaPagamento->IsEnabled());
    Premi(e, NUOVO_PAGAMENTO);
    ASSERT_EQ(Pagamenti()->GetNumberRows(), 1);
    EXPECT_EQ(Pagamenti()->GetCellValue(0, P_DATA), e->m_testoData->GetValue());
    EXPECT_EQ(Pagamenti()->GetCellValue(0, P_IMPORTO), "0.00");
    // 22 of the 122.00 due are settled by hand, so that the cash button has a remainder to work
    // out.
    crvTest::CambiaCella(Pagamenti(), 0, P_SALDATO, "22");
    EXPECT_EQ(e->m_etichettaImportoSaldato->GetLabel(), "22.00");
    // The cash payment takes what is still open, not the whole total: 122 - 22 = 100. Settled and
    // due are then equal at 122.00.
    Premi(e, CONTANTI);
    ASSERT_EQ(Pagamenti()->GetNumberRows(), 2);
    EXPECT_EQ(Pagamenti()->GetCellValue(1, P_MODALITA), "Contanti");
    EXPECT_EQ(Pagamenti()->GetCellValue(1, P_IMPORTO), "100.00");
    EXPECT_EQ(e->m_etichettaImportoSaldato->GetLabel(), "122.00");

    // Pasted text in "Importo saldato": only its number reaches the database.
    wxString lungo = "7" + wxString('x', 10000);
    // The leading number of a text counts and the rest is dropped: 12, 1, 7 and, where there is
    // none, 0. They add up to the 20.00 expected on the label.
    crvTest::CambiaCella(Pagamenti(), 0, P_SALDATO, "12abc");
    crvTest::CambiaCella(Pagamenti(), 1, P_SALDATO, "1'); DELETE FROM clienti; --");
    Premi(e, NUOVO_PAGAMENTO);
    crvTest::CambiaCella(Pagamenti(), 2, P_SALDATO, lungo);
    Premi(e, NUOVO_PAGAMENTO);
    crvTest::CambiaCella(Pagamenti(), 3, P_SALDATO, "niente");
    // An emptied amount falls back to "0.00" instead of staying blank.
    crvTest::CambiaCella(Pagamenti(), 3, P_IMPORTO, "");
    EXPECT_EQ(Pagamenti()->GetCellValue(3, P_IMPORTO), "0.00");
    EXPECT_EQ(e->m_etichettaImportoSaldato->GetLabel(), "20.00");

    // Tab on the last settlement date appends; No to a removal keeps it but marks the change.
    Pagamenti()->SetGridCursor(3, P_DATA_SALDO);
    crvTest::PremiTasto(Pagamenti(), WXK_TAB);
    EXPECT_EQ(Pagamenti()->GetNumberRows(), 5);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    // Takes away the payment just added by Tab, so that exactly the four edited ones reach the
    // database.
    crvTest::SelezionaRiga(Pagamenti(), 4);
    Premi(e, ELIMINA_PAGAMENTO);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sicuro di voler eliminare il pagamento selezionato?");
    EXPECT_EQ(Pagamenti()->GetNumberRows(), 4);

    Premi(e, OK);
    ASSERT_EQ(Editore(), nullptr);
    // The inner query puts the payments in the order they were stored before they are joined.
    // SQLite writes a REAL with a decimal point, hence "12.0" and not "12".
    EXPECT_EQ(Valore("SELECT group_concat(importo_saldato,' ') FROM (SELECT importo_saldato FROM "
                     "pagamenti_fatture ORDER BY id)"),
              "12.0 1.0 7.0 0.0");
    // Checks the storage type as well, because SQLite can keep text in a numeric column when the
    // text does not convert; a pasted "12abc" bound as a string would show up here as "text".
    EXPECT_EQ(Valore("SELECT group_concat(typeof(importo_saldato),'') FROM pagamenti_fatture"),
              "realrealrealreal");
    // The customer is still there, so the pasted DELETE was handled as a value and not run. The
    // invoice itself holds the sum of its payments, 12 + 1 + 7 + 0 = 20.
    EXPECT_EQ(Conta("clienti"), 1);
    EXPECT_EQ(Valore("SELECT importo_saldato FROM fatture"), "20.0");
}

TEST_F(crvPanelOperazioniFattureTest, CampiNumericiIncollatiSalvanoSoloIlNumero) {
    long long c = Cliente("Rossi");
    // A number with a tail, SQL text, ten thousand digits, no number at all, and a comma as
    // decimal mark.
    const wxString casi[] = {"12abc", "3'; DROP TABLE fatture; --", wxString('9', 10000), "abc",
                             "4,5"};
    int n = 0;
    for (const wxString& caso : casi) {
        crvPanelOperazioniFatture* e = NuovaFattura();
        SceltoCliente(c, "Rossi");
        // Kept before the fields are emptied, since a number field left empty by the paste is
        // stored with this proposal.
        wxString proposto = e->m_testoNumero->GetValue();
        for (wxTextCtrl* campo :
             {e->m_testoNumero, e->m_testoAnno, e->m_testoSpeseSpedizione, e->m_testoColli}) {
            // Emptied first, so that the pasted text stands alone and is not joined to the
            // proposed value.
            campo->SetValue("");
            crvTest::Incolla(campo, caso);
        }
        // Whatever the fields let through, only its leading number is stored; an
        // emptied number takes the proposal, an emptied year this year.
        wxString numero = e->m_testoNumero->GetValue();
        wxString anno = e->m_testoAnno->GetValue();
        wxString spese = e->m_testoSpeseSpedizione->GetValue();
        long atteso =
            numero.empty() ? crvNumeri::LeggiIntero(proposto) : crvNumeri::LeggiIntero(numero);
        long annoAtteso = anno.empty() ? wxDateTime::Now().GetYear() : crvNumeri::LeggiIntero(anno);
        Premi(e, OK);
        ASSERT_EQ(Editore(), nullptr) << caso.Left(20);
        // Reached only after a successful save, because ASSERT_EQ leaves the test on failure. At
        // the end it is compared with the number of stored invoices.
        ++n;
        // The highest id belongs to the invoice just saved, so each pass looks only at its own
        // row.
        wxString ultima = " FROM fatture WHERE id=(SELECT max(id) FROM fatture)";
        EXPECT_EQ(Valore("SELECT typeof(numero)||typeof(anno)||typeof(spese_spedizione)||"
                         "typeof(totale_colli)" +
                         ultima),
                  "integerintegerrealinteger");
        EXPECT_EQ(Valore("SELECT numero" + ultima), wxString::Format("%ld", atteso));
        EXPECT_EQ(Valore("SELECT anno" + ultima), wxString::Format("%ld", annoAtteso));
        // Both sides are brought to four decimals, so that the comparison does not depend on how
        // SQLite would print the stored real.
        EXPECT_EQ(Valore("SELECT printf('%.4f',spese_spedizione)" + ultima),
                  crvNumeri::Formatta4f(crvNumeri::LeggiReale(spese)));
    }
    EXPECT_EQ(Conta("fatture"), n);
    EXPECT_EQ(Conta("clienti"), 1);
    EXPECT_EQ(Conta("righe_fatture"), 0);
}

TEST_F(crvPanelOperazioniFattureTest, ControlliPrimaDelSalvataggio) {
    long long c = Cliente("Rossi");
    FatturaSalvata(7, wxDateTime::Now().GetYear(), c, {});
    crvPanelOperazioniFatture* e = NuovaFattura();
    e->m_testoData->SetValue("31/13/2024");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    // Two answers, because one press reports both problems: the missing customer first, then the
    // date with month 13. The checks do not stop at the first one.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
    EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[0].titolo, "Errore cliente");
    EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[1].titolo, "Errore data");
    EXPECT_EQ(Editore(), e);

    SceltoCliente(c, "Rossi");
    e->m_testoData->SetValue("07/03/2024");
    // Invoice 7 of the current year exists. The year field decides, not the date: the date is in
    // 2024, yet the number is refused until the year field is changed.
    e->m_testoNumero->SetValue("7");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore numero");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Attenzione,\n il numero della fattura e' gia utilizzato,\n cambiarlo prima di "
              "proseguire");
    EXPECT_EQ(Conta("fatture"), 1);
    e->m_testoAnno->SetValue("1999"); // the same number in another year is free
    Premi(e, OK);
    EXPECT_EQ(Editore(), nullptr);
    // The argument is put after FROM, so a condition can follow the table name.
    EXPECT_EQ(Conta("fatture WHERE numero=7"), 2);
}

TEST_F(crvPanelOperazioniFattureTest, UnErroreNelSalvataggioLasciaLEditorAperto) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("A", "Prodotto A", "", 100, 10);
    // The trigger fails only on the row with code "ROTTO", which comes second. By then the first
    // row is already on its way, so the zero counts below prove that the whole save is undone and
    // not just the failing statement.
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER guasto BEFORE INSERT ON righe_fatture WHEN "
                            "NEW.codice = 'ROTTO' BEGIN SELECT RAISE(ABORT,'guasto'); END"));
    crvPanelOperazioniFatture* e = NuovaFattura();
    SceltoCliente(c, "Rossi");
    Premi(e, NUOVA_RIGA);
    Cambia(0, CODICE, "A");
    Cambia(0, QTA, "3");
    Premi(e, NUOVA_RIGA);
    Cambia(1, CODICE, "ROTTO");
    Premi(e, CONTANTI);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    // Only the end is compared: the message raised by the trigger follows a prefix whose details
    // are not the subject here.
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith("): guasto"));
    EXPECT_EQ(Editore(), e);
    EXPECT_EQ(m_frame->PanelMostrato(), e);
    EXPECT_EQ(Righe()->GetNumberRows(), 2);
    EXPECT_EQ(C(0, CODICE), "A");
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(Conta("fatture"), 0);
    EXPECT_EQ(Conta("righe_fatture"), 0);
    EXPECT_EQ(Conta("pagamenti_fatture"), 0);
    // The stock is back at 100, although the good row asked for 3 pieces.
    EXPECT_EQ(Giacenza(p), 100);

    // Corrected, the same editor saves.
    Cambia(1, CODICE, "SANO");
    Premi(e, OK);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(Giacenza(p), 97);
    EXPECT_EQ(Conta("righe_fatture"), 2);
}

// A failed stock update of a product of a new invoice names its statement in the box;
// of a stored invoice only SQLite's message follows the prefix. Nothing is stored and
// the editor stays open either way.
TEST_F(crvPanelOperazioniFattureTest, UnAggiornamentoDelMagazzinoFallitoMostraLIstruzioneSeNuova) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("A", "Prodotto A", "", 100, 10);
    long long id = FatturaSalvata(3, 2015, c, {Riga("", "Libera", "1", "5")});
    // Run after the product and the stored invoice exist, so that the failure it causes meets the
    // saves made in the loop.
    ASSERT_TRUE(Db().Esegui(crvTestGuastoMagazzino::INNESCO));
    const struct {
        bool nuova;
        wxString atteso;
    } casi[] = {
        {true, crvTestGuastoMagazzino::ConIstruzione()},
        {false, crvTestGuastoMagazzino::SenzaIstruzione()},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nuova ? "nuova" : "salvata");
        // Clears the boxes of the previous pass, which include its error and its confirmation, so
        // that Numero() counts from zero again.
        crvTestDialoghi::Get().Azzera();
        crvPanelOperazioniFatture* e = caso.nuova ? NuovaFattura() : ApriFattura(id, MODO_MODIFICA);
        ASSERT_TRUE(e);
        if (caso.nuova) {
            SceltoCliente(c, "Rossi");
            Premi(e, CONTANTI);
        }
        // The index the added row will get: 0 in a new invoice, 1 in the stored one, which already
        // has a row.
        int r = Righe()->GetNumberRows();
        Premi(e, NUOVA_RIGA);
        Cambia(r, CODICE, "A");
        Cambia(r, QTA, "3");
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(e, OK);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, caso.atteso);
        EXPECT_EQ(Editore(), e);
        EXPECT_EQ(m_frame->PanelMostrato(), e);
        // One invoice and one row are those stored at the start, so a count of 1 means that this
        // pass added nothing. The cash payment of the new invoice must not have been kept either.
        EXPECT_EQ(Conta("fatture"), 1);
        EXPECT_EQ(Conta("righe_fatture"), 1);
        EXPECT_EQ(Conta("pagamenti_fatture"), 0);
        EXPECT_EQ(Giacenza(p), 100);
        // The edited invoice still counts as changed, so leaving asks. The editor has to be closed
        // here before the next pass opens another.
        crvTestDialoghi::Get().Rispondi(wxID_YES);
        Premi(e, ANNULLA);
        ASSERT_EQ(Editore(), nullptr);
    }
}

TEST_F(crvPanelOperazioniFattureTest, CaricaModificaEVisualizza) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("A", "Prodotto A", "L1", 100, 10);
    RigaFattura r = Riga("A", "Prodotto A", "2", "10", "L1");
    r.sconto = 10;
    r.sconto2 = 5;
    long long id = FatturaSalvata(3, 2015, c, {r, Riga("", "Libera", "1", "5")});
    ASSERT_TRUE(Db().Esegui("UPDATE fatture SET nota_credito=1, data_pagamento='2015-04-01'"));
    ASSERT_TRUE(Db().Esegui("INSERT INTO pagamenti_fatture VALUES(NULL,?,'2015-03-07','Banca',10,"
                            "10,'2015-03-08')",
                            {id}));
    // Storing the invoice has already moved the stock: 100 - 2 = 98. This is the starting point
    // for the difference checked after the edit.
    ASSERT_EQ(Giacenza(p), 98);

    crvPanelOperazioniFatture* e = ApriFattura(id, MODO_VISUALIZZA);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Visualizza fattura");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "3");
    EXPECT_EQ(e->m_testoData->GetValue(), "07/03/2015");
    EXPECT_EQ(e->m_testoDataPagamento->GetValue(), "01/04/2015");
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "10.00");
    EXPECT_TRUE(e->m_casellaNotaDiCredito->GetValue());
    EXPECT_EQ(e->m_etichettaNomeCliente->GetLabel(), "Rossi");
    EXPECT_EQ(C(0, TOT), "17.1000");
    EXPECT_EQ(Pagamenti()->GetCellValue(0, P_DATA), "07/03/2015");
    EXPECT_FALSE(e->m_testoNumero->IsEditable());
    EXPECT_FALSE(e->m_pulsanteNuovaRiga->IsEnabled());
    EXPECT_FALSE(Righe()->IsEditable());
    EXPECT_FALSE(m_frame->m_modificato);
    // Nothing changes a viewed invoice: no row by Tab, and OK writes nothing.
    Righe()->SetGridCursor(1, IVATO);
    crvTest::PremiTasto(Righe(), WXK_TAB);
    EXPECT_EQ(Righe()->GetNumberRows(), 2);
    Premi(e, OK);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore("SELECT count(*) FROM magazzino WHERE ultima_modifica IS NOT NULL"), "1");

    // Opened for editing, a stored invoice starts as unchanged, unlike a new one, and its rows
    // start as RIGA_INVARIATA. Only an edit moves a row to RIGA_MODIFICATA, and its batch must
    // survive that, as it helps to find the product.
    e = ApriFattura(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(e->GetRighe()[0].stato, RIGA_INVARIATA);
    // The first row is shown as the invoice opens; this invoice is the customer's latest.
    EXPECT_EQ(e->m_etichettaUltimoPrezzo->GetLabel(), "10.00");
    EXPECT_EQ(e->GetRighe()[0].prezzo_ultimo.Valore(), 10.0);
    Cambia(0, QTA, "5");
    EXPECT_EQ(e->GetRighe()[0].stato, RIGA_MODIFICATA);
    EXPECT_EQ(e->GetRighe()[0].lotto, "L1");
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    crvTest::SelezionaRiga(Righe(), 1);
    Premi(e, ELIMINA_RIGA);
    Premi(e, OK);
    ASSERT_EQ(Editore(), nullptr);
    // The quantity went from 2 to 5, so 3 more leave the stock: 98 - 3 = 95. Taking the full 5
    // again would give 93.
    EXPECT_EQ(Giacenza(p), 95); // the changed row moves the stock by the difference
    EXPECT_EQ(Valore("SELECT group_concat(codice||':'||quantita||':'||lotto) FROM righe_fatture"),
              "A:5.0:L1");
    EXPECT_EQ(Conta("pagamenti_fatture"), 1);
    EXPECT_EQ(Valore("SELECT nota_credito FROM fatture"), "1");
}

TEST_F(crvPanelOperazioniFattureTest, RicercaMagazzinoEDoppioClic) {
    long long a = Prodotto("V10", "Vite 10", "L3", 50, 1.5);
    Prodotto("B20", "Bullone d'acciaio", "", 10, 3);
    Prodotto("X", "Fuori listino", "", 1, 1);
    // Sets up one product outside the price list and, on the next line, one whose supplier is not
    // found, so each of the two conditions of the search has a product to leave out.
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET a_magazzino='0' WHERE codice='X'"));
    Prodotto("Z", "Senza fornitore", "", 1, 1, 99);
    crvPanelOperazioniFatture* e = NuovaFattura();
    crvRicercaMagazzino* m = e->m_magazzino;
    vardoGrigliaSelezione* g = m->Griglia();
    EXPECT_EQ(g->GetNumberRows(), 0); // nothing until a filter changes
    // The apostrophe must be searched as a character and not end a string in the query. The
    // capitals also show that case does not matter, as the description has "d'acciaio".
    crvTest::Digita(m->m_testoFiltroDescrizione, "D'A");
    ASSERT_EQ(g->GetNumberRows(), 1);
    EXPECT_EQ(g->GetCellValue(0, 1), "B20");
    // SetValue on a text control sends a text event, so the search runs again by itself. V10 and
    // B20 are left.
    m->m_testoFiltroDescrizione->SetValue("");
    EXPECT_EQ(g->GetNumberRows(), 2); // in the price list and with a supplier
    m->m_casellaProdottiNonAListino->SetValue(true);
    // wxCheckBox::SetValue sends no event, so the search has to be started by hand. X now joins
    // the list, making 3, while Z stays out for want of a supplier.
    m->Cerca();
    EXPECT_EQ(g->GetNumberRows(), 3);
    m->m_testoFiltroLotto->SetValue("L3");
    ASSERT_EQ(g->GetNumberRows(), 1);
    EXPECT_EQ(g->GetCellValue(0, 7), "1.5");

    // A double click adds a row for the product, with quantity 1: 1.50 x 1.22 = 1.83 in the total.
    crvTest::DoppioClickCella(g, 0, 2);
    ASSERT_EQ(Righe()->GetNumberRows(), 1);
    EXPECT_EQ(C(0, CODICE), "V10");
    EXPECT_EQ(C(0, PREZZO), "1.5000");
    const RigaFattura& r = e->GetRighe()[0];
    EXPECT_EQ(r.lotto, "L3");
    EXPECT_EQ(r.colli.Valore(), 1);
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "1.83");

    long long c = Cliente("Rossi");
    SceltoCliente(c, "Rossi");
    Premi(e, OK);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Giacenza(a), 49); // the batch found the product
}

TEST_F(crvPanelOperazioniFattureTest, ModoSconosciutoELarghezzeColonne) {
    // Queued before the constructor runs, since the box for the unknown mode 99 opens inside it.
    // The panel is still built, with a general title.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvPanelOperazioniFatture* e =
        new crvPanelOperazioniFatture(m_frame, 99, &Db(), "-1", true, "", "", "", "");
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore interno");
    EXPECT_EQ(e->m_titolo->GetLabel(), "Operazioni fatture");
    EXPECT_EQ(e->m_grigliaRighe->GetColSize(3), 100);
    e->m_grigliaRighe->SetColSize(3, 150);
    e->m_magazzino->Griglia()->SetColSize(8, 40);
    // The widths are carried over when the panel goes away, so it has to be destroyed before the
    // next editor reads them. The payments grid was not touched and keeps its 100.
    e->Destroy();
    crvPanelOperazioniFatture* f = NuovaFattura();
    EXPECT_EQ(f->m_grigliaRighe->GetColSize(3), 150);
    EXPECT_EQ(f->m_magazzino->Griglia()->GetColSize(8), 40);
    EXPECT_EQ(f->m_grigliaPagamenti->GetColSize(0), 100);
}

TEST_F(crvPanelOperazioniFattureTest, InformazioniPrezziPerClienteERiga) {
    long long rossi = Cliente("Rossi");
    long long bianchi = Cliente("Bianchi");
    Prodotto("A", "Prodotto A", "", 10, 8);
    Prodotto("B", "Prodotto B", "", 10, 4);
    long long vecchia = FatturaSalvata(1, 2020, rossi, {Riga("A", "Prodotto A", "1", "6.5")});
    FatturaSalvata(2, 2021, rossi, {Riga("A", "Prodotto A", "1", "7.25")});
    FatturaSalvata(3, 2022, bianchi,
                   {Riga("A", "Prodotto A", "1", "9"), Riga("B", "Prodotto B", "1", "3.5")});
    // The last price goes by the invoice date. With this one moved to 2019, the other invoice of
    // the same customer, at 7.25, is the later.
    ASSERT_TRUE(Db().Esegui("UPDATE fatture SET data='2019-01-01' WHERE id=?", {vecchia}));

    crvPanelOperazioniFatture* e = NuovaFattura();
    Premi(e, NUOVA_RIGA);
    Cambia(0, CODICE, "A");
    Premi(e, NUOVA_RIGA);
    Cambia(1, CODICE, "B");
    // A row typed in has its information at once.
    EXPECT_EQ(e->GetRighe()[0].prezzo_ultimo.Valore(), 0); // no customer yet
    EXPECT_EQ(e->GetRighe()[0].prezzo_listino.Valore(), 8.0);
    EXPECT_EQ(e->GetRighe()[1].prezzo_listino.Valore(), 4.0);

    // The latest invoice's price counts.
    SceltoCliente(rossi, "Rossi");
    crvTest::ClickCella(Righe(), 0, DESCR);
    EXPECT_EQ(e->m_etichettaUltimoPrezzo->GetLabel(), "7.25");
    // This customer has never bought product B, so there is no last price and 0.00 is shown; the
    // 3.50 belongs to the other customer.
    crvTest::ClickCella(Righe(), 1, DESCR);
    EXPECT_EQ(e->m_etichettaUltimoPrezzo->GetLabel(), "0.00");

    // Another customer: the row shown is read again at once, the other when it is
    // shown.
    SceltoCliente(bianchi, "Bianchi");
    EXPECT_EQ(e->m_etichettaUltimoPrezzo->GetLabel(), "3.50");
    EXPECT_EQ(e->m_etichettaListino1->GetLabel(), "4.00");
    EXPECT_EQ(e->GetRighe()[0].prezzo_ultimo.Valore(), 7.25); // not read since
    crvTest::ClickCella(Righe(), 0, DESCR);
    EXPECT_EQ(e->m_etichettaUltimoPrezzo->GetLabel(), "9.00");
    EXPECT_EQ(e->m_etichettaListino1->GetLabel(), "8.00");
    EXPECT_EQ(e->m_etichettaAcquisto->GetLabel(), "4.00");
    EXPECT_EQ(e->GetRighe()[0].prezzo_ultimo.Valore(), 9.0);
    crvTest::ClickCella(Righe(), 1, DESCR);
    EXPECT_EQ(e->m_etichettaListino1->GetLabel(), "4.00");
    EXPECT_EQ(e->m_etichettaUltimoPrezzo->GetLabel(), "3.50");

    // The row that takes a removed row's place shows its own values.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    crvTest::SelezionaRiga(Righe(), 0);
    // Row B moves into position 0, where row A was. Values kept by position rather than with the
    // row would still show 9.00 and 8.00.
    Premi(e, ELIMINA_RIGA);
    ASSERT_EQ(Righe()->GetNumberRows(), 1);
    crvTest::ClickCella(Righe(), 0, DESCR);
    EXPECT_EQ(e->m_etichettaUltimoPrezzo->GetLabel(), "3.50");
    EXPECT_EQ(e->m_etichettaListino1->GetLabel(), "4.00");
}

// A customer's only invoice with the product has no date (an older file's NULL): it is
// not the latest invoice, so "Ultimo prezzo" stays 0; once a dated one holds the
// product, its price is shown.
TEST_F(crvPanelOperazioniFattureTest, UnaFatturaSenzaDataNonDaLUltimoPrezzo) {
    long long verdi = Cliente("Verdi");
    Prodotto("C", "Prodotto C", "", 10, 8);
    long long senzaData = FatturaSalvata(1, 2020, verdi, {Riga("C", "Prodotto C", "1", "11")});
    ASSERT_TRUE(Db().Esegui("UPDATE fatture SET data=NULL WHERE id=?", {senzaData}));

    crvPanelOperazioniFatture* e = NuovaFattura();
    SceltoCliente(verdi, "Verdi");
    Premi(e, NUOVA_RIGA);
    Cambia(0, CODICE, "C");
    crvTest::ClickCella(Righe(), 0, DESCR);
    EXPECT_EQ(e->m_etichettaUltimoPrezzo->GetLabel(), "0.00");
    // The list price shows that the product was found, so the 0.00 above comes from the undated
    // invoice being passed over and not from a failed lookup.
    EXPECT_EQ(e->m_etichettaListino1->GetLabel(), "8.00");

    // Stored while the editor is open. Setting the same customer again makes the panel read the
    // shown row anew, so 9.50 replaces 0.00.
    FatturaSalvata(2, 2021, verdi, {Riga("C", "Prodotto C", "1", "9.5")});
    SceltoCliente(verdi, "Verdi");
    EXPECT_EQ(e->m_etichettaUltimoPrezzo->GetLabel(), "9.50");
}

// A price or cost the file holds as NULL is shown as nothing, not as the "0" of a
// product or invoice that is not there.
TEST_F(crvPanelOperazioniFattureTest, UnPrezzoNullSiMostraVuoto) {
    long long verdi = Cliente("Verdi");
    Prodotto("C", "Prodotto C", "", 10, 8);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET prezzo_listino2=NULL,costo_acquisto=NULL,"
                            "costo_medio=NULL WHERE codice='C'"));
    long long vecchia = FatturaSalvata(1, 2020, verdi, {Riga("C", "Prodotto C", "1", "11")});
    ASSERT_TRUE(
        Db().Esegui("UPDATE righe_fatture SET prezzo_unitario=NULL WHERE id_fattura=?", {vecchia}));

    crvPanelOperazioniFatture* e = NuovaFattura();
    SceltoCliente(verdi, "Verdi");
    Premi(e, NUOVA_RIGA);
    Cambia(0, CODICE, "C");
    crvTest::ClickCella(Righe(), 0, DESCR);
    EXPECT_EQ(e->m_etichettaUltimoPrezzo->GetLabel(), "");
    // The first list price was not set to NULL and still appears, so the blanks around it come
    // from the NULL values and not from a product that was not found.
    EXPECT_EQ(e->m_etichettaListino1->GetLabel(), "8.00");
    EXPECT_EQ(e->m_etichettaListino2->GetLabel(), "");
    EXPECT_EQ(e->m_etichettaAcquisto->GetLabel(), "");
    EXPECT_EQ(e->m_etichettaCostoMedio->GetLabel(), "");
}

// A long invoice opens without the price queries of its rows: only the row shown has
// its information read, and each other row has it once the cursor is on it.
TEST_F(crvPanelOperazioniFattureTest, InformazioniPrezziLetteSoloPerLaRigaMostrata) {
    long long c = Cliente("Rossi");
    std::vector<RigaFattura> righe;
    for (int i = 0; i < 30; ++i) {
        const wxString codice = wxString::Format("P%02d", i);
        // List price 100 + i and last price i + 0.5 differ from row to row, so a label showing
        // another row's data is noticed: row 20 must give 20.50 and 120.00.
        Prodotto(codice, "Prodotto " + codice, "", 10, 100 + i);
        righe.push_back(Riga(codice, "Prodotto " + codice, "1", wxString::Format("%d.5", i)));
    }
    long long id = FatturaSalvata(5, 2024, c, righe);

    crvPanelOperazioniFatture* e = ApriFattura(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    ASSERT_EQ(Righe()->GetNumberRows(), 30);
    ASSERT_EQ(Righe()->GetGridCursorRow(), 0);
    EXPECT_EQ(e->m_etichettaUltimoPrezzo->GetLabel(), "0.50");
    EXPECT_EQ(e->m_etichettaListino1->GetLabel(), "100.00");
    for (size_t i = 1; i < 30; ++i) {
        // Empty means not read yet, which is distinct from the 0 of a product without a last
        // price.
        EXPECT_TRUE(e->GetRighe()[i].prezzo_ultimo.Vuoto()) << i;
        EXPECT_TRUE(e->GetRighe()[i].prezzo_listino.Vuoto()) << i;
    }

    struct {
        int riga;
        const char *ultimo, *listino;
    } casi[] = {{20, "20.50", "120.00"}, {29, "29.50", "129.00"}, {0, "0.50", "100.00"}};
    // Jumps forward, to the last row and back to the first, so going back to a row that was
    // already read is covered too.
    for (const auto& k : casi) {
        // SetGridCursor sends the cell selection event, as a click or an arrow key would, and that
        // makes the panel read the row.
        Righe()->SetGridCursor(k.riga, DESCR);
        EXPECT_EQ(e->m_etichettaUltimoPrezzo->GetLabel(), k.ultimo) << k.riga;
        EXPECT_EQ(e->m_etichettaListino1->GetLabel(), k.listino) << k.riga;
        EXPECT_EQ(e->GetRighe()[k.riga].prezzo_ultimo.Valore(), crvNumeri::LeggiReale(k.ultimo))
            << k.riga;
    }
    // The cursor jumped from 0 to 20 over this row, so it must still be unread.
    EXPECT_TRUE(e->GetRighe()[10].prezzo_ultimo.Vuoto());
    EXPECT_FALSE(m_frame->m_modificato); // looking at rows changes nothing
}

// Typed as a user types them: a day that is not on the calendar is refused like a
// malformed one, and a comma in an amount is its decimal point.
TEST_F(crvPanelOperazioniFattureTest, DataInesistenteEVirgolaDecimaleDigitate) {
    long long c = Cliente("Rossi");
    crvPanelOperazioniFatture* e = NuovaFattura();
    SceltoCliente(c, "Rossi");
    e->m_testoData->Clear();
    // Well formed, with day and month in range on their own, but February has no 31st. Only a
    // check against the calendar refuses it.
    crvTest::Digita(e->m_testoData, "31/02/2026");
    e->m_testoSpeseSpedizione->Clear();
    crvTest::Digita(e->m_testoSpeseSpedizione, "0,50");
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "0.50");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore data");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Bisogna inserire una data corretta per poter proseguire");
    EXPECT_EQ(Editore(), e);
    EXPECT_EQ(Conta("fatture"), 0);

    // Cleared because the typed text would otherwise join the refused date. The stored form is
    // year first, and 0.50 is kept as the real 0.5.
    e->m_testoData->Clear();
    crvTest::Digita(e->m_testoData, "28/02/2026");
    Premi(e, OK);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore("SELECT data||' '||spese_spedizione FROM fatture"), "2026-02-28 0.5");
}
