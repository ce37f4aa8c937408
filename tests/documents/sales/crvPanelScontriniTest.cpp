/*
 * Checks the receipt list: which receipts it shows and their total, which buttons are on,
 * deletion, and sending a stored receipt to the cash register again. Receipts are stored through
 * the fixture and the rows are read back from the list's table. For printing, Inviati gives the
 * text that went out and m_pause the waits made on the way. Printing must leave the list, the open
 * panels and the stored rows as they were.
 */
#include "common/crvTabellaQuery.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/sales/crvPortaSeriale.h"
#include "documents/sales/crvTestScontrini.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/stattext.h>
#include <wx/textctrl.h>

class crvPanelScontriniTest : public crvTestScontrini {
protected:
    // Column 0 of every listed row, joined by ','.
    wxString Numeri() {
        wxString n;
        for (int r = 0; r < ListaScontrini()->Griglia()->GetNumberRows(); ++r)
            n += (r ? "," : "") + ListaScontrini()->Tabella()->Testo(r, 0);
        return n;
    }
    void Filtro(int id, const wxString& testo) {
        ListaScontrini()->CampoFiltro(id)->SetValue(testo);
        crvTest::SvuotaEventi();
    }
    bool Abilitato(int id) { return ListaScontrini()->FindWindow(id)->IsEnabled(); }
};

TEST_F(crvPanelScontriniTest, ListaVuotaConTotaleEPulsantiSpenti) {
    ApriListaScontrini();
    ASSERT_TRUE(ListaScontrini());
    EXPECT_EQ(ListaScontrini()->Griglia()->GetNumberRows(), 0);
    EXPECT_EQ(ListaScontrini()->m_etichettaTotale->GetLabel(), "Totale    0.00");
    // These four need a receipt to act on. The buttons in the next loop, printing the list among
    // them, stay on even when it is empty.
    for (int id : {crvPanelScontrini::ID_MODIFICA, crvPanelScontrini::ID_ELIMINA,
                   crvPanelScontrini::ID_VISUALIZZA, crvPanelScontrini::ID_STAMPA})
        EXPECT_FALSE(Abilitato(id)) << id;
    for (int id : {crvPanelScontrini::ID_NUOVO, crvPanelScontrini::ID_AGGIORNA,
                   crvPanelScontrini::ID_STAMPA_LISTA, crvPanelScontrini::ID_ESCI})
        EXPECT_TRUE(Abilitato(id)) << id;
    Premi(ListaScontrini(), crvPanelScontrini::ID_ESCI);
    EXPECT_FALSE(ListaScontrini());
}

TEST_F(crvPanelScontriniTest, FiltriOrdineETotale) {
    // The list opens with today as its start date, so receipts 1 and 10 must carry the current
    // day. Receipts 21 and 3 are older and appear only once that date is cleared.
    wxString oggi = Oggi(), ieri = wxDateTime::Now().Subtract(wxDateSpan::Day()).Format("%Y-%m-%d");
    ScontrinoSalvato(1, oggi, {{"P1", "Penna", "1", "1"}, {"P1", "Penna rossa", "1", "1"}});
    ScontrinoSalvato(10, oggi, {{"Q1", "Quaderno", "1", "1"}});
    ScontrinoSalvato(21, ieri, {{"P1", "Quaderno", "1", "1"}});
    ScontrinoSalvato(3, "2024-03-05", {});
    ApriListaScontrini();
    EXPECT_EQ(ListaScontrini()->m_testoDataInizio->GetValue(), Oggi("%d/%m/%Y"));
    EXPECT_EQ(Numeri(), "10,1");
    // The rows of the two receipts give only 2 and 1, so this total does not come from adding them
    // up.
    EXPECT_EQ(ListaScontrini()->m_etichettaTotale->GetLabel(), "Totale    21.00");
    // Column 3 of the table holds the receipt's id, and the first row is already selected when the
    // list opens.
    EXPECT_EQ(ListaScontrini()->IdSelezionato(), ListaScontrini()->Tabella()->Testo(0, 3));
    Filtro(crvPanelScontrini::ID_DATA_INIZIO, "");
    // The day ranks before the number, both descending: 10 and 1 of today, 21 of yesterday, then
    // 3.
    EXPECT_EQ(Numeri(), "10,1,21,3");
    EXPECT_EQ(ListaScontrini()->Tabella()->Testo(3, 1), "05/03/2024");
    // The end date includes its own day.
    ListaScontrini()->m_testoDataFine->SetValue("05/03/2024");
    EXPECT_EQ(Numeri(), "3");
    ListaScontrini()->m_testoDataFine->SetValue("");
    Filtro(crvPanelScontrini::ID_NUMERO, "1");
    EXPECT_EQ(Numeri(), "10,1,21");
    Filtro(crvPanelScontrini::ID_NUMERO, "");
    // Two matching rows list the receipt once; both texts must match one row.
    Filtro(crvPanelScontrini::ID_CODICE, "P1");
    EXPECT_EQ(Numeri(), "1,21");
    // Receipt 1 has two rows with P1 but counts once, so two receipts give 21.00 here as they did
    // above.
    EXPECT_EQ(ListaScontrini()->m_etichettaTotale->GetLabel(), "Totale    21.00");
    // Receipt 10 has this description but another code, and receipt 1 has the code but another
    // description.
    Filtro(crvPanelScontrini::ID_DESCRIZIONE, "Quaderno");
    EXPECT_EQ(Numeri(), "21");
    Filtro(crvPanelScontrini::ID_CODICE, "");
    Filtro(crvPanelScontrini::ID_DESCRIZIONE, "l'a");
    EXPECT_EQ(Numeri(), "");
}

TEST_F(crvPanelScontriniTest, EliminaConLeRigheSenzaRestituireGiacenza) {
    long long p = Prodotto("P1", "Penna", "", 10);
    ScontrinoSalvato(1, Oggi(), {{"P1", "Penna", "3", "1"}});
    ApriListaScontrini();
    // No row is selected by hand here: the only receipt is already the selected one when the list
    // opens.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(ListaScontrini(), crvPanelScontrini::ID_ELIMINA);
    EXPECT_EQ(Conta("scontrini"), 1);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(ListaScontrini(), crvPanelScontrini::ID_ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare lo scontrino selezionato?");
    EXPECT_EQ(Conta("scontrini"), 0);
    EXPECT_EQ(Conta("righe_scontrini"), 0);
    EXPECT_DOUBLE_EQ(Giacenza(p), 10);
    EXPECT_EQ(ListaScontrini()->Griglia()->GetNumberRows(), 0);
    EXPECT_FALSE(Abilitato(crvPanelScontrini::ID_ELIMINA));
}

TEST_F(crvPanelScontriniTest, StampaInviaDiNuovoLoScontrino) {
    ScontrinoSalvato(1, Oggi(), {{"P1", "Penna", "1", "2.5"}, {"Q1", "Quaderno", "2", "3"}});
    ApriListaScontrini();
    // Counted before printing, to show below that no extra panel stays open afterwards.
    size_t pannelli = m_frame->NumeroPanelAperti();
    Premi(ListaScontrini(), crvPanelScontrini::ID_STAMPA);
    // The price goes out in cents: 2.5 becomes 250. A quantity of 1 sends no line of its own,
    // while 2 goes ahead of its product as "KR2*". That makes four lines in all, and four pauses.
    EXPECT_EQ(Inviati(), "KXCL\nKR250R1Penna\r\nKR2*\r\nKR300R1Quaderno\r\n");
    EXPECT_EQ(m_pause.size(), 4u);
    EXPECT_EQ(m_frame->NumeroPanelAperti(), pannelli);
    EXPECT_EQ(m_frame->PanelMostrato(), ListaScontrini());
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(Conta("righe_scontrini"), 2);

    // With no register the box comes twice, and nothing changes.
    crvPortaSeriale::ImpostaDispositivo(2, Percorso("nessuna").ToStdString());
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(ListaScontrini(), crvPanelScontrini::ID_STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 2u);
    EXPECT_EQ(Conta("righe_scontrini"), 2);
}

// A stored row whose quantity is not whole, or whose unit price in cents times its
// quantity would not make its amount, goes again as one line at the amount its receipt
// shows for it.
TEST_F(crvPanelScontriniTest, StampaMandaLaRigaNonInteraAlSuoImporto) {
    // The first row is 1.5 x 1.46 = 2.19 and goes as one line of 219; its negative twin goes as
    // -219. Ghiaia is 2.5 x 0.99 = 2.475, rounded to 2.48. Vite has a whole quantity, but 2 x 146
    // cents is 292 and its amount is 2.93, so it goes as 293. Only Penna keeps its quantity line,
    // since 2 x 250 makes exactly 5.00. The cable's description goes out as its first 15
    // characters.
    long long id = ScontrinoSalvato(1, Oggi(),
                                    {{"C", "Cavo elettrico 3x1,5", "1.5", "1.46"},
                                     {"P1", "Penna", "2", "2.5"},
                                     {"C", "Cavo elettrico 3x1,5", "-1.5", "1.46"},
                                     {"G", "Ghiaia", "2.5", "0.99"},
                                     {"V", "Vite", "2", "1.464"}});
    // With the total its rows give, as the receipt stores it.
    ASSERT_TRUE(Db().Esegui("UPDATE scontrini SET totale = 10.41 WHERE id = ?", {id}));
    ApriListaScontrini();
    Premi(ListaScontrini(), crvPanelScontrini::ID_STAMPA);
    EXPECT_EQ(Inviati(), "KXCL\nKR219R1Cavo elettrico \r\nKR2*\r\nKR250R1Penna\r\n"
                         "KR-219R1Cavo elettrico \r\nKR248R1Ghiaia\r\nKR293R1Vite\r\n");
    EXPECT_EQ(m_pause.size(), 7u);
    // What the receipt shows for those rows.
    ApriScontrino(id, MODO_VISUALIZZA);
    ASSERT_TRUE(Cassa());
    // The same amounts as sent above, Penna's two pieces taken together; they add up to 10.41.
    const char* totali[] = {"2.19", "5.00", "-2.19", "2.48", "2.93"};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(Cassa()->m_grigliaRighe->GetCellValue(r, 7), totali[r]) << r;
    EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "10.41");
}
