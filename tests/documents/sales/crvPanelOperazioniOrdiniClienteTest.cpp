/*
 * Drives the customer-order editor as a user would, typing in cells and pressing buttons, then
 * compares what it shows, what its rows hold and what the database contains. The fixture's helpers
 * reach the rows grid through the order currently open, so one must be open before they are used.
 * Answers to message boxes are queued before the action that raises them. A successful save closes
 * the editor and leaves its pointer stale, so a test that goes on opens the order again.
 */
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/crvTestRicercaMagazzino.h"
#include "controls/vardoTestoData.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/sales/crvTestPreventivi.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// Column positions of the rows grid, 0 to 8, matching the nine columns checked below. Cells are
// addressed by these numbers alone, so the order must follow the grid's own.
enum { BARRE, CODICE, DESCR, QTA, IVA, PREZZO, TOT, IVATO, CONSEGNA };
// Returned as long because one test formats it with %ld, which a plain int would not match.
long AnnoCorrente() {
    return wxDateTime::Now().GetYear();
}
} // namespace

class crvPanelOperazioniOrdiniClienteTest : public crvTestPreventivi {
protected:
    // Asks for the open order at each call instead of keeping the grid, because the grid goes away
    // with its editor when a test closes and reopens an order.
    wxGrid* Righe() { return Ordine()->m_grigliaRighe; }
    wxString C(int r, int c) { return Righe()->GetCellValue(r, c); }
    void Cella(int r, int c, const wxString& v) { Cambia(Righe(), r, c, v); }
};

TEST_F(crvPanelOperazioniOrdiniClienteTest, NuovoOrdineERigheSenzaSconti) {
    long long c = Cliente("Rossi");
    // Number 41 is already taken in the current year, so the new order must propose 42.
    OrdineSalvato(41, AnnoCorrente(), c, "Evaso", {});
    Prodotto("VT10", "Vite 10", "", 1, 2.5);
    crvPanelOperazioniOrdiniCliente* e = NuovoOrdine();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Nuovo ordine");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "42");
    EXPECT_EQ(e->m_comboStatoOrdine->GetValue(), "Da evadere");
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "0.00");
    EXPECT_EQ(e->m_etichettaIdCliente->GetLabel(), "-1");
    EXPECT_TRUE(m_frame->m_modificato);
    ASSERT_EQ(Righe()->GetNumberCols(), 9);
    EXPECT_EQ(Righe()->GetColLabelValue(CONSEGNA), "Data consegna");
    // The warehouse grid lists every product from the start.
    EXPECT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 1);
    EXPECT_EQ(e->m_magazzino->Griglia()->GetColLabelValue(6), "Costo medio");
    EXPECT_EQ(e->m_magazzino->Griglia()->GetNumberCols(), 7);

    Premi(e->m_pulsanteNuovaRiga);
    EXPECT_EQ(C(0, IVA), "20");
    Cella(0, QTA, "3");
    Cella(0, PREZZO, "10");
    // 3 x 10 = 30 before VAT, and 20 % on top gives 36.
    EXPECT_EQ(C(0, TOT), "30.0000");
    EXPECT_EQ(C(0, IVATO), "36.0000");
    // Typing the total with VAT works backwards: 36 / 1.20 = 30, and 30 / 3 gives the unit price
    // of 10 again.
    Cella(0, IVATO, "36");
    EXPECT_EQ(C(0, PREZZO), "10.0000");
    Cella(0, CONSEGNA, "entro marzo");
    // The delivery date is free text, so words that are no date are kept as typed.
    EXPECT_EQ(e->GetRighe()[0].data_consegna, "entro marzo");
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "30.00");
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "6.00");
    e->m_testoSpeseSpedizione->SetValue("4");
    // Shipping joins the total without VAT of its own: 30 + 6 + 4 = 40.
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "40.00");

    // A quantity above the stock gives no warning in an order; the code narrows the
    // warehouse grid.
    Premi(e->m_pulsanteNuovaRiga);
    Cella(1, CODICE, "VT10");
    EXPECT_EQ(C(1, DESCR), "Vite 10");
    EXPECT_EQ(C(1, BARRE), "BVT10");
    // The product's own VAT of 22 replaces the 20 that the new row started with.
    EXPECT_EQ(C(1, IVA), "22");
    EXPECT_EQ(C(1, PREZZO), "2.5000");
    EXPECT_EQ(e->m_magazzino->m_testoFiltroCodice->GetValue(), "VT10");
    Cella(1, QTA, "50");
    // Leaving the rows grid empties the warehouse filters again.
    wxFocusEvent uscita(wxEVT_KILL_FOCUS);
    // The event is built by hand and given to the grid's inner window, which is the one that draws
    // the cells. ProcessEvent runs the handlers before it returns, so the filter can be checked at
    // once.
    Righe()->GetGridWindow()->GetEventHandler()->ProcessEvent(uscita);
    EXPECT_EQ(e->m_magazzino->m_testoFiltroCodice->GetValue(), "");
    EXPECT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 1);
    // Tab in the delivery date of the last row appends a row.
    Righe()->SetGridCursor(1, CONSEGNA);
    crvTest::PremiTasto(Righe(), WXK_TAB);
    // Pending events are drained before the rows are counted, since a row appended by a queued
    // event would not be there yet.
    crvTest::SvuotaEventi();
    ASSERT_EQ(Righe()->GetNumberRows(), 3);
    EXPECT_EQ(C(2, QTA), "1");
    EXPECT_EQ(C(2, IVA), "20");
}

// A double-click in the warehouse brings the product in at its purchase cost, 4, not at the price
// of 8 passed to the helper. A code typed in the row takes that other price instead, as VT10 does
// in the test above.
TEST_F(crvPanelOperazioniOrdiniClienteTest, ProdottoDalMagazzinoAlCostoDAcquisto) {
    Prodotto("BU1", "Bullone", "", 50, 8); // purchase cost 4
    crvPanelOperazioniOrdiniCliente* e = NuovoOrdine();
    ASSERT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 1);
    crvTest::DoppioClickCella(e->m_magazzino->Griglia(), 0, 2);
    crvTest::SvuotaEventi();
    ASSERT_EQ(Righe()->GetNumberRows(), 1);
    EXPECT_EQ(C(0, CODICE), "BU1");
    EXPECT_EQ(e->GetRighe()[0].prezzo_unitario.Valore(), 4.0);
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "4.00");
    EXPECT_TRUE(e->m_pulsanteEliminaRiga->IsEnabled());
}

// Follows one order through three openings: created, modified, then only viewed. The steps build
// on each other, because each reopening starts from what the save before it stored.
TEST_F(crvPanelOperazioniOrdiniClienteTest, SalvataggioNuovoEModificato) {
    long long c = Cliente("Rossi");
    crvPanelOperazioniOrdiniCliente* e = NuovoOrdine();
    e->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
    e->m_testoData->SetValue("05/03/2024");
    e->m_testoAggiuntivo->SetValue("Consegna all'ingresso");
    e->m_testoSpeseSpedizione->SetValue("9");
    Premi(e->m_pulsanteNuovaRiga);
    Cella(0, DESCR, "Pinza");
    // Six decimals, more than the four a cell shows, so that the query below can tell whether the
    // price was stored whole or as displayed.
    Cella(0, PREZZO, "12.345678");
    Premi(e->m_pulsanteSalva);
    ASSERT_EQ(Ordine(), nullptr);
    // The brackets make an empty fulfilment date visible. They also prove it is stored as an empty
    // string: joining a NULL with || would turn the whole result into NULL. The typed 05/03/2024
    // comes back as 2024-03-05.
    EXPECT_EQ(
        Valore("SELECT numero||'/'||anno||' '||stato_evasione||' ['||data_evasione||'] '||"
               "data||' '||testo_aggiuntivo FROM ordini_cliente"),
        wxString::Format("1/%ld Da evadere [] 2024-03-05 Consegna all'ingresso", AnnoCorrente()));
    EXPECT_EQ(Valore("SELECT descrizione||' '||prezzo_unitario||' '||iva_perc FROM "
                     "righe_ordini_cliente"),
              "Pinza 12.345678 20.0");
    long long id = 0;
    // No WHERE is needed, as this test has stored a single order.
    ASSERT_TRUE(Db().LeggiIntero("SELECT id FROM ordini_cliente", {}, id));

    // Reopened: no shipping cost (it is not stored); status and fulfilment date saved;
    // an emptied fulfilment date keeps the stored one.
    e = ApriOrdine(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "");
    // 12.35 taxable and 2.47 VAT (12.345678 at 20 %), each to the cent.
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "14.82");
    EXPECT_FALSE(m_frame->m_modificato);
    e->m_comboStatoOrdine->SetValue("Parzialmente evaso");
    e->m_testoDataEvasione->SetValue("01/04/2024");
    Cella(0, QTA, "2");
    Premi(e->m_pulsanteSalva);
    ASSERT_EQ(Ordine(), nullptr);
    EXPECT_EQ(Valore("SELECT stato_evasione||' '||data_evasione FROM ordini_cliente"),
              "Parzialmente evaso 2024-04-01");
    EXPECT_EQ(Valore("SELECT quantita FROM righe_ordini_cliente"), "2.0");
    e = ApriOrdine(id, MODO_MODIFICA);
    e->m_testoDataEvasione->SetValue("");
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(Valore("SELECT data_evasione FROM ordini_cliente"), "2024-04-01");

    // Viewed: the status stays changeable, OK writes nothing.
    e = ApriOrdine(id, MODO_VISUALIZZA);
    EXPECT_TRUE(e->m_comboStatoOrdine->IsEnabled());
    EXPECT_FALSE(e->m_testoNumero->IsEditable());
    e->m_comboStatoOrdine->SetValue("Annullato");
    Premi(e->m_pulsanteSalva);
    // The status chosen in the viewed order, Annullato, is lost: the one from the previous save is
    // still there.
    EXPECT_EQ(Valore("SELECT stato_evasione FROM ordini_cliente"), "Parzialmente evaso");
}

// A fulfilment date typed that is not a day would be dropped without a word (a new
// order stored without it, a stored one keeping its old one): the save is refused
// with the editor's date box and nothing is written.
TEST_F(crvPanelOperazioniOrdiniClienteTest, DataEvasioneFuoriCalendarioRifiutata) {
    long long c = Cliente("Rossi");
    // April has 30 days, 2023 is no leap year, day 00 does not exist and the last one has no year.
    const char* const cattive[] = {"31/04/2024", "29/02/2023", "00/05/2024", "12/05"};
    // Tries one bad date and checks that the refusal changes nothing. A failed ASSERT leaves only
    // this lambda, not the test, so the caller's loop goes on to the next date; SCOPED_TRACE tells
    // which date failed.
    auto Rifiutata = [&](crvPanelOperazioniOrdiniCliente* e, const char* data) {
        SCOPED_TRACE(data);
        e->m_testoDataEvasione->Clear();
        crvTest::Digita(e->m_testoDataEvasione, data);
        const wxString prima = Valore("SELECT group_concat(numero||' '||data_evasione) FROM "
                                      "ordini_cliente");
        // Clearing the recorded boxes first makes the count of 1 below refer to this save alone.
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(e->m_pulsanteSalva);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore data");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  "Bisogna inserire una data corretta per poter proseguire");
        // The same editor must still be open with the bad text in it, so that the user can correct
        // it.
        ASSERT_EQ(Ordine(), e);
        EXPECT_EQ(e->m_testoDataEvasione->GetValue(), data);
        EXPECT_EQ(Valore("SELECT group_concat(numero||' '||data_evasione) FROM ordini_cliente"),
                  prima);
    };
    crvPanelOperazioniOrdiniCliente* e = NuovoOrdine();
    e->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
    for (const char* d : cattive)
        Rifiutata(e, d);
    EXPECT_EQ(Conta("ordini_cliente"), 0);
    // After the refusals the same editor accepts a real day, so a refused save leaves it usable.
    e->m_testoDataEvasione->Clear();
    crvTest::Digita(e->m_testoDataEvasione, "30/04/2024");
    Premi(e->m_pulsanteSalva);
    ASSERT_EQ(Ordine(), nullptr);
    EXPECT_EQ(Valore("SELECT data_evasione FROM ordini_cliente"), "2024-04-30");

    long long id = 0;
    ASSERT_TRUE(Db().LeggiIntero("SELECT id FROM ordini_cliente", {}, id));
    // Second round, on a stored order. Here a date already exists, and the refused saves must
    // leave it at 30 April.
    e = ApriOrdine(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    for (const char* d : cattive)
        Rifiutata(e, d);
    EXPECT_EQ(Valore("SELECT data_evasione FROM ordini_cliente"), "2024-04-30");
}

// A number used by another order of the same year blocks the save, while the order's own number
// does not count as taken. The second half removes a row and checks that the save carries the
// removal to the database.
TEST_F(crvPanelOperazioniOrdiniClienteTest, NumeroGiaUsatoERigaEliminata) {
    long long c = Cliente("Rossi");
    OrdineSalvato(8, AnnoCorrente(), c, "Da evadere", {});
    long long id = OrdineSalvato(9, AnnoCorrente(), c, "Da evadere",
                                 {{"A", "a", "1", "1"}, {"B", "b", "1", "1"}});
    crvPanelOperazioniOrdiniCliente* e = ApriOrdine(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    e->m_testoNumero->SetValue("8");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Attenzione,\n il numero dell'ordine e' gia utilizzato,\n cambiarlo prima di "
              "proseguire");
    EXPECT_EQ(Ordine(), e);
    e->m_testoNumero->SetValue("9");
    // The delete button acts on the cursor's row, so row 0, code A, goes and B remains.
    Righe()->SetGridCursor(0, 0);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e->m_pulsanteEliminaRiga);
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(Ordine(), nullptr);
    EXPECT_EQ(Valore("SELECT group_concat(codice) FROM righe_ordini_cliente"), "B");
}

TEST_F(crvPanelOperazioniOrdiniClienteTest, ModoSconosciutoNonSalvaNulla) {
    // Queued before the panel is built, because the constructor itself shows the error box.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvPanelOperazioniOrdiniCliente* e =
        new crvPanelOperazioniOrdiniCliente(m_frame, 4, &Db(), "-1", true, "", "", false);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "ERRORE INTERNO\ncrvPanelOperazioniOrdiniCliente e' stato chiamato con parametri "
              "inesistenti.\nContattare il fornitore per risolvere il problema");
    EXPECT_EQ(e->m_titolo->GetLabel(), "Operazioni ordine");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "");
    EXPECT_FALSE(e->m_pulsanteNuovaRiga->IsEnabled());
    // The test created this panel directly, so it also destroys it instead of leaving through a
    // button.
    e->Destroy();
    crvTest::SvuotaEventi();
    EXPECT_EQ(Conta("ordini_cliente"), 0);
}

// The order's search: four filters from control 8, the boxes 12 and 13, the grid 14,
// seven columns with the barcodes in the first and no list price.
TEST_F(crvPanelOperazioniOrdiniClienteTest, RicercaMagazzinoConCodiciBarreInColonna) {
    ProdottiDaFiltrare(Db());
    crvPanelOperazioniOrdiniCliente* e = NuovoOrdine();
    VerificaRicercaSenzaCodiceBarre(e, *e->m_magazzino, 8, 14,
                                    {"Codice barre", "Codice", "Descrizione", "Quantita'", "Iva%",
                                     "Prezzo d'acquisto", "Costo medio"});
    vardoGrigliaSelezione* g = e->m_magazzino->Griglia();
    ASSERT_EQ(g->GetNumberRows(), 2);
    // The row order matters here: the double-click further down relies on VI2 being in row 1.
    EXPECT_EQ(g->GetCellValue(0, 0), "800111");
    EXPECT_EQ(g->GetCellValue(1, 0), "800222");
    EXPECT_EQ(g->GetCellValue(1, 1), "VI2");
    // The product taken keeps its barcode and is priced at its purchase cost.
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET costo_acquisto=3.5,prezzo_listino=9"));
    // The grid still shows the values read before the update, so the search is run again. Cost 3.5
    // and list price 9 differ on purpose: a row priced from the wrong column would fail below.
    e->m_magazzino->Cerca();
    crvTest::DoppioClickCella(g, 1, 2);
    crvTest::SvuotaEventi();
    ASSERT_EQ(e->GetRighe().GetCount(), 1u);
    EXPECT_EQ(e->GetRighe()[0].codice_barre, "800222");
    EXPECT_EQ(C(0, BARRE), "800222");
    EXPECT_DOUBLE_EQ(e->GetRighe()[0].prezzo_unitario.Valore(), 3.5);
}

// Uses the same shared check as the quote editor's test, but on a search that already lists
// products before a filter is typed.
TEST_F(crvPanelOperazioniOrdiniClienteTest, LeCaselleDelListinoValgonoSoloConUnFiltro) {
    ProdottiAListinoEFuori(Db());
    crvPanelOperazioniOrdiniCliente* e = NuovoOrdine();
    VerificaCaselleSoloConFiltro(*e->m_magazzino);
}
