/*
 * Exercises the quote editor through its controls: cells are typed, buttons pressed and products
 * picked, then labels, row values, message boxes and database content are compared. Each edit of a
 * row feeds the row's own totals and then the totals of the quote, so the order of the typed cells
 * matters to the expected numbers. Unlike an order, a quote has two discounts, counts packages,
 * warns about stock and starts with an empty warehouse grid. Answers to message boxes must be
 * queued before the click or edit that opens them.
 */
#include "app/crvApp.h"
#include "documents/crvTestRicercaMagazzino.h"
#include "common/crvLarghezzeColonne.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/sales/crvTestPreventivi.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/config.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// Column positions of the rows grid, 0 to 10. One test loops from QTA to IVATO, so the numeric
// columns must stay next to each other, and IVATO must stay last because the Tab tests start from
// it.
enum { VUOTA, CODICE, DESCR, UM, QTA, IVA, PREZZO, SC1, SC2, TOT, IVATO };
// Text, because it is compared with the content of the year box.
wxString Anno() {
    return wxString::Format("%d", wxDateTime::Now().GetYear());
}
} // namespace

class crvPanelOperazioniPreventiviTest : public crvTestPreventivi {
protected:
    // Needs an open quote, as do the helpers below; the grid is fetched again at each call because
    // it lives only as long as its editor.
    wxGrid* Righe() { return Preventivo()->m_grigliaRighe; }
    wxString C(int r, int c) { return Righe()->GetCellValue(r, c); }
    void Cella(int r, int c, const wxString& v) { Cambia(Righe(), r, c, v); }
    void NuovaRiga() { Premi(Preventivo()->m_pulsanteNuovaRiga); }
};

TEST_F(crvPanelOperazioniPreventiviTest, NuovoPreventivoProponeValoriEChiedePrimaDiUscire) {
    long long c = Cliente("Rossi");
    PreventivoSalvato(41, wxDateTime::Now().GetYear(), c, {});
    // Last year's 90 must not count: numbering restarts each year, so the proposal is 42 and not
    // 91.
    PreventivoSalvato(90, wxDateTime::Now().GetYear() - 1, c, {});
    crvPanelOperazioniPreventivi* e = NuovoPreventivo();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Nuovo preventivo");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "42");
    EXPECT_EQ(e->m_testoAnno->GetValue(), Anno());
    EXPECT_EQ(e->m_testoData->GetValue(), wxDateTime::Now().Format("%d/%m/%Y"));
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "0.00");
    EXPECT_EQ(e->m_etichettaIdCliente->GetLabel(), "-1");
    EXPECT_EQ(e->m_etichettaNomeCliente->GetLabel(), "Cliente ancora non selezionato");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "0.00");
    EXPECT_EQ(e->m_testoColli->GetValue(), "0");
    EXPECT_FALSE(e->m_pulsanteEliminaRiga->IsEnabled());
    // The rows grid: 11 columns, the first without a heading of its own.
    ASSERT_EQ(Righe()->GetNumberCols(), 11);
    EXPECT_EQ(Righe()->GetColLabelValue(CODICE), "Codice");
    EXPECT_EQ(Righe()->GetColLabelValue(IVATO), "Totale ivato");
    EXPECT_TRUE(m_frame->m_modificato);

    // A new quote counts as changed from the start, so Cancel asks even though nothing was typed.
    // No keeps the same editor open; Yes goes back to the list and clears the flag.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e->m_pulsanteAnnulla);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sono state effettuare modifiche, annullare le modifiche ed uscire?");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_EQ(Preventivo(), e);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e->m_pulsanteAnnulla);
    EXPECT_EQ(Preventivo(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), ListaPreventivi());
    EXPECT_FALSE(m_frame->m_modificato);
}

TEST_F(crvPanelOperazioniPreventiviTest, ScontiInCascataECalcoliInversi) {
    NuovoPreventivo();
    NuovaRiga();
    ASSERT_EQ(Righe()->GetNumberRows(), 1);
    EXPECT_EQ(C(0, IVA), "22");
    EXPECT_TRUE(Preventivo()->m_pulsanteEliminaRiga->IsEnabled());
    Cella(0, QTA, "2");
    Cella(0, PREZZO, "100");
    Cella(0, SC1, "10");
    Cella(0, SC2, "5");
    // The discounts apply one after the other: 2 x 100 = 200, less 10 % is 180, less 5 % is 171.
    // Adding them up to 15 % would give 170. VAT at 22 % is 37.62, hence 208.62.
    EXPECT_EQ(C(0, TOT), "171.0000");
    EXPECT_EQ(C(0, IVATO), "208.6200");
    EXPECT_EQ(Preventivo()->GetRighe()[0].totale.Valore(), 171);
    EXPECT_EQ(Preventivo()->GetRighe()[0].stato, RIGA_NUOVA);
    EXPECT_EQ(Preventivo()->m_etichettaImponibile->GetLabel(), "171.00");
    EXPECT_EQ(Preventivo()->m_etichettaIva->GetLabel(), "37.62");
    EXPECT_EQ(Preventivo()->m_etichettaTotale->GetLabel(), "208.62");
    // The total with VAT typed: total and unit price follow, both discounts undone.
    Cella(0, IVATO, "208.62");
    // The way back: 208.62 / 1.22 = 171, then 171 / 0.95 = 180, 180 / 0.90 = 200, and 200 / 2 =
    // 100.
    EXPECT_EQ(C(0, TOT), "171.0000");
    EXPECT_EQ(C(0, PREZZO), "100.0000");

    NuovaRiga();
    Cella(1, QTA, "2");
    Cella(1, TOT, "171");
    // Without discounts the typed total is simply divided by the quantity: 171 / 2 = 85.5.
    EXPECT_EQ(C(1, PREZZO), "85.5000");
    // An emptied VAT cell becomes 20.
    Cella(1, IVA, "");
    // Not the 22 that a new row starts with. The total of 171 stays and the one with VAT follows:
    // 171 x 1.20 = 205.2.
    EXPECT_EQ(C(1, IVA), "20");
    EXPECT_EQ(C(1, IVATO), "205.2000");

    // A division by zero leaves the cell it would compute as it was.
    Cella(1, SC1, "100");
    // With a discount of 100 % the factor left is 0, so no unit price can be worked out from a
    // total of 50 and the old 85.5 stays.
    Cella(1, TOT, "50");
    EXPECT_EQ(C(1, PREZZO), "85.5000");
    // Lower case first, so that INF and NaN are found in any spelling of their letters.
    for (int c = QTA; c <= IVATO; ++c)
        EXPECT_FALSE(C(1, c).Lower().Contains("inf") || C(1, c).Lower().Contains("nan")) << c;
}

TEST_F(crvPanelOperazioniPreventiviTest, TotaliIvaNonArrotondataEColli) {
    NuovoPreventivo();
    for (int i = 0; i < 3; ++i) {
        NuovaRiga();
        Cella(i, PREZZO, "0.1");
    }
    // 3 × 0.022: the VAT is summed unrounded.
    EXPECT_EQ(Preventivo()->m_etichettaImponibile->GetLabel(), "0.30");
    // The sum is 0.066, shown as 0.07. Rounding each row to 0.02 first would give 0.06.
    EXPECT_EQ(Preventivo()->m_etichettaIva->GetLabel(), "0.07");
    Preventivo()->m_testoSpeseSpedizione->SetValue("10");
    EXPECT_EQ(Preventivo()->m_etichettaTotale->GetLabel(), "10.37");
    // Each row from the button counts one package; a row appended by Tab none.
    EXPECT_EQ(Preventivo()->m_testoColli->GetValue(), "3");
    // The cursor must be in the last column of the last row, the one place where Tab appends a
    // row.
    Righe()->SetGridCursor(2, IVATO);
    crvTest::PremiTasto(Righe(), WXK_TAB);
    crvTest::SvuotaEventi();
    ASSERT_EQ(Righe()->GetNumberRows(), 4);
    EXPECT_EQ(Righe()->GetGridCursorRow(), 3);
    EXPECT_EQ(Preventivo()->GetRighe()[3].colli.Valore(), 0);
    EXPECT_EQ(C(3, IVA), "22");
    // Tab in the last column of another row moves to the next row.
    Righe()->SetGridCursor(0, IVATO);
    crvTest::PremiTasto(Righe(), WXK_TAB);
    EXPECT_EQ(Righe()->GetGridCursorRow(), 1);
    EXPECT_EQ(Righe()->GetGridCursorCol(), 0);
    EXPECT_EQ(Righe()->GetNumberRows(), 4);
}

TEST_F(crvPanelOperazioniPreventiviTest, CodiceCercaIlProdottoEGiacenzaAvvisa) {
    long long p = Prodotto("VT10", "Vite 10", "L1", 5, 2.5);
    // A VAT of 10 differs from the default 22, so the check below proves that it came from the
    // product.
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET iva_perc=10 WHERE id=?", {p}));
    NuovoPreventivo();
    NuovaRiga();
    Cella(0, CODICE, "vt10"); // LIKE ignores the case
    EXPECT_EQ(C(0, CODICE), "VT10");
    EXPECT_EQ(C(0, DESCR), "Vite 10");
    EXPECT_EQ(C(0, UM), "pz");
    EXPECT_EQ(C(0, IVA), "10"); // the text the database gives
    EXPECT_EQ(C(0, PREZZO), "2.5000");
    // 2.5 x 1.10 = 2.75, with the quantity of 1 that the row started with.
    EXPECT_EQ(C(0, IVATO), "2.7500");
    // The row keeps the product's batch, so the stock of that batch is compared.
    EXPECT_EQ(Preventivo()->GetRighe()[0].lotto, "L1");

    // Stock is 5. Exactly 5 is still allowed, 6 is the first whole quantity above it, and 4.5
    // shows that fractions below the stock pass too.
    struct {
        const char* quantita;
        bool avviso;
    } casi[] = {{"5", false}, {"6", true}, {"4.5", false}};
    for (auto& k : casi) {
        // Boxes add up over the whole test, so the difference from this count tells whether this
        // edit opened one.
        size_t prima = crvTestDialoghi::Get().Numero();
        if (k.avviso)
            crvTestDialoghi::Get().Rispondi(wxID_OK);
        Cella(0, QTA, k.quantita);
        EXPECT_EQ(crvTestDialoghi::Get().Numero() - prima, k.avviso ? 1u : 0u) << k.quantita;
        if (k.avviso) {
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Avviso");
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                      "ATTENZIONE\nLa quantita' inserita e' maggiore di quella posseduta");
        }
    }

    // A code that matches nothing stays as typed, with the defaults.
    NuovaRiga();
    Cella(1, CODICE, "NESSUNO");
    EXPECT_EQ(C(1, CODICE), "NESSUNO");
    EXPECT_EQ(C(1, QTA), "1");
    EXPECT_EQ(C(1, DESCR), "");
}

TEST_F(crvPanelOperazioniPreventiviTest, ProdottoDalMagazzinoEdEliminazioneRighe) {
    long long p = Prodotto("BU1", "Bullone", "", 50, 8);
    // As above, a VAT that no default would give.
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET iva_perc=4 WHERE id=?", {p}));
    crvPanelOperazioniPreventivi* e = NuovoPreventivo();
    // No search runs until a filter changes.
    EXPECT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 0);
    // The text is found in the middle of Bullone, so the filter does not need the start of the
    // description.
    e->m_magazzino->m_testoFiltroDescrizione->SetValue("ullo");
    crvTest::SvuotaEventi();
    ASSERT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 1);
    crvTest::DoppioClickCella(e->m_magazzino->Griglia(), 0, 2);
    crvTest::SvuotaEventi();
    ASSERT_EQ(Righe()->GetNumberRows(), 1);
    EXPECT_EQ(C(0, CODICE), "BU1");
    EXPECT_EQ(C(0, IVA), "4");
    // The quote takes 8, where the order editor takes the purchase cost of 4 for the same product.
    // With 4 % VAT the total is 8.32.
    EXPECT_EQ(e->GetRighe()[0].prezzo_unitario.Valore(), 8.0);
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "8.32");

    // No keeps the row but marks the quote as changed; Yes removes it.
    m_frame->m_modificato = false;
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e->m_pulsanteEliminaRiga);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sicuro di voler eliminare la riga selezionata?");
    EXPECT_EQ(Righe()->GetNumberRows(), 1);
    // The flag was cleared by hand before the click, so it is the delete button that set it again,
    // although the answer was No.
    EXPECT_TRUE(m_frame->m_modificato);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e->m_pulsanteEliminaRiga);
    EXPECT_EQ(Righe()->GetNumberRows(), 0);
    EXPECT_FALSE(e->m_pulsanteEliminaRiga->IsEnabled());
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "0.00");
}

TEST_F(crvPanelOperazioniPreventiviTest, PreventivoCaricatoEVisualizzato) {
    long long c = Cliente("Bianchi");
    // Expected totals: 2 x 10 = 20, less 10 % twice is 16.2; the second row is 3 x 5 = 15. The
    // packages, 2 and 1, add up to the 3 shown.
    long long id = PreventivoSalvato(7, 2024, c,
                                     {{"A1", "Pinza", "2", "10", "22", "10", "10", "L3", "2"},
                                      {"A2", "Chiave", "3", "5", "22", "", "", "", "1"}},
                                     "2024-03-05");
    // Discounts that are NULL in the database must load as no discount, otherwise the second row
    // would not reach 15.
    ASSERT_TRUE(
        Db().Esegui("UPDATE righe_preventivi SET sconto=NULL,sconto2=NULL WHERE codice='A2'"));
    ApriListaPreventivi();
    // Cleared before opening, so that the check after loading shows whether the load itself set
    // it.
    m_frame->m_modificato = false;
    crvPanelOperazioniPreventivi* e = ApriPreventivo(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Modifica preventivo");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "7");
    EXPECT_EQ(e->m_etichettaNomeCliente->GetLabel(), "Bianchi");
    EXPECT_EQ(e->m_testoData->GetValue(), "05/03/2024");
    EXPECT_EQ(e->GetRiferimento(), "Rif");
    ASSERT_EQ(e->GetRighe().GetCount(), 2u);
    EXPECT_EQ(e->GetRighe()[0].totale.Valore(), 16.2);
    EXPECT_EQ(e->GetRighe()[1].totale.Valore(), 15);
    EXPECT_EQ(e->GetRighe()[0].stato, RIGA_INVARIATA);
    EXPECT_EQ(C(0, PREZZO), "10.0000");
    EXPECT_EQ(e->m_testoColli->GetValue(), "3");
    // Loading is no change: leaving asks nothing.
    EXPECT_FALSE(m_frame->m_modificato);
    Premi(e->m_pulsanteAnnulla);
    EXPECT_EQ(Preventivo(), nullptr);

    e = ApriPreventivo(id, MODO_VISUALIZZA);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Visualizza preventivo");
    EXPECT_FALSE(e->m_testoNumero->IsEditable());
    EXPECT_FALSE(e->m_testoRiferimento->IsEditable());
    // The packages box is the exception: it stays editable while the number and the reference are
    // locked.
    EXPECT_TRUE(e->m_testoColli->IsEditable());
    EXPECT_FALSE(e->m_pulsanteNuovaRiga->IsEnabled());
    EXPECT_FALSE(e->m_pulsanteSceltaCliente->IsEnabled());
    EXPECT_FALSE(Righe()->IsEditable());
    // Nothing changes a viewed quote: Tab at the end appends no row; OK writes nothing.
    Righe()->SetGridCursor(1, IVATO);
    crvTest::PremiTasto(Righe(), WXK_TAB);
    EXPECT_EQ(Righe()->GetNumberRows(), 2);
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(Preventivo(), nullptr);
    // The stored alternative destination is still there after OK on the viewed quote.
    EXPECT_EQ(Valore("SELECT ragione_sociale_altra_dest FROM preventivi"), "Altra");
}

// An unknown mode gives an error box and a panel with its buttons off. The same panel then shows
// that column widths are saved when it is destroyed, even though it never held a quote.
TEST_F(crvPanelOperazioniPreventiviTest, ModoSconosciutoELarghezzeColonne) {
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvPanelOperazioniPreventivi* e =
        new crvPanelOperazioniPreventivi(m_frame, 4, &Db(), "-1", true, "", "", false);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore interno");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "ERRORE INTERNO\ncrvPanelOperazioniPreventivi e' stato chiamato con parametri "
              "inesistenti.\nContattare il fornitore per risolvere il problema");
    EXPECT_EQ(e->m_titolo->GetLabel(), "Operazioni preventivi");
    EXPECT_FALSE(e->m_pulsanteNuovaRiga->IsEnabled());
    EXPECT_EQ(crvLarghezzeColonne::Leggi("operazioni_preventivi", 3), 100);
    // The width read before was 100, so reading 140 after Destroy can only come from the panel
    // writing its columns back.
    e->m_grigliaRighe->SetColSize(3, 140);
    e->Destroy();
    crvTest::SvuotaEventi();
    EXPECT_EQ(crvLarghezzeColonne::Leggi("operazioni_preventivi", 3), 140);
    // Every column of both grids is written back.
    EXPECT_TRUE(wxGetApp().GetConfig()->HasEntry("dimensioni_colonne/operazioni_preventivi/10"));
    // Column 10 is the last of the eleven in the rows grid, and 8 the last of the nine in the
    // warehouse grid.
    EXPECT_TRUE(wxGetApp().GetConfig()->HasEntry(
        "dimensioni_colonne/operazioni_preventivi_tab_magazzino/8"));
}

TEST_F(crvPanelOperazioniPreventiviTest, LeCaselleDelListinoValgonoSoloConUnFiltro) {
    ProdottiAListinoEFuori(Db());
    crvPanelOperazioniPreventivi* e = NuovoPreventivo();
    VerificaCaselleSoloConFiltro(*e->m_magazzino);
}

// The quote's search has no barcode: four filters from control 13, the boxes 17 and
// 18, the grid 19, whose first column stays empty without a heading of its own.
TEST_F(crvPanelOperazioniPreventiviTest, RicercaMagazzinoSenzaCodiceBarre) {
    ProdottiDaFiltrare(Db());
    crvPanelOperazioniPreventivi* e = NuovoPreventivo();
    VerificaRicercaSenzaCodiceBarre(e, *e->m_magazzino, 13, 19,
                                    {"", "Codice", "Descrizione", "Quantita'", "Iva%",
                                     "Prezzo d'acquisto", "Costo medio", "Prezzo listino", ""});
    vardoGrigliaSelezione* g = e->m_magazzino->Griglia();
    ASSERT_EQ(g->GetNumberRows(), 2);
    // The first and last columns carry no heading and must stay blank in both product rows.
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(g->GetCellValue(r, 0), "");
        EXPECT_EQ(g->GetCellValue(r, 8), "");
    }
    EXPECT_EQ(g->GetCellValue(0, 1), "BU1");
    // A product taken from the search is the same row as before.
    crvTest::DoppioClickCella(g, 1, 2);
    crvTest::SvuotaEventi();
    ASSERT_EQ(e->GetRighe().GetCount(), 1u);
    EXPECT_EQ(e->GetRighe()[0].codice, "VI2");
    // The batch comes along with the product, and the stock warning depends on it.
    EXPECT_EQ(e->GetRighe()[0].lotto, "L2");
    EXPECT_EQ(C(0, CODICE), "VI2");
}

// A quote keeps what its rows compute whole: a price from a typed total is not cut
// to four decimals.
TEST_F(crvPanelOperazioniPreventiviTest, IValoriCalcolatiRestanoInteri) {
    crvPanelOperazioniPreventivi* e = NuovoPreventivo();
    NuovaRiga();
    Cella(0, QTA, "3");
    Cella(0, TOT, "10");
    // 10 / 3 is compared within 1e-12. A price cut to 3.3333 would be off by about 0.00003 and
    // fail.
    EXPECT_NEAR(e->GetRighe()[0].prezzo_unitario.Valore(), 10.0 / 3, 1e-12);
    Cella(0, PREZZO, "12.34567");
    // Typing the price makes the total the computed value again: 3 x 12.34567 = 37.03701. With the
    // price rounded to 12.3457 it would be 37.0371.
    EXPECT_NEAR(e->GetRighe()[0].totale.Valore(), 37.03701, 1e-12);
}
